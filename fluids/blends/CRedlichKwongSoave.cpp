#include "CRedlichKwongSoave.h"

#include <cmath>

using kiv::Div;
using kiv::Sqrt;

namespace {

// Omega_a R^2 and Omega_b R with Omega_a = 0.42747, Omega_b = 0.08664, R = 8314.3.
constexpr double OmegaAR2 = 29549968.5419403;
constexpr double OmegaBR = 720.350952;
constexpr double RGasKilo = 8.3143; // kJ/(kmol K)

double M(double w) {
    return 0.48508 + 1.55191 * w - 0.15613 * w * w;
}

double SumOf(const TConcentrationVector& x, int n) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i)
        s += x[i];
    return s;
}

// Integral from T0 to T of sum_k C_k T^(k - Shift - 1): the power T^0 integrates to a logarithm.
double PolynomialIntegral(const std::array<double, 11>& C, int Shift, double T, double T0) {
    double sum = 0.0;
    for (int k = 0; k <= 10; ++k) {
        const int e = k - Shift;
        sum += e == 0 ? C[static_cast<std::size_t>(k)] * kiv::Ln(Div(T, T0))
                      : C[static_cast<std::size_t>(k)] / e * (std::pow(T, e) - std::pow(T0, e));
    }
    return sum;
}

} // namespace

void TRedlichKwongSoave::SetComponent(int i, const TBlendComponent& C) {
    SetCriticalConstants(i, C);
    AC[i] = OmegaAR2 * C.Tc * C.Tc / C.Pc;
    BC[i] = OmegaBR * C.Tc / C.Pc;
    CC[i] = 0.0;
    Acentric[i] = C.Acentric;
    pi[i] = C.Kappa1;
}

void TRedlichKwongSoave::SetMixParameters(const TConcentrationVector& x, int n, double T,
                                          TMixParameters& Mix) const {
    MixAttractionAndCovolume(x, n, T, Mix);
    Mix.CP = 0.0;
}

double TRedlichKwongSoave::AlphaOfT(int i, double T) const {
    const double Tr = T / Tc[i];
    const double root = 1 + M(Acentric[i]) * (1 - Sqrt(Tr)) - pi[i] * (1 - Tr) * (0.7 - Tr);
    return root * root;
}

double TRedlichKwongSoave::DAlphaDT(int i, double T) const {
    const double Tr = T / Tc[i];
    const double sq = Sqrt(Tr);
    const double m = M(Acentric[i]), p = pi[i];
    const double root = 1 + m * (1 - sq) - p * (1 - Tr) * (0.7 - Tr);
    return 2 * root * (-Div(m, 2 * sq) + p * (0.7 - Tr) + p * (1 - Tr)) / Tc[i];
}

// u0 = 1000 sum_i x_i (HRef + integral of sum_k C_k T^(k-5)), J/kmol
double TRedlichKwongSoave::IdealGasEnergy(const TConcentrationVector& x, int n, double T) const {
    return 1000 * SumOf(x, n) * (FHRef + PolynomialIntegral(Cv0, 4, T, FTRef));
}

// s0 = 1000 sum_i x_i (SRef + integral of cp0 / T), J/(kmol K), with cp0 = cv0 + R: the
// pressure enters through the residual term R ln((Z - B)/P), so the temperature integral is
// that of cp0, not of cv0 alone.
double TRedlichKwongSoave::IdealGasEntropy(const TConcentrationVector& x, int n, double T) const {
    return 1000 * SumOf(x, n) *
           (FSRef + PolynomialIntegral(Cv0, 5, T, FTRef) + RGasKilo * kiv::Ln(Div(T, FTRef)));
}
