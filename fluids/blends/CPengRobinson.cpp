#include "CPengRobinson.h"

#include "kivUnitConv.h"

#include <cmath>

using kiv::Div;
using kiv::Sqrt;

namespace {

// Omega_a R^2 and Omega_b R with Omega_a = 0.457235, Omega_b = 0.077796, R = 8314.3.
constexpr double OmegaAR2 = 31607551.09428515;
constexpr double OmegaBR = 646.8192828;
constexpr double RGasKilo = 8.3143; // kJ/(kmol K)
// The cp0 rows of the blends are polynomials in kcal/(kmol K) (cal/(mol K)); the model works
// in kJ. Taken as kJ they would make every ideal-gas heat capacity four times too small.
constexpr double KiloJoulePerKiloCalorie = 4.1868;
constexpr double KappaSwitch = 0.7; // reduced temperature below which kappa1 counts

double Kappa0(double w) {
    return 0.378893 + 1.4897153 * w - 0.17131848 * w * w + 0.019655 * w * w * w;
}

} // namespace

void TPengRobinson::SetComponent(int i, const TBlendComponent& C, double HRef, double SRef) {
    SetCriticalConstants(i, C);
    AC[i] = OmegaAR2 * C.Tc * C.Tc / C.Pc;
    BC[i] = OmegaBR * C.Tc / C.Pc;
    CC[i] = BC[i];
    Acentric[i] = C.Acentric;
    Kappa1[i] = C.Kappa1;
    for (int j = 0; j < 6; ++j)
        Cv0[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)] =
            KiloJoulePerKiloCalorie * C.Cp0[j];
    HRefi[i] = HRef;
    SRefi[i] = SRef;
    TRefi[i] = kiv::CelsiusOffset;
}

void TPengRobinson::SetMixParameters(const TConcentrationVector& x, int n, double T,
                                     TMixParameters& Mix) const {
    MixAttractionAndCovolume(x, n, T, Mix);
    Mix.CP = Mix.BP;
}

double TPengRobinson::AlphaOfT(int i, double T) const {
    const double Tr = T / Tc[i];
    const double sq = Sqrt(Tr);
    double kappa = Kappa0(Acentric[i]);
    if (Tr < KappaSwitch) kappa += Kappa1[i] * (1 + sq) * (KappaSwitch - Tr);
    const double root = 1 + kappa * (1 - sq);
    return root * root;
}

double TPengRobinson::DAlphaDT(int i, double T) const {
    const double tc = Tc[i];
    const double Tr = T / tc;
    const double sq = Sqrt(Tr);
    double kappa = Kappa0(Acentric[i]);
    double dKappa = 0.0;
    if (Tr < KappaSwitch) {
        kappa += Kappa1[i] * (1 + sq) * (KappaSwitch - Tr);
        dKappa = Kappa1[i] * (Div(KappaSwitch - Tr, 2 * sq * tc) - (1 + sq) / tc);
    }
    return 2 * (1 + kappa * (1 - sq)) * ((1 - sq) * dKappa - Div(kappa, 2 * sq * tc));
}

// u0 = 1000 sum_i x_i (HRef_i + (c1 - R)(T - T0) + sum_j=2..6 c_j / j (T^j - T0^j)), J/kmol
double TPengRobinson::IdealGasEnergy(const TConcentrationVector& x, int n, double T) const {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const auto& c = Cv0[static_cast<std::size_t>(i - 1)];
        const double T0 = TRefi[i];
        double u = HRefi[i] + (c[0] - RGasKilo) * (T - T0);
        double Tj = T, T0j = T0;
        for (int j = 2; j <= 6; ++j) {
            Tj *= T;
            T0j *= T0;
            u += c[static_cast<std::size_t>(j - 1)] / j * (Tj - T0j);
        }
        sum += x[i] * u;
    }
    return 1000 * sum;
}

// s0 = 1000 sum_i x_i (SRef_i + c1 ln(T/T0) + sum_j=2..6 c_j / (j-1) (T^(j-1) - T0^(j-1)))
double TPengRobinson::IdealGasEntropy(const TConcentrationVector& x, int n, double T) const {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const auto& c = Cv0[static_cast<std::size_t>(i - 1)];
        const double T0 = TRefi[i];
        double s = SRefi[i] + c[0] * kiv::Ln(Div(T, T0));
        double Tj = 1.0, T0j = 1.0;
        for (int j = 2; j <= 6; ++j) {
            Tj *= T;
            T0j *= T0;
            s += c[static_cast<std::size_t>(j - 1)] / (j - 1) * (Tj - T0j);
        }
        sum += x[i] * s;
    }
    return 1000 * sum;
}
