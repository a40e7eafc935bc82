/*
 * Holds the two fluid catalogues as constant tables and the registries through which fluid models
 * are made. A native entry number 1..49 maps to a creator function kept in a function-local static
 * array; only entry 11 is filled here, with the carbon dioxide class, and other layers add theirs
 * through RegisterNativeRefrigerant. CreateNativeRefrigerant looks up the creator, builds the
 * model and installs its measured limits. Models of the external library come from one registered
 * creator, so until one is registered CreateRefPropRefrigerant gives nullptr. The text helpers at
 * the end compare, cut and sort the R-numbers that the wrapper's catalogue columns hold.
 */
#include "CRefrigCatalogue.h"
#include "MeasuredLimits.h"

#include "CRefrigR744.h"

#include <algorithm>

namespace {

// Entry n: the R-number, formula, chemical name and categories that the class of entry n reports.
constexpr std::array<TCatalogueRow, NativeRefrigCount> NativeRows{{
    {"R12", "CCl2F2", "Dichlorodifluoromethane", {Pure, Synthetic}},                          // 1
    {"R22", "CHClF2", "Chlorodifluoromethane", {Pure, Synthetic}},                            // 2
    {"R502", "R22/115 (48.8/51.2)", "R502", {Synthetic, Mixture, Azeotropic}},                // 3
    {"R134a", "CH2FCF3", "1,1,1,2-tetrafluoroethane", {Pure, Synthetic}},                     // 4
    {"R717", "NH3", "Ammonia", {Pure, Natural}},                                              // 5
    {"R11", "CCl3F", "Trichlorofluoromethane", {Pure, Synthetic}},                            // 6
    {"R290", "CH3CH2CH3", "Propane", {Pure, Natural}},                                        // 7
    {"R600", "CH3CH2CH2CH3", "Butane", {Pure, Natural}},                                      // 8
    {"R600a", "CH(CH3)3", "2-methyl propane (isobutane)", {Pure, Natural}},                   // 9
    {"R152a", "CH3CHF2", "1,1-difluoroethane", {Pure, Synthetic}},                            // 10
    {"R744", "CO2", "Carbon dioxide", {Pure, Natural}},                                       // 11
    {"R401A", "R22/152a/124 (53/13/34)", "R401A", {Synthetic, Mixture, Zeotropic}},           // 12
    {"R401B", "R22/152a/124 (61/11/28)", "R401B", {Synthetic, Mixture, Zeotropic}},           // 13
    {"R401C", "R22/152a/124 (33/15/52)", "R401C", {Synthetic, Mixture, Zeotropic}},           // 14
    {"R402A", "R125/290/22 (60/2/38)", "R402A", {Synthetic, Mixture, Zeotropic}},             // 15
    {"R402B", "R125/290/22 (38/2/60)", "R402B", {Synthetic, Mixture, Zeotropic}},             // 16
    {"R404A", "R125/143a/134a (44/52/4)", "R404A", {Synthetic, Mixture, Zeotropic}},          // 17
    {"R407A", "R32/125/134a (20/40/40)", "R407A", {Synthetic, Mixture, Zeotropic}},           // 18
    {"R407B", "R32/125/134a (10/70/20)", "R407B", {Synthetic, Mixture, Zeotropic}},           // 19
    {"R407C", "R32/125/134a (23/25/52)", "R407C", {Synthetic, Mixture, Zeotropic}},           // 20
    {"R410A", "R32/125 (50/50)", "R410A", {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic}}, // 21
    {"R410B", "R32/125 (45/55)", "R410B", {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic}}, // 22
    {"R718", "H2O", "Water", {Pure, Natural}},                                                // 23
    {"R23", "CHF3", "Trifluoromethane", {Pure, Synthetic}},                                   // 24
    {"R408A", "R22/143a/125 (47/46/7)", "R408A", {Synthetic, Mixture, Zeotropic}},            // 25
    {"R409A", "R22/124/142b (60/25/15)", "R409A", {Synthetic, Mixture, Zeotropic}},           // 26
    {"R508A", "R23/116 (39/61)", "R508A", {Synthetic, Mixture, Azeotropic}},                  // 27
    {"R406A",
     "R22/142b/600a (55/41/4)",
     "R406A",
     {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic}},                                   // 28
    {"R13", "CClF3", "Chlorotrifluoromethane", {Pure, Synthetic}},                         // 29
    {"R14", "CF4", "Tetrafluoromethane", {Pure, Synthetic}},                               // 30
    {"R21", "CHCl2F", "Dichlorofluoromethane", {Pure, Synthetic}},                         // 31
    {"R113", "CCl2FCClF2", "Trichlorotrifluoroethane", {Pure, Synthetic}},                 // 32
    {"R114", "CClF2CClF2", "Dichlorotetrafluoroethane", {Pure, Synthetic}},                // 33
    {"R500", "R12/152a (73.8/26.2)", "R500", {Synthetic, Mixture, Azeotropic}},            // 34
    {"RC318", "C4F8", "Octafluorocyclobutane", {Pure, Synthetic}},                         // 35
    {"R507", "R125/143a (50/50)", "R507", {Synthetic, Mixture, Azeotropic}},               // 36
    {"R123", "CHCl2CF3", "Dichlorotrifluoroethane", {Pure, Synthetic}},                    // 37
    {"R1270", "CH3CH=CH2", "Propene (propylene)", {Pure, Natural}},                        // 38
    {"R1150", "CH2=CH2", "Ethene (ethylene)", {Pure, Natural}},                            // 39
    {"R170", "CH3CH3", "Ethane", {Pure, Natural}},                                         // 40
    {"R740", "A", "Argon", {Pure, Natural}},                                               // 41
    {"R728", "N2", "Nitrogen", {Pure, Natural}},                                           // 42
    {"R732", "O2", "Oxygen", {Pure, Natural}},                                             // 43
    {"R729", "N2/O2/A (76/23/1)", "Air", {Mixture, Natural, Zeotropic, CalcAsAzeotropic}}, // 44
    {"R50", "CH4", "Methane", {Pure, Natural}},                                            // 45
    {"R508B", "R23/116 (46/54)", "R508B", {Synthetic, Mixture, Azeotropic}},               // 46
    {"CAS_554_12_1", "??", "Methylester propanoic acid", {Pure, Synthetic}},               // 47
    {"R601", "CH3(CH2)3CH3", "Pentane", {Pure, Natural}},                                  // 48
    {"R407F", "R32/125/134a (30/30/40)", "R407F", {Synthetic, Mixture, Zeotropic}},        // 49
}};

// Element n-1 is entry n of the external library's catalogue. In external mode the wrapper copies
// these texts into its columns as they stand, without cutting them to RNumberWidth or NameWidth,
// and creates no model while building.
constexpr std::array<TCatalogueRow, RefPropRefrigCount> RefPropRows{{
    {"R717", "NH3", "Ammonia", {Pure, Natural}},                                               // 1
    {"R600", "CH3CH2CH2CH3", "Butane", {Pure, Natural}},                                       // 2
    {"R744", "CO2", "Carbon dioxide", {Pure, Natural}},                                        // 3
    {"R170", "CH3CH3", "Ethane", {Pure, Natural}},                                             // 4
    {"R600a", "CH(CH3)3", "2-methyl propane (isobutane)", {Pure, Natural}},                    // 5
    {"R290", "CH3CH2CH3", "Propane", {Pure, Natural}},                                         // 6
    {"R1270", "CH3CH=CH2", "Propene (propylene)", {Pure, Natural}},                            // 7
    {"R11", "CCl3F", "Trichlorofluoromethane", {Pure, Synthetic}},                             // 8
    {"R113", "CCl2FCClF2", "Trichlorotrifluoroethane", {Pure, Synthetic}},                     // 9
    {"R114", "CClF2CClF2", "Dichlorotetrafluoroethane", {Pure, Synthetic}},                    // 10
    {"R115", "CClF2CF3", "Chloropentafluoroethane", {Pure, Synthetic}},                        // 11
    {"R116", "CF3CF3", "Hexafluoroethane", {Pure, Synthetic}},                                 // 12
    {"R12", "CCl2F2", "Dichlorodifluoromethane", {Pure, Synthetic}},                           // 13
    {"R123", "CHCl2CF3", "Dichlorotrifluoroethane", {Pure, Synthetic}},                        // 14
    {"R124", "CHClFCF3", "1-chloro-1,2,2,2-tetrafluoroethane", {Pure, Synthetic}},             // 15
    {"R125", "CHF2CF3", "Pentafluoroethane", {Pure, Synthetic}},                               // 16
    {"R13", "CClF3", "Chlorotrifluoromethane", {Pure, Synthetic}},                             // 17
    {"R134a", "CH2FCF3", "1,1,1,2-tetrafluoroethane", {Pure, Synthetic}},                      // 18
    {"R14", "CF4", "Tetrafluoromethane", {Pure, Synthetic}},                                   // 19
    {"R141b", "CH3CCl2F", "1,1-dichloro-1-fluoroethane", {Pure, Synthetic}},                   // 20
    {"R142b", "CH3CClF2", "1-chloro-1,1-difluoroethane", {Pure, Synthetic}},                   // 21
    {"R143a", "CH3CF3", "1,1,1-trifluoroethane", {Pure, Synthetic}},                           // 22
    {"R152a", "CH3CHF2", "1,1-difluoroethane", {Pure, Synthetic}},                             // 23
    {"R22", "CHClF2", "Chlorodifluoromethane", {Pure, Synthetic}},                             // 24
    {"R227ea", "CF3-CHF-CF3", "1,1,1,2,3,3,3-heptafluoropropane", {Pure, Synthetic}},          // 25
    {"R23", "CHF3", "Trifluoromethane", {Pure, Synthetic}},                                    // 26
    {"R236ea", "", "1,1,1,2,3,3-hexafluoropropane", {Pure, Synthetic}},                        // 27
    {"R236fa", "CF3-CH2-CF3", "1,1,1,3,3,3-hexafluoropropane", {Pure, Synthetic}},             // 28
    {"R245ca", "", "1,1,2,2,3-pentafluoropropane", {Pure, Synthetic}},                         // 29
    {"R245fa", "", "1,1,1,3,3-pentafluoropropane", {Pure, Synthetic}},                         // 30
    {"R32", "CH2F2", "Difluoromethane", {Pure, Synthetic}},                                    // 31
    {"R41", "CH3F", "Fluoromethane", {Pure, Synthetic}},                                       // 32
    {"Rc318", "C4F8", "Octafluorocyclobutane", {Pure, Synthetic}},                             // 33
    {"R134apro", "R134apro", "R134a/290/115 (1/3,1/3,1/3)", {Synthetic, Mixture, Zeotropic}},  // 34
    {"R401A", "R22/152a/124 (53/13/34)", "R401A", {Synthetic, Mixture, Zeotropic}},            // 35
    {"R401B", "R22/152a/124 (61/11/28)", "R401B", {Synthetic, Mixture, Zeotropic}},            // 36
    {"R401C", "R22/152a/124 (33/15/52)", "R401C", {Synthetic, Mixture, Zeotropic}},            // 37
    {"R402A", "R125/290/22 (60/2/38)", "R402A", {Synthetic, Mixture, Zeotropic}},              // 38
    {"R402B", "R125/290/22 (38/2/60)", "R402B", {Synthetic, Mixture, Zeotropic}},              // 39
    {"R404A", "R125/143a/134a (44/52/4)", "R404A", {Synthetic, Mixture, Zeotropic}},           // 40
    {"R405A", "R22/152a/142b/c318 (45/7/5.5/42.5)", "R405A", {Synthetic, Mixture, Zeotropic}}, // 41
    {"R406A", "R22/600a/142b (55/4/41)", "R406A", {Synthetic, Mixture, Zeotropic}},            // 42
    {"R407A", "R32/125/134a (20/40/40)", "R407A", {Synthetic, Mixture, Zeotropic}},            // 43
    {"R407B", "R32/125/134a (10/70/20)", "R407B", {Synthetic, Mixture, Zeotropic}},            // 44
    {"R407C", "R32/125/134a (23/25/52)", "R407C", {Synthetic, Mixture, Zeotropic}},            // 45
    {"R407D", "R32/125/134a (15/15/70)", "R407D", {Synthetic, Mixture, Zeotropic}},            // 46
    {"R407E", "R32/125/134a (25/15/60)", "R407E", {Synthetic, Mixture, Zeotropic}},            // 47
    {"R408A", "R125/143a/22 (7/46/47)", "R408A", {Synthetic, Mixture, Zeotropic}},             // 48
    {"R409A", "R22/124/142b (60/25/15)", "R409A", {Synthetic, Mixture, Zeotropic}},            // 49
    {"R409B", "R22/124/142b (65/25/10)", "R409B", {Synthetic, Mixture, Zeotropic}},            // 50
    {"R410A", "R32/125 (50/50)", "R410A", {Synthetic, Mixture, Zeotropic}},                    // 51
    {"R410B", "R32/125 (45/55)", "R410B", {Synthetic, Mixture, Zeotropic}},                    // 52
    {"R411A", "R1270/22/152a (1.5/87.5/11)", "R411A", {Synthetic, Mixture, Zeotropic}},        // 53
    {"R411B", "R1270/22/152a (3/94/3)", "R411B", {Synthetic, Mixture, Zeotropic}},             // 54
    {"R414B", "R22/124/600a/142b (50/39/1.5/9.5)", "R414B", {Synthetic, Mixture, Zeotropic}},  // 55
    {"R500", "R12/152a (73.8/26.2)", "R500", {Synthetic, Mixture, Azeotropic}},                // 56
    {"R501", "R22/12 (75/25)", "R501", {Synthetic, Mixture, Azeotropic}},                      // 57
    {"R502", "R22/115 (48.8/51.2)", "R502", {Synthetic, Mixture, Azeotropic}},                 // 58
    {"R503", "R23/13 (40.1/59.9)", "R503", {Synthetic, Mixture, Azeotropic}},                  // 59
    {"R504", "R32/115 (48.2/51.8)", "R504", {Synthetic, Mixture, Azeotropic}},                 // 60
    {"R507A", "R125/143a (50/50)", "R507A", {Synthetic, Mixture, Azeotropic}},                 // 61
    {"R508A", "R23/116 (39/61)", "R508A", {Synthetic, Mixture, Azeotropic}},                   // 62
    {"R508B", "R23/116 (46/54)", "R508B", {Synthetic, Mixture, Azeotropic}},                   // 63
    {"R601", "CH3(CH2)3CH3", "Pentane", {Pure, Natural}},                                      // 64
    {"R407F",
     "R32/125/134a (30/30/40)",
     "R407F",
     {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic}}, // 65
}};

// Position k holds the entry number whose R-number stands k-th in byte-wise order. For example,
// the first elements 8, 9, 10 name R11, R113 and R114, and element 10 is 7, R1270, which sorts
// after R125 because '5' < '7'. The order is stored rather than computed by BubbleSortRNumbers;
// the wrapper copies it straight into RNumbersSorted.
constexpr std::array<int, RefPropRefrigCount> RefPropSorted{
    8,  9,  10, 11, 12, 13, 14, 15, 16, 7,  17, 18, 34, 19, 20, 21, 22, 23, 4,  24, 25, 26,
    27, 28, 29, 30, 6,  31, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 65, 47, 48, 49,
    50, 32, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 2,  5,  64, 1,  3,  33};

// Has the TRefrigerantCreator signature so that it can sit in the creator table at entry 11, the
// carbon dioxide row of NativeRows.
std::unique_ptr<TRefrigerant> CreateR744() {
    return std::make_unique<TRefrigR744>();
}

// Classes of the engine itself; the further fluid classes register when their layer starts.
std::array<TRefrigerantCreator, NativeRefrigCount>& Creators() {
    // The lambda runs once, on the first call, so every entry but 11 starts as nullptr and
    // registrations made later overwrite single slots. Slot 11 - 1 holds entry 11 because element
    // n-1 stands for entry n.
    static std::array<TRefrigerantCreator, NativeRefrigCount> creators = [] {
        std::array<TRefrigerantCreator, NativeRefrigCount> c{};
        c[11 - 1] = CreateR744;
        return c;
    }();
    return creators;
}

// Both registration and look-up pass through this check, so an entry outside 1..49 is ignored or
// yields nullptr rather than reaching an out-of-range array index.
bool ValidNativeEntry(int n) {
    return n >= 1 && n <= NativeRefrigCount;
}

} // namespace

// These accessors return references to the constexpr tables, which live for the whole run of the
// program.
const std::array<TCatalogueRow, NativeRefrigCount>& NativeCatalogue() {
    return NativeRows;
}

const std::array<TCatalogueRow, RefPropRefrigCount>& RefPropCatalogue() {
    return RefPropRows;
}

const std::array<int, RefPropRefrigCount>& RefPropRNumbersSorted() {
    return RefPropSorted;
}

// A second registration for the same entry replaces the first; an out-of-range n is dropped
// without any report.
void RegisterNativeRefrigerant(int n, TRefrigerantCreator creator) {
    if (!ValidNativeEntry(n)) return;
    Creators()[static_cast<std::size_t>(n - 1)] = creator;
}

TRefrigerantCreator NativeRefrigerantCreator(int n) {
    // An out-of-range entry and an entry with no class both give nullptr, so a caller cannot tell
    // the two apart.
    return ValidNativeEntry(n) ? Creators()[static_cast<std::size_t>(n - 1)] : nullptr;
}

// The model carries what its measurement decided (MeasuredLimits.h).
std::unique_ptr<TRefrigerant> CreateNativeRefrigerant(int n) {
    // With no creator no model is made and no limits are installed; an exception from the creator
    // leaves this function before InstallMeasuredLimits runs.
    TRefrigerantCreator creator = NativeRefrigerantCreator(n);
    std::unique_ptr<TRefrigerant> model = creator ? creator() : nullptr;
    if (model) InstallMeasuredLimits(*model);
    return model;
}

namespace {

// A function-local static gets its nullptr value on first use, so a registration from another
// translation unit during static start-up cannot be overwritten by a later initialisation.
TRefPropCreator& RefPropCreator() {
    static TRefPropCreator creator = nullptr;
    return creator;
}

} // namespace

void RegisterRefPropCreator(TRefPropCreator creator) {
    RefPropCreator() = creator;
}

std::unique_ptr<TRefrigerant> CreateRefPropRefrigerant(const std::string& FluidDir,
                                                       const std::string& MixFile,
                                                       const std::vector<std::string>& FluidFiles,
                                                       const std::vector<double>& Composition,
                                                       const std::string& ARNumber) {
    // The creator is read at each call, so a bridge registered or removed later takes effect for
    // the next model. Exceptions from the bridge pass to the caller.
    TRefPropCreator creator = RefPropCreator();
    return creator ? creator(FluidDir, MixFile, FluidFiles, Composition, ARNumber) : nullptr;
}

// Only 'A'..'Z' change; every other byte, including those above 127, passes unchanged, so the
// result does not depend on the locale.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Texts of different length are unequal before any character is compared. For example, "r134a" and
// "R134A" are equal, while "R134a" and "R134a " are not.
bool SameTextAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// substr clamps the count to the text's length, so a shorter text comes back whole. For example,
// "R134a" with Width 15 stays "R134a", and a 50-character name is cut to its first 40 characters.
std::string CutText(std::string_view Text, std::size_t Width) {
    return std::string(Text.substr(0, Width));
}

// Works on the 1-based columns through TrpColumn's operator[], which uses at(), so a Count above
// MaxRefrigCount throws. Sorted moves in step with Names, so an identity Sorted ends up holding,
// at position k, the entry number of the k-th smallest name.
void BubbleSortRNumbers(TrpRNumbers& Names, TrpRNumbersSorted& Sorted, int Count) {
    // std::string compares as unsigned bytes: a prefix first, digits before upper-case letters
    // before lower-case ones.
    for (int j = 1; j <= Count - 1; ++j) {
        // Each pass carries the smallest of Names[j..Count] down to position j. For example, names
        // {R22, R12} with Sorted {1, 2} become {R12, R22} and {2, 1} after the single pass j = 1.
        for (int i = Count; i >= j + 1; --i) {
            // The strict comparison never swaps equal names, so duplicates keep their entry order.
            if (Names[i] < Names[i - 1]) {
                std::swap(Names[i - 1], Names[i]);
                std::swap(Sorted[i - 1], Sorted[i]);
            }
        }
    }
}
