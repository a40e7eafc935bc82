// Prints the accuracy tables of docs/fluids.md from the rows of AccuracyRows.cpp and the
// reference tables, every row of them. Usage:
//   fluids_measure                 every family's table and the table of envelopes
//   fluids_measure R22 R12         only these fluids' lines
//   fluids_measure --envelopes     the rows of engine/MeasuredLimits.cpp, as C++
//   fluids_measure --where R22     where each worst deviation of these fluids lies
#include "FluidAccuracy.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

std::string Number(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", x);
    return text;
}

const char* LiquidModelName(TLiquidModel Model) {
    switch (Model) {
    case TLiquidModel::Equation:
        return "TLiquidModel::Equation";
    case TLiquidModel::SaturatedLiquid:
        return "TLiquidModel::SaturatedLiquid";
    case TLiquidModel::None:
        break;
    }
    return "TLiquidModel::None";
}

// The liquid branch a fluid is given: its equation's where the row compares its liquid with
// it, else what the measurement of the compressed liquid chooses.
TLiquidModel ChosenLiquidModel(const TAccuracyRow& Row) {
    TRefrigerantWrapper w;
    w.SetRNumber(Row.RNumber);
    if (Row.Liquid || (w.Refrigerant && w.Refrigerant->SupportLiq())) return TLiquidModel::Equation;
    return LiquidModelOf(MeasuredReport(Row));
}

void PrintEnvelopes() {
    for (const TAccuracyRow& row : AccuracyRows()) {
        const TAccuracyEnvelope e = EnvelopeOf(MeasuredReport(row), row);
        std::cout << "    {" << Quoted(row.RNumber) << ",\n     {" << Number(e.TSatLow) << ", "
                  << Number(e.TSatHigh) << ", " << Number(e.PSatLow) << ", " << Number(e.PSatHigh)
                  << ", " << Quoted(e.BelowTSat) << ", " << Quoted(e.AboveTSat) << ",\n      "
                  << Number(e.TLow) << ", " << Number(e.THigh) << ", " << Number(e.PHigh) << ", "
                  << Quoted(e.BelowT) << ", " << Quoted(e.AboveT) << ", " << Quoted(e.AboveP)
                  << "},\n     " << LiquidModelName(ChosenLiquidModel(row));
        const TLiquidDomain d = row.Liquid ? TLiquidDomain{} : MeasuredReport(row).Liquid;
        std::cout << ", {";
        if (d.TMax > 0)
            std::cout << Number(d.TMin) << ", " << Number(d.TMax) << ", " << Number(d.PMax);
        std::cout << "}},\n";
    }
}

void PrintWhere(const std::vector<std::string>& Fluids) {
    for (const TAccuracyRow& row : AccuracyRows()) {
        if (std::find(Fluids.begin(), Fluids.end(), row.RNumber) == Fluids.end()) continue;
        const TAccuracyReport& r = MeasuredReport(row);
        for (int i = 0; i < AccuracyQuantityCount; ++i) {
            const auto q = static_cast<TAccuracyQuantity>(i);
            const TWorstDeviation& w = r[q];
            if (ToleranceOf(row.Tol, q) <= 0 || w.Count == 0) continue;
            std::printf("%s %s: %.2f %s at %.2f K", row.RNumber.c_str(), NameOf(q), w.Deviation,
                        UnitOf(q), w.T);
            if (w.P > 0) std::printf(", %.4g Pa", w.P);
            std::printf(" (%d states, %d without a value)\n", w.Count, w.NoValue);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted.size() == 1 && wanted[0] == "--envelopes") {
        PrintEnvelopes();
        return 0;
    }
    if (!wanted.empty() && wanted[0] == "--where") {
        PrintWhere(std::vector<std::string>(wanted.begin() + 1, wanted.end()));
        return 0;
    }
    if (wanted.empty()) {
        for (const std::string& family : AccuracyFamilies())
            std::cout << "\n### " << family << "\n\n" << AccuracyTable(family);
        std::cout << "\n### Envelopes\n\n" << EnvelopeTable();
        return 0;
    }
    for (const std::string& family : AccuracyFamilies()) {
        const std::string table = AccuracyTable(family);
        std::cout << table.substr(0, table.find('\n', table.find('\n') + 1) + 1);
        for (const std::string& name : wanted) {
            const std::size_t at = table.find("\n| " + name + " |");
            if (at != std::string::npos)
                std::cout << table.substr(at + 1, table.find('\n', at + 1) - at);
        }
    }
    return 0;
}
