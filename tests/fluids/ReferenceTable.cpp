/*
 * Loads one fluid's reference tables from three CSV files into a TReferenceTable, then
 * interpolates that table's dew curve. ReadCsv reads a header and turns each later line into a map
 * from column name to cell text. Cell looks up a column by name and converts it to a number, and
 * PhaseOf converts the phase text. ReadReferenceTable uses these for critical.csv, saturation.csv
 * and single_phase.csv. ReferenceDewTemperature works only on the Saturation rows it returned.
 */
#include "ReferenceTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> SplitCsv(const std::string& Line) {
    std::vector<std::string> cells;
    std::stringstream in(Line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // getline yields no cell after a final comma, so "a,b," would give two cells; this adds the
    // empty third so the count still matches the header.
    if (!Line.empty() && Line.back() == ',') cells.emplace_back();
    return cells;
}

// Rows of a CSV file as name -> cell text, one map per line after the header.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& Path) {
    std::ifstream in(Path);
    if (!in) throw std::runtime_error("cannot read " + Path);
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(Path + " is empty");
    const std::vector<std::string> header = SplitCsv(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        // Skipping blank lines keeps a trailing empty line from failing the cell-count check
        // below.
        if (line.empty()) continue;
        const std::vector<std::string> cells = SplitCsv(line);
        if (cells.size() != header.size())
            throw std::runtime_error(Path + ": a line has " + std::to_string(cells.size()) +
                                     " cells, the header " + std::to_string(header.size()));
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

double Cell(const std::map<std::string, std::string>& Row, const std::string& Name) {
    const auto it = Row.find(Name);
    if (it == Row.end()) throw std::runtime_error("reference table has no column " + Name);
    // An empty cell becomes NaN; text that is not a number makes std::stod throw its own
    // exception, not std::runtime_error.
    return it->second.empty() ? NaN : std::stod(it->second);
}

TReferencePhase PhaseOf(const std::string& Text) {
    if (Text == "liquid") return TReferencePhase::Liquid;
    if (Text == "gas") return TReferencePhase::Gas;
    if (Text == "supercritical") return TReferencePhase::Supercritical;
    throw std::runtime_error("unknown phase '" + Text + "' in a reference table");
}

} // namespace

std::string ReferenceFolder(const std::string& Name) {
    return std::string(FROSTLINE_REFERENCE_DIR) + "/" + Name;
}

TReferenceTable ReadReferenceTable(const std::string& Folder) {
    TReferenceTable table;
    const auto critical = ReadCsv(Folder + "/critical.csv");
    if (critical.size() != 1) throw std::runtime_error(Folder + "/critical.csv needs one row");
    table.TCrit = Cell(critical[0], "T_crit");
    table.PCrit = Cell(critical[0], "p_crit");
    table.RhoCrit = Cell(critical[0], "rho_crit");

    for (const auto& row : ReadCsv(Folder + "/saturation.csv")) {
        TReferenceSaturation s;
        // A p_dew column marks a blend, read from its bubble and dew columns; a pure fluid's p_sat
        // fills both pressures. Blend is set on each row, so the last row's columns decide it.
        table.Blend = row.count("p_dew") > 0;
        s.T = Cell(row, "T");
        s.PBubble = Cell(row, table.Blend ? "p_bubble" : "p_sat");
        s.PDew = Cell(row, table.Blend ? "p_dew" : "p_sat");
        s.RhoLiq = Cell(row, "rho_liq");
        s.RhoVap = Cell(row, "rho_vap");
        s.HLiq = Cell(row, "h_liq");
        s.HVap = Cell(row, "h_vap");
        s.MuLiq = Cell(row, "viscosity_liq");
        s.MuVap = Cell(row, "viscosity_vap");
        s.CondLiq = Cell(row, "conductivity_liq");
        s.CondVap = Cell(row, "conductivity_vap");
        table.Saturation.push_back(s);
    }
    for (const auto& row : ReadCsv(Folder + "/single_phase.csv"))
        table.SinglePhase.push_back({Cell(row, "T"), Cell(row, "p"), PhaseOf(row.at("phase")),
                                     Cell(row, "rho"), Cell(row, "h")});
    // This check runs only after single_phase.csv has been read, so a fault there is reported
    // first.
    if (table.Saturation.size() < 3) throw std::runtime_error(Folder + ": too few saturation rows");
    return table;
}

double ReferenceDewTemperature(const TReferenceTable& Table, double P) {
    std::vector<std::pair<double, double>> points; // (ln p, T)
    for (const TReferenceSaturation& s : Table.Saturation)
        if (std::isfinite(s.PDew) && s.PDew > 0) points.emplace_back(std::log(s.PDew), s.T);
    const double x = std::log(P);
    // The range test takes points as ascending in ln p, as rows ascending in T give when the dew
    // pressure rises with T.
    if (points.size() < 3 || x < points.front().first || x > points.back().first) return NaN;
    // lower_bound finds the first point at or above x; the window starts one point before it and
    // is held inside the table.
    const auto above = std::lower_bound(points.begin(), points.end(), std::make_pair(x, 0.0));
    auto first = std::max(points.begin(), above - 1);
    // With five points and x past the fourth, above is the fifth point, so first starts at the
    // fourth, and this pulls it back to the third so all three points exist.
    first = std::min(first, points.end() - 3);
    const auto [x0, y0] = first[0];
    const auto [x1, y1] = first[1];
    const auto [x2, y2] = first[2];
    // Lagrange's quadratic through the three points, evaluated at x = ln P.
    return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
           y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
           y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
}
