/*
 * Builds the catalogue entries of the property library's fluids. Each entry n from 1 to 65 takes
 * its texts from catalogue row n - 1 and its category from its number. Its fluid files and mass
 * fractions come either from the blend table (entries 34-63 and 65) or from a single pure file
 * with fraction 1.0. FindRefPropEntry maps an R-number back to the entry number that RefPropEntry
 * expects.
 */
#include "RefPropFluids.h"

#include "CRefrigCatalogue.h"

#include <array>

namespace {

// Components of one blend as library file names, with each component's mass fraction at the same
// index; in every row the fractions add up to 1.
struct TBlendRow {
    std::vector<std::string> Files;
    std::vector<double> MassFractions;
};

// Mass fraction of each of the three components of entry 34, so that row also sums to 1.
constexpr double Third = 1.0 / 3.0;

// Fluid files of the pure entries 1-33 and 64 that are not named after their R-number.
std::string PureFile(int n) {
    // Entries 8-33 use the catalogue's R-number text as the file name. Entry 33 therefore gets the
    // catalogue's own spelling, not the altered text RefPropEntry gives it.
    switch (n) {
    case 1:
        return "ammonia";
    case 2:
        return "butane";
    case 3:
        return "co2";
    case 4:
        return "ethane";
    case 5:
        return "isobutan";
    case 6:
        return "propane";
    case 7:
        return "propylen";
    case 64:
        return "pentane";
    default:
        return std::string(RefPropCatalogue()[static_cast<std::size_t>(n - 1)].RNumber);
    }
}

// Entries 34-63 and 65, element n - 34 for entry n (65 last).
const std::vector<TBlendRow>& BlendRows() {
    // Built once on first use. The order must follow entries 34-63 with 65 last, because BlendRow
    // finds a row by its position.
    static const std::vector<TBlendRow> rows{
        {{"R134a", "propane", "R115"}, {Third, Third, Third}},              // 34 R134apro
        {{"R22", "R152a", "R124"}, {0.53, 0.13, 0.34}},                     // 35 R401A
        {{"R22", "R152a", "R124"}, {0.61, 0.11, 0.28}},                     // 36 R401B
        {{"R22", "R152a", "R124"}, {0.33, 0.15, 0.52}},                     // 37 R401C
        {{"R125", "propane", "R22"}, {0.60, 0.02, 0.38}},                   // 38 R402A
        {{"R125", "propane", "R22"}, {0.38, 0.02, 0.60}},                   // 39 R402B
        {{"R125", "R143a", "R134a"}, {0.44, 0.52, 0.04}},                   // 40 R404A
        {{"R22", "R152a", "R142b", "Rc318"}, {0.45, 0.07, 0.055, 0.425}},   // 41 R405A
        {{"R22", "isobutan", "R142b"}, {0.55, 0.04, 0.41}},                 // 42 R406A
        {{"R32", "R125", "R134a"}, {0.20, 0.40, 0.40}},                     // 43 R407A
        {{"R32", "R125", "R134a"}, {0.10, 0.70, 0.20}},                     // 44 R407B
        {{"R32", "R125", "R134a"}, {0.23, 0.25, 0.52}},                     // 45 R407C
        {{"R32", "R125", "R134a"}, {0.15, 0.15, 0.70}},                     // 46 R407D
        {{"R32", "R125", "R134a"}, {0.25, 0.15, 0.60}},                     // 47 R407E
        {{"R125", "R143a", "R22"}, {0.07, 0.46, 0.47}},                     // 48 R408A
        {{"R22", "R124", "R142b"}, {0.60, 0.25, 0.15}},                     // 49 R409A
        {{"R22", "R124", "R142b"}, {0.65, 0.25, 0.10}},                     // 50 R409B
        {{"R32", "R125"}, {0.50, 0.50}},                                    // 51 R410A
        {{"R32", "R125"}, {0.45, 0.55}},                                    // 52 R410B
        {{"propylen", "R22", "R152a"}, {0.015, 0.875, 0.11}},               // 53 R411A
        {{"propylen", "R22", "R152a"}, {0.03, 0.94, 0.03}},                 // 54 R411B
        {{"R22", "R124", "isobutan", "R142b"}, {0.50, 0.39, 0.015, 0.095}}, // 55 R414B
        {{"R12", "R152a"}, {0.738, 0.262}},                                 // 56 R500
        {{"R22", "R12"}, {0.75, 0.25}},                                     // 57 R501
        {{"R22", "R115"}, {0.488, 0.512}},                                  // 58 R502
        {{"R23", "R13"}, {0.401, 0.599}},                                   // 59 R503
        {{"R32", "R115"}, {0.482, 0.518}},                                  // 60 R504
        {{"R125", "R143a"}, {0.50, 0.50}},                                  // 61 R507A
        {{"R23", "R116"}, {0.39, 0.61}},                                    // 62 R508A
        {{"R23", "R116"}, {0.46, 0.54}},                                    // 63 R508B
        {{"R32", "R125", "R134a"}, {0.30, 0.30, 0.40}},                     // 65 R407F
    };
    return rows;
}

bool IsBlend(int n) {
    return (n >= 34 && n <= 63) || n == 65;
}

const TBlendRow& BlendRow(int n) {
    // Entry 65 maps to the last element because 64 is a pure fluid with no row. Entry 51, for
    // example, maps to element 51 - 34 = 17, the R410A row.
    return BlendRows()[static_cast<std::size_t>(n == 65 ? BlendRows().size() - 1 : n - 34)];
}

TCategorySet CategoryOf(int n) {
    // The order of the tests matters: 64 is caught before the blend ranges, and entries 34-55 and
    // 65 fall through to zeotropic.
    if (n <= 7 || n == 64) return {Pure, Natural};
    if (n <= 33) return {Pure, Synthetic};
    if (n >= 56 && n <= 63) return {Synthetic, Mixture, Azeotropic};
    return {Synthetic, Mixture, Zeotropic};
}

} // namespace

TRefPropEntry RefPropEntry(int n) {
    // n must lie in 1..65, since the row is read at index n - 1.
    const TCatalogueRow& row = RefPropCatalogue()[static_cast<std::size_t>(n - 1)];
    TRefPropEntry entry;
    entry.RNumber = n == 33 ? "RC318" : std::string(row.RNumber);
    entry.Formula = row.Formula.empty() ? "N/A" : std::string(row.Formula);
    entry.ChemicalName = std::string(row.ChemicalName);
    entry.Category = CategoryOf(n);
    if (IsBlend(n)) {
        entry.Files = BlendRow(n).Files;
        entry.MassFractions = BlendRow(n).MassFractions;
    } else {
        entry.Files = {PureFile(n)};
        entry.MassFractions = {1.0};
    }
    return entry;
}

int FindRefPropEntry(const std::string& ARNumber) {
    for (int n = 1; n <= RefPropRefrigCount; ++n)
        if (SameTextAscii(RefPropCatalogue()[static_cast<std::size_t>(n - 1)].RNumber, ARNumber))
            return n;
    // An unknown R-number gives entry 1 rather than an error, so the model falls back to the first
    // catalogue fluid.
    return 1;
}
