#include "CRefrigR507.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using kiv::Div;
using kiv::Finite;
using transport::Polynomial;

namespace {
const TNativeFluidRegistration<36, TRefrigR507> Registration;
} // namespace

TRefrigR507::TRefrigR507() {
    // Equation of state with its heat capacity and HRef, SRef (h' = 200 kJ/kg, s' = 1 kJ/(kg K)
    // at 0 degC): fitted to the reference tables, tools/fit/fit_martin_hou.py R507; the class's
    // data give 233243.20431006 and 618.0458966, which belong to the original heat capacity.
    FHRef = 401843.6242326;  // J/kg
    FSRef = -1627.508338501; // J/(kg K)
    FTCK = 343.96;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 3717000;
    FPMax = 7500000;
    FVCK = 0.0020232675771370764;
    FRMOL = 98.9;
    FRefTer = "Solkane 507";
    FRefFys = "Solkane 507";
    FGWP = 3985;

    AP = {0, 0, -143.8620697, 0.2385377677, -0.0001957488232, -6.215028973e-08, 0};
    BP = {0, 0, 0.1825850412, -0.0003085668243, 1.983388244e-07, 2.851698397e-10, 0};
    CP = {0, 0, -3260.285642, 2.146347352, 0.007619208864, -1.163337855e-07, 0};
    R = 84.0677452;
    b = 0.000269643;
    K = 5.97947;
    CPg = {0, 623.1328837, 1.283617668, 0, 0, 0, -43593.19339, 0, 0, 0};

    InitDiagramDefaults(*this);
}

double TRefrigR507::Exponent(double tau) const {
    return -7.342584 * tau + 1.046268 * Power(tau, 1.5) + 1.999693 * Power(tau, 3.5) -
           9.207652 * tau * tau * tau * tau;
}

// p = PCK exp(q/Tr), q = -7.342584 tau + 1.046268 tau^1.5 + 1.999693 tau^3.5 - 9.207652 tau^4
double TRefrigR507::PDewT(double T) const {
    const double Tr = T / FTCK;
    return Finite(FPCK * kiv::Exp(Div(Exponent(1 - Tr), Tr)));
}

double TRefrigR507::DPDewDT(double T) const {
    const double Tr = T / FTCK, tau = 1 - Tr;
    const double dq = -7.342584 + 1.5 * 1.046268 * Power(tau, 0.5) +
                      3.5 * 1.999693 * Power(tau, 2.5) + 4 * (-9.207652) * tau * tau * tau;
    return Finite(PDewT(T) * (-dq / (FTCK * Tr) - Exponent(tau) * FTCK / (T * T)));
}

double TRefrigR507::VBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(FVCK, Polynomial(X, {1, 1.471297, 4.060475, -8.198662, 6.189977}));
}

// Y = tau^(1/9); the fit has no terms in Y^4 and Y^5.
double TRefrigR507::CpBubT(double T, double /*VGuess*/) const {
    const double Y = Power(1 - T / FTCK, 1.0 / 9.0);
    return Finite(1000 *
                  Polynomial(Y, {1451.267, -6005.056, 8645.2715, -4428.884, 0, 0, 339.60396}));
}

double TRefrigR507::MuBubT(double T) const {
    return transport::ExpPolynomialViscosity(kiv::KToC(T),
                                             {-1.76262, -0.0136, -6.0177e-6, -2.2129e-8});
}

double TRefrigR507::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigR507::CondBubT(double T) const {
    if (T < 224.15 || T > 334.15) return ErrorValue;
    return (75.115 - 0.3999 * kiv::KToC(T)) * 0.001;
}

double TRefrigR507::CondGasTP(double T, double P) const {
    if (T < 223.15 || T > 333.15 || P < PDewT(T) - 100) return ErrorValue;
    const double t = kiv::KToC(T);
    return Polynomial(t, {12.791, 0.10017, 6.8586e-4, 1.1106e-5, 5.0437e-8}) * 0.001;
}
