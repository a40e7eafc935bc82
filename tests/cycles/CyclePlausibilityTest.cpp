// The rule that tells a physical cycle from numbers computed at impossible settings.
#include "CyclePlausibility.h"
#include "CarnotLimit.h"
#include "CycleEnergies.h"
#include "CycleSteps.h"
#include "CycleTestSupport.h"

#include <functional>

namespace {

TEST(CyclePlausibility, StartValuesOfEveryPageAreValidAndBelowCarnot) {
    const TCycleVerdict verdicts[] = {CycleVerdict(OneStageAt({})), CycleVerdict(GasBypassAt({})),
                                      CycleVerdict(EjectorAt({}))};
    // Evaporator outlet 0 degC, gas cooler outlet 25 degC: 273.15 / 25.
    for (const TCycleVerdict& v : verdicts) {
        EXPECT_TRUE(v.Valid()) << FormatMessage(v.Reason);
        EXPECT_TRUE(v.Warnings.empty());
        EXPECT_NEAR(v.CarnotCOP, 10.926, 5e-4);
        EXPECT_GT(v.SecondLawEfficiency, 0.2);
        EXPECT_LT(v.SecondLawEfficiency, 0.5);
    }
}

// Evaporation at 15 degC is 51 bar: a high pressure of 50 bar computes Qe < 0 and a COP of 21.
TEST(CyclePlausibility, HighPressureBelowEvaporationIsRefusedOnEveryPage) {
    const TPageSettings s{.te = 15, .pg = 50, .tim = 20};
    EXPECT_EQ(CycleImplausibility(OneStageAt(s)).Text, HighPressureNotAboveEvaporation);
    EXPECT_EQ(CycleImplausibility(GasBypassAt(s)).Text, HighPressureNotAboveEvaporation);
    EXPECT_EQ(CycleImplausibility(EjectorAt(s)).Text, HighPressureNotAboveEvaporation);
}

TEST(CyclePlausibility, ReceiverBelowTheEvaporatorIsRefused) {
    const TGasBypassPage page = GasBypassAt({.te = 15, .tgo = 30, .tim = -3});
    EXPECT_EQ(CycleImplausibility(page).Text, IntermediatePressureOutside);
}

// A gas cooler outlet at 10 degC gives liquid colder than a receiver at 20 degC: nothing
// flashes, and the bypass would carry vapour backwards into the receiver.
TEST(CyclePlausibility, ReceiverAboveTheBubblePointOfItsInletIsRefused) {
    TGasBypassPage page = GasBypassAt({.pg = 100, .tgo = 10, .tim = 20});
    ASSERT_LT(page.FH[4], CO2().HBubT(page.FTimGasBypass, -1));
    ASSERT_GT(CycleEnergies(page).Qe, 0);
    EXPECT_EQ(CycleImplausibility(page).Text, NoFlashGasAtReceiver);

    page = GasBypassAt({.pg = 100, .tgo = 10, .tim = 5}); // below the outlet: the liquid flashes
    EXPECT_TRUE(CycleImplausibility(page).empty());
}

// Just above the evaporation pressure a warm gas cooler outlet is superheated vapour hotter
// than the suction gas: the evaporator would have to give off heat.
TEST(CyclePlausibility, NegativeCapacityIsRefused) {
    const TOneStagePage page = OneStageAt({.te = 10, .pg = 50, .tgo = 45});
    ASSERT_LE(CycleEnergies(page).Qe, 0);
    EXPECT_EQ(CycleImplausibility(page).Text, EvaporatorCapacityNotPositive);
}

// Settings a user reached within minutes, each page's: the reason expected, never a fault.
struct TSettingsCase {
    const char* Name;
    int Page; ///< 1 one stage, 2 gas bypass, 3 ejector
    TPageSettings Settings;
    const char* Reason; ///< the start of the reason's untranslated text
};

TCycleVerdict Judged(const TSettingsCase& c) {
    switch (c.Page) {
    case 1:
        return CycleVerdict(OneStageAt(c.Settings));
    case 2:
        return CycleVerdict(GasBypassAt(c.Settings));
    default:
        return CycleVerdict(EjectorAt(c.Settings));
    }
}

class SettingsWithoutACycle : public ::testing::TestWithParam<TSettingsCase> {};

TEST_P(SettingsWithoutACycle, GiveTheirReason) {
    TCycleVerdict v;
    ASSERT_NO_THROW(v = Judged(GetParam()));
    const std::string text = FormatMessage(v.Reason);
    EXPECT_EQ(text.rfind(GetParam().Reason, 0), 0u) << text;
    for (const char* placeholder : {"%1", "%2", "%3"}) // every number filled in
        EXPECT_EQ(text.find(placeholder), std::string::npos) << text;
    EXPECT_FALSE(v.Valid());
}

const char* const Unreachable = "No valid cycle: the ejector cannot reach its efficiency between";

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWithoutACycle,
    ::testing::Values(
        // Heat given off at 10 degC out of an evaporator at 15 degC: COPc 178 before.
        TSettingsCase{"outletBelowEvaporator",
                      1,
                      {.te = 15, .pg = 52, .tgo = 10},
                      "No valid cycle: heat would be rejected at 10.0 °C, below the evaporator "
                      "outlet at 15.0 °C"},
        TSettingsCase{"outletAtZero",
                      1,
                      {.te = 10, .pg = 50, .tgo = 0},
                      "No valid cycle: heat would be rejected at 0.0 °C"},
        TSettingsCase{"outletBelowSaturatedSuction",
                      1,
                      {.te = 15, .pg = 52, .tgo = 3},
                      "No valid cycle: heat would be rejected at 3.0 °C"},
        // The wet suction gas takes more heat than the high-pressure side has above -0.02 degC.
        TSettingsCase{
            "heatExchangerBackwards",
            1,
            {.te = -0.02, .eo = -24.39, .eps = 68.37, .pg = 88.03, .tgo = 11.85, .fq = 94.04},
            "No valid cycle: the internal heat exchanger would move heat from cold to "
            "hot, from -11.3 °C to 0.0 °C"},
        TSettingsCase{"dischargeBeyondTheModel",
                      1,
                      {.te = -50, .pg = 200, .tgo = 50, .eta = 10},
                      "No valid cycle: the compressor outlet would be hotter than 990 °C"},
        TSettingsCase{"noFlashGas", 2, {.te = -10, .pg = 72, .tgo = 0}, NoFlashGasAtReceiver},
        // Wet suction gas with a highly effective exchanger: the liquid would leave it at
        // -28 degC (the model finds that state only from a guess).
        TSettingsCase{"heatExchangerFarBackwards",
                      2,
                      {.te = 1.27,
                       .eo = -25.78,
                       .eps = 83.58,
                       .pg = 66.5,
                       .tgo = 1.42,
                       .eta = 48.95,
                       .fq = 76.23,
                       .tim = 1.32},
                      "No valid cycle: the internal heat exchanger would move heat from cold to "
                      "hot, from -28.4 °C to 1.3 °C"},
        // ... or below the triple point, where the model has no state at all.
        TSettingsCase{"heatExchangerBelowTheModel",
                      1,
                      {.te = -50, .eo = -30, .eps = 100, .tgo = 0},
                      "No valid cycle: the internal heat exchanger would cool the high-pressure "
                      "side below -50.0 °C"},
        // The hot-day design points of an ejector plant: the work ratio peaks near 0.2.
        TSettingsCase{"ejectorAt92bar", 3, {.pg = 92, .tgo = 50}, Unreachable},
        TSettingsCase{"ejectorAt79bar", 3, {.te = -10, .pg = 79, .tgo = 42}, Unreachable},
        TSettingsCase{"ejectorAt80bar", 3, {.te = -10, .pg = 80, .tgo = 42}, Unreachable},
        TSettingsCase{"ejectorAt86bar", 3, {.pg = 86, .tgo = 46}, Unreachable},
        TSettingsCase{"ejectorAt88bar", 3, {.pg = 88, .tgo = 46}, Unreachable}),
    [](const auto& info) { return std::string(info.param.Name); });

// "Controlled" at a gas cooler outlet of 0 degC asks for 36 bar, below the slider's 50.
TEST(CyclePlausibility, ControlledPressureBelowTheSliderRangeIsRefused) {
    TOneStagePage page;
    TOneStageControls controls;
    controls.CBControlled = true;
    controls.TBTgo.Position = 0;
    page.FTgO = ZeroCelsius;
    page.FTe = -10 + ZeroCelsius;
    CalcOneStage(page, controls, CO2(), Untranslated);
    const TCycleMessage reason = CycleImplausibility(page);
    EXPECT_EQ(reason.Text, HighPressureOutsideRange);
    EXPECT_EQ(FormatMessage(reason), "No valid cycle: the high pressure of 36.2 bar lies outside "
                                     "the slider's range of 50 to 200 bar");

    controls.TBTgo.Position = 13; // 50.3 bar
    page.FTgO = 13 + ZeroCelsius;
    CalcOneStage(page, controls, CO2(), Untranslated);
    EXPECT_TRUE(CycleImplausibility(page).empty()) << FormatMessage(CycleImplausibility(page));
}

// Hand-computed limits In / (Out - In); none where heat would be given off below its intake.
TEST(CarnotLimit, BetweenEvaporatorOutletAndGasCoolerOutlet) {
    EXPECT_NEAR(CarnotCOP({273.15, 298.15}), 10.926, 1e-12);
    EXPECT_NEAR(CarnotCOP({263.15, 308.15}), 5.847777777777778, 1e-12);
    EXPECT_NEAR(CarnotCOP({223.15, 323.15}), 2.2315, 1e-12);
    EXPECT_TRUE(std::isnan(CarnotCOP({273.15, 273.15})));
    EXPECT_TRUE(std::isnan(CarnotCOP({283.15, 273.15})));
}

// The start cycle has COPc 3.008 with its evaporator outlet at 0 degC: a gas cooler outlet of
// 90 degC allows 273.15 / 90 = 3.035, one of 91 degC only 3.002.
TEST(CarnotLimit, TheRuleRefusesACycleAboveIt) {
    TOneStagePage page = OneStageAt({});
    ASSERT_NEAR(page.FCOPc, 3.008, 1e-3);
    page.T[3] = 90 + ZeroCelsius;
    EXPECT_TRUE(CycleImplausibility(page).empty());
    page.T[3] = 91 + ZeroCelsius;
    const TCycleMessage reason = CycleImplausibility(page);
    EXPECT_EQ(reason.Text, AboveCarnotLimit);
    EXPECT_EQ(FormatMessage(reason), "No valid cycle: COPc 3.01 above the Carnot limit 3.00 "
                                     "between evaporator outlet and gas cooler outlet");
}

TEST(CyclePlausibility, SecondLawNumbersOfAValidCycle) {
    const TEjectorPage page = EjectorAt({.te = -10, .pg = 95, .tgo = 35});
    const TCycleVerdict v = CycleVerdict(page);
    ASSERT_TRUE(v.Valid()) << FormatMessage(v.Reason);
    EXPECT_NEAR(v.CarnotCOP, 263.15 / 45, 1e-12);
    EXPECT_NEAR(v.SecondLawEfficiency * v.CarnotCOP, page.FCOPEjectorC, 1e-12);
}

// Warnings leave the cycle valid.
TEST(CyclePlausibility, HotDischargeAndWetSuctionAreWarnings) {
    const TOneStagePage hot = OneStageAt({.te = -30, .pg = 120, .tgo = 30, .eta = 50});
    ASSERT_GT(hot.T[2], DischargeTemperatureLimit);
    TCycleVerdict v = CycleVerdict(hot);
    ASSERT_TRUE(v.Valid()) << FormatMessage(v.Reason);
    ASSERT_EQ(v.Warnings.size(), 1u);
    EXPECT_EQ(v.Warnings[0].Text, DischargeAboveLimit);
    EXPECT_NEAR(v.Warnings[0].Numbers.at(0).Value, hot.T[2] - ZeroCelsius, 1e-9);

    const TGasBypassPage wet = GasBypassAt({.eo = -30, .eps = 0});
    ASSERT_TRUE(wet.FLiqWarnGasBypass);
    v = CycleVerdict(wet);
    ASSERT_TRUE(v.Valid()) << FormatMessage(v.Reason);
    ASSERT_EQ(v.Warnings.size(), 1u);
    EXPECT_EQ(v.Warnings[0].Text, WetCompressorInlet);
}

// Each test of the rule on its own, and the order of two, on a valid ejector cycle changed by
// hand.
struct TRuleCase {
    const char* Name;
    std::function<void(TEjectorPage&)> Change;
    std::string Reason;
};

class EjectorRule : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(EjectorRule, GivesTheFirstReasonThatApplies) {
    TEjectorPage page = EjectorAt({});
    ASSERT_TRUE(CycleImplausibility(page).empty());
    GetParam().Change(page);
    EXPECT_EQ(CycleImplausibility(page).Text, GetParam().Reason);
}

const std::string ComputeFailure = steps::StepFailure(steps::TCycleStep::Compressor).Text;

INSTANTIATE_TEST_SUITE_P(
    Cases, EjectorRule,
    ::testing::Values(
        TRuleCase{"valid", [](TEjectorPage&) {}, ""},
        TRuleCase{"belowTheSliderRange", [](TEjectorPage& p) { p.EP[2] = 49e5; },
                  HighPressureOutsideRange},
        TRuleCase{"equalPressures", [](TEjectorPage& p) { p.EP[8] = p.EP[2]; },
                  HighPressureNotAboveEvaporation},
        TRuleCase{"outletAtTheEvaporator", [](TEjectorPage& p) { p.ET[3] = p.ET[8]; },
                  HeatRejectedBelowEvaporator},
        TRuleCase{"zeroLift", [](TEjectorPage& p) { p.EP[5] = p.EP[8]; },
                  IntermediatePressureOutside},
        TRuleCase{"separatorAtHighPressure", [](TEjectorPage& p) { p.EP[5] = p.EP[2]; },
                  IntermediatePressureOutside},
        TRuleCase{
            "failedStep",
            [](TEjectorPage& p) { p.FFailure = steps::StepFailure(steps::TCycleStep::Compressor); },
            ComputeFailure},
        TRuleCase{"settingsBeforeFailure",
                  [](TEjectorPage& p) {
                      p.FFailure = steps::StepFailure(steps::TCycleStep::Compressor);
                      p.EP[8] = p.EP[2];
                  },
                  HighPressureNotAboveEvaporation},
        TRuleCase{"noCapacity", [](TEjectorPage& p) { p.EH[7] = p.EH[8]; },
                  EvaporatorCapacityNotPositive},
        TRuleCase{"noSuctionFlow", [](TEjectorPage& p) { p.FmEjector = -0.1; },
                  EvaporatorCapacityNotPositive},
        TRuleCase{"noWork", [](TEjectorPage& p) { p.h2wEjector = p.EH[1]; },
                  CompressorWorkNotPositive},
        TRuleCase{"notANumber", [](TEjectorPage& p) { p.h2wEjector = std::nan(""); },
                  CompressorWorkNotPositive},
        TRuleCase{"heatExchangerBackwards", [](TEjectorPage& p) { p.ET[4] = p.ET[10] - 1; },
                  HeatExchangerBackwards},
        TRuleCase{"suctionAboveTheGasCoolerOutlet", [](TEjectorPage& p) { p.ET[1] = p.ET[3] + 1; },
                  HeatExchangerBackwards},
        TRuleCase{"negativeVolume", [](TEjectorPage& p) { p.EV[5] = -2.5e-5; }, VolumeNotPositive},
        TRuleCase{"compressorOutletNotWarmer", [](TEjectorPage& p) { p.ET[2] = p.ET[1]; },
                  CompressorOutletNotWarmer},
        TRuleCase{"aboveCarnot", [](TEjectorPage& p) { p.FCOPEjectorC = 11; }, AboveCarnotLimit}),
    [](const auto& info) { return std::string(info.param.Name); });

// X5 below 0 is a subcooled evaporator inlet: point 5 would have a negative volume.
TEST(CyclePlausibility, OneStageEvaporatorInletOutsideTheDomeIsRefused) {
    TOneStagePage page = OneStageAt({});
    page.X5 = -0.12;
    EXPECT_EQ(CycleImplausibility(page).Text, EvaporatorInletNotTwoPhase);
    page = OneStageAt({});
    page.V[5] = -2.5e-5;
    const TCycleMessage reason = CycleImplausibility(page);
    EXPECT_EQ(FormatMessage(reason), "No valid cycle: point 5 would have a volume that is not "
                                     "positive");
}

} // namespace
