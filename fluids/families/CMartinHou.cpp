/*
 * Evaluates the SI Martin–Hou equation: Form bundles the six-term coefficient set, and pressure,
 * enthalpy and entropy combine the shared term routines with the ideal-gas integrals of CPg.
 * VTSBisection finds a vapour volume for a given entropy by bisection on STV.
 */
#include "CMartinHou.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;

TMartinHouForm TMartinHou::Form() const {
    return {AP.data(), BP.data(), CP.data(), 6, R, b, K, Alpha, CDot, FTCK};
}

double TMartinHou::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(MartinHouPressure(Form(), T, V));
}

double TMartinHou::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouTerms(Form(), T, V);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    // Integral of cp0 in T, term by term: c6/T becomes c6 ln T, and c7/T^2, c8/T^3, c9/T^4 become
    // -c7/T, -c8/(2T^2), -c9/(3T^3).
    const double ideal = CPg[1] * T + CPg[2] * T2 / 2 + CPg[3] * T3 / 3 + CPg[4] * T4 / 4 +
                         CPg[5] * T4 * T / 5 + CPg[6] * kiv::Ln(T) - Div(CPg[7], T) -
                         Div(CPg[8], 2 * T2) - Div(CPg[9], 3 * T3);
    // P V - R T adds the departure of P V from its ideal-gas value.
    return Finite(FH0 + FHRef + (m.P * V - R * T) + ideal + m.Enthalpy());
}

double TMartinHou::STV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouIntegrals(Form(), T, V);
    const double T2 = T * T, T3 = T2 * T;
    // Integral of cp0/T, so c1 becomes c1 ln T and c6/T becomes -c6/T.
    const double ideal = CPg[1] * kiv::Ln(T) + CPg[2] * T + CPg[3] * T2 / 2 + CPg[4] * T3 / 3 +
                         CPg[5] * T3 * T / 4 - Div(CPg[6], T) - Div(CPg[7], 2 * T2) -
                         Div(CPg[8], 3 * T3) - Div(CPg[9], 4 * T3 * T);
    return Finite(FS0 + FSRef + R * kiv::Ln(Div(V - b, T)) + ideal + m.Entropy());
}

double TMartinHou::VTSBisection(double T, double S, int Halvings) const {
    constexpr double Tolerance = 1e-7; // J/(kg K)
    const double TTop = TDewP(FPMax, -1);
    if (TTop == ErrorValue) return ErrorValue;
    double Va = VTP(TTop, FPMax, 1, -1);
    double Vb = VTP(FTMax, PMin(), 1, -1);
    if (Va == ErrorValue || Vb == ErrorValue) return ErrorValue;
    // Each pass keeps the half whose ends differ in sign, so after 40 halvings the bracket is (Vb
    // - Va)/2^40 wide. STV at Va is recomputed on every pass.
    for (int i = 0; i < Halvings; ++i) {
        const double Vm = (Va + Vb) / 2;
        const double fm = STV(T, Vm, 1) - S;
        if (std::fabs(fm) < Tolerance) return Vm;
        if (fm * (STV(T, Va, 1) - S) <= 0)
            Vb = Vm;
        else
            Va = Vm;
    }
    return ErrorValue;
}
