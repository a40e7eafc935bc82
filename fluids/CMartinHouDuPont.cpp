#include "CMartinHouDuPont.h"

using kiv::Div;
using kiv::Finite;

namespace {

// Closer than this to the critical point the liquid volume is the critical one.
constexpr double NearCriticalTau = 1e-6;

} // namespace

TMartinHouForm TMartinHouDuPont::Form() const {
    return {AP.data(), BP.data(), CP.data(), 5, R, BV, K, 0, 0, FTCK};
}

double TMartinHouDuPont::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(1000 * MartinHouPressure(Form(), T, V));
}

double TMartinHouDuPont::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouTerms(Form(), T, V);
    const double ideal =
        (CPg[1] - R) * T + CPg[2] * T * T / 2 + CPg[3] * T * T * T / 3 + CPg[4] * T * T * T * T / 4;
    return Finite(FH0 + 1000 * (FHRef + ideal + m.P * V + m.Enthalpy()));
}

double TMartinHouDuPont::STV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouIntegrals(Form(), T, V);
    const double ideal =
        (CPg[1] - R) * kiv::Ln(T) + CPg[2] * T + CPg[3] * T * T / 2 + CPg[4] * T * T * T / 3;
    return Finite(FS0 + 1000 * (FSRef + ideal + R * kiv::Ln(V - BV) + m.Entropy()));
}

double TMartinHouDuPont::SaturationPressure(const std::array<double, 7>& C, double X,
                                            double T) const {
    const double Tr = T / FTCK;
    const double tau = 1 - Tr - X;
    double sum = 0;
    for (int k = 6; k >= 1; --k)
        sum = sum * tau + C[k];
    return Finite(FPCK * kiv::Exp(Div(sum, Tr)));
}

double TMartinHouDuPont::PDewT(double T) const {
    return SaturationPressure(PG, XPG, T);
}

double TMartinHouDuPont::PBubT(double T) const {
    return SaturationPressure(PF, XPF, T);
}

double TMartinHouDuPont::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

double TMartinHouDuPont::TBubP(double P, double TGuess) const {
    return NewtonSaturationT(&TRefrigerant::PBubT, P, TGuess);
}

// h' = 1000 sum_k HL[k] tau^(k-1) + H0 with tau = (1 - T/Tc)^(1/3) - XHL
double TMartinHouDuPont::HBubT(double T, double /*VGuess*/) const {
    const double tau = Power(1 - T / FTCK, 1.0 / 3.0) - XHL;
    double sum = 0;
    for (int k = 6; k >= 1; --k)
        sum = sum * tau + HL[k];
    return Finite(1000 * sum + FH0);
}

double TMartinHouDuPont::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

// V' = VCK / (DL1 + DL2 tau^(1/3) + DL3 tau^(2/3) + DL4 tau + DL5 tau^(4/3))
double TMartinHouDuPont::VBubT(double T) const {
    const double tau = 1 - T / FTCK;
    if (tau < NearCriticalTau) return FVCK;
    const double x = Power(tau, 1.0 / 3.0);
    return Div(FVCK, DL[1] + DL[2] * x + DL[3] * x * x + DL[4] * tau + DL[5] * x * tau);
}
