// The two catalogues as the wrapper builds them: texts, categories, the byte-wise sorted order,
// the column widths and a fluid class that fails while the catalogue is built.
#include "CRefrigWrapper.h"
#include "WrapperTestFluids.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The sorted entry numbers and R-numbers of the native catalogue as tabled for the system.
constexpr std::array<int, NativeRefrigCount> NativeSorted{
    47, 6,  32, 33, 39, 1,  37, 38, 29, 4, 30, 10, 40, 31, 2, 24, 7, 12, 13, 14, 15, 16, 17, 28, 18,
    19, 20, 49, 25, 26, 21, 22, 45, 34, 3, 36, 27, 46, 8,  9, 48, 5, 23, 42, 44, 43, 41, 11, 35};

// Entry k-1 here is the R-number at sorted position k, matching NativeSorted; the wrapper's
// RefrigerantNumbers must equal this after its sort.
const std::vector<std::string> NativeNamesSorted{
    "CAS_554_12_1", "R11",   "R113",  "R114",  "R1150", "R12",   "R123",  "R1270", "R13",   "R134a",
    "R14",          "R152a", "R170",  "R21",   "R22",   "R23",   "R290",  "R401A", "R401B", "R401C",
    "R402A",        "R402B", "R404A", "R406A", "R407A", "R407B", "R407C", "R407F", "R408A", "R409A",
    "R410A",        "R410B", "R50",   "R500",  "R502",  "R507",  "R508A", "R508B", "R600",  "R600a",
    "R601",         "R717",  "R718",  "R728",  "R729",  "R732",  "R740",  "R744",  "RC318"};

// Sorted entry numbers of the 65-entry fixed table that the wrapper uses when its second
// constructor argument is true.
constexpr std::array<int, RefPropRefrigCount> RefPropSorted{
    8,  9,  10, 11, 12, 13, 14, 15, 16, 7,  17, 18, 34, 19, 20, 21, 22, 23, 4,  24, 25, 26,
    27, 28, 29, 30, 6,  31, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 65, 47, 48, 49,
    50, 32, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 2,  5,  64, 1,  3,  33};

// Positions are 1-based, so a return of 0 means entry n is not in the sorted list. Example:
// NativeSorted[47] is 11, so entry 11 gives 48.
int SortedPosition(const TRefrigerantWrapper& w, int n) {
    for (int k = 1; k <= w.NumRefrig(); ++k)
        if (w.CatalogueSorted(k) == n) return k;
    return 0;
}

TEST(NativeCatalogue, CarbonDioxideEntry) {
    TRefrigerantWrapper w;
    // Entry numbers run from 1 to this count.
    EXPECT_EQ(w.NumRefrig(), 49);
    EXPECT_EQ(w.CatalogueRNumber(11), "R744");
    EXPECT_EQ(w.CatalogueFormula(11), "CO2");
    EXPECT_EQ(w.CatalogueChemicalName(11), "Carbon dioxide");
    EXPECT_EQ(w.CatalogueCategory(11), (TCategorySet{Pure, Natural}));
    // R744 sorts 48th of 49, just before RC318, because '7' is a smaller byte than 'C'.
    EXPECT_EQ(SortedPosition(w, 11), 48);
    EXPECT_EQ(w.Refrigerant, nullptr); // the build leaves no fluid selected
}

TEST(NativeCatalogue, RowsOfClassesNotYetPresent) {
    TRefrigerantWrapper w;
    EXPECT_EQ(w.CatalogueRNumber(47), "CAS_554_12_1");
    EXPECT_EQ(w.CatalogueFormula(47), "??");
    EXPECT_EQ(w.CatalogueChemicalName(9), "2-methyl propane (isobutane)");
    EXPECT_EQ(w.CatalogueFormula(12), "R22/152a/124 (53/13/34)");
    EXPECT_EQ(w.CatalogueCategory(44),
              (TCategorySet{Mixture, Natural, Zeotropic, CalcAsAzeotropic}));
    EXPECT_EQ(w.CatalogueCategory(3), (TCategorySet{Synthetic, Mixture, Azeotropic}));
    // Every native entry's R-number and category must equal its row in NativeCatalogue(), so the
    // catalogue and the data table cannot drift apart.
    for (int n = 1; n <= NativeRefrigCount; ++n) {
        const TCatalogueRow& row = NativeCatalogue()[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(w.CatalogueRNumber(n), row.RNumber) << n;
        EXPECT_EQ(w.CatalogueCategory(n), row.Category) << n;
    }
}

TEST(NativeCatalogue, ByteWiseSortGivesTheTabledOrder) {
    TRefrigerantWrapper w;
    for (int k = 1; k <= NativeRefrigCount; ++k) {
        EXPECT_EQ(w.CatalogueSorted(k), NativeSorted[static_cast<std::size_t>(k - 1)]) << k;
        // RefrigerantNumbers is 1-based like CatalogueSorted, so index k holds the name at sorted
        // position k.
        EXPECT_EQ(w.RefrigerantNumbers[k], NativeNamesSorted[static_cast<std::size_t>(k - 1)]) << k;
    }
}

TEST(BubbleSortRNumbers, ByteOrderRules) {
    struct TCase {
        std::vector<std::string> Input;
        std::vector<std::string> Sorted;
    };
    // Bytes are compared left to right with no numeric reading: R114 comes before R12 because '1'
    // is below '2' at the third byte. Digits sort before upper case, upper before lower, and a
    // prefix comes before its extensions.
    const std::vector<TCase> cases{
        {{"R600a", "R600"}, {"R600", "R600a"}},               // a prefix first
        {{"Rc318", "RC318", "R9"}, {"R9", "RC318", "Rc318"}}, // digits, upper, lower
        {{"R12", "R1150", "R114"}, {"R114", "R1150", "R12"}},
        {{"R500", "R50", "R410B"}, {"R410B", "R50", "R500"}},
        {{"RC318", "R744", "CAS_554_12_1"}, {"CAS_554_12_1", "R744", "RC318"}},
    };
    for (const TCase& c : cases) {
        // Both arrays are used from index 1. sorted starts as the identity permutation, so
        // afterwards it tells where each name came from.
        TrpRNumbers names;
        TrpRNumbersSorted sorted;
        const int count = static_cast<int>(c.Input.size());
        for (int i = 1; i <= count; ++i) {
            names[i] = c.Input[static_cast<std::size_t>(i - 1)];
            sorted[i] = i;
        }
        BubbleSortRNumbers(names, sorted, count);
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(names[k], c.Sorted[static_cast<std::size_t>(k - 1)]);
            // The entry numbers travel with their texts.
            EXPECT_EQ(c.Input[static_cast<std::size_t>(sorted[k] - 1)], names[k]);
        }
    }
}

// Over-long texts in all three columns, to show where each is cut.
std::unique_ptr<TRefrigerant> CreateLongTexts() {
    return std::make_unique<TRenamedFluid>("R22-and-a-long-tail", std::string(50, 'F'),
                                           std::string(45, 'C'), 2);
}

TEST(NativeCatalogue, TextsOfAClassAreCutToTheColumnWidths) {
    // Entry 2 is created by CreateLongTexts in this test, so the catalogue takes its texts from
    // that object.
    TScopedNativeClass longTexts(2, CreateLongTexts);
    TRefrigerantWrapper w;
    // The R-number keeps 15 characters, here ending at the dash; formula and chemical name keep 40
    // each.
    EXPECT_EQ(w.CatalogueRNumber(2), "R22-and-a-long-");
    EXPECT_EQ(w.CatalogueFormula(2), std::string(40, 'F'));
    EXPECT_EQ(w.CatalogueChemicalName(2), std::string(40, 'C'));
    EXPECT_EQ(w.CatalogueCategory(2), TCategorySet{Mixture}); // the class, not the data row
    // The cut texts are what the look-ups compare with.
    w.SetRNumber("r22-and-a-long-");
    // The lower-case look-up matches the cut R-number, so the comparison ignores case and uses the
    // 15-character text.
    EXPECT_FALSE(w.Error());
    EXPECT_EQ(w.InternalNumber(), 2);
}

// A factory that throws, to check how the catalogue build and a selection handle a failing
// constructor.
std::unique_ptr<TRefrigerant> CreateFailing() {
    throw EMathError("constructor failed");
}

TEST(NativeCatalogue, AFailingClassEndsTheBuildButNotTheWrapper) {
    // Entry 20's constructor throws, so entries 1 to 19 are filled and 20 onward stay empty.
    TScopedNativeClass failing(20, CreateFailing);
    std::unique_ptr<TRefrigerantWrapper> w;
    // The exception is caught inside the wrapper's constructor, so the wrapper still exists.
    ASSERT_NO_THROW(w = std::make_unique<TRefrigerantWrapper>());
    EXPECT_EQ(w->Refrigerant, nullptr);
    EXPECT_EQ(w->CatalogueRNumber(19), "R407B");
    EXPECT_EQ(w->CatalogueRNumber(20), "");
    EXPECT_EQ(w->CatalogueRNumber(49), "");
    // The sort is skipped: the first entries stay in entry order.
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(w->CatalogueSorted(k), k);
    // RefrigerantNumbers stays empty because the sort that fills it never ran.
    EXPECT_EQ(w->RefrigerantNumbers[1], "");

    // A selection whose constructor fails raises to its caller, which is left without a fluid.
    w->SetRNumber("R744");
    // A working fluid is selected first, so the test can see it dropped when the next selection
    // throws.
    ASSERT_NE(w->Refrigerant, nullptr);
    EXPECT_THROW(w->SetInternalNumber(20), EMathError);
    EXPECT_EQ(w->Refrigerant, nullptr);
    // With no fluid selected, RNumber reports N/A.
    EXPECT_EQ(w->RNumber(), "N/A");
}

TEST(RefPropCatalogue, FixedTableAsStored) {
    // The second argument true selects the fixed table with its own entry numbering.
    TRefrigerantWrapper w("", true, "", "");
    EXPECT_TRUE(w.RefProp());
    EXPECT_EQ(w.NumRefrig(), 65);
    EXPECT_EQ(w.CatalogueRNumber(3), "R744");
    EXPECT_EQ(w.CatalogueCategory(3), (TCategorySet{Pure, Natural}));
    EXPECT_EQ(w.CatalogueRNumber(65), "R407F");
    EXPECT_EQ(w.CatalogueCategory(65),
              (TCategorySet{Synthetic, Mixture, Zeotropic, CalcAsAzeotropic}));
    EXPECT_EQ(w.CatalogueFormula(41), "R22/152a/142b/c318 (45/7/5.5/42.5)");
    // These three entries carry no formula in the table.
    for (int n : {27, 29, 30})
        EXPECT_EQ(w.CatalogueFormula(n), "") << n;
    for (int k = 1; k <= RefPropRefrigCount; ++k)
        EXPECT_EQ(w.CatalogueSorted(k), RefPropSorted[static_cast<std::size_t>(k - 1)]) << k;
    // Created directly in this mode, the native sorted names were never filled.
    EXPECT_EQ(w.RefrigerantNumbers[1], "");
    std::vector<std::string> names;
    // GetRNumbers reports all 65 entries even though RefrigerantNumbers[1] is empty.
    EXPECT_EQ(w.GetRNumbers(names), 65);
}

} // namespace
