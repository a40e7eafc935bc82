/*
 * Builds CSV text from a TCycleOutcome. The columns are the variant's options, "controlled", the
 * capacity when given, then the results picked from CycleResults by roCsv and Shows. Result
 * columns are computed once for each variant, with and without a size, and kept in a static table,
 * so the header and the cells of the same settings line up. A refused or failed outcome gets empty
 * result cells and its reason in the problem column.
 */
#include "CycleCsv.h"

#include "CycleResults.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TResultList = std::vector<const TCycleResultInfo*>;

// Sort key: a result that more variants share gets an earlier column.
int VariantsWith(const TCycleResultInfo& r) {
    int count = 0;
    for (const TCycleVariant v :
         {TCycleVariant::OneStage, TCycleVariant::GasBypass, TCycleVariant::Ejector})
        count += HasResult(r, v) ? 1 : 0;
    return count;
}

/// A variant's columns begin with those of the plants that have fewer results; those of the
/// plant's size come last.
TResultList ColumnsOf(TCycleVariant v, bool sized) {
    TCycleSettings settings;
    settings.Variant = v;
    // With a capacity set, Shows judges the results as for a sized plant, so the sized list
    // matches settings that carry one.
    if (sized) settings.Capacity = TCapacity{1, false};
    TResultList columns;
    for (const TCycleResultInfo& r : CycleResults())
        if ((r.Outputs & roCsv) && Shows(r, settings)) columns.push_back(&r);
    // The stable sort keeps CycleResults order among equal keys. Unsized results come before sized
    // ones, then results of three variants before two before one.
    std::stable_sort(columns.begin(), columns.end(),
                     [](const TCycleResultInfo* a, const TCycleResultInfo* b) {
                         if (a->Sized != b->Sized) return b->Sized;
                         return VariantsWith(*a) > VariantsWith(*b);
                     });
    return columns;
}

const TResultList& Columns(const TCycleSettings& s) {
    // Built once on first use; the row index is sized or not, the column index the variant.
    static const std::array<std::array<TResultList, 3>, 2> columns{{
        {ColumnsOf(TCycleVariant::OneStage, false), ColumnsOf(TCycleVariant::GasBypass, false),
         ColumnsOf(TCycleVariant::Ejector, false)},
        {ColumnsOf(TCycleVariant::OneStage, true), ColumnsOf(TCycleVariant::GasBypass, true),
         ColumnsOf(TCycleVariant::Ejector, true)},
    }};
    // The minus one relies on OneStage, GasBypass and Ejector being numbered 1, 2, 3.
    return columns[s.Capacity ? 1 : 0][static_cast<std::size_t>(s.Variant) - 1];
}

/// A text cell, quoted when it holds a separator or a quote.
std::string CsvText(const std::string& Text) {
    // Example: say "a" becomes "say ""a""", enclosed in quotes.
    if (Text.find_first_of(",\"\n") == std::string::npos) return Text;
    std::string quoted = "\"";
    for (char c : Text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void AppendCell(std::string& Cells, const TCycleResultInfo& r, const TCycleSummary& s) {
    const double value = r.Value(s);
    if (r.Unit == TResultUnit::Flag)
        Cells += value != 0 ? "yes" : "no";
    else
        AppendShortest(Cells, InResultUnit(r.Unit, value));
    // Each result cell ends in a comma, so the warnings cell follows directly.
    Cells += ',';
}

} // namespace

std::string CsvUnit(const TCycleOptionInfo& Option) {
    return Option.Scale == TOptionScale::Celsius ? "degC" : std::string(Option.Unit);
}

std::string CsvParameterHeader(const TCycleOptionInfo& Option) {
    const std::string unit = CsvUnit(Option);
    return std::string(Option.Name) + (unit.empty() ? "" : " [" + unit + "]");
}

std::string CsvNumber(double Value) {
    return FormatShortest(Value);
}

std::string CsvResultHeader(const TCycleSettings& Settings) {
    std::string header;
    for (const TCycleResultInfo* r : Columns(Settings)) {
        const std::string_view unit = ResultUnitName(r->Unit);
        header += std::string(r->Key) + (unit.empty() ? "" : " [" + std::string(unit) + "]") + ",";
    }
    return header + ToolText("warnings,problem");
}

std::string CsvResultCells(const TCycleOutcome& Outcome) {
    const TResultList& columns = Columns(Outcome.Used);
    if (Outcome.Status != TCycleStatus::Valid)
        return std::string(columns.size() + 1, ',') + CsvText(Outcome.Reason);
    // One string grown in place: a sweep writes this for every row.
    constexpr std::size_t RowChars = 256;
    std::string cells;
    cells.reserve(RowChars);
    for (const TCycleResultInfo* r : columns)
        AppendCell(cells, *r, Outcome.Summary);
    cells += CsvText(JoinedWarnings(Outcome.Summary));
    cells += ',';
    // A valid row ends with an empty problem cell after this comma.
    return cells;
}

std::string CycleCsv(const TCycleOutcome& Outcome) {
    std::string header;
    std::string row;
    const TCycleSettings& s = Outcome.Used;
    // Header and row walk the same options in the same order, so the names and values stay paired.
    for (const TCycleOptionInfo& o : CycleOptions) {
        if (!AppliesTo(o.Option, s.Variant)) continue;
        header += CsvParameterHeader(o) + ",";
        row += CsvNumber(s[o.Option]) + ",";
    }
    header += ToolText("controlled,");
    row += s.Controlled ? ToolText("yes,") : ToolText("no,");
    if (s.Capacity) {
        header += ToolText("capacity [kW],heating,");
        row += CsvNumber(s.Capacity->kW) +
               (s.Capacity->Heating ? ToolText(",yes,") : ToolText(",no,"));
    }
    return header + CsvResultHeader(s) + "\n" + row + CsvResultCells(Outcome) + "\n";
}
