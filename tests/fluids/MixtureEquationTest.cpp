// The mixture model's equation of state, checked by identities of thermodynamics rather than by
// its own formulas: Maxwell relations, the energy equation, Gibbs-Duhem for the fugacities and
// ideal-gas limits; the cubic and the linear solver by polynomials and systems of known roots.
#include "BlendTestSupport.h"
#include "MixtureNewton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double R = TMixture::RMolar;

struct TCubicCase {
    const char* Name;
    double f, g, h; // x^3 + f x^2 + g x + h
    double Smallest, Largest;
};

TEST(SolveCubic, SmallestAndLargestRealRoot) {
    const TCubicCase cases[] = {
        {"ThreeRoots", -6, 11, -6, 1, 3},                           // (x-1)(x-2)(x-3)
        {"OneRealRoot", -1, 1, -1, 1, 1},                           // (x-1)(x^2+1)
        {"DoubleRoot", -5, 7, -3, 1, 3},                            // (x-1)^2 (x-3)
        {"TripleRoot", -6, 12, -8, 2, 2},                           // (x-2)^3
        {"LiquidAndGasZ", -1.003, 0.0505, -0.0001425, 0.003, 0.95}, // (Z-.003)(Z-.05)(Z-.95)
    };
    for (const TCubicCase& c : cases) {
        double lo = 0, hi = 0;
        TMixture::SolveCubic(c.f, c.g, c.h, lo, hi);
        // Every reported root satisfies the polynomial.
        for (double r : {lo, hi})
            EXPECT_NEAR(((r + c.f) * r + c.g) * r + c.h, 0.0, 1e-9) << c.Name;
        EXPECT_NEAR(lo, c.Smallest, 1e-4 * std::fmax(1.0, std::fabs(c.Smallest))) << c.Name;
        EXPECT_NEAR(hi, c.Largest, 1e-4 * std::fmax(1.0, std::fabs(c.Largest))) << c.Name;
    }
}

TEST(LUDecompose, SolvesWithPivotingAndReportsASingularMatrix) {
    TNewtonMatrix A{};
    TNewtonPivots pivots{};
    TNewtonVector b{};
    A[0] = {2, 1, 1};
    A[1] = {4, -6, 0};
    A[2] = {-2, 7, 2};
    b[0] = 5, b[1] = -2, b[2] = 9; // x = (1, 1, 2)
    ASSERT_TRUE(LUDecompose(A, 3, pivots));
    LUSolve(A, 3, pivots, b);
    EXPECT_NEAR(b[0], 1, 1e-12);
    EXPECT_NEAR(b[1], 1, 1e-12);
    EXPECT_NEAR(b[2], 2, 1e-12);

    A = {};
    A[0] = {0, 1};
    A[1] = {1, 0};
    b = {};
    b[0] = 2, b[1] = 3; // a zero on the diagonal needs the row exchange
    ASSERT_TRUE(LUDecompose(A, 2, pivots));
    LUSolve(A, 2, pivots, b);
    EXPECT_NEAR(b[0], 3, 1e-12);
    EXPECT_NEAR(b[1], 2, 1e-12);

    A = {};
    A[0] = {1, 2};
    EXPECT_FALSE(LUDecompose(A, 2, pivots)) << "a row of zeros";
}

// A liquid and a vapour state of every blend: near the bubble point at 0.8 of its pressure for
// the vapour, and at twice the bubble pressure for the liquid, both 10 K below the bubble line.
struct TState {
    double T; // K
    double P; // Pa
    TRoot Root;
};

std::vector<TState> StatesOf(const TMixture& m) {
    TConcentrationVector y;
    const double T = 280.0;
    const double Pb = m.BubblePressure(T, y);
    return {{T + 10, 0.8 * Pb, TRoot::Gas}, {T - 10, 2 * Pb, TRoot::Liquid}};
}

template <class F> double Central(F&& f, double x, double h) {
    return (f(x + h) - f(x - h)) / (2 * h);
}

TEST(MixtureEquation, MaxwellEnergyAndHeatCapacityIdentitiesHold) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        ASSERT_TRUE(m) << e.RNumber;
        const TConcentrationVector z = m->Composition();
        for (const TState& s : StatesOf(*m)) {
            const double v = m->VolumeTP(z, s.T, s.P, s.Root);
            const double dT = 1e-3, dv = 1e-6 * v;
            auto P = [&](double T, double vv) { return m->PressureTv(z, T, vv); };
            auto S = [&](double T, double vv) { return m->EntropyTv(z, T, vv); };
            auto U = [&](double T, double vv) { return m->EnthalpyTv(z, T, vv) - P(T, vv) * vv; };
            const double dPdT = Central([&](double T) { return P(T, v); }, s.T, dT);
            // (ds/dv)_T = (dP/dT)_v
            const double dSdv = Central([&](double vv) { return S(s.T, vv); }, v, dv);
            EXPECT_NEAR(dSdv, dPdT, 1e-5 * std::fabs(dPdT) + 1e-3) << e.RNumber;
            // (du/dv)_T = T (dP/dT)_v - P
            const double dUdv = Central([&](double vv) { return U(s.T, vv); }, v, dv);
            const double energy = s.T * dPdT - P(s.T, v);
            EXPECT_NEAR(dUdv, energy, 1e-5 * std::fabs(s.T * dPdT) + 1e-3) << e.RNumber;
            // T (ds/dT)_v = (du/dT)_v
            const double cvS = s.T * Central([&](double T) { return S(T, v); }, s.T, dT);
            const double cvU = Central([&](double T) { return U(T, v); }, s.T, dT);
            EXPECT_NEAR(cvS, cvU, 1e-5 * cvU) << e.RNumber;
        }
    }
}

// Gibbs-Duhem at constant T and composition: sum x_k d ln f_k / dP = v / (R T).
TEST(MixtureEquation, FugacitiesFollowGibbsDuhemAndTheIdealGasLimit) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        const TConcentrationVector z = m->Composition();
        const int n = m->NumComponents();
        for (const TState& s : StatesOf(*m)) {
            // A liquid's volume changes so little with P that a smaller step would measure the
            // rounding of its root.
            const double dP = 1e-2 * s.P;
            const TPhaseFugacities lo = m->PhaseAt(z, s.T, s.P - dP, s.Root);
            const TPhaseFugacities hi = m->PhaseAt(z, s.T, s.P + dP, s.Root);
            const TPhaseFugacities at = m->PhaseAt(z, s.T, s.P, s.Root);
            double sum = 0;
            for (int k = 1; k <= n; ++k)
                sum += z[k] * (std::log(hi.f[k]) - std::log(lo.f[k])) / (2 * dP);
            EXPECT_NEAR(sum, at.v / (R * s.T), 2e-4 * at.v / (R * s.T)) << e.RNumber;
        }
        const TPhaseFugacities dilute = m->PhaseAt(z, 400, 10, TRoot::Gas);
        for (int k = 1; k <= n; ++k)
            EXPECT_NEAR(dilute.f[k], z[k] * 10, 1e-4 * z[k] * 10) << e.RNumber;
    }
}

TEST(MixtureEquation, DerivativeOfTheAttractionTermIsThatOfItsValue) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        const TConcentrationVector z = m->Composition();
        const int n = m->NumComponents();
        for (double T : {200.0, 250.0, 330.0}) { // either side of Tr = 0.7
            const double numeric = Central([&](double t) { return m->MixA(z, n, t); }, T, 1e-3);
            EXPECT_NEAR(m->DMixADT(z, n, T), numeric, 1e-6 * std::fabs(numeric)) << e.RNumber;
        }
    }
}

// Ideal-gas heat capacity of the dilute vapour against reference tables (Helmholtz reference
// equations, see docs/fluids.md) and, without such tables, against the components' published
// polynomials (R408A: Reid, Prausnitz and Sherwood) or the Joback group contributions (methyl
// propanoate, 113.9 J/(mol K) at 300 K).
struct TCpCase {
    const char* RNumber;
    int Entry;
    double T, P; // K, Pa
    double Cp;   // J/(kg K)
    double Tol;  // relative
};

TEST(MixtureEquation, DiluteVapourHeatCapacityMatchesIndependentValues) {
    const TCpCase cases[] = {
        {"R404A", 17, 300, 37348, 871.26, 0.03}, {"R407A", 18, 292.964, 45138.9, 812.24, 0.03},
        {"R407C", 20, 300, 46317, 830.52, 0.03}, {"R407F", 49, 290.123, 47492.3, 813.06, 0.03},
        {"R408A", 25, 300, 10000, 795.0, 0.02},  {"CAS_554_12_1", 47, 300, 1000, 1292.8, 0.03},
    };
    for (const TCpCase& c : cases) {
        const auto m = CreateBlend(c.Entry);
        EXPECT_NEAR(m->CpGasTP(c.T, c.P, -1), c.Cp, c.Tol * c.Cp) << c.RNumber;
    }
}

} // namespace
