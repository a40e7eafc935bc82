// Selecting a fluid through the wrapper: the forms of selection, their error flags, events,
// Assign, and the switch to the external library with its folder and file test.
#include "CRefrigWrapper.h"
#include "WrapperTestFluids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Before any selection, text reads give "N/A", integer reads give ErrorNumber, numeric reads and
// calculations give ErrorValue, and CheckVals reads true.
TEST(WrapperSelection, NewWrapperHasNoFluid) {
    TRefrigerantWrapper w;
    EXPECT_TRUE(w.Error());
    EXPECT_EQ(w.RNumber(), "N/A");
    EXPECT_EQ(w.Formula(), "N/A");
    EXPECT_EQ(w.FullName(), "N/A");
    EXPECT_EQ(w.RefTer(), "N/A");
    EXPECT_EQ(w.InternalNumber(), ErrorNumber);
    EXPECT_EQ(w.SortedNumber(), ErrorNumber);
    EXPECT_EQ(w.NumComponents(), ErrorNumber);
    EXPECT_EQ(w.TCK(), ErrorValue);
    EXPECT_EQ(w.PMin(), ErrorValue);
    EXPECT_EQ(w.RMOL(), ErrorValue);
    EXPECT_EQ(w.PDewT(300), ErrorValue);
    EXPECT_TRUE(w.Category().Empty());
    EXPECT_FALSE(w.SupportLiq());
    EXPECT_TRUE(w.CheckVals());
    // The outputs start as non-error values to show that TVHP overwrites both of them with
    // ErrorValue.
    double t = 1, v = 2;
    w.TVHP(400000, 5e6, t, v, 1, -1, -1);
    EXPECT_EQ(t, ErrorValue);
    EXPECT_EQ(v, ErrorValue);
}

TEST(WrapperSelection, ReadsAndWritesWithoutAFluidLeaveThingsAlone) {
    TRefrigerantWrapper w;
    // Every field is preset so that the checks can show that GetHSReferenceInfo left the struct
    // untouched.
    THSReferenceInfo info{hsTP, 1, 2, 3, 4};
    w.GetHSReferenceInfo(info);
    EXPECT_EQ(info.HSReference, hsTP);
    EXPECT_EQ(info.P, 4);
    TConcentrationVector c;
    c[3] = 0.5;
    w.GetConcentrations(c);
    EXPECT_EQ(c[3], 0.5);
    // With no model to pass it to, SetCheckVals has no effect and the read stays true.
    w.SetCheckVals(false);
    EXPECT_TRUE(w.CheckVals());
    w.SetHSReferenceInfo(info); // nothing to hand it to
    EXPECT_EQ(w.HRef(), ErrorValue);
}

TEST(WrapperSelection, RNumberIgnoresCase) {
    TRefrigerantWrapper w;
    w.SetRNumber("r744");
    EXPECT_FALSE(w.Error());
    EXPECT_FALSE(w.RNumError);
    // CO2 is internal entry 11 and sorted entry 48, whatever the case of the R-number used to
    // select it.
    EXPECT_EQ(w.InternalNumber(), 11);
    EXPECT_EQ(w.SortedNumber(), 48);
    EXPECT_EQ(w.RNumber(), "R744");
    EXPECT_EQ(w.FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_EQ(w.Category(), (TCategorySet{Pure, Natural}));
    // The tolerance is 300 Pa on about 3.49 MPa at 0 °C.
    EXPECT_NEAR(w.PDewT(273.15), 3.4857e6, 300);
}

// Selecting the current R-number again keeps the same model object and clears Error, but it sets
// RNumError and records the try in TriedRNum. An unknown R-number sets Error, is recorded as well,
// and keeps the previous model.
TEST(WrapperSelection, SameRNumberAgainKeepsTheModelAndRecordsTheTry) {
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    const TRefrigerant* model = w.Refrigerant.get();
    w.SetRNumber("R744");
    EXPECT_EQ(w.Refrigerant.get(), model);
    EXPECT_FALSE(w.Error());
    EXPECT_TRUE(w.RNumError);
    EXPECT_EQ(w.TriedRNum, "R744");

    w.SetRNumber("R9999");
    EXPECT_TRUE(w.Error());
    EXPECT_EQ(w.TriedRNum, "R9999");
    EXPECT_EQ(w.Refrigerant.get(), model);
}

// Each case must set Error and keep the same model object. Selecting the current entry by internal
// or sorted number counts as a failure here, unlike selecting the same R-number again. The
// catalogue has 49 entries, so 50 is out of range for both numbers.
TEST(WrapperSelection, FailedSelectionsKeepTheFluid) {
    TRefrigerantWrapper w;
    w.SetInternalNumber(11);
    ASSERT_FALSE(w.Error());
    const TRefrigerant* model = w.Refrigerant.get();
    struct TCase {
        const char* Name;
        std::function<void(TRefrigerantWrapper&)> Select;
    };
    const std::vector<TCase> cases{
        {"InternalNumberZero", [](auto& x) { x.SetInternalNumber(0); }},
        {"InternalNumberNegative", [](auto& x) { x.SetInternalNumber(-3); }},
        {"InternalNumberBeyondNative", [](auto& x) { x.SetInternalNumber(50); }},
        {"InternalNumberCurrent", [](auto& x) { x.SetInternalNumber(11); }},
        {"SortedNumberZero", [](auto& x) { x.SetSortedNumber(0); }},
        {"SortedNumberBeyond", [](auto& x) { x.SetSortedNumber(50); }},
        {"SortedNumberCurrent", [](auto& x) { x.SetSortedNumber(48); }},
        {"FormulaUnknown", [](auto& x) { x.SetFormula("H2O2"); }},
        {"ChemicalNameUnknown", [](auto& x) { x.SetChemicalName("Carbon monoxide"); }},
        {"FullNameIncomplete", [](auto& x) { x.SetFullName("R744, CO2"); }},
    };
    for (const TCase& c : cases) {
        c.Select(w);
        EXPECT_TRUE(w.Error()) << c.Name;
        EXPECT_EQ(w.Refrigerant.get(), model) << c.Name;
    }
    // None of these cases sets RNumError, because none of them goes through SetRNumber.
    EXPECT_FALSE(w.RNumError); // only RNumber assignments record their try
}

TEST(WrapperSelection, EveryFormSelectsCarbonDioxide) {
    const std::vector<std::function<void(TRefrigerantWrapper&)>> forms{
        [](auto& w) { w.SetInternalNumber(11); },
        [](auto& w) { w.SetSortedNumber(48); },
        [](auto& w) { w.SetFormula("co2"); },
        [](auto& w) { w.SetChemicalName("CARBON DIOXIDE"); },
        [](auto& w) { w.SetFullName("r744, co2, carbon dioxide"); },
    };
    // Each form runs on a fresh wrapper. The formula, chemical name and full name are matched
    // without regard to case.
    for (const auto& select : forms) {
        TRefrigerantWrapper w;
        select(w);
        EXPECT_FALSE(w.Error());
        EXPECT_EQ(w.InternalNumber(), 11);
    }
}

TEST(WrapperSelection, EntryWithoutAClassSelectsNoModel) {
    // Entry 2 is left without a creator for this test only. Finding it clears Error but drops the
    // earlier CO2 model, leaving no model, so reads give "N/A" and calculations give ErrorValue.
    const TScopedNativeClass noClass(2, nullptr); // R22's entry
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    w.SetRNumber("R22");
    EXPECT_FALSE(w.Error()); // a catalogue entry, found
    EXPECT_EQ(w.Refrigerant, nullptr);
    EXPECT_EQ(w.RNumber(), "N/A");
    EXPECT_EQ(w.HTP(300, 1e6, 1, -1), ErrorValue);
}

// The event fires each time a model is created, with the wrapper as sender. Reselecting the same
// R-number and a refused internal number create nothing, so they fire nothing.
TEST(WrapperSelection, RNumberChangeEventFollowsEachModelCreation) {
    TRefrigerantWrapper w;
    std::vector<TRefrigerantWrapper*> senders;
    w.OnRNumberChange = [&](TRefrigerantWrapper* sender) { senders.push_back(sender); };
    w.SetRNumber("R744");
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &w);
    w.SetRNumber("R744");    // unchanged
    w.SetInternalNumber(99); // refused
    EXPECT_EQ(senders.size(), 1u);
    w.SetInternalNumber(2);
    EXPECT_EQ(senders.size(), 2u);
}

TEST(WrapperAssign, TakesUnitsFluidAndReferenceState) {
    TRefrigerantWrapper a;
    a.SetRNumber("R744");
    a.SetTemperatureUnit(tuC);
    a.SetEnthalpyUnit(euKJKg);
    a.SetEntropyUnit(euKJKgK);
    // The reference state is given in the caller's units, °C and kJ/kg. After Assign, b reports T
    // as -10 and the saturated-liquid H and S at -10 °C equal the given 100 and 0.5.
    a.SetHSReferenceInfo({hsSatLiq, 100.0, 0.5, -10.0, 0.0});

    TRefrigerantWrapper b;
    b.Assign(a);
    EXPECT_FALSE(b.Error());
    EXPECT_EQ(b.RNumber(), "R744");
    EXPECT_EQ(b.TemperatureUnit(), tuC);
    EXPECT_EQ(b.EnthalpyUnit(), euKJKg);
    // a never changed its pressure unit, so b ends with the default, Pa.
    EXPECT_EQ(b.PressureUnit(), puPa);
    THSReferenceInfo info;
    b.GetHSReferenceInfo(info);
    EXPECT_EQ(info.HSReference, hsSatLiq);
    EXPECT_NEAR(info.T, -10.0, 1e-9);
    EXPECT_NEAR(b.HBubT(-10.0, -1), 100.0, 1e-3);
    EXPECT_NEAR(b.SBubT(-10.0, -1), 0.5, 1e-6);

    TRefrigerantWrapper empty;
    empty.SetVelocityUnit(vuFtS);
    // Assigning from a wrapper with no fluid copies its units and sets Error, but selects nothing,
    // so b still reads R744.
    b.Assign(empty);
    EXPECT_TRUE(b.Error());
    EXPECT_EQ(b.VelocityUnit(), vuFtS);
    EXPECT_EQ(b.RNumber(), "R744"); // no selection was made
}

class WrapperRefProp : public testing::Test {
protected:
    // Each test gets its own temporary folder, named after the test and holding a mixture file
    // HMX.BNC. TearDown deletes the folder.
    void SetUp() override {
        Dir = std::filesystem::temp_directory_path() /
              (std::string("frostline-refprop-") +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Dir);
        std::ofstream(Dir / "HMX.BNC") << "mixture data\n";
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    std::filesystem::path Dir;
};

// Each refused switch sets LoadedError, leaves RefProp off and the 49 native entries in place, and
// fires no event. Turning it off while it is already off leaves LoadedError clear.
TEST_F(WrapperRefProp, MissingFolderOrFileRefusesTheSwitch) {
    TRefrigerantWrapper w;
    int changes = 0;
    w.OnRefPropChange = [&](TRefrigerantWrapper*) { ++changes; };
    w.SetRefProp(false); // already off: nothing happens
    EXPECT_FALSE(w.LoadedError);

    w.SetFluidsDir((Dir / "missing").string());
    w.SetMixFile("HMX.BNC");
    w.SetRefProp(true);
    EXPECT_TRUE(w.LoadedError);
    EXPECT_FALSE(w.RefProp());
    EXPECT_EQ(w.NumRefrig(), 49);

    TRefrigerantWrapper v;
    v.SetFluidsDir(Dir.string());
    v.SetMixFile("NOSUCH.BNC");
    v.SetRefProp(true);
    EXPECT_TRUE(v.LoadedError);
    EXPECT_FALSE(v.RefProp());

    // The fluids folder exists and so does an entry with the mixture file's name, but that entry
    // is a folder, so the switch is refused.
    TRefrigerantWrapper u; // the mixture "file" must not be a folder
    u.SetFluidsDir(std::filesystem::temp_directory_path().string());
    u.SetMixFile(Dir.filename().string());
    u.SetRefProp(true);
    EXPECT_FALSE(u.RefProp());
    EXPECT_EQ(changes, 0);
}

TEST_F(WrapperRefProp, SwitchRebuildsTheCatalogueAndResetsUnits) {
    TRefrigerantWrapper w;
    int changes = 0;
    w.OnRefPropChange = [&](TRefrigerantWrapper* sender) {
        EXPECT_EQ(sender, &w);
        ++changes;
    };
    w.SetRNumber("R744");
    w.SetTemperatureUnit(tuC);
    // The doubled trailing separator is stored as a single one.
    w.SetFluidsDir(Dir.string() + "//");
    w.SetMixFile("HMX.BNC");
    // The switch fires one event, builds a 65-entry catalogue, drops the CO2 model and resets the
    // units to SI, so Celsius becomes Kelvin.
    w.SetRefProp(true);
    ASSERT_TRUE(w.RefProp());
    EXPECT_FALSE(w.LoadedError);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.FluidsDir(), Dir.string() + "/"); // exactly one separator
    EXPECT_EQ(w.NumRefrig(), 65);
    EXPECT_EQ(w.CatalogueRNumber(3), "R744");
    EXPECT_EQ(w.Refrigerant, nullptr);
    EXPECT_EQ(w.TemperatureUnit(), tuK);
    EXPECT_EQ(w.RefrigerantNumbers[48], "R744"); // the native order stays
    std::vector<std::string> names;
    EXPECT_EQ(w.GetFullNames(names), 65);

    int creations = 0;
    w.OnRNumberChange = [&](TRefrigerantWrapper*) { ++creations; };
    // Switching back fires the second event. Rebuilding the native catalogue creates each of the
    // 49 entries once, which fires OnRNumberChange 49 times, yet no model is left selected
    // afterwards.
    w.SetRefProp(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(creations, 49); // the native build creates every entry once
    EXPECT_EQ(w.NumRefrig(), 49);
    EXPECT_EQ(w.Refrigerant, nullptr);
}

TEST_F(WrapperRefProp, InitSetsTheModeWithoutTests) {
    // The constructor sets the library mode without testing the folder or the mixture file, so a
    // folder that does not exist is still accepted and the catalogue still has 65 entries.
    TRefrigerantWrapper w("", true, "/no/such/folder", "none");
    EXPECT_TRUE(w.RefProp());
    EXPECT_EQ(w.FluidsDir(), "/no/such/folder");
    EXPECT_EQ(w.NumRefrig(), 65);
    EXPECT_EQ(w.Refrigerant, nullptr);

    // Given an R-number and the native mode, the constructor selects that fluid.
    TRefrigerantWrapper n("R744", false, "", "");
    EXPECT_EQ(n.InternalNumber(), 11);
}

} // namespace
