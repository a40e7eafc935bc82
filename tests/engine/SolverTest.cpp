// The solvers: round trips over the calculator's states, thermodynamic identities, and the
// start values, branches and iteration limits that the solvers must keep.
#include "CRefrigR744.h"
#include "TestFluids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gas cooler, suction and compressor discharge states of the calculator (K, Pa).
struct TState {
    const char* Name;
    double T, P;
};

const TState GasStates[] = {
    {"suction_m40", 240.0, 1.0e6},     {"suction_0", 275.0, 3.0e6},
    {"suction_15", 295.0, 5.0e6},      {"discharge_90", 370.0, 9.0e6},
    {"discharge_150", 423.15, 1.5e7},  {"gascooler_out", 308.15, 1.0e7},
    {"gascooler_cold", 298.15, 9.0e6}, {"dense_20MPa", 400.0, 2.0e7},
    {"vapour_3MPa", 300.0, 3.0e6},     {"hot_9MPa", 400.0, 9.0e6},
};

class GasStateTest : public testing::TestWithParam<TState> {};

TEST_P(GasStateTest, EnthalpyPressureRoundTrip) {
    const auto s = GetParam();
    TRefrigR744 m;
    const double h = m.HTP(s.T, s.P, 1, -1);
    double T = 0, V = 0;
    m.TVHP(h, s.P, T, V, 1, -1, -1);
    EXPECT_NEAR(T, s.T, 0.01);
    EXPECT_NEAR(V, m.VTP(s.T, s.P, 1, -1), 1e-4 * V);
}

TEST_P(GasStateTest, EntropyPressureRoundTrip) {
    const auto s = GetParam();
    TRefrigR744 m;
    const double V1 = m.VTP(s.T, s.P, 1, -1);
    const double S = m.STV(s.T, V1, 1);
    double T = 0, V = 0;
    m.TVSP(S, s.P, T, V, 1, -1, -1);
    EXPECT_NEAR(T, s.T, 0.01);
    EXPECT_NEAR(m.STV(T, V, 1), S, 1.0);
}

TEST_P(GasStateTest, IsentropicCompressionKeepsEntropy) {
    const auto s = GetParam();
    TRefrigR744 m;
    const double S = m.STV(s.T, m.VTP(s.T, s.P, 1, -1), 1);
    double T = 0, V = 0;
    m.TVSP(S, 1.5 * s.P, T, V, 1, -1, -1);
    ASSERT_NE(T, ErrorValue);
    EXPECT_GT(T, s.T);
    EXPECT_NEAR(m.STV(T, V, 1), S, 1.0);
    EXPECT_NEAR(m.PTV(T, V, 1) / (1.5 * s.P), 1.0, 1e-4);
}

TEST_P(GasStateTest, IdentitiesOfTheEquationOfState) {
    const auto s = GetParam();
    TRefrigR744 m;
    const double V = m.VTP(s.T, s.P, 1, -1);
    // cp is the slope of h along the isobar; cv the slope of u = h - pV along the isochore.
    const double cp = m.CpGasTP(s.T, s.P, -1);
    const double dT = 0.01;
    const double slope = (m.HTP(s.T + dT, s.P, 1, -1) - m.HTP(s.T - dT, s.P, 1, -1)) / (2 * dT);
    EXPECT_NEAR(cp, slope, 0.01 * slope);
    const double u = [&](double T) { return m.HTV(T, V, 1) - m.PTV(T, V, 1) * V; }(s.T);
    const double u2 = m.HTV(s.T + 0.05, V, 1) - m.PTV(s.T + 0.05, V, 1) * V;
    EXPECT_NEAR(m.CvGasTV(s.T, V), (u2 - u) / 0.05, 1e-6 * std::fabs(u));
    EXPECT_GT(cp, m.CvGasTV(s.T, V));
    // Temperature from (V, P), (s, V) and (h, V) returns the state.
    EXPECT_NEAR(m.TVP(V, s.P, 1, -1), s.T, 0.1);
    EXPECT_NEAR(m.TSV(m.STV(s.T, V, 1), V, 1, -1), s.T, 0.02);
    EXPECT_NEAR(m.THV(m.HTV(s.T, V, 1), V, 1, -1), s.T, 0.02);
    EXPECT_NEAR(m.VTS(s.T, m.STV(s.T, V, 1), 1, -1), V, 0.002 * V + 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Calculator, GasStateTest, testing::ValuesIn(GasStates),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Saturation, DewTemperatureRoundTripAndClapeyronConsistency) {
    TRefrigR744 m;
    for (double T = 223.15; T <= 303.15; T += 5) {
        const double P = m.PDewT(T);
        EXPECT_NEAR(m.TDewP(P, -1), T, 0.01) << T;
        EXPECT_EQ(m.TBubP(P, -1), m.TDewP(P, -1));
        EXPECT_EQ(m.PBubT(T), P);
        EXPECT_DOUBLE_EQ(m.HBubT(T, -1) + m.RT(T), m.HDewT(T, -1)) << T;
        EXPECT_DOUBLE_EQ(m.SBubT(T, -1) + m.RT(T) / T, m.SDewT(T, -1)) << T;
        EXPECT_GT(m.RT(T), 0.0);
    }
    EXPECT_NEAR(m.TDewP(m.PDewT(273.15), -1), 273.150005, 1e-5);
}

TEST(Saturation, AtAndAboveTheCriticalPressureThereIsNoDewTemperature) {
    TCountingR744 m;
    EXPECT_EQ(m.TDewP(m.PCK(), -1), ErrorValue);
    m.PDewTCalls = 0;
    EXPECT_EQ(m.TDewP(8e6, -1), ErrorValue);
    // Refused before any evaluation: no saturated state exists there.
    EXPECT_EQ(m.PDewTCalls, 0);
    // Below PMin the solver's temperature would lie below TMIN.
    EXPECT_EQ(m.TDewP(0.5 * m.PMin(), -1), ErrorValue);
    EXPECT_NEAR(m.TDewP(m.PMin(), -1), m.TMIN(), 0.01);
}

TEST(Saturation, LiquidValuesCoincideWithVapourAboveTheCriticalCap) {
    TRefrigR744 m;
    const double T = 304.2099;
    EXPECT_EQ(m.RT(T), 0.0);
    EXPECT_EQ(m.HBubT(T, -1), m.HDewT(T, -1));
    EXPECT_EQ(m.SBubT(T, -1), m.SDewT(T, -1));
}

TEST(Saturation, BubbleBisectionsReturnTheTemperature) {
    TRefrigR744 m;
    const double T = 263.15;
    const double h = m.HBubT(T, -1);
    EXPECT_NEAR(m.TBubH(h, -1), T, 0.02);
    EXPECT_NEAR(m.TBubS(m.SBubT(T, -1), -1), T, 0.02);
    EXPECT_NEAR(m.TBubV(m.VBubT(T), -1), T, 0.01);
    // Outside the range of the liquid line between TMIN and TCK there is no solution.
    EXPECT_EQ(m.TBubH(-5e5, -1), ErrorValue);
    EXPECT_EQ(m.TBubV(1.0, -1), ErrorValue);
}

TEST(Saturation, DewTemperatureFromVolume) {
    TRefrigR744 m;
    const double T = 260;
    EXPECT_NEAR(m.TDewV(m.VDewT(T, -1), -1), T, 0.05);
    // Larger than the saturated vapour at TMIN: no saturation state.
    EXPECT_EQ(m.TDewV(1.2 * m.VDewT(m.TMIN(), -1) + 0.1, -1), ErrorValue);
}

TEST(Saturation, DewStateOfEntropyReportsPressureBeforeItsLastCorrection) {
    TRefrigR744 m;
    const double Tset = 265.0;
    const double S = m.SDewT(Tset, -1);
    double T = 0, P = 0, V = 0;
    m.TPVDewS(S, T, P, V, -1);
    EXPECT_NEAR(T, Tset, 0.05);
    const double Tbefore = m.TDewP(P, -1);
    EXPECT_NEAR(Tbefore, T, 0.05);
    EXPECT_NE(P, m.PDewT(T)); // taken at the temperature before the final update
    EXPECT_NEAR(V, m.VDewT(Tbefore, -1), 1e-4 * V);
}

TEST(SinglePhase, LiquidAndVapourBranches) {
    TRefrigR744 m;
    EXPECT_NEAR(m.VTP(263.15, 2500000, 0, -1), 0.0010176, 2e-7);
    EXPECT_NEAR(m.VTP(263.15, 2500000, 1, -1), 0.015269, 2e-6);
    EXPECT_EQ(m.VTP(263.15, 2500000, 0, 0.01), m.VLiqTP(263.15, 2500000, 0.01));
    EXPECT_EQ(m.VLiqTP(300, 3000000, -1), ErrorValue); // a vapour state has no liquid volume
    // Dense fluid above TCK on the liquid branch starts at VCK.
    EXPECT_NE(m.VLiqTP(310, 1.2e7, -1), ErrorValue);
    // A model of the vapour has no liquid unless its liquid is the saturated liquid of its
    // correlations, and that only below TCK.
    TGasOnlyR744 gasOnly;
    EXPECT_EQ(gasOnly.VLiqTP(290, 1.2e7, -1), ErrorValue);
    gasOnly.SetLiquidModel(TLiquidModel::SaturatedLiquid);
    EXPECT_EQ(gasOnly.VLiqTP(310, 1.2e7, -1), ErrorValue);
    EXPECT_EQ(gasOnly.VLiqTP(290, 1.2e7, -1), gasOnly.VBubT(290));
}

TEST(SinglePhase, DenseRegionIgnoresTheGuess) {
    TRefrigR744 m;
    // P > 1.05 PCK and T < 1.1 TCK: the iteration starts at half the critical volume whatever
    // the guess, so a good and an absurd guess give the same volume.
    const double a = m.VTP(310, 1.0e7, 1, 0.0025);
    const double b = m.VTP(310, 1.0e7, 1, 5.0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, ErrorValue);
}

TEST(SinglePhase, LiquidGuessOnlyScalesTheTests) {
    TRefrigR744 m;
    const double plain = m.VLiqTP(263.15, 5e6, -1);
    const double guessed = m.VLiqTP(263.15, 5e6, 0.00099);
    EXPECT_NEAR(plain, guessed, 1e-4 * plain);
}

TEST(SinglePhase, CompressedLiquidIsentrope) {
    TRefrigR744 m;
    const double V1 = m.VTP(280, 8e6, 0, -1);
    const double S = m.STV(280, V1, 1);
    double T = 0, V = 0;
    m.TVLiqSP(S, 1.2e7, T, V, -1, -1);
    ASSERT_NE(T, ErrorValue);
    EXPECT_NEAR(m.STV(T, V, 1), S, 1.0);
    EXPECT_GT(T, 280.0);
    // An error inside the liquid solver ends it with ErrorValue in both outputs.
    m.TVLiqSP(S, 0.0, T, V, -1, -1);
    EXPECT_EQ(T, ErrorValue);
    EXPECT_EQ(V, ErrorValue);
}

TEST(SinglePhase, EnthalpyEntropyState) {
    TRefrigR744 m;
    const double T0 = 350, P0 = 8e6;
    const double V0 = m.VTP(T0, P0, 1, -1);
    double T = 0, V = 0;
    m.TVHS(m.HTV(T0, V0, 1), m.STV(T0, V0, 1), T, V, 1, -1, -1);
    EXPECT_NEAR(T, T0, 0.05);
    EXPECT_NEAR(V, V0, 1e-3 * V0);
}

TEST(SinglePhase, EnthalpySolverRestartsInsideTheModelRange) {
    TRefrigR744 m;
    // A guess far above TMax is pulled back to the middle of the range and still converges.
    double T = 0, V = 0;
    const double h = m.HTP(320, 9e6, 1, -1);
    m.TVHP(h, 9e6, T, V, 1, 5000, 0.5);
    EXPECT_NEAR(T, 320, 0.01);
}

// Counts the enthalpy evaluations of PHT; the volumes come from a model with its own pass
// limit, so lowering MaxIter here limits PHT alone.
class TPHTProbe : public TRefrigR744 {
public:
    mutable int HTPCalls = 0;
    TRefrigR744 Inner;
    double HTP(double T, double P, Byte xLiqGas, double VGuess) const override {
        ++HTPCalls;
        return Inner.HTP(T, P, xLiqGas, VGuess);
    }
};

TEST(SinglePhase, PressureOfIsothermCountsItsPasses) {
    TPHTProbe m;
    const double T = 320, h = m.HTP(T, 9e6, 1, -1);
    const double P = m.PHT(h, T, 1, -1);
    ASSERT_NE(P, ErrorValue);
    EXPECT_NEAR(P, 9e6, 9e6 * 1e-4);
    // Find the passes used, then allow exactly that many: a pass limit used up is a failure
    // even when the last pass converged.
    m.HTPCalls = 0;
    m.PHT(h, T, 1, -1);
    const int passes = (m.HTPCalls - 1) / 2;
    ASSERT_GT(passes, 1);
    m.SetMaxIter(passes);
    EXPECT_EQ(m.PHT(h, T, 1, -1), ErrorValue);
    m.SetMaxIter(passes + 1);
    EXPECT_NEAR(m.PHT(h, T, 1, -1), P, 1e-9 * P);
}

TEST(TwoPhase, MixturesFollowTheLineThroughTheSaturatedStates) {
    TRefrigR744 m;
    const double P = 3e6;
    EXPECT_EQ(m.HPX(P, 0, -1), m.HBubP(P, -1, -1));
    EXPECT_EQ(m.HPX(P, 1, -1), m.HDewP(P, -1, -1));
    EXPECT_EQ(m.SPX(P, 0, -1), m.SBubP(P, -1, -1));
    EXPECT_EQ(m.SPX(P, 1, -1), m.SDewP(P, -1, -1));
    EXPECT_EQ(m.VPX(P, 0, -1), m.VBubP(P, -1));
    EXPECT_EQ(m.VPX(P, 1, -1), m.VDewP(P, -1, -1));
    const double T = m.TDewP(P, -1);
    EXPECT_NEAR(m.HPX(P, 1.2, -1) - m.HDewP(P, -1, -1), 0.2 * m.RT(T), 1e-6 * m.RT(T));
    for (double X : {-0.1, 0.0, 0.25, 0.5, 1.0, 1.1}) {
        double Tq = 0, Xq = 0;
        m.TXPH(P, m.HPX(P, X, -1), Tq, Xq, -1);
        EXPECT_NEAR(Xq, X, 1e-6) << X;
        EXPECT_EQ(Tq, T);
        m.TXPS(P, m.SPX(P, X, -1), Tq, Xq, -1);
        EXPECT_NEAR(Xq, X, 1e-6) << X;
        double Pq = 0;
        m.PXTH(T, m.HPX(P, X, -1), Pq, Xq);
        EXPECT_EQ(Pq, m.PDewT(T));
        EXPECT_NEAR(Xq, X, 1e-3) << X;
    }
    EXPECT_EQ(m.XTP(260, 2e6), ErrorValue);
}

TEST(TwoPhase, NoQualityAtOrAboveTheCriticalPoint) {
    TRefrigR744 m;
    double P = 0, X = 0, T = 0;
    m.PXTH(305, 300000, P, X);
    EXPECT_EQ(P, m.PCK());
    EXPECT_EQ(X, ErrorValue);
    m.TXPH(8e6, 300000, T, X, -1);
    EXPECT_EQ(T, ErrorValue);
    EXPECT_EQ(X, ErrorValue);
    EXPECT_EQ(m.HPX(8e6, 0.5, -1), ErrorValue);
    EXPECT_EQ(m.HBubP(8e6, -1, -1), ErrorValue);
}

TEST(Caloric, HeatCapacitiesAndSound) {
    TRefrigR744 m;
    const double cp = m.CpGasTP(300, 1e5, -1);
    EXPECT_NEAR(cp, 850, 15);
    const double V = m.VTP(300, 1e5, 1, -1);
    const double Vdilute = m.VTP(300, 1e3, 1, -1);
    EXPECT_NEAR(m.CpGasTP(300, 1e3, -1) - m.CvGasTV(300, Vdilute), 188.9, 0.5);
    EXPECT_NEAR(m.SoundVelocityTVP(300, V, 1e5), 269, 3); // dilute CO2 at 300 K
    EXPECT_NEAR(m.IsentExpTV(300, V), 1.29, 0.02);
    EXPECT_DOUBLE_EQ(m.CpBubT(260, -1), (m.HBubT(260, -1) - m.HBubT(259.95, -1)) / 0.05);
    EXPECT_DOUBLE_EQ(m.CpDewT(260), m.CpGasTP(260, m.PDewT(260), -1));
}

} // namespace
