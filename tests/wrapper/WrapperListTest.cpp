// The list operations: string-list and buffer forms, comma-text quoting, the sorted full names
// and the category filters.
#include "CRefrigWrapper.h"
#include "WrapperTestFluids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Each case pairs a list with its expected comma text. An item is quoted when it holds a blank, a
// comma, a quote or a control character, and any quote inside it is doubled. Empty items stay as
// nothing between two commas, and an empty list gives an empty text.
TEST(ListCommaText, QuotesOnlyItemsThatNeedIt) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Items;
        std::string Text;
    };
    const std::vector<TCase> cases{
        {"Empty", {}, ""},
        {"Plain", {"R744", "R22"}, "R744,R22"},
        {"Blank", {"Carbon dioxide"}, "\"Carbon dioxide\""},
        {"Comma", {"1,1-difluoroethane", "R12"}, "\"1,1-difluoroethane\",R12"},
        {"Quote", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {"QuoteOnly", {"a\"b"}, "\"a\"\"b\""},
        {"ControlCharacter", {"a\tb"}, "\"a\tb\""},
        {"EmptyItemsStayEmpty", {"R236ea", "", "R245ca"}, "R236ea,,R245ca"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ListCommaText(c.Items), c.Text) << c.Name;
}

TEST(WrapperLists, StringListFormsAppend) {
    TRefrigerantWrapper w;
    std::vector<std::string> list{"kept", "also kept"};
    // GetRNumbers appends to the list and returns its new size: the two kept items plus 49
    // catalogue entries gives 51.
    EXPECT_EQ(w.GetRNumbers(list), 51);
    EXPECT_EQ(list[0], "kept");
    // The appended entries start at index 2 in internal order, so index 12 holds internal entry
    // 11, which is CO2. In a fresh list, as in full below, the same entry sits at index 10.
    EXPECT_EQ(list[2], "R12");
    EXPECT_EQ(list[12], "R744");

    std::vector<std::string> full;
    EXPECT_EQ(w.GetFullNames(full), 49);
    EXPECT_EQ(full[10], "R744, CO2, Carbon dioxide");
    std::vector<std::string> formulas, names;
    w.GetFormulas(formulas);
    w.GetChemicalNames(names);
    EXPECT_EQ(formulas[10], "CO2");
    EXPECT_EQ(names[10], "Carbon dioxide");
}

// Called with nullptr, the buffer form returns the length of the comma text without its
// terminator. Called with a buffer, it writes the text and a terminating zero and returns the same
// length.
TEST(WrapperLists, BufferFormsReportTheSizeThenCopy) {
    TRefrigerantWrapper w;
    std::vector<std::string> rNumbers;
    w.GetRNumbers(rNumbers);
    const int length = w.GetRNumbers(nullptr);
    // No R-number holds a blank, so no quotes: the texts and 48 commas.
    const std::size_t chars =
        std::accumulate(rNumbers.begin(), rNumbers.end(), std::size_t{0},
                        [](std::size_t n, const std::string& s) { return n + s.size(); });
    // The 49 items are joined by 48 commas.
    EXPECT_EQ(length, static_cast<int>(chars + 48));

    // Two spare bytes, filled with 'x', show that the zero goes exactly at index length and that
    // the byte after it is left alone.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 2, 'x');
    EXPECT_EQ(w.GetRNumbers(buffer.data()), length);
    EXPECT_EQ(std::string(buffer.data()), ListCommaText(rNumbers));
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
    EXPECT_EQ(buffer[static_cast<std::size_t>(length) + 1], 'x'); // nothing written beyond

    // The buffer is sized from the nullptr call plus one byte for the terminator.
    std::vector<char> names(static_cast<std::size_t>(w.GetChemicalNames(nullptr)) + 1);
    w.GetChemicalNames(names.data());
    EXPECT_EQ(std::string(names.data()).substr(0, 50),
              "Dichlorodifluoromethane,Chlorodifluoromethane,R502");
    EXPECT_GT(w.GetFullNames(nullptr), w.GetFormulas(nullptr));
}

TEST(WrapperLists, SortedFullNamesAreAllQuoted) {
    TRefrigerantWrapper w;
    std::vector<std::string> sorted{"first"};
    // Unlike GetRNumbers, this list form returns the length of the comma text rather than a count,
    // as the checks on chars and on the buffer form below show. The list gains 49 items after
    // "first", for 50 in all.
    const int length = w.GetFullNamesSorted(sorted);
    ASSERT_EQ(sorted.size(), 50u);
    EXPECT_EQ(sorted[1], "CAS_554_12_1, ??, Methylester propanoic acid");
    EXPECT_EQ(sorted[49], "RC318, C4F8, Octafluorocyclobutane");
    const auto at = [&](const std::string& prefix) {
        return std::find_if(sorted.begin(), sorted.end(),
                            [&](const std::string& s) { return s.starts_with(prefix); });
    };
    // Names are ordered by their full text, character by character. "R600, " sorts before "R600a,
    // " because a comma comes before 'a'. "R114" sorts before "R1150" because '4' comes before
    // '5', and "R1150" sorts before "R12" because '1' comes before '2'.
    EXPECT_LT(at("R600, "), at("R600a, "));
    EXPECT_LT(at("R114, "), at("R1150, "));
    EXPECT_LT(at("R1150, "), at("R12, "));

    // Each full name holds blanks and commas: every one is quoted.
    std::size_t chars = 0;
    // The loop starts at 1 so that "first", which is not part of the text, is skipped. Each item
    // adds two quote characters.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        chars += sorted[i].size() + 2;
    EXPECT_EQ(length, static_cast<int>(chars + 48));

    std::vector<char> buffer(static_cast<std::size_t>(w.GetFullNamesSorted(nullptr)) + 1);
    EXPECT_EQ(w.GetFullNamesSorted(buffer.data()), length);
    EXPECT_TRUE(
        std::string(buffer.data())
            .starts_with("\"CAS_554_12_1, ??, Methylester propanoic acid\",\"R11, CCl3F, "));
}

TEST(WrapperLists, SortIgnoresCaseAndQuotesAreDoubled) {
    // Entry 1 as a class whose R-number sorts between others only when case is ignored.
    TScopedNativeClass quoted(1, [] {
        return std::unique_ptr<TRefrigerant>(
            std::make_unique<TRenamedFluid>("r70", "X\"Y", "Quoted \"name\"", 1));
    });
    TRefrigerantWrapper w;
    std::vector<std::string> sorted;
    w.GetFullNamesSorted(sorted);
    const auto pos = std::find(sorted.begin(), sorted.end(), "r70, X\"Y, Quoted \"name\"");
    ASSERT_NE(pos, sorted.end());
    // With case ignored, "R601" < "r70" because '6' < '7', and "r70" < "R717" because '0' < '1'.
    EXPECT_EQ(*(pos - 1), "R601, CH3(CH2)3CH3, Pentane");
    EXPECT_EQ(*(pos + 1), "R717, NH3, Ammonia");

    std::vector<char> buffer(static_cast<std::size_t>(w.GetFormulas(nullptr)) + 1);
    w.GetFormulas(buffer.data());
    // Entry 1 comes first in internal order, so its formula X"Y leads the text, quoted and with
    // its quote doubled. The next formula, CHClF2, needs no quotes.
    EXPECT_TRUE(std::string(buffer.data()).starts_with("\"X\"\"Y\",CHClF2,"));
}

// A helper that collects the R-numbers matching set into a fresh list. When both is false, any
// category in common is enough; when it is true, one set must lie within the other.
std::vector<std::string> ByCategory(const TRefrigerantWrapper& w, TCategorySet set, bool both) {
    std::vector<std::string> list;
    w.GetRNumbersByCategory(list, set, both);
    return list;
}

TEST(WrapperLists, CategoryFilters) {
    TRefrigerantWrapper w;
    EXPECT_EQ(ByCategory(w, {Azeotropic}, false),
              (std::vector<std::string>{"R502", "R508A", "R500", "R507", "R508B"}));
    // Some member in common: every natural fluid, the air blend included.
    const auto natural = ByCategory(w, {Natural}, false);
    EXPECT_EQ(natural.size(), 15u);
    EXPECT_NE(std::find(natural.begin(), natural.end(), "R729"), natural.end());
    // One set includes the other: {Natural} within every natural fluid's set.
    EXPECT_EQ(ByCategory(w, {Natural}, true), natural);
    // {Pure, Natural}: the pure natural fluids only; the air blend lacks Pure.
    const auto pureNatural = ByCategory(w, {Pure, Natural}, true);
    EXPECT_EQ(pureNatural.size(), 14u);
    EXPECT_EQ(std::find(pureNatural.begin(), pureNatural.end(), "R729"), pureNatural.end());
    // A set within the search set also matches: {Mixture, Azeotropic, Synthetic, Pure} holds
    // every azeotrope's set.
    EXPECT_EQ(ByCategory(w, {Pure, Synthetic, Mixture, Azeotropic}, true).size(),
              ByCategory(w, {Azeotropic}, false).size() +
                  ByCategory(w, {Pure, Synthetic}, true).size());

    // The by-category full-name form also appends, after "kept". The air blend R729 matches
    // CalcAsAzeotropic here.
    std::vector<std::string> names{"kept"};
    w.GetFullNamesByCategory(names, {CalcAsAzeotropic}, false);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "kept", "R410A, R32/125 (50/50), R410A", "R410B, R32/125 (45/55), R410B",
                         "R406A, R22/142b/600a (55/41/4), R406A", "R729, N2/O2/A (76/23/1), Air"}));
}

} // namespace
