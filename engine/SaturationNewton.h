#pragma once
// The damped Newton iteration on a saturation-pressure function p(T) = P that TDewP uses, for
// models whose bubble curve has an equation of its own.
#include "CRefrigerant.h"

#include <cmath>

namespace saturation_newton {
inline constexpr double DiffStep_K = 0.05;     // forward step of dP/dT
inline constexpr double EarlyDamping = 0.2;    // step factor of the first passes, which
inline constexpr int DampedPasses = 5;         // keeps a far guess from leaving the curve
inline constexpr double FlatStep_K = 0.02;     // step where dP/dT is 0 (flat near TCK)
inline constexpr double BelowTCK_K = 0.01;     // where a flat step beyond TCK is put back
inline constexpr double TTolerance_K = 0.01;   // converged: undamped step below this
inline constexpr double RelPTolerance = 0.001; // and |P(T) - P| / P below this
} // namespace saturation_newton

/// Solves Pressure(T) = P from TStart: forward difference of 0.05 K, damping 0.2 in the first
/// five passes, a step of +0.02 K (not beyond TCK - 0.01) where Pressure is flat; converged when
/// the undamped step is below 0.01 K and |dP/P| < 0.001. ErrorValue after Passes passes.
template <class TPressureOfT>
double SaturationNewton(TPressureOfT&& Pressure, double P, double TStart, int Passes, double TCK) {
    using namespace saturation_newton;
    double T = TStart;
    double d = Pressure(T) - P;
    for (int i = 0; i < Passes; ++i) {
        const double D = (Pressure(T + DiffStep_K) - P - d) / DiffStep_K;
        const double f = i < DampedPasses ? EarlyDamping : 1.0;
        double Tn = 0.0, g = 0.0;
        if (D != 0.0) {
            Tn = T - f * d / D;
            g = std::fabs(d / D);
        } else { // above 0.999999 TCK a vapour-pressure equation may be flat
            Tn = T + FlatStep_K;
            g = FlatStep_K;
            if (Tn > TCK) Tn = TCK - BelowTCK_K;
        }
        const double dn = Pressure(Tn) - P;
        if (g < TTolerance_K && std::fabs(kiv::Div(dn, P)) < RelPTolerance) return Tn;
        T = Tn;
        d = dn;
    }
    return ErrorValue;
}
