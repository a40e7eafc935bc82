// Optimal high pressure and the "Controlled" mode of the high-pressure slider.
#include "OptimalHighPressure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TTranslate Untranslated = [](const std::string& text) { return text; };

TEST(OptimalHighPressure, CorrelationPieces) {
    struct {
        double tgo;
        double bar;
    } const rows[] = {
        {0, 36.23755062225},
        {10, 46.72176009225},
        {20, 58.78059001225},
        {25, 65.400487641},
        {26, 66.77170578025}, // first piece up to and with 26
        {27, 68.85699176066666},
        {28, 71.31349588033333},
        {28.5, 72.54174794016666}, // second piece between the slider's whole degrees
        {29, 73.77},
        {30, 76.37},
        {50, 128.37},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(OptimalHighPressure(row.tgo), row.bar, 1e-9) << row.tgo;
    // The first two pieces do not meet at 26; the last two meet at 29.
    EXPECT_NEAR(OptimalHighPressure(26.000001), 66.400487641, 1e-5);
    EXPECT_NEAR(OptimalHighPressure(28.999999), 73.77, 1e-5);
}

TEST(OptimalHighPressure, StepMovesTheSliderUnderTheGuard) {
    THighPressureControls controls;
    controls.TBTgo.Position = 25;
    std::vector<bool> guardAtMove;
    controls.TBPg.OnChange = [&](double) { guardAtMove.push_back(controls.FInternalCall); };
    double FPg = 0;

    OptimalPressureStep(FPg, controls, Untranslated);
    EXPECT_DOUBLE_EQ(FPg, 65.400487641 * 100000.0); // unrounded
    EXPECT_EQ(controls.TBPg.Position, 65);
    EXPECT_EQ(controls.LblPg, "High pressure: 65 bar");
    EXPECT_EQ(guardAtMove, std::vector<bool>{true});
    EXPECT_FALSE(controls.FInternalCall);

    // A guard set by the caller stays set for the caller to clear.
    controls.FInternalCall = true;
    controls.TBTgo.Position = 30;
    OptimalPressureStep(FPg, controls, Untranslated);
    EXPECT_EQ(controls.TBPg.Position, 76);
    EXPECT_TRUE(controls.FInternalCall);
}

TEST(OptimalHighPressure, LowOutletTemperatureClampsOnlyTheSlider) {
    THighPressureControls controls;
    controls.TBTgo.Position = 0;
    double FPg = 0;
    const TTranslate upper = [](const std::string& text) { return "<" + text + ">"; };
    OptimalPressureStep(FPg, controls, upper);
    EXPECT_EQ(controls.TBPg.Position, 50); // the slider's lower end
    EXPECT_EQ(controls.LblPg, "<High pressure>: 36 bar");
    EXPECT_NEAR(FPg, 36.23755062225e5, 1e-4); // the cycle runs subcritical

    // Clearing "Controlled" takes the pressure from the clamped slider.
    controls.CBControlled = false;
    ControlledClick(FPg, controls);
    EXPECT_TRUE(controls.TBPgEnabled);
    EXPECT_DOUBLE_EQ(FPg, 50e5);

    controls.CBControlled = true;
    FPg = 1;
    ControlledClick(FPg, controls);
    EXPECT_FALSE(controls.TBPgEnabled);
    EXPECT_DOUBLE_EQ(FPg, 1) << "ticking leaves the field to the next computation";
}

} // namespace
