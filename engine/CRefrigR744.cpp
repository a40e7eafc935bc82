/*
 * Models carbon dioxide on the base equation class. The constructor sets the fluid's constants and
 * coefficient arrays, its diagram defaults and its gas constant, and then builds the ideal-gas
 * polynomial from G and the reference temperature. Viscosity, conductivity and surface tension
 * come from fitted correlations. Below the critical temperature, gas viscosity and conductivity
 * are a straight line in pressure between a dilute-gas value at 1 bar and the saturated-vapour
 * value at the dew pressure. SetTRef rebuilds the polynomial, whose constants depend on TRef.
 */
#include "CRefrigR744.h"

#include "DiagramDefaults.h"
#include "FahrenheitFits.h"
#include "IdealGasForms.h"
#include "kivUnitConv.h"

using kiv::Div;
using kiv::Finite;
using kiv::Sqrt;

TRefrigR744::TRefrigR744() {
    FHRef = 400115.1058844;
    FSRef = 2653.2646875;
    FTRef = 216.54;
    FTCK = 304.21;
    FTMIN = 216.58;
    FTMax = 1273.15;
    FPCK = 7383400;
    FPMax = 20000000;
    FVCK = 0.002155172;
    FRMOL = 44.01;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 1.0;

    // The leading 0 in each coefficient array fills index 0, so the coefficients are used from
    // index 1; PrepareIdealGas reads G from G[1].
    A = {0,
         0.22488558,
         -137.17965,
         -14430.214,
         -2963049.1,
         -206060390,
         4.5554393e-05,
         0.07704284,
         40.602371,
         4.0029509e-07,
         -0.00039436077,
         1.2115286e-10,
         1.0783386e-07,
         4.3962336e-11,
         -36505.545,
         19490511,
         -2918671800,
         0.024358627,
         -37.54653,
         11898.141};
    Gamma = 5e-06;
    Tp = 250.0;
    FS = {0,          -6.541261, -0.27914636, -3.4716202, -3.4989637,
          -19.770948, 139.22839, -276.70389,  -7051.0251};
    DL = {0, 464.00009, 679.38129, 1477.6836, -3126.7676, 3639.7656, -1343.7098};
    G = {0, 8726.361, 184.004, 1.914025, -0.001667825, 7.30595e-07, -1.25529e-10, 0, 0};

    // The diagrams open on the range of transcritical cycles, isotherms 5 K apart.
    FillDiagramValues(*this,
                      {.PMin = 20,
                       .PMax = 120,
                       .TMin = -20,
                       .TMax = 100,
                       .HsPMin = 5.5,
                       .HsPMax = 200,
                       .HsTMax = 150},
                      {.TStep = 5});

    // The universal gas constant per kmol divided by the molar mass, about 188.9 J/(kg K) for
    // 44.01 kg/kmol.
    RGas = 8314.3 / FRMOL;
    PrepareIdealGas();
}

void TRefrigR744::SetTRef(double value) {
    TReynoldsEquationPTV3::SetTRef(value);
    PrepareIdealGas();
}

void TRefrigR744::PrepareIdealGas() {
    // Takes the six coefficients G[1..6] and the current FTRef. It must run again after every
    // change of FTRef, as SetTRef and the constructor do.
    FIdealGas = kiv::TInverseTPolynomial(std::span<const double, 6>(&G[1], 6), FTRef);
}

// cv0 = G1/T + G2 + G3 T + G4 T^2 + G5 T^3 + G6 T^4
double TRefrigR744::IdealGasIntegral(Byte Mode, double T) const {
    return FIdealGas.Integral(Mode, T);
}

double TRefrigR744::MuBubT(double T) const {
    return Finite((15.332896 - 0.1642056 * T + 0.00059350117 * T * T - 7.1950272e-7 * T * T * T) /
                  1000);
}

// Straight line in pressure through the dilute-gas value at 1 bar and the saturated vapour.
double TRefrigR744::MuGasTP(double T, double P) const {
    // The dilute-gas fit has one form above 500 K and another at or below 500 K.
    const double mu0 =
        T > 500 ? 1e-6 * Sqrt(T) / (Div(158.228, T) + 0.63901 - Div(848.31, T * T))
                : 1e-6 * Sqrt(T) /
                      (Div(144.833, T) + 0.64883 + Div(5559.13, T * T) - Div(1029337, T * T * T));
    // At or above the critical temperature there is no dew pressure, so only the dilute-gas value
    // is used.
    if (T >= FTCK) return Finite(mu0);
    const double Ps = PDewT(T);
    const double mus =
        0.001 * (0.00691154 * T - 0.5576 - 2.81036e-5 * T * T + 3.83723e-8 * T * T * T);
    // At P = Ps this gives mus, and at P = 1 bar it gives mu0; pressures in between lie on the
    // line joining the two.
    return Finite(mus + Div(mus - mu0, Ps - kiv::PaPerBar) * (P - Ps));
}

double TRefrigR744::CondBubT(double T) const {
    return Finite(0.77501 - 0.00542169 * T + 1.77897e-5 * T * T - 2.50323e-8 * T * T * T);
}

double TRefrigR744::CondGasTP(double T, double P) const {
    // The dilute-gas fit is chosen by the range of t: below 100, from 100 to below 500, and 500
    // and above.
    const double t = FitFahrenheit(T);
    const double theta = 1.8 * T - 0.0005;
    double lambda0 = 0.0;
    if (t < 100)
        lambda0 = BtuConductivity * Sqrt(theta) /
                  (Div(1559.05, theta) - 0.12812 - Div(99028.2, theta * theta)) / 1000;
    else if (t < 500)
        lambda0 = BtuConductivity * Sqrt(t) /
                  (105.739 / t + 0.97627 - 19793.2 / (t * t) + 936092 / (t * t * t)) / 1000;
    else
        lambda0 = BtuConductivity * Sqrt(t) /
                  (1.03025 - 369.806 / t + 405666 / (t * t) - 1.00877e8 / (t * t * t)) / 1000;
    if (T >= FTCK) return Finite(lambda0);
    const double Ps = PDewT(T);
    const double lambdas = (3.162260317 - 0.001882066 * T - 2.52625e-5 * T * T) /
                           (1 - 0.005756698 * T + 8.17013e-6 * T * T) / 1000;
    // The same two-point line in pressure as in MuGasTP, running from lambda0 at 1 bar to lambdas
    // at the dew pressure.
    return Finite(lambdas + Div(lambdas - lambda0, Ps - kiv::PaPerBar) * (P - Ps));
}

double TRefrigR744::SigmaBubT(double T) const {
    // The fit takes the temperature in Celsius, so T is shifted by kiv::CelsiusOffset first.
    const double t = T - kiv::CelsiusOffset;
    return Finite(0.00432960701 - 0.000172716603 * t + 7.84492264e-7 * t * t +
                  4.81837027e-9 * t * t * t);
}
