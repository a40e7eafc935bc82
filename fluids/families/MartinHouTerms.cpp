/*
 * Evaluates the Martin–Hou pressure and its volume integrals in one loop over terms two to five,
 * plus the optional exponential sixth term. Compile-time flags decide which sums are built. Each
 * of the three public functions is this same pass with a different pair of flags.
 */
#include "MartinHouTerms.h"

#include "EngineMath.h"

#include <cmath>

namespace {

// Beyond this a v the sixth term is below 1e-17 of its coefficients and is left out.
constexpr double SixthTermCut = 40.0;

// One pass over the terms for what is asked: the pressure, the integrals or both.
template <bool WithPressure, bool WithIntegrals>
TMartinHouTerms Evaluate(const TMartinHouForm& F, double T, double v) {
    const double u = v - F.b;
    // The negated test also rejects a NaN volume, which a plain u <= 0 check would let through.
    if (!(u > 0)) kiv::RaiseMathError("Invalid floating point operation: volume below co-volume");
    TMartinHouTerms t;
    t.KT = F.K * T / F.Tc;
    t.E = std::exp(-t.KT);
    const double iu = 1.0 / u;
    if constexpr (WithPressure) t.P = F.R * T * iu;
    double iuPower = iu; // 1/u^(i-1)
    for (int i = 2; i <= 5; ++i) {
        // Fi takes 1/u^(i-1) before iuPower moves on to 1/u^i for the pressure. With u = 0.5 and i
        // = 2, Fi is 2 and the pressure factor is 4.
        const double Fi = iuPower / (i - 1);
        iuPower *= iu;
        if constexpr (WithPressure) t.P += (F.A[i] + F.B[i] * T + F.C[i] * t.E) * iuPower;
        if constexpr (WithIntegrals) {
            t.IA += F.A[i] * Fi;
            t.IB += F.B[i] * Fi;
            t.IC += F.C[i] * Fi;
        }
    }
    t.K = F.K;
    t.Tc = F.Tc;
    // K and Tc are copied before this early return, so Entropy() also works when the sixth term is
    // left out.
    if (F.Last < 6 || !(F.Alpha > 0) || F.Alpha * v >= SixthTermCut) return t;
    const double ex = std::exp(F.Alpha * v);
    if constexpr (WithPressure)
        t.P += (F.A[6] + F.B[6] * T + F.C[6] * t.E) / (ex * (1 + F.CDot * ex));
    if constexpr (WithIntegrals) {
        const double w = 1.0 / ex;
        const double F6 = (F.CDot > 0 ? w - F.CDot * std::log1p(w / F.CDot) : w) / F.Alpha;
        t.IA += F.A[6] * F6;
        t.IB += F.B[6] * F6;
        t.IC += F.C[6] * F6;
    }
    return t;
}

} // namespace

TMartinHouTerms MartinHouTerms(const TMartinHouForm& F, double T, double v) {
    return Evaluate<true, true>(F, T, v);
}

TMartinHouTerms MartinHouIntegrals(const TMartinHouForm& F, double T, double v) {
    return Evaluate<false, true>(F, T, v);
}

double MartinHouPressure(const TMartinHouForm& F, double T, double v) {
    return Evaluate<true, false>(F, T, v).P;
}
