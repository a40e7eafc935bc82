/*
 * Implements the DuPont Martin–Hou variant. The equation works in kPa and kJ/kg, so PTV, HTV and
 * STV scale by 1000 into SI, while saturation pressures and saturated-liquid enthalpy and volume
 * come from the fluid's fitted forms. The static forms take their coefficients as arguments, so
 * other fluids can call them with their own sets.
 */
#include "CMartinHouDuPont.h"

#include "TransportForms.h"

#include <span>

using kiv::Div;
using kiv::Finite;

namespace {

// Closer than this to the critical point the liquid volume is the critical one.
constexpr double NearCriticalTau = 1e-6;

// C[1] + C[2] t + ... + C[6] t^5
double Quintic(const std::array<double, 7>& C, double t) {
    // Skips C[0], which none of the forms uses.
    return transport::Polynomial(t, std::span(C).subspan<1>());
}

} // namespace

TMartinHouForm TMartinHouDuPont::Form() const {
    // The term count is five here, with Alpha and CDot zero.
    return {AP.data(), BP.data(), CP.data(), 5, R, BV, K, 0, 0, FTCK};
}

double TMartinHouDuPont::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(1000 * MartinHouPressure(Form(), T, V));
}

double TMartinHouDuPont::HTV(double T, double V, Byte /*xLiqGas*/) const {
    // FH0 sits outside the factor 1000, so it is in J/kg while FHRef is in kJ/kg; HBubT adds FH0
    // the same way.
    return Finite(FH0 + 1000 * (FHRef + Enthalpy(Form(), CPg, R, T, V)));
}

double TMartinHouDuPont::STV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(FS0 + 1000 * (FSRef + Entropy(Form(), CPg, R, T, V)));
}

double TMartinHouDuPont::PDewT(double T) const {
    return SaturationPressure(PG, XPG, T, FTCK, FPCK);
}

double TMartinHouDuPont::PBubT(double T) const {
    return SaturationPressure(PF, XPF, T, FTCK, FPCK);
}

double TMartinHouDuPont::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

double TMartinHouDuPont::TBubP(double P, double TGuess) const {
    // The member pointer dispatches virtually, so Newton iterates on whatever override of PBubT
    // the object has.
    return NewtonSaturationT(&TRefrigerant::PBubT, P, TGuess);
}

double TMartinHouDuPont::HBubT(double T, double /*VGuess*/) const {
    return Finite(LiquidEnthalpy(HL, XHL, T, FTCK) + FH0);
}

double TMartinHouDuPont::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

double TMartinHouDuPont::VBubT(double T) const {
    return LiquidVolume(DL, T, FTCK, FVCK);
}

// --- the family's forms ----------------------------------------------------------------------

double TMartinHouDuPont::Enthalpy(const TMartinHouForm& F, const std::array<double, 5>& CPg,
                                  double R, double T, double V) {
    const TMartinHouTerms m = MartinHouTerms(F, T, V);
    // c1 - R turns cp0 into cv0, so this integrates the ideal-gas internal energy, and P V then
    // turns it into an enthalpy.
    const double ideal =
        (CPg[1] - R) * T + CPg[2] * T * T / 2 + CPg[3] * T * T * T / 3 + CPg[4] * T * T * T * T / 4;
    return ideal + m.P * V + m.Enthalpy();
}

double TMartinHouDuPont::Entropy(const TMartinHouForm& F, const std::array<double, 5>& CPg,
                                 double R, double T, double V) {
    const TMartinHouTerms m = MartinHouIntegrals(F, T, V);
    const double ideal =
        (CPg[1] - R) * kiv::Ln(T) + CPg[2] * T + CPg[3] * T * T / 2 + CPg[4] * T * T * T / 3;
    // F.b is BV, as Form supplies it.
    return ideal + R * kiv::Ln(V - F.b) + m.Entropy();
}

double TMartinHouDuPont::SaturationPressure(const std::array<double, 7>& C, double X, double T,
                                            double Tc, double Pc) {
    const double Tr = T / Tc;
    // At T = Tc and X = 0, tau is 0 and Quintic is C[1], so the result is Pc exp(C[1]).
    return Finite(Pc * kiv::Exp(Div(Quintic(C, 1 - Tr - X), Tr)));
}

double TMartinHouDuPont::LiquidEnthalpy(const std::array<double, 7>& C, double X, double T,
                                        double Tc) {
    // For example, T = 0.875 Tc gives (0.125)^(1/3) = 0.5, so tau = 0.5 - X.
    return 1000 * Quintic(C, Power(1 - T / Tc, 1.0 / 3.0) - X);
}

double TMartinHouDuPont::LiquidVolume(const std::array<double, 6>& D, double T, double Tc,
                                      double Vc) {
    const double tau = 1 - T / Tc;
    if (tau < NearCriticalTau) return Vc;
    const double x = Power(tau, 1.0 / 3.0);
    // For example, T = 0.875 Tc gives tau = 0.125 and x = 0.5, so the denominator is D1 + 0.5 D2 +
    // 0.25 D3 + 0.125 D4 + 0.0625 D5.
    return Div(Vc, D[1] + D[2] * x + D[3] * x * x + D[4] * tau + D[5] * x * tau);
}
