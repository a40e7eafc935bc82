#include "SweepBinding.h"

#include "BigPageColumn.h"
#include "CycleResults.h"
#include "CycleStudy.h"
#include "StudyInput.h"
#include "TextRows.h"

#include <limits>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

/// The results a sweep of the variant gives: the JSON results the variant has.
std::vector<const TCycleResultInfo*> SweepResults(TCycleVariant Variant) {
    std::vector<const TCycleResultInfo*> results;
    for (const TCycleResultInfo& r : CycleResults())
        if ((r.Outputs & roJson) && HasResult(r, Variant)) results.push_back(&r);
    return results;
}

/// The columns of a sweep while it is computed: plain memory that the threads fill row by row.
struct TSweepRows {
    std::vector<const TCycleResultInfo*> Results;
    std::vector<py::array> Columns; ///< one per result: float64, bool for flags
    std::vector<char*> Cells;       ///< their data
    py::array Pg;                   ///< bar, as computed, when controlled=True sets it
    double* PgCells = nullptr;
    TTextRows Warnings, Reasons;

    TSweepRows(TCycleVariant Variant, std::size_t Count, bool Controlled)
        : Results(SweepResults(Variant)), Warnings(Count), Reasons(Count) {
        for (const TCycleResultInfo* r : Results) {
            Columns.push_back(BigPageColumn(r->Unit == TResultUnit::Flag ? py::dtype::of<bool>()
                                                                         : py::dtype::of<double>(),
                                            Count));
            Cells.push_back(static_cast<char*>(Columns.back().mutable_data()));
        }
        if (!Controlled) return;
        Pg = BigPageColumn(py::dtype::of<double>(), Count);
        PgCells = static_cast<double*>(Pg.mutable_data());
    }

    /// Called by the thread that computed the row, touching the row's places only.
    void Take(std::size_t Row, const TCycleOutcome& Outcome) {
        const bool valid = Outcome.Status == TCycleStatus::Valid;
        for (std::size_t k = 0; k < Results.size(); ++k) {
            const TCycleResultInfo& r = *Results[k];
            if (r.Unit == TResultUnit::Flag)
                reinterpret_cast<bool*>(Cells[k])[Row] = valid && r.Value(Outcome.Summary) != 0;
            else
                reinterpret_cast<double*>(Cells[k])[Row] =
                    valid ? r.Value(Outcome.Summary) : NoValue;
        }
        if (PgCells) PgCells[Row] = Outcome.Used[coPg];
        if (!valid) {
            Warnings.Clear(Row);
            Reasons.Set(Row, Outcome.Reason);
            return;
        }
        Reasons.Clear(Row);
        // Most valid rows have no warning or one: no joined copy of it.
        const std::vector<std::string>& w = Outcome.Summary.Warnings;
        if (w.size() > 1) return Warnings.Set(Row, JoinedWarnings(Outcome.Summary));
        Warnings.Set(Row, w.empty() ? std::string_view() : std::string_view(w.front()));
    }

    py::dict Dict() const {
        py::dict d;
        for (std::size_t k = 0; k < Results.size(); ++k)
            d[py::str(std::string(Results[k]->Key))] = Columns[k];
        if (PgCells) d["pg"] = Pg;
        d["warnings"] = Warnings.Column();
        d["reason"] = Reasons.Column();
        return d;
    }
};

/// One column per JSON result of the variant (SI, NaN or False where a row has no valid
/// cycle), "warnings" and "reason" ("" where none), and "pg" in bar when controlled.
py::dict Sweep(const std::string& Variant, const py::dict& Columns, std::size_t Count,
               bool Controlled, int Threads) {
    const TStudyInput input(Variant, Columns, Count, Controlled);
    const int threads = StudyThreads(Threads);
    TSweepRows rows(input.Variant(), Count, Controlled);
    {
        py::gil_scoped_release release;
        TCycleStudy(threads).Run(
            Count, [&](std::size_t row) { return input.Row(row); },
            [&](std::size_t row, const TCycleOutcome& o) { rows.Take(row, o); });
    }
    return rows.Dict();
}

} // namespace

void BindSweeps(py::module_& m) {
    m.def("sweep", &Sweep, py::arg("variant"), py::arg("columns"), py::arg("count"),
          py::arg("controlled"), py::arg("threads"),
          "Count cycles, on Threads threads (0: one per core); a dict of 1-D arrays.");
}
