// The wrapper in the external library's mode, end to end: the folder and file test, the 65
// entries and their selection, units, a free mixture, and a library that cannot be loaded.
#include "CRefProp.h"
#include "CRefrigR744.h"
#include "CRefrigWrapper.h"
#include "StandIn.h"

#include <gtest/gtest.h>

namespace {

// A fluid folder as a user has it: the library and the mixture file.
class WrapperLibraryMode : public testing::Test {
protected:
    WrapperLibraryMode() {
        Folder.Link("librefprop.so", StandInFile());
        Folder.Write("mixtures.txt", "mixture data\n");
        W.SetFluidsDir(Folder.Text());
        W.SetMixFile("mixtures.txt");
        W.OnRefPropChange = [this](TRefrigerantWrapper*) { ++ModeChanges; };
        W.OnRNumberChange = [this](TRefrigerantWrapper*) { ++Creations; };
    }

    TScratchFolder Folder;
    TRefrigerantWrapper W;
    int ModeChanges = 0;
    int Creations = 0;
};

TEST_F(WrapperLibraryMode, SelectsTheLibrarysEntries) {
    W.SetRefProp(true);
    ASSERT_TRUE(W.RefProp());
    EXPECT_EQ(ModeChanges, 1);
    EXPECT_EQ(W.FluidsDir(), Folder.Text() + "/");
    EXPECT_EQ(W.NumRefrig(), 65);

    W.SetRNumber("r744");
    ASSERT_FALSE(W.Error());
    EXPECT_EQ(W.InternalNumber(), 1003);
    EXPECT_EQ(W.SortedNumber(), 64);
    EXPECT_EQ(W.FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_EQ(Creations, 1);

    // The selected entry again: nothing new is created.
    W.SetInternalNumber(3);
    EXPECT_TRUE(W.Error());
    W.SetSortedNumber(64);
    EXPECT_TRUE(W.Error());
    W.SetRNumber("R744");
    EXPECT_TRUE(W.RNumError);
    EXPECT_EQ(Creations, 1);

    // The wrapper's units over the library's.
    W.SetTemperatureUnit(tuC);
    W.SetPressureUnit(puBar);
    EXPECT_NEAR(W.PDewT(0), TRefrigR744().PDewT(273.15) / 1e5, 1e-9);
    EXPECT_NEAR(W.TCK(), TRefrigR744().TCK() - 273.15, 1e-12);
}

TEST_F(WrapperLibraryMode, FreeMixtureOfFluidFiles) {
    W.FluidFiles = {"co2.fld"};
    W.Composition = {1.0};
    W.SelectMixture(); // only in the library's mode
    EXPECT_TRUE(W.Error());
    EXPECT_EQ(W.Refrigerant, nullptr);

    W.SetRefProp(true);
    W.SelectMixture();
    ASSERT_FALSE(W.Error());
    EXPECT_EQ(W.RNumber(), "R744");
    EXPECT_EQ(W.InternalNumber(), 1000);
    EXPECT_EQ(W.SortedNumber(), ErrorNumber); // not an entry of the catalogue
    EXPECT_EQ(Creations, 1);
    EXPECT_NEAR(W.PDewT(273.15), TRefrigR744().PDewT(273.15), 1e-6);
}

TEST_F(WrapperLibraryMode, FailedLoadLeavesTheWrapperUsableInNativeMode) {
    const TScratchFolder noLibrary;
    noLibrary.Write("mixtures.txt", "mixture data\n");
    W.SetFluidsDir(noLibrary.Text());
    W.SetRefProp(true);
    ASSERT_TRUE(W.RefProp()); // the folder and file are there
    EXPECT_THROW(W.SetRNumber("R744"), ERefPropError);
    EXPECT_EQ(W.Refrigerant, nullptr);
    EXPECT_EQ(W.PDewT(273.15), ErrorValue);

    W.SetRefProp(false);
    W.SetRNumber("R744");
    EXPECT_FALSE(W.Error());
    EXPECT_EQ(W.InternalNumber(), 11);
    EXPECT_EQ(W.PDewT(273.15), TRefrigR744().PDewT(273.15));
}

TEST_F(WrapperLibraryMode, AssignCarriesTheModeAndTheSelection) {
    W.SetRefProp(true);
    W.SetRNumber("R744");
    W.SetHSReferenceInfo({hsASHRAE, 0, 0, 0, 0});
    TRefrigerantWrapper copy;
    copy.Assign(W);
    EXPECT_TRUE(copy.RefProp());
    EXPECT_EQ(copy.InternalNumber(), 1003);
    THSReferenceInfo info;
    copy.GetHSReferenceInfo(info);
    EXPECT_EQ(info.HSReference, hsASHRAE);
    EXPECT_NEAR(copy.HBubT(233.15, -1), 0, 1e-6); // the library applies the reference
}

} // namespace
