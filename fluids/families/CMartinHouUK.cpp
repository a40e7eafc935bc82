#include "CMartinHouUK.h"

#include "TransportForms.h"

#include <cmath>

using kiv::Finite;
using transport::Polynomial;

namespace {

constexpr double PaPerPsia = 6894.76;
// (m3/kg) per (ft3/lbm): 0.028316847 m3 / 0.45359237 kg
constexpr double M3PerFt3 = 0.062427961;
constexpr double BtuPerPsiaFt3 = 0.185053; // Btu per psia ft3
constexpr double JPerBtuLbm = 2326;        // (J/kg) per (Btu/lbm)
constexpr double JPerBtuLbmR = 4186.8;     // (J/(kg K)) per (Btu/(lbm degR))
constexpr double KgM3PerLbFt3 = 16.01891;
// Closer than this to the critical point the liquid density is the critical one.
constexpr double NearCriticalTau = 1e-6;

} // namespace

TMartinHouForm TMartinHouUK::Form() const {
    return {AP.data(), BP.data(), CP.data(), 6, R, b, K, Alpha, CDot, TCKR};
}

double TMartinHouUK::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(PaPerPsia * MartinHouPressure(Form(), Rankine(T), V / M3PerFt3));
}

double TMartinHouUK::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double t = Rankine(T), v = V / M3PerFt3;
    const TMartinHouTerms m = MartinHouTerms(Form(), t, v);
    const double residual = BtuPerPsiaFt3 * (m.Enthalpy() + m.P * v);
    const double ideal = CPg[1] * t + CPg[2] * t * t / 2 + CPg[3] * t * t * t / 3 +
                         CPg[4] * t * t * t * t / 4 - kiv::Div(CPg[5], t);
    return Finite(FH0 + (FHRef + residual + ideal) * JPerBtuLbm + 1000000);
}

double TMartinHouUK::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double t = Rankine(T), v = V / M3PerFt3;
    const TMartinHouTerms m = MartinHouIntegrals(Form(), t, v);
    const double residual = BtuPerPsiaFt3 * (R * kiv::Ln(v - b) + m.Entropy());
    const double ideal = CPg[1] * kiv::Ln(t) + CPg[2] * t + CPg[3] * t * t / 2 +
                         CPg[4] * t * t * t / 3 - kiv::Div(CPg[5], 2 * t * t);
    return Finite(FS0 + (FSRef + residual + ideal) * JPerBtuLbmR + 1000);
}

// log10 p_psia = SP1 + SP2/t + SP3 log10 t + SP4 t [+ SP5 ((SP6 - t)/t) log10(SP6 - t)]
double TMartinHouUK::PDewT(double T) const {
    const double t = Rankine(T);
    double x = SP[1] + kiv::Div(SP[2], t) + SP[3] * Log10(t) + SP[4] * t;
    if (SP[6] > 0) x += SP[5] * ((SP[6] - t) / t) * Log10(SP[6] - t);
    return PressureOfLog10Psia(x);
}

double TMartinHouUK::DPDewDT(double T) const {
    const double t = Rankine(T);
    double dx = SP[3] / (t * Ln10) - kiv::Div(SP[2], t * t) + SP[4]; // per degR
    if (SP[6] > 0) dx -= SP[5] * (1 / (t * Ln10) + SP[6] * Log10(SP[6] - t) / (t * t));
    return SlopeOfLog10Psia(PDewT(T), dx);
}

// rho = DL1 + DL2 tau^(1/3) + DL3 tau^(2/3) + DL4 tau + DL5 tau^(4/3) + DL6 tau^(1/2) + DL7 tau^2
double TMartinHouUK::VBubT(double T) const {
    const double tau = 1 - Rankine(T) / TCKR;
    if (tau < NearCriticalTau) return 1 / (KgM3PerLbFt3 * DL[1]);
    const double x = Power(tau, 1.0 / 3.0);
    const double rho = DL[1] + DL[2] * x + DL[3] * x * x + DL[4] * tau + DL[5] * x * tau +
                       DL[6] * kiv::Sqrt(tau) + DL[7] * tau * tau;
    return kiv::Div(1.0, KgM3PerLbFt3 * rho);
}

// rho = DL1 + DL2 t + DL3 t^2, lbm/ft3 with t in degR
double TMartinHouUK::QuadraticLiquidVolume(double T) const {
    return kiv::Div(1.0, KgM3PerLbFt3 * Polynomial(Rankine(T), {DL[1], DL[2], DL[3]}));
}

double TMartinHouUK::PressureOfLog10Psia(double x) {
    return Finite(PaPerPsia * kiv::Exp(Ln10 * x));
}

double TMartinHouUK::SlopeOfLog10Psia(double P, double dxdt) {
    return Finite(Ln10 * P * dxdt * 1.8);
}
