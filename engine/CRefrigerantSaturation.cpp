// Saturation solvers: dew and bubble states from the vapour-pressure equation, the saturated
// liquid volume, the Clapeyron latent heat and the single-phase solvers.
#include "CRefrigerant.h"
#include "SaturationNewton.h"
#include "SolverMemo.h"

#include <algorithm>
#include <cmath>
#include <functional>

using kiv::Div;
using std::fabs;

namespace {

// Bisection on [TMIN, TCK] for an increasing function y(T) = target. The pass after the last
// allowed one is made but not accepted.
double BubbleBisection(const std::function<double(double)>& y, double target, double tol,
                       double TLow, double THigh, int maxIter) {
    double Tlo = TLow, Thi = THigh;
    for (int k = 1;; ++k) {
        const double Tm = (Tlo + Thi) / 2;
        const double ym = y(Tm);
        // A value above the target moves the upper bound down, which holds only while y increases
        // with T.
        if (ym > target)
            Thi = Tm;
        else
            Tlo = Tm;
        if (k > maxIter) return ErrorValue;
        if (fabs(ym - target) < tol) return Tm;
    }
}

} // namespace

// --- Dew curve ----------------------------------------------------------------------------

double TRefrigerant::TDewP(double P, double TGuess) const {
    // The lambda does the solving; the memo is keyed by the solver and four arguments, with zeros
    // filling the two slots TDewP does not use.
    return TSolverMemo::Answer(*this, TSolverMemo::TSolver::TDewP, {P, TGuess, 0, 0},
                               [&] { return SolveTDewP(P, TGuess); });
}

double TRefrigerant::SolveTDewP(double P, double TGuess) const {
    // Solves PDewT(T) = P for T; the bubble solver reaches the same routine through TBubP.
    return NewtonSaturationT(&TRefrigerant::PDewT, P, TGuess);
}

double TRefrigerant::NewtonSaturationT(double (TRefrigerant::*Pressure)(double) const, double P,
                                       double TGuess) const {
    // The negated test also rejects a NaN pressure, not just one at or above the critical
    // pressure.
    if (!(P < SaturationPressureLimit())) return ErrorValue;
    // Without a positive guess Newton starts at 0.7·TCK (TCK = 370 K gives 259 K), with up to
    // FMaxIter + 1 passes and TCK as the upper bound.
    return SaturationTemperature(P, SaturationNewton([&](double T) { return (this->*Pressure)(T); },
                                                     P, TGuess > 0 ? TGuess : 0.7 * FTCK,
                                                     FMaxIter + 1, FTCK));
}

double TRefrigerant::SaturationPressureLimit() const {
    return FPCK;
}

double TRefrigerant::SaturationTemperature(double P, double T) const {
    // A temperature within SaturationTTolerance of [TMIN, TCK] is accepted and clamped, so TCK
    // plus half the tolerance returns exactly TCK.
    if (!(P < SaturationPressureLimit()) || IsErrorValue(T) ||
        !(T >= FTMIN - SaturationTTolerance && T <= FTCK + SaturationTTolerance))
        return ErrorValue;
    return std::clamp(T, FTMIN, FTCK);
}

// A dew pressure without a value (a blend's solver near its critical point) must not become the
// pressure of a state.
double TRefrigerant::VDewT(double T, double VGuess) const {
    const double P = PDewT(T);
    // Quality argument 1 sends VTP down its vapour branch; 0 would select the liquid solver.
    return IsErrorValue(P) ? ErrorValue : VTP(T, P, 1, VGuess);
}

double TRefrigerant::HDewT(double T, double VGuess) const {
    const double P = PDewT(T);
    return IsErrorValue(P) ? ErrorValue : HTP(T, P, 1, VGuess);
}

double TRefrigerant::SDewT(double T, double VGuess) const {
    const double P = PDewT(T);
    return IsErrorValue(P) ? ErrorValue : STP(T, P, 1, VGuess);
}

// A saturation temperature of ErrorValue must not be evaluated as a temperature.
double TRefrigerant::VDewP(double P, double TGuess, double VGuess) const {
    const double T = TDewP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : VTP(T, P, 1, VGuess);
}

double TRefrigerant::HDewP(double P, double TGuess, double VGuess) const {
    const double T = TDewP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : HTP(T, P, 1, VGuess);
}

double TRefrigerant::SDewP(double P, double TGuess, double VGuess) const {
    const double T = TDewP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : STP(T, P, 1, VGuess);
}

double TRefrigerant::TDewV(double V, double /*TGuess*/) const {
    // TGuess is ignored: the bisection always brackets [TMIN, TCK], keeping the half whose ends
    // differ in sign of dew pressure minus equation pressure.
    double Tlo = FTMIN, Thi = FTCK;
    for (int k = 1;; ++k) {
        const double Tm = (Tlo + Thi) / 2;
        const double fm = PDewT(Tm) - PTV(Tm, V, 1);
        const double flo = PDewT(Tlo) - PTV(Tlo, V, 1);
        if (fm * flo > 0)
            Tlo = Tm;
        else
            Thi = Tm;
        if (k > FMaxIter) return ErrorValue;
        // The pressure residual tolerance of 0.1 is absolute, not relative to the pressure.
        if (fabs(fm) < 0.1) return Tm;
    }
}

// P and V belong to the temperature before the final correction (within 0.05 K of the result).
void TRefrigerant::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const {
    // Without a positive guess the iteration starts at 0.8·TCK.
    T = TGuess > 0 ? TGuess : 0.8 * FTCK;
    P = ErrorValue;
    V = ErrorValue;
    double dT = 0.1, dS = 2.0;
    int i = 0;
    while ((fabs(dT) > 0.05 || fabs(dS) > 1) && i < FMaxIter) {
        P = PDewT(T);
        V = VDewT(T, -1.0);
        const double s = SDewT(T, -1.0);
        const double s2 = SDewT(T + 0.1, -1.0);
        // Newton step with a forward-difference slope over 0.1 K: S − s = 2 with slope 0.01 per K
        // gives dT = 200.
        dT = Div(S - s, (s2 - s) / 0.1);
        // The first five passes take a fifth of the step, so that dT = 200 moves T by only 40 K.
        T = T + (i < 5 ? 0.2 : 1.0) * dT;
        dS = fabs(S - s);
        ++i;
    }
    // Running out of passes reports failure in all three outputs, replacing the last iterate.
    if (i >= FMaxIter) {
        T = ErrorValue;
        P = ErrorValue;
        V = ErrorValue;
    }
}

// --- Bubble curve -------------------------------------------------------------------------

// The liquid values come from the vapour side and the Clapeyron latent heat.
double TRefrigerant::HBubT(double T, double VGuess) const {
    const double hDew = HDewT(T, VGuess);
    if (IsErrorValue(hDew)) return ErrorValue;
    // Liquid enthalpy is the dew enthalpy minus the latent heat RT(T).
    const double r = RT(T);
    return IsErrorValue(r) ? ErrorValue : hDew - r;
}

double TRefrigerant::SBubT(double T, double VGuess) const {
    const double sDew = SDewT(T, VGuess);
    if (IsErrorValue(sDew)) return ErrorValue;
    const double r = RT(T);
    // Liquid entropy subtracts r/T; r = 200 at T = 250 removes 0.8.
    return IsErrorValue(r) ? ErrorValue : sDew - Div(r, T);
}

double TRefrigerant::HBubP(double P, double TGuess, double VGuess) const {
    const double T = TBubP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : HBubT(T, VGuess);
}

double TRefrigerant::SBubP(double P, double TGuess, double VGuess) const {
    const double T = TBubP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : SBubT(T, VGuess);
}

double TRefrigerant::TBubP(double P, double TGuess) const {
    // One vapour-pressure equation serves both curves, so the bubble temperature equals the dew
    // temperature.
    return TDewP(P, TGuess);
}

double TRefrigerant::VBubP(double P, double TGuess) const {
    const double T = TBubP(P, TGuess);
    return IsErrorValue(T) ? ErrorValue : VBubT(T);
}

double TRefrigerant::PBubT(double T) const {
    // The bubble pressure likewise equals the dew pressure.
    return PDewT(T);
}

double TRefrigerant::TBubV(double V, double /*TGuess*/) const {
    // The tolerance is 1e-5 of V; the bisection assumes VBubT rises with T.
    return BubbleBisection([this](double T) { return VBubT(T); }, V, fabs(V) / 100000, FTMIN, FTCK,
                           FMaxIter);
}

double TRefrigerant::TBubH(double H, double /*TGuess*/) const {
    // Below 0.1 an absolute tolerance of 1e-5 applies, so negative targets use it too; H = 200
    // gives 0.02.
    const double tol = H < 0.1 ? 1e-5 : fabs(H) / 10000;
    return BubbleBisection([this](double T) { return HBubT(T, -1.0); }, H, tol, FTMIN, FTCK,
                           FMaxIter);
}

double TRefrigerant::TBubS(double S, double /*TGuess*/) const {
    // Entropy switches to the absolute tolerance of 1e-6 below 0.01, else it uses 1e-4 of S.
    const double tol = S < 0.01 ? 1e-6 : fabs(S) / 10000;
    return BubbleBisection([this](double T) { return SBubT(T, -1.0); }, S, tol, FTMIN, FTCK,
                           FMaxIter);
}
