// Prints the accuracy tables of docs/fluids.md from the rows of AccuracyRows.cpp and the thinned
// reference tables. Usage: fluids_measure [R-number ...]   (default: every row, by family)
#include "FluidAccuracy.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Q = TAccuracyQuantity;

std::string Fixed(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

std::string Cell(const TAccuracyRow& Row, const TAccuracyReport& R, Q q) {
    if (ToleranceOf(Row.Tol, q) <= 0) return "–";
    const TWorstDeviation& w = R[q];
    if (w.Count == 0) return "none";
    if (w.NoValue > 0) return "no value at " + std::to_string(w.NoValue);
    return Fixed(w.Deviation, 2);
}

std::string SaturationRange(const TAccuracyReport& R) {
    return Fixed(R.TSatLow, 1) + "–" + Fixed(R.TSatHigh, 1) + " K";
}

std::string GridRange(const TAccuracyReport& R) {
    const int n = std::max(R[Q::Rho].Count, R[Q::DeltaH].Count);
    if (n == 0) return "–";
    return std::to_string(n) + " states, " + Fixed(R.TGridLow, 0) + "–" + Fixed(R.TGridHigh, 0) +
           " K, ≤ " + Fixed(R.PGridHigh / 1e6, 1) + " MPa";
}

void PrintHeader() {
    std::cout << "| fluid | coefficients | saturation checked | p_dew % | p_bubble % | ρ′ % | ρ″ % "
                 "| r % | single phase checked | ρ % | Δh kJ/kg | glide K |\n"
              << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
}

void PrintRow(const TAccuracyRow& Row) {
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber(Row.RNumber);
    if (!wrapper.Refrigerant) {
        std::cout << "| " << Row.RNumber << " | no model | | | | | | | | | | |\n";
        return;
    }
    const TAccuracyReport r =
        MeasureAccuracy(wrapper, ReadReferenceTable(ReferenceFolder(Row.Folder)), Row);
    std::cout << "| " << Row.RNumber << " | " << Row.Source << " | " << SaturationRange(r);
    for (Q q : {Q::PDew, Q::PBubble, Q::RhoLiq, Q::RhoVap, Q::Latent})
        std::cout << " | " << Cell(Row, r, q);
    std::cout << " | " << GridRange(r);
    for (Q q : {Q::Rho, Q::DeltaH, Q::Glide})
        std::cout << " | " << Cell(Row, r, q);
    std::cout << " |\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    std::string family;
    for (const TAccuracyRow& row : AccuracyRows()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), row.RNumber) == wanted.end())
            continue;
        if (row.Family != family) {
            family = row.Family;
            std::cout << (wanted.empty() ? "\n### " + family + "\n\n" : std::string("\n"));
            PrintHeader();
        }
        PrintRow(row);
    }
    return 0;
}
