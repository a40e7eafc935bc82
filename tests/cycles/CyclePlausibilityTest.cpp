// The rule that tells a physical cycle from numbers computed at impossible settings.
#include "CyclePlausibility.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleEnergies.h"
#include "CycleTestSupport.h"

namespace {

TEST(CyclePlausibility, StartValuesOfEveryPageAreValid) {
    TOneStagePage one;
    CalcOneStage(one, CO2());
    EXPECT_EQ(CycleImplausibility(one), "");
    TGasBypassPage bypass;
    CalcGasBypass(bypass, CO2());
    EXPECT_EQ(CycleImplausibility(bypass), "");
    TEjectorPage ejector;
    CalcEjector(ejector, CO2());
    EXPECT_EQ(CycleImplausibility(ejector), "");
}

// Evaporation at 15 degC is 51 bar: a high pressure of 50 bar computes Qe < 0 and a COP of 21.
TEST(CyclePlausibility, HighPressureBelowEvaporationIsRefusedOnEveryPage) {
    TOneStagePage one;
    one.FTe = 15 + ZeroCelsius;
    one.FPg = 50e5;
    CalcOneStage(one, CO2());
    EXPECT_EQ(CycleImplausibility(one), HighPressureNotAboveEvaporation);

    TGasBypassPage bypass;
    bypass.FTeGasBypass = 15 + ZeroCelsius;
    bypass.FPgGasBypass = 50e5;
    CalcGasBypass(bypass, CO2());
    EXPECT_EQ(CycleImplausibility(bypass), HighPressureNotAboveEvaporation);
}

TEST(CyclePlausibility, ReceiverBelowTheEvaporatorIsRefused) {
    TGasBypassPage page;
    page.FTeGasBypass = 15 + ZeroCelsius;
    page.FTimGasBypass = -3 + ZeroCelsius;
    page.FPgGasBypass = 90e5;
    CalcGasBypass(page, CO2());
    EXPECT_EQ(CycleImplausibility(page), IntermediatePressureOutside);
}

// A gas cooler outlet at 10 degC gives liquid colder than a receiver at 20 degC: nothing
// flashes, and the bypass would carry vapour backwards into the receiver.
TEST(CyclePlausibility, ReceiverAboveTheBubblePointOfItsInletIsRefused) {
    TGasBypassPage page;
    page.FTimGasBypass = 20 + ZeroCelsius;
    page.FPgGasBypass = 100e5;
    page.FTgOGasBypass = 10 + ZeroCelsius;
    CalcGasBypass(page, CO2());
    ASSERT_LT(page.FH[4], CO2().HBubT(page.FTimGasBypass, -1));
    ASSERT_GT(CycleEnergies(page).Qe, 0);
    EXPECT_EQ(CycleImplausibility(page), NoFlashGasAtReceiver);

    page.FTimGasBypass = 5 + ZeroCelsius; // below the outlet: the liquid flashes
    CalcGasBypass(page, CO2());
    EXPECT_EQ(CycleImplausibility(page), "");
}

// Just above the evaporation pressure a warm gas cooler outlet is superheated vapour hotter
// than the suction gas: the evaporator would have to give off heat.
TEST(CyclePlausibility, NegativeCapacityIsRefused) {
    TOneStagePage page;
    page.FTe = 10 + ZeroCelsius;
    page.FPg = 50e5;
    page.FTgO = 45 + ZeroCelsius;
    CalcOneStage(page, CO2());
    ASSERT_LE(CycleEnergies(page).Qe, 0);
    EXPECT_EQ(CycleImplausibility(page), EvaporatorCapacityNotPositive);
}

// The order of the tests and their boundaries, on pages filled by hand.
struct TRuleCase {
    const char* Name;
    double Pe, Pim, Pg; // Pa
    double h5, h6, h1, h2w;
    const char* Reason;
};

class EjectorRule : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(EjectorRule, GivesTheFirstReasonThatApplies) {
    const TRuleCase& c = GetParam();
    TEjectorPage page;
    page.EP[8] = c.Pe;
    page.EP[5] = c.Pim;
    page.EP[2] = c.Pg;
    page.FmEjector = 1;
    page.EH[7] = c.h5;
    page.EH[8] = c.h6;
    page.EH[1] = c.h1;
    page.h2wEjector = c.h2w;
    EXPECT_EQ(CycleImplausibility(page), c.Reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EjectorRule,
    ::testing::Values(TRuleCase{"valid", 30e5, 40e5, 90e5, 300e3, 430e3, 440e3, 480e3, ""},
                      TRuleCase{"equalPressures", 30e5, 30e5, 30e5, 300e3, 430e3, 440e3, 480e3,
                                HighPressureNotAboveEvaporation},
                      TRuleCase{"zeroLift", 30e5, 30e5, 90e5, 300e3, 430e3, 440e3, 480e3,
                                IntermediatePressureOutside},
                      TRuleCase{"separatorAtHighPressure", 30e5, 90e5, 90e5, 300e3, 430e3, 440e3,
                                480e3, IntermediatePressureOutside},
                      TRuleCase{"noCapacity", 30e5, 40e5, 90e5, 430e3, 430e3, 440e3, 480e3,
                                EvaporatorCapacityNotPositive},
                      TRuleCase{"noWork", 30e5, 40e5, 90e5, 300e3, 430e3, 480e3, 480e3,
                                CompressorWorkNotPositive},
                      TRuleCase{"notANumber", 30e5, 40e5, 90e5, 300e3, 430e3, 440e3, std::nan(""),
                                CompressorWorkNotPositive}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
