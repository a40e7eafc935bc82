// Page 3: one stage with two-phase ejector and separator.
#include "CalcEjector.h"
#include "CalcOneStage.h"
#include "CycleLog.h"
#include "CyclePlausibility.h"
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

// The fixed point of an efficiency of 100 % lies above the highest separator pressure: the
// ejector cannot work at it, and the reason gives the range searched.
TEST(CalcEjector, AnEfficiencyOutOfReachIsRefused) {
    const TEjectorPage page = EjectorAt({.te = 15, .pg = 200, .ej = 100});
    EXPECT_TRUE(page.FBracketed);
    EXPECT_TRUE(std::isnan(page.P_interm));
    ASSERT_EQ(page.FFailure.Numbers.size(), 3u);
    EXPECT_EQ(FormatMessage(page.FFailure)
                  .rfind("No valid cycle: the ejector cannot reach its "
                         "efficiency between 50.8 and 71.8 bar",
                         0),
              0u)
        << FormatMessage(page.FFailure);
    EXPECT_LT(page.FFailure.Numbers[2].Value, 100);
}

/// The work ratio of a computed page at its separator pressure, from the states themselves.
double WorkRatio(const TEjectorPage& page) {
    const auto& H = page.EH;
    const double h8s = IsentropicH(page.ES[8], page.P_interm, 1);
    const double h4s = IsentropicH(page.ES[4], page.P_interm, 0);
    return page.FmEjector * (h8s - H[8]) / (H[4] - h4s);
}

// Where the iteration does not settle in its passes, bisection finds the separator pressure
// of the same condition: the work ratio equals the efficiency, the energies balance, and the
// separator lies between evaporator and critical pressure.
struct TBracketCase {
    const char* Name;
    TPageSettings Settings;
};

class EjectorBracketing : public ::testing::TestWithParam<TBracketCase> {};

TEST_P(EjectorBracketing, SolvesWhereTheIterationFails) {
    TLogCapture log;
    const TEjectorPage page = EjectorAt(GetParam().Settings);
    ASSERT_TRUE(page.FFailure.empty()) << FormatMessage(page.FFailure);
    EXPECT_TRUE(page.FBracketed);
    EXPECT_TRUE(CycleImplausibility(page).empty()) << FormatMessage(CycleImplausibility(page));
    ASSERT_TRUE(StatesValid(page.ET, page.EP, page.EV, page.EH, page.ES));
    EXPECT_NEAR(WorkRatio(page), page.FEpsEjector, 1e-6);
    const double Qc = page.EH[2] - page.EH[3];
    EXPECT_LT(std::abs(page.FEnergyResidual), 1e-6 * Qc);
    EXPECT_GT(page.P_interm, page.EP[8]);
    EXPECT_LT(page.P_interm, CO2().PCK() - 2e5);
    EXPECT_GT(page.FmEjector, 0);
    EXPECT_NEAR(page.X5 * (1 + page.FmEjector), 1.0, 1e-12);
    // The iteration's passes, the bisection's work ratios, the energy check.
    EXPECT_GT(log.Lines.size(), std::size_t(page.FPasses + 1));
    EXPECT_EQ(log.Lines.back().rfind("ejector energy residual", 0), 0u);
}

// 0 degC, 92 bar, 50 degC: the work ratio peaks at 0.202, so 0.2 has two roots close
// together and the iteration wanders between them. At 64 bar it oscillates; at -40 degC and
// 92 bar a pass lands where the model has no state.
INSTANTIATE_TEST_SUITE_P(
    Cases, EjectorBracketing,
    ::testing::Values(TBracketCase{"nearThePeak", {.pg = 92, .tgo = 50, .ej = 20}},
                      TBracketCase{"oscillating", {.te = -40, .pg = 64, .tgo = 25, .ej = 50}},
                      TBracketCase{"faultInAPass", {.te = -40, .pg = 92, .tgo = 50, .ej = 80}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The lower of the two roots, where the iteration converges at a slightly lower efficiency.
TEST(CalcEjector, BracketingTakesTheLowerRoot) {
    const TEjectorPage bracketed = EjectorAt({.pg = 92, .tgo = 50, .ej = 20});
    const TEjectorPage iterated = EjectorAt({.pg = 92, .tgo = 50, .ej = 19});
    ASSERT_FALSE(iterated.FBracketed);
    EXPECT_GT(bracketed.P_interm, iterated.P_interm);
    EXPECT_LT(bracketed.P_interm, iterated.P_interm + 5e5);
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
