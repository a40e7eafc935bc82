#include "CRefrigR410B.h"

#include "FluidRegistration.h"
#include "MartinHouTerms.h"
#include "R32R125Viscosity.h"

#include <array>

using kiv::Div;
using kiv::Finite;
using kiv::Ln;

namespace {

const TNativeFluidRegistration Registration{22, CreateFluid<TRefrigR410B>};

// Equation in kPa, kJ, K and m3/kg: A, B, C from index 2.
constexpr double A[] = {0, 0, -0.1349489, 0.000273075, -4.026524e-07, -1.056043e-10};
constexpr double B[] = {0, 0, 9.647504e-05, -1.407458e-07, 0, 2.654888e-12};
constexpr double C[] = {0, 0, -2.268511, 0.004745174, 0, -4.534062e-08};
constexpr TMartinHouForm Equation{A, B, C, 5, 0.110022, 0.0004482622, 4.4, 0, 0, 344.18};

// The caloric equations take the gas constant one digit apart from the pressure equation's.
constexpr double RCaloric = 0.110023; ///< kJ/(kg K)
// cp0 = c1 + c2 T + c3 T^2 + c4 T^3, kJ/(kg K)
constexpr double c1 = 0.2552746, c2 = 0.002182053, c3 = -1.119279e-06, c4 = 1.313189e-10;
constexpr std::array<double, 5> DL{1, 1.600138, 2.164267, -2.587872, 1.920352};
constexpr std::array<double, 6> PF{-1.443437, -6.890285, -0.5182417,
                                   -3.914321, -6.066162, -1.497563};
constexpr double XPF = 0.2091543;
constexpr std::array<double, 6> PG{-1.446592, -6.884918, -0.5839844, -3.773438, -3.532227, -9.652};
constexpr double XPG = 0.2091543;
constexpr std::array<double, 6> HL{215.6073, -512.9453, -624.1875, -196.3125, 1017, 1330};
constexpr double XHL = 0.5615892;

double Quintic(const std::array<double, 6>& c, double x) {
    double sum = 0.0;
    for (int k = 5; k >= 0; --k)
        sum = sum * x + c[k];
    return sum;
}

} // namespace

TRefrigR410B::TRefrigR410B() {
    FInternalNumber = 22;
    FHRef = 288.4621;
    FSRef = 0.8235;
    FTCK = 344.18;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 4779500;
    FPMax = 4000000;
    FVCK = 0.002018204;
    FRMOL = 75.57;
    FRNumber = "R410B";
    FFormula = "R32/125 (45/55)";
    FChemicalName = "R410B";
    FRefTer = "DuPont SUVA 9100";
    FRefFys = "N/A";
    FGWP = 2100;
    FCategory = {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic};
}

double TRefrigR410B::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(1000 * MartinHouPressure(Equation, T, V));
}

double TRefrigR410B::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouTerms(Equation, T, V);
    const double h = FHRef + (c1 - RCaloric) * T + c2 * T * T / 2 + c3 * T * T * T / 3 +
                     c4 * T * T * T * T / 4 + m.P * V + m.Enthalpy();
    return Finite(FH0 + 1000 * h);
}

double TRefrigR410B::STV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouIntegrals(Equation, T, V);
    const double s = FSRef + (c1 - RCaloric) * Ln(T) + c2 * T + c3 * T * T / 2 +
                     c4 * T * T * T / 3 + RCaloric * Ln(V - Equation.b) + m.Entropy();
    return Finite(FS0 + 1000 * s);
}

// P = Pc exp((F1 + F2 tau + ... + F6 tau^5)/Tr), tau = 1 - Tr - X
double TRefrigR410B::PBubT(double T) const {
    const double Tr = T / FTCK;
    return Finite(FPCK * kiv::Exp(Div(Quintic(PF, 1 - Tr - XPF), Tr)));
}

double TRefrigR410B::PDewT(double T) const {
    const double Tr = T / FTCK;
    return Finite(FPCK * kiv::Exp(Div(Quintic(PG, 1 - Tr - XPG), Tr)));
}

double TRefrigR410B::DPDewDT(double) const {
    return ErrorValue;
}

// Without the slope of the vapour pressure: the enthalpy step at the dew pressure.
double TRefrigR410B::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

// h = 1000 (HL1 + HL2 tau + ... + HL6 tau^5) + H0, tau = (1 - Tr)^(1/3) - X; no HRef
double TRefrigR410B::HBubT(double T, double /*VGuess*/) const {
    const double tau = Power(1 - T / FTCK, 1.0 / 3.0) - XHL;
    return Finite(1000 * Quintic(HL, tau) + FH0);
}

double TRefrigR410B::VBubT(double T) const {
    const double tau = 1 - T / FTCK;
    if (tau > 0.999999) return FVCK;
    const double x = Power(tau, 1.0 / 3.0);
    return Div(FVCK, DL[0] + x * (DL[1] + x * (DL[2] + x * (DL[3] + x * DL[4]))));
}

// The blend's viscosity correlation in temperature and density, taken at the saturated liquid.
double TRefrigR410B::MuBubT(double T) const {
    return R32R125Viscosity(T, Div(1.0, VBubT(T)));
}

double TRefrigR410B::MuGasTP(double, double) const {
    return ErrorValue;
}
double TRefrigR410B::CondBubT(double) const {
    return ErrorValue;
}
double TRefrigR410B::CondGasTP(double, double) const {
    return ErrorValue;
}
