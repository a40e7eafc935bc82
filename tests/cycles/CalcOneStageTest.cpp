// Page 1: one stage with internal heat exchanger.
#include "CalcOneStage.h"
#include "CycleSteps.h"
#include "CycleTestSupport.h"

namespace {

// Runs the page with its start values untouched: te 0 °C, pg 90 bar, tgo 25 °C, the same numbers
// as the "start" row of the parameter table below. It pins the inputs that reach the states
// directly and only bounds the results that depend on the fluid.
TEST(CalcOneStage, StartValuesGiveAPhysicalCycle) {
    TOneStagePage page;
    CalcOneStage(page, CO2());
    const auto& T = page.T;
    const auto& P = page.P;
    const auto& H = page.H;
    const auto& S = page.S;
    ASSERT_TRUE(StatesValid(T, P, page.V, H, S));

    EXPECT_NEAR(P[1] / 1e5, 34.85, 0.05); // saturation pressure at 0 degC
    // Gas cooler pressure and outlet temperature come straight from the start fields, so they
    // match exactly (90e5 Pa, 298.15 K); slot 5 sits at the evaporation temperature.
    EXPECT_DOUBLE_EQ(P[2], 90e5);
    EXPECT_DOUBLE_EQ(T[3], 298.15);
    EXPECT_DOUBLE_EQ(T[5], 273.15);
    EXPECT_FALSE(page.FLiqWarn);

    // Compressor outlet hottest, then gas cooler outlet, heat exchanger outlet, suction gas.
    EXPECT_GT(T[2], T[3]);
    EXPECT_GT(T[3], T[4]);
    EXPECT_GT(T[4], T[1]);
    EXPECT_GT(T[1], T[6]);
    // Irreversible compression and throttling raise the entropy.
    EXPECT_GT(S[2], S[1]);
    EXPECT_GT(S[5], S[4]);
    // The expansion valve keeps the enthalpy, so slot 5 copies slot 4 exactly.
    EXPECT_DOUBLE_EQ(H[5], H[4]);
    // Loose plausibility bands only, wide enough to survive small changes in the fluid's
    // properties.
    EXPECT_GT(page.X5, 0.1);
    EXPECT_LT(page.X5, 0.4);
    EXPECT_GT(page.FCOPc, 2.0);
    EXPECT_LT(page.FCOPc, 5.0);

    // Slots 1 to 4 are single phase and are checked against the equation of state with their
    // entropy. Slot 5 lies inside the dome, where temperature and pressure alone do not fix the
    // state, so it gets the two-phase check without entropy.
    for (int slot : {1, 2, 3, 4})
        ExpectOnEquationOfState(T[slot], P[slot], page.V[slot], H[slot], S[slot], slot);
    ExpectTwoPhase(T[5], P[5], page.V[5], H[5], 5);
}

struct TOneStageCase {
    const char* Name;
    // e is copied unchanged into FEo, and fQ stays a percentage, as the page expects.
    double te, pg, tgo, e, eps, etaIs, fQ; // degC, bar, degC, code, -, -, %
};

class OneStageBalance : public ::testing::TestWithParam<TOneStageCase> {};

// Together, the evaporator, the internal heat exchanger and the fraction of shaft work kept in the
// gas are the only energy flows, so the gas cooler duty must close the sum. With fQ 15, only 85 %
// of W = h2w - H1 raises H[2] above H[1].
TEST_P(OneStageBalance, EnergyAndHeatExchangerBalancesClose) {
    const TOneStageCase& c = GetParam();
    TOneStagePage page;
    page.FTe = c.te + ZeroCelsius;
    page.FPg = c.pg * 1e5;
    page.FTgO = c.tgo + ZeroCelsius;
    page.FEo = c.e;
    page.FepsT = c.eps;
    page.FEtaIs = c.etaIs;
    page.FfQ = c.fQ;
    CalcOneStage(page, CO2());
    ASSERT_TRUE(StatesValid(page.T, page.P, page.V, page.H, page.S));

    const auto& H = page.H;
    const double Qe = H[6] - H[5];
    const double W = page.h2w - H[1];
    const double Qc = H[2] - H[3];
    EXPECT_NEAR(Qe + W * (1 - c.fQ / 100), Qc, 1e-6 * Qc);
    // COPh and COPc differ by the kept share of work: 0.85 for the start row and 0 for
    // allHeatLost.
    EXPECT_NEAR(page.FCOPh - page.FCOPc, 1 - c.fQ / 100, 1e-9);
    EXPECT_NEAR(H[3] - H[4], H[1] - H[6], 1e-6); // internal heat exchanger, equal flows
    EXPECT_GT(Qe, 0);
    EXPECT_GT(W, 0);
}

// The rows reach the edges of the ranges: a subcritical high pressure, a very wet suction at -40
// °C, and fQ 100, where no compressor work reaches the gas. The lambda names each instance after
// its Name field.
INSTANTIATE_TEST_SUITE_P(
    ParameterSets, OneStageBalance,
    ::testing::Values(TOneStageCase{"start", 0, 90, 25, 0, 0.3, 0.67, 15},
                      TOneStageCase{"coldWet", -40, 120, 35, -20, 0.6, 0.5, 30},
                      TOneStageCase{"subcritical", 5, 60, 15, 5, 0.3, 0.8, 0},
                      TOneStageCase{"allHeatLost", 10, 150, 45, 15, 1.0, 0.1, 100}),
    [](const auto& info) { return std::string(info.param.Name); });

// With zero effectiveness the exchanger moves no heat, so both of its sides leave at their inlet
// enthalpy.
TEST(CalcOneStage, HeatExchangerEffectivenessLimits) {
    TOneStagePage none;
    none.FepsT = 0;
    CalcOneStage(none, CO2());
    EXPECT_DOUBLE_EQ(none.H[1], none.H[6]);
    EXPECT_DOUBLE_EQ(none.H[4], none.H[3]);

    // Full effectiveness warms the suction gas up to the gas cooler outlet temperature.
    TOneStagePage full;
    full.FepsT = 1;
    CalcOneStage(full, CO2());
    EXPECT_NEAR(full.T[1], full.FTgO, 0.01);
}

// A strongly negative eo with almost no exchanger leaves liquid at the suction. T[1] then equals
// the evaporation temperature, and slot 1 has to pass the two-phase check.
TEST(CalcOneStage, WetSuctionSetsTheLiquidWarning) {
    TOneStagePage page;
    page.FEo = -30;
    page.FepsT = 0.05;
    CalcOneStage(page, CO2());
    EXPECT_TRUE(page.FLiqWarn);
    EXPECT_DOUBLE_EQ(page.T[1], page.FTe);
    ExpectTwoPhase(page.T[1], page.P[1], page.V[1], page.H[1], 1);

    // The same page object is recomputed, which shows that a flag from the previous run does not
    // survive.
    page.FEo = 0;
    CalcOneStage(page, CO2());
    EXPECT_FALSE(page.FLiqWarn) << "the warning is cleared by every computation";
}

// At 60 bar CO2 condenses, and a 15 °C outlet lies below the bubble-point enthalpy: subcooled
// liquid, so the exchanger still cools slot 4.
TEST(CalcOneStage, SubcriticalCondensing) {
    TOneStagePage page;
    page.FPg = 60e5;
    page.FTgO = 15 + ZeroCelsius;
    CalcOneStage(page, CO2());
    EXPECT_LT(page.H[3], CO2().HBubP(60e5, -1, -1));
    EXPECT_LT(page.T[4], page.T[3]);
    EXPECT_GT(page.FCOPc, 4.0);
}

// The overload that takes the window controls picks the optimal high pressure itself and moves the
// slider to the nearest whole bar. When unchecked, it keeps FPg as typed.
TEST(CalcOneStage, ControlledTakesTheOptimalPressure) {
    TOneStagePage page;
    TOneStageControls controls;
    controls.CBControlled = true;
    CalcOneStage(page, controls, CO2(), Untranslated);
    EXPECT_NEAR(page.P[2], 65.400487641e5, 1e-3);
    EXPECT_EQ(controls.TBPg.Position, 65);

    controls.CBControlled = false;
    page.FPg = 100e5;
    CalcOneStage(page, controls, CO2(), Untranslated);
    EXPECT_DOUBLE_EQ(page.P[2], 100e5);
}

} // namespace
