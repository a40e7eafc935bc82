// A plant sized for a capacity against hand-computed flows, and case files read back to the
// settings they were written from, or refused with a reason.
#include "CaseFile.h"
#include "CycleCapacity.h"
#include "SettingsEntries.h"
#include "SettingsHistory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// Qe 150, W 50, Qc 200 kJ/kg (no heat loss), v1 0.02 m3/kg: for 10 kW of cooling the
// compressor moves 10 / 150 kg/s.
TEST(Capacity, CoolingAndHeatingAgainstHandValues) {
    const TCycleEnergies e{150e3, 50e3, 200e3};
    const auto cooling = CapacityResults({10, false}, e, 0.02);
    ASSERT_TRUE(cooling);
    EXPECT_NEAR(cooling->MassFlow, 0.0666667, 1e-7);
    EXPECT_NEAR(cooling->CompressorPower, 3333.333, 1e-3);
    EXPECT_NEAR(cooling->CoolingCapacity, 10000, 1e-9);
    EXPECT_NEAR(cooling->GasCoolerDuty, 13333.333, 1e-3);
    EXPECT_NEAR(cooling->SuctionVolumeFlow * SecondsPerHour, 4.8, 1e-9);
    const auto heating = CapacityResults({10, true}, e, 0.02);
    ASSERT_TRUE(heating);
    EXPECT_NEAR(heating->MassFlow, 0.05, 1e-12);
    EXPECT_NEAR(heating->GasCoolerDuty, 10000, 1e-9);
    // Energy balance of the plant: what the evaporator takes up and the shaft puts in leaves in
    // the gas cooler.
    EXPECT_NEAR(heating->CoolingCapacity + heating->CompressorPower, heating->GasCoolerDuty, 1e-9);
}

TEST(Capacity, NoNumbersWithoutTheEnergyTheyAreGivenFor) {
    EXPECT_FALSE(CapacityResults({10, false}, {0, 50e3, 50e3}, 0.02));
    EXPECT_FALSE(CapacityResults({10, true}, {-5e3, 50e3, -1e3}, 0.02));
    EXPECT_FALSE(CapacityResults({0, false}, {150e3, 50e3, 200e3}, 0.02));
    EXPECT_FALSE(CapacityResults({10, false}, {150e3, 50e3, 200e3}, std::nan("")));
}

TEST(Capacity, RangeOfTheField) {
    EXPECT_EQ(CapacityProblem(10, "--capacity 10"), "");
    EXPECT_EQ(CapacityProblem(MaxCapacityKW, "x"), "");
    for (const double bad : {0.0, -5.0, MaxCapacityKW * 1.01, std::nan(""), double(INFINITY)})
        EXPECT_NE(CapacityProblem(bad, "--capacity"), "") << bad;
}

TEST(CaseFile, ReadsTheVariantAndTheParametersInTheOptionsUnits) {
    // SI values as the tool writes them: K, Pa, fractions, fq in %.
    const std::string text =
        R"({"variant": "gas-bypass", "parameters": {"te": 265.65, "eo": 5, "ihx": 0.425,)"
        R"( "pg": 9250000, "tgo": 304.34999999999997, "etais": 0.7, "fq": 12.5, "tim": 275.65,)"
        R"( "controlled": false, "capacity": 12500, "heating": true},)"
        R"( "points": [], "results": {"COPc": 2.5}})";
    TCycleSettings s;
    std::string problem;
    ASSERT_TRUE(ReadCase(text, s, problem)) << problem;
    EXPECT_EQ(s.Variant, TCycleVariant::GasBypass);
    EXPECT_EQ(s[coTe], -7.5);
    EXPECT_EQ(s[coIhx], 42.5);
    EXPECT_EQ(s[coPg], 92.5);
    EXPECT_EQ(s[coTgo], 31.2);
    EXPECT_EQ(s[coFQ], 12.5);
    EXPECT_EQ(s[coTim], 2.5);
    EXPECT_EQ(s[coEjectorEff], CycleOption(coEjectorEff).Start) << "not of this variant";
    ASSERT_TRUE(s.Capacity);
    EXPECT_EQ(*s.Capacity, (TCapacity{12.5, true}));
    // Back to the page's SI values without a change in the last digit.
    EXPECT_EQ(OptionToSI(coTe, s[coTe]), 265.65);
    EXPECT_EQ(OptionToSI(coIhx, s[coIhx]), 0.425);
}

TEST(CaseFile, ParametersLeftOutKeepTheirStartValues) {
    TCycleSettings s;
    std::string problem;
    ASSERT_TRUE(ReadCase(R"({"variant": "ejector"})", s, problem)) << problem;
    EXPECT_EQ(s, DefaultSettings(TCycleVariant::Ejector));
}

TEST(CaseFile, RefusedWithAReason) {
    const struct {
        const char* Name;
        std::string Text;
        const char* Says;
    } rows[] = {
        {"notJson", "variant: one-stage", "not a case file"},
        {"noVariant", R"({"parameters": {}})", "variant"},
        {"unknownVariant", R"({"variant": "two-stage"})", "two-stage"},
        {"textForANumber", R"({"variant": "one-stage", "parameters": {"te": "warm"}})", "te"},
        {"belowRange", R"({"variant": "one-stage", "parameters": {"te": 173.15}})", "-100"},
        {"aboveRange", R"({"variant": "one-stage", "parameters": {"pg": 2.5e7}})", "250"},
        {"otherVariant", R"({"variant": "one-stage", "parameters": {"tim": 280}})", "tim"},
        {"unknownParameter", R"({"variant": "one-stage", "parameters": {"tx": 1}})", "tx"},
        {"negativeCapacity", R"({"variant": "one-stage", "parameters": {"capacity": -5000}})",
         "capacity"},
        {"heatingAlone", R"({"variant": "one-stage", "parameters": {"heating": true}})", "heating"},
        {"controlledNotBool", R"({"variant": "one-stage", "parameters": {"controlled": 1}})",
         "controlled"},
        {"tooDeep", std::string(100, '[') + std::string(100, ']'), "nesting"},
    };
    for (const auto& row : rows) {
        TCycleSettings s;
        std::string problem;
        EXPECT_FALSE(ReadCase(row.Text, s, problem)) << row.Name;
        EXPECT_NE(problem.find(row.Says), std::string::npos) << row.Name << ": " << problem;
    }
}

} // namespace

namespace {

TCycleSettings WithPg(double pg) {
    TCycleSettings s = DefaultSettings(TCycleVariant::OneStage);
    s[coPg] = pg;
    return s;
}

// What the settings file keeps of a page between sessions: values off the slider steps come
// back exactly; a line edited into nonsense or out of range leaves that start value.
TEST(SettingsEntries, RoundTripExactlyAndRefuseWhatTheWindowCouldNotSet) {
    TCycleSettings s = DefaultSettings(TCycleVariant::Ejector);
    s[coPg] = 92.5;
    s[coTe] = -7.3 + 1e-13; // no step and no short decimal
    s[coEjectorEff] = 42.5;
    s.Controlled = true;
    s.Capacity = TCapacity{12.345, true};
    std::map<std::string, std::string> file;
    for (const auto& [name, value] : SettingsEntries(s))
        file[name] = value;
    auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        const auto it = file.find(name);
        return it == file.end() ? std::nullopt : std::optional(it->second);
    };
    EXPECT_EQ(SettingsFromEntries(TCycleVariant::Ejector, lookup), s);
    EXPECT_EQ(file.count("tim"), 0u) << "the ejector page has no intermediate temperature";

    const TCycleSettings start = DefaultSettings(TCycleVariant::Ejector);
    file["pg"] = "250";  // above 200 bar
    file["te"] = "-7,3"; // not the file's number format
    file["tgo"] = "nan";
    file["capacity"] = "-5";
    file.erase("ejector-eff");
    const TCycleSettings edited = SettingsFromEntries(TCycleVariant::Ejector, lookup);
    EXPECT_EQ(edited[coPg], start[coPg]);
    EXPECT_EQ(edited[coTe], start[coTe]);
    EXPECT_EQ(edited[coTgo], start[coTgo]);
    EXPECT_EQ(edited[coEjectorEff], start[coEjectorEff]);
    EXPECT_FALSE(edited.Capacity);
    EXPECT_TRUE(edited.Controlled);
}

TEST(SettingsHistory, UndoRedoAndANewChangeThatForgetsTheRedo) {
    TSettingsHistory h(WithPg(90));
    EXPECT_FALSE(h.Commit(WithPg(90))) << "no change, no step";
    EXPECT_TRUE(h.Commit(WithPg(95)));
    EXPECT_TRUE(h.Commit(WithPg(92.5)));
    EXPECT_EQ((*h.Undo())[coPg], 95);
    EXPECT_EQ((*h.Undo())[coPg], 90);
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ((*h.Redo())[coPg], 95);
    EXPECT_TRUE(h.Commit(WithPg(100)));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ((*h.Undo())[coPg], 95);
}

TEST(SettingsHistory, KeepsTheLastStepsOnly) {
    TSettingsHistory h(WithPg(50));
    for (std::size_t i = 1; i <= TSettingsHistory::MaxSteps + 10; ++i)
        h.Commit(WithPg(50 + 0.1 * double(i)));
    std::size_t undone = 0;
    while (h.Undo())
        ++undone;
    EXPECT_EQ(undone, TSettingsHistory::MaxSteps);
}

} // namespace
