// Page 3: one stage with two-phase ejector and separator.
#include "CalcEjector.h"
#include "CalcOneStage.h"
#include "CycleLog.h"
#include "CycleSteps.h"
#include "CycleTestSupport.h"

#include <vector>

namespace {

/// Collects the cycle log while alive.
class TLogCapture {
public:
    TLogCapture() {
        SetCycleLogSink([this](const std::string& line) { Lines.push_back(line); });
    }
    ~TLogCapture() { SetCycleLogSink({}); }
    std::vector<std::string> Lines;
};

/// Isentropic enthalpy at p from entropy s, two-phase or on the given branch.
double IsentropicH(double s, double p, Byte branch) {
    const TRefrigerant& r = CO2();
    const double sl = r.SBubP(p, -1, -1);
    const double sv = r.SDewP(p, -1, -1);
    if (sl < s && s < sv) return r.HPX(p, (s - sl) / (sv - sl), -1);
    double T = 0;
    double V = 0;
    r.TVSP(s, p, T, V, branch, -1, -1);
    return r.HTV(T, V, 1);
}

TEST(CalcEjector, StartValuesConvergeToTheEjectorEfficiency) {
    TEjectorPage page;
    CalcEjector(page, CO2());
    const auto& T = page.ET;
    const auto& P = page.EP;
    const auto& H = page.EH;
    ASSERT_TRUE(StatesValid(T, P, page.EV, H, page.ES));
    EXPECT_LT(page.FPasses, EjectorMaxPasses);
    EXPECT_LT(page.FPressureChange, EjectorTolerance);

    // The separator lies above the evaporator and below the critical pressure.
    EXPECT_GT(page.P_interm, P[8] + 1e5);
    EXPECT_LT(page.P_interm, CO2().PCK() - 2e5);
    EXPECT_NEAR(page.FTimEjector, CO2().TDewP(page.P_interm, -1), 1e-9);
    EXPECT_DOUBLE_EQ(T[5], page.FTimEjector);

    // At the fixed point the work ratio of suction compression and motive expansion is the
    // ejector efficiency.
    const double m = page.FmEjector;
    const double h8s = IsentropicH(page.ES[8], page.P_interm, 1);
    const double h4s = IsentropicH(page.ES[4], page.P_interm, 0);
    EXPECT_NEAR(m * (h8s - H[8]) / (H[4] - h4s), page.FEpsEjector, 1e-5);

    // Separator balance: 1 kg of vapour back to the compressor out of 1 + m kg.
    EXPECT_NEAR(page.X5 * (1 + m), 1.0, 1e-12);
    EXPECT_NEAR(page.FEnergyResidual, 0.0, 1e-6);

    // The ejector recovers expansion work: better than the one-stage cycle.
    TOneStagePage one;
    CalcOneStage(one, CO2());
    EXPECT_GT(page.FCOPEjectorC, one.FCOPc + 0.1);

    for (int slot : {1, 2, 3, 4})
        ExpectOnEquationOfState(T[slot], P[slot], page.EV[slot], H[slot], page.ES[slot], slot);
    for (int slot : {5, 7})
        ExpectTwoPhase(T[slot], P[slot], page.EV[slot], H[slot], slot);
    for (const auto* a : {&page.ET, &page.EP, &page.EV, &page.EH, &page.ES}) {
        EXPECT_DOUBLE_EQ((*a)[9], (*a)[8]);
        EXPECT_DOUBLE_EQ((*a)[11], (*a)[10]);
        EXPECT_DOUBLE_EQ((*a)[12], (*a)[10]);
    }
}

struct TZeroLiftCase {
    const char* Name;
    double te;             // degC
    double e;              // evaporator outlet setting
    bool SaturatedSuction; ///< the evaporator outlet is the separator vapour
};

class EjectorZeroLift : public ::testing::TestWithParam<TZeroLiftCase> {};

TEST_P(EjectorZeroLift, ZeroEfficiencyKeepsTheLiftAtZero) {
    TEjectorPage page;
    page.FTeEjector = GetParam().te + ZeroCelsius;
    page.FEoEjector = GetParam().e;
    page.FEpsEjector = 0;
    CalcEjector(page, CO2());
    ASSERT_TRUE(StatesValid(page.ET, page.EP, page.EV, page.EH, page.ES));
    EXPECT_DOUBLE_EQ(page.P_interm, page.EP[8]);
    EXPECT_EQ(page.FPasses, 2); // the first pass drops the lift, the second keeps it
    EXPECT_NEAR(page.X5 * (1 + page.FmEjector), 1.0, 1e-12);

    // Without lift and with saturated suction gas the separator vapour is the evaporator
    // outlet: the one-stage cycle again.
    if (!GetParam().SaturatedSuction) return;
    TOneStagePage one;
    one.FTe = page.FTeEjector;
    one.FEo = page.FEoEjector;
    CalcOneStage(one, CO2());
    const auto& H = page.EH;
    EXPECT_NEAR((H[8] - H[7]) * page.FmEjector, one.H[6] - one.H[5], 1.0);
    EXPECT_NEAR(page.h2wEjector - H[1], one.h2w - one.H[1], 1.0);
    EXPECT_NEAR(page.FCOPEjectorC, one.FCOPc, 1e-4);
}

// At -28 degC with saturated suction gas the work ratio at zero lift comes out exactly zero.
INSTANTIATE_TEST_SUITE_P(Cases, EjectorZeroLift,
                         ::testing::Values(TZeroLiftCase{"start", 0, 0, true},
                                           TZeroLiftCase{"exactZeroWorkRatio", -28, 0, true},
                                           TZeroLiftCase{"wetOutlet", -10, -20, false},
                                           TZeroLiftCase{"superheated", 10, 15, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CalcEjector, NextSeparatorPressure) {
    const double Pe = 35e5;
    EXPECT_DOUBLE_EQ(NextSeparatorPressure(Pe, Pe + 2e5, 0.3, 0.6), Pe + 1e5);
    // Zero lift and a zero work ratio: no division, the lift stays zero.
    EXPECT_DOUBLE_EQ(NextSeparatorPressure(Pe, Pe, 0.3, 0.0), Pe);
    EXPECT_DOUBLE_EQ(NextSeparatorPressure(Pe, Pe, 0.0, -1e-12), Pe);
}

TEST(CalcEjector, HighEfficiencyStopsBelowTheCriticalPressure) {
    TEjectorPage page;
    page.FTeEjector = 15 + ZeroCelsius;
    page.FPgEjector = 200e5;
    page.FEpsEjector = 1.0;
    CalcEjector(page, CO2());
    EXPECT_DOUBLE_EQ(page.P_interm, CO2().PCK() - 200000.0);
    ASSERT_TRUE(StatesValid(page.ET, page.EP, page.EV, page.EH, page.ES));
}

TEST(CalcEjector, UnconvergedIterationEndsAfterTheLastPass) {
    // A subcritical high pressure with a gas cooler outlet the limit check would not allow:
    // the separator pressure oscillates.
    TLogCapture log;
    TEjectorPage page;
    page.FPgEjector = 56e5;
    CalcEjector(page, CO2());
    EXPECT_EQ(page.FPasses, EjectorMaxPasses);
    EXPECT_GT(page.FPressureChange, EjectorTolerance);
    ASSERT_TRUE(StatesValid(page.ET, page.EP, page.EV, page.EH, page.ES));
    // One trace line per pass and the energy check.
    EXPECT_EQ(log.Lines.size(), std::size_t(EjectorMaxPasses + 1));
    EXPECT_EQ(log.Lines.back().rfind("ejector energy residual", 0), 0u);
}

TEST(CalcEjector, LogIsSilentByDefault) {
    EXPECT_FALSE(CycleLogEnabled());
    {
        TLogCapture log;
        TEjectorPage page;
        CalcEjector(page, CO2());
        EXPECT_EQ(log.Lines.size(), std::size_t(page.FPasses + 1));
    }
    EXPECT_FALSE(CycleLogEnabled());
}

} // namespace
