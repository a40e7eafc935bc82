// Creating the bridge: finding and loading the library, the setup text, the catalogue entry and
// what the library answers about the fluid.
#include "CRefProp.h"
#include "CRefrigR744.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// Builds the bridge with one empty component name and a 0.0 fraction, so the refrigerant is chosen
// by RNumber alone; MixFile becomes the second field of the setup text.
std::unique_ptr<TRefProp> Bridge(const std::string& Dir, const std::string& RNumber,
                                 const std::string& MixFile = "mixtures") {
    return std::make_unique<TRefProp>(Dir, MixFile, std::vector<std::string>{""},
                                      std::vector<double>{0.0}, RNumber);
}

// The allowed error scales with the expected value: Expected 100 with Tol 1e-15 allows 1e-13. An
// Expected of 0 leaves no room, so the values must then be equal.
void ExpectRelative(double Actual, double Expected, double Tol, const char* What) {
    EXPECT_NEAR(Actual, Expected, std::fabs(Expected) * Tol) << What;
}

TEST(RefPropLoad, CarbonDioxideFromTheStandIn) {
    const TStandInProbe probe;
    // The folder is passed with a doubled slash and the name in lower case. The setup text below
    // still has a single "/" after the folder, and RNumber comes back as "R744".
    const auto b = Bridge(StandInDir() + "//", "r744"); // the look-up ignores case
    EXPECT_EQ(probe.SetupText(), StandInDir() + "/|mixtures|co2.fld|");
    EXPECT_EQ(b->RNumber(), "R744");
    EXPECT_EQ(b->InternalNumber(), 1003);
    EXPECT_EQ(b->FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_EQ(b->Category(), (TCategorySet{Pure, Natural}));
    EXPECT_EQ(b->NumComponents(), 1);
    EXPECT_TRUE(b->SupportLiq());
    EXPECT_EQ(b->RefTer(), "NIST RefProp");
    EXPECT_EQ(b->GetH0(), 0.0);

    // What the library answered, back in engine units.
    const TRefrigR744 co2;
    EXPECT_EQ(b->RMOL(), co2.RMOL());
    // Concentrations counts from 1, so index 1 is the only component here.
    EXPECT_EQ(b->Concentrations()[1], 1.0);
    EXPECT_EQ(b->TCK(), co2.TCK());
    ExpectRelative(b->PCK(), co2.PCK(), 1e-15, "PCK");
    ExpectRelative(b->VCK(), co2.VCK(), 1e-15, "VCK");
    EXPECT_EQ(b->TMIN(), co2.TMIN());
    EXPECT_EQ(b->TMax(), co2.TMax());
    ExpectRelative(b->PMax(), co2.PMax(), 1e-15, "PMax");

    // Pm is the lower of the critical and maximum pressures, turned from Pa to bar. The initial
    // pressure range runs from Pm - 5 to Pm bar. TInitMax is 10 K above the critical temperature,
    // given in °C. The Ts minimum is the dew temperature at Pm - 5 bar, turned back to Pa for the
    // call.
    const double Pm = std::min(co2.PCK(), co2.PMax()) / 1e5; // bar
    EXPECT_NEAR(b->InitDiagramVals().PInitMax, Pm, 1e-12);
    EXPECT_NEAR(b->InitDiagramVals().PInitMin, Pm - 5, 1e-12);
    EXPECT_NEAR(b->InitDiagramVals().TInitMax, co2.TCK() + 10 - 273.15, 1e-9);
    EXPECT_NEAR(b->InitDiagramValsTs().TInitMin, co2.TDewP((Pm - 5) * 1e5, -1), 1e-6);
    EXPECT_EQ(b->InitDiagramValsHs().XMaxInit, 90);
}

// One catalogue look-up: the name given, then the internal number, R-number, formula, category and
// component count the bridge must report for it.
struct TEntryCase {
    const char* Given;
    int Internal;
    const char* RNumber;
    const char* Formula;
    TCategorySet Category;
    int Components;
    const char* Files; ///< the setup text after the folder and mixture file
};

TEST(RefPropLoad, CatalogueEntries) {
    const TStandInProbe probe;
    // A given name may differ in case from the catalogue's spelling ("Rc318" gives "RC318",
    // "R236EA" gives "R236ea"). Mixtures list one .fld file per component, in their catalogue
    // order.
    const std::vector<TEntryCase> cases{
        {"R9999", 1001, "R717", "NH3", {Pure, Natural}, 1, "ammonia.fld|"},
        {"Rc318", 1033, "RC318", "C4F8", {Pure, Synthetic}, 1, "Rc318.fld|"},
        {"R236EA", 1027, "R236ea", "N/A", {Pure, Synthetic}, 1, "R236ea.fld|"},
        {"R404A",
         1040,
         "R404A",
         "R125/143a/134a (44/52/4)",
         {Synthetic, Mixture, Zeotropic},
         3,
         "R125.fld|R143a.fld|R134a.fld|"},
        {"R407F",
         1065,
         "R407F",
         "R32/125/134a (30/30/40)",
         {Synthetic, Mixture, Zeotropic},
         3,
         "R32.fld|R125.fld|R134a.fld|"},
        {"R508B",
         1063,
         "R508B",
         "R23/116 (46/54)",
         {Synthetic, Mixture, Azeotropic},
         2,
         "R23.fld|R116.fld|"},
    };
    for (const TEntryCase& c : cases) {
        // The folder has no trailing slash and the mixture file is "m", so the setup text is the
        // folder, "/|m|", then the files.
        const auto b = Bridge(StandInDir(), c.Given, "m");
        EXPECT_EQ(b->InternalNumber(), c.Internal) << c.Given;
        EXPECT_EQ(b->RNumber(), c.RNumber) << c.Given;
        EXPECT_EQ(b->Formula(), c.Formula) << c.Given;
        EXPECT_EQ(b->Category(), c.Category) << c.Given;
        EXPECT_EQ(b->NumComponents(), c.Components) << c.Given;
        EXPECT_EQ(probe.SetupText(), StandInDir() + "/|m|" + c.Files) << c.Given;
    }
    // The stand-in has no ammonia: the failed setup shows in the requests, not at creation.
    EXPECT_EQ(Bridge(StandInDir(), "R717")->PDewT(250), ErrorValue);
}

TEST(RefPropLoad, FreeMixtureTakesItsNamesFromTheLibrary) {
    const TStandInProbe probe;
    // With an empty RNumber and an explicit file list, names come from the library. No formula or
    // category is set, and the internal number is 1000.
    const TRefProp pure(StandInDir(), "m", {"co2.fld"}, {1.0}, "");
    EXPECT_EQ(probe.SetupText(), StandInDir() + "/|m|co2.fld|");
    EXPECT_EQ(pure.RNumber(), "R744");
    EXPECT_EQ(pure.FullName(), "Carbon dioxide");
    EXPECT_EQ(pure.Formula(), "");
    EXPECT_TRUE(pure.Category().Empty());
    EXPECT_EQ(pure.InternalNumber(), 1000);
    EXPECT_NEAR(pure.PDewT(273.15), TRefrigR744().PDewT(273.15), 1e-6);

    // "co2.fld" and "CO2" both load carbon dioxide. RNumber and FullName join the names of the
    // components with commas.
    const TRefProp pair(StandInDir(), "m", {"co2.fld", "CO2"}, {0.25, 0.75}, "");
    EXPECT_EQ(pair.RNumber(), "R744,R744");
    EXPECT_EQ(pair.FullName(), "Carbon dioxide,Carbon dioxide");
    EXPECT_EQ(pair.NumComponents(), 2);
    // Mole fractions of two parts of the same molar mass are the mass fractions.
    EXPECT_NEAR(pair.Concentrations()[1], 0.25, 1e-15);
    EXPECT_NEAR(pair.Concentrations()[2], 0.75, 1e-15);
    // Indexes past the component count read 0.
    EXPECT_EQ(pair.Concentrations()[3], 0.0);

    // Two file names with one fraction, or no components at all, are both refused at construction.
    EXPECT_THROW(TRefProp(StandInDir(), "m", {"co2.fld", "co2.fld"}, {1.0}, ""), ERefPropError);
    EXPECT_THROW(TRefProp(StandInDir(), "m", {}, {}, ""), ERefPropError);
}

TEST(RefPropLoad, MissingLibraryNamesThePlacesLookedAt) {
    const TScratchFolder empty;
    try {
        Bridge(empty.Text(), "R744");
        FAIL() << "created without a library";
    } catch (const ERefPropError& e) {
        const std::string text = e.what();
        EXPECT_TRUE(text.starts_with("Error loading Refprop DLL!")) << text;
        EXPECT_NE(text.find(empty.Text() + "/librefprop.so"), std::string::npos) << text;
        EXPECT_NE(text.find("system library path"), std::string::npos) << text;
        // The message lists every place searched, yet stays on a single line.
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    }
}

TEST(RefPropLoad, FileThatIsNoLibraryIsReportedWithTheReason) {
    const TScratchFolder folder;
    folder.Write("librefprop.so", "not a library\n");
    try {
        Bridge(folder.Text(), "R744");
        FAIL() << "created from a text file";
    } catch (const ERefPropError& e) {
        EXPECT_NE(std::string(e.what()).find(folder.Text() + "/librefprop.so ("), std::string::npos)
            << e.what();
    }
}

TEST(RefPropLoad, LibraryWithoutTheEntryPoint) {
    const TScratchFolder folder;
    // The linked file loads as a library but has no REFP32 entry point.
    folder.Link("librefprop.so", NOENTRY_LIBRARY);
    try {
        Bridge(folder.Text(), "R744");
        FAIL() << "created without REFP32";
    } catch (const ERefPropError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Error loading Refprop function!"))
            << e.what();
    }
    // The failed creation released the library again.
    EXPECT_EQ(dlopen((folder.Path() / "librefprop.so").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(RefPropLoad, DestroyingTheModelReleasesTheLibrary) {
    const std::string file = StandInFile().string();
    // The temporary bridge dies at the end of this statement. RTLD_NOLOAD returns null only when
    // the library is no longer loaded.
    Bridge(StandInDir(), "R744");
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The setup text is the folder, "/|", the mixture file "m", "|co2.fld|": 12 characters more
// than the folder. With its terminator it must fit 255 characters.
TEST(RefPropLoad, SetupTextMustFitTheBuffer) {
    const TStandInProbe probe;
    // Folder length plus 12 gives 254, 255 and 312 characters. Only 242 leaves room for the
    // terminator in 255.
    for (std::size_t length : {242u, 243u, 300u}) {
        const TScratchFolder folder(length);
        folder.Link("librefprop.so", StandInFile());
        ASSERT_EQ(folder.Text().size(), length);
        // The count of setup calls is taken before creation, so that a refusal can be shown to
        // happen before the library is asked anything.
        const long setups = probe.Calls(ModeSetup, 0);
        // 254 characters plus the terminator is exactly 255, the largest setup text that is
        // accepted.
        if (length + 12 <= 254) {
            EXPECT_NO_THROW(Bridge(folder.Text(), "R744", "m"));
            EXPECT_EQ(probe.SetupText(), folder.Text() + "/|m|co2.fld|");
            continue;
        }
        try {
            Bridge(folder.Text(), "R744", "m");
            FAIL() << length << " characters accepted";
        } catch (const ERefPropError& e) {
            // The error names the full length of the setup text, e.g. "255 characters" for a
            // 243-character folder.
            EXPECT_NE(std::string(e.what()).find(std::to_string(length + 12) + " characters"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(probe.Calls(ModeSetup, 0), setups) << "nothing may reach the library";
    }
}

} // namespace
