/*
 * Finds for each row of a study the high pressure pg of the highest COPc, and also the cycle of
 * the optimal-pressure correlation. Every row runs the same list of pressures from PressureSteps,
 * records each step's COPc and validity, and lets BestOfSweep refine the best one. ParallelRows
 * spreads the rows over threads and hands each call a TCycleRunner; a row writes only its own
 * index of the output arrays. The results come back as a dict of numpy arrays, with NaN and a
 * reason text where a row has no answer.
 */
#include "SweepBinding.h"

#include "CycleRunner.h"
#include "NumberText.h"
#include "ParallelRows.h"
#include "StudyInput.h"
#include "SweepOptimum.h"
#include "SweepSteps.h"
#include "TextRows.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

/// The high pressures tried in every row, bar: From to To by Step, as the tool's --vary pg.
std::vector<double> PressureSteps(double From, double To, double Step) {
    // Both ends are first checked against pg's own range, with pg_from or pg_to named in the
    // message.
    const TCycleOptionInfo& pg = CycleOption(coPg);
    for (const auto& [value, end] : {std::pair{From, "pg_from"}, std::pair{To, "pg_to"}})
        if (std::string why = OptionValueProblem(pg, value, end, FormatShortest(value));
            !why.empty())
            throw py::value_error(why);
    // Written with ! so that a NaN step or end fails the test as well.
    if (!(Step > 0) || !(To > From))
        throw py::value_error("the high pressures need pg_from < pg_to and a step above 0, got " +
                              FormatShortest(From) + ":" + FormatShortest(To) + ":" +
                              FormatShortest(Step));
    return SweepSteps(From, To, Step, SweepStepCount(From, To, Step));
}

/// One row: the best of the steps, refined, and the correlation's cycle.
struct TOptimumRow {
    TSweepBest Best;
    TCycleOutcome Correlation;
};

TOptimumRow OptimumAt(const TCycleSettings& Settings, const std::vector<double>& Pressures,
                      TCycleRunner& Runner) {
    std::vector<TSweepSample> samples;
    samples.reserve(Pressures.size());
    // s is a copy, so each step changes only pg and BestOfSweep still gets the untouched settings.
    TCycleSettings s = Settings;
    for (const double pg : Pressures) {
        s[coPg] = pg;
        const TCycleOutcome o = Runner.Run(s);
        // The sample keeps COPc even for an invalid cycle; the flag beside it marks whether the
        // cycle was valid.
        samples.push_back({pg, o.Summary.COPc, o.Status == TCycleStatus::Valid});
    }
    TOptimumRow row;
    row.Best = BestOfSweep(samples, coPg, Settings, Runner);
    row.Correlation = CorrelationCycle(Settings, Runner);
    return row;
}

// Called only where the best is not Found: Flat means every valid step gave the same COPc, and any
// other kind is reported as no valid step.
std::string NoBestReason(const TSweepBest& Best, const std::vector<double>& Pressures) {
    if (Best.Kind == TSweepBestKind::Flat)
        return "no best high pressure: COPc is " + FormatShortest(Best.COPc) +
               " at every valid step";
    return "no valid cycle at any high pressure from " + FormatShortest(Pressures.front()) +
           " to " + FormatShortest(Pressures.back()) + " bar";
}

/// Per row: "pg" (bar) and "COPc" of the highest COPc, "at_end" where that is an end of the
/// pressures tried, "reason" where there is none; "pg_correlation" (bar) and
/// "COPc_correlation" of the optimal-pressure correlation, "reason_correlation" where that
/// gives no valid cycle.
py::dict OptimalPressure(const std::string& Variant, const py::dict& Columns, std::size_t Count,
                         int Threads, double From, double To, double Step) {
    const TStudyInput input(Variant, Columns, Count, false);
    // pg is refused because the steps overwrite every row's pg.
    if (input.Given(coPg))
        throw py::value_error("pg is what optimal_pressure finds; give pg_from, pg_to, pg_step");
    const std::vector<double> pressures = PressureSteps(From, To, Step);
    // Threads is checked before any row runs; 0 is passed on unchanged.
    const int threads = StudyThreads(Threads);
    const auto n = static_cast<py::ssize_t>(Count);
    // All arrays are made while the lock is held; the row lambda writes only through raw pointers,
    // since no Python object may be touched once the lock is released.
    py::array_t<double> pg(n), copc(n), pgCorrelation(n), copcCorrelation(n);
    py::array_t<bool> atEnd(n);
    TTextRows reasons(Count), correlationReasons(Count);
    double* pgOut = pg.mutable_data();
    double* copcOut = copc.mutable_data();
    double* pgcOut = pgCorrelation.mutable_data();
    double* copccOut = copcCorrelation.mutable_data();
    bool* endOut = atEnd.mutable_data();
    {
        py::gil_scoped_release release;
        ParallelRows(
            Count, threads, [] { return std::make_unique<TCycleRunner>(); },
            [&](std::unique_ptr<TCycleRunner>& runner, std::size_t i) {
                const TOptimumRow row = OptimumAt(input.Row(i), pressures, *runner);
                const bool found = row.Best.Kind == TSweepBestKind::Found;
                pgOut[i] = found ? row.Best.Value : NoValue;
                copcOut[i] = found ? row.Best.COPc : NoValue;
                endOut[i] = found && row.Best.AtEnd;
                reasons.Set(i, found ? std::string() : NoBestReason(row.Best, pressures));
                const bool valid = row.Correlation.Status == TCycleStatus::Valid;
                // pg_correlation is the pressure the correlation cycle used, written even when
                // that cycle is not valid; only its COPc becomes NaN.
                pgcOut[i] = row.Correlation.Used[coPg];
                copccOut[i] = valid ? row.Correlation.Summary.COPc : NoValue;
                // An empty view gives the row no reason, as TTextRows::Set treats an empty text as
                // none.
                correlationReasons.Set(i, valid ? std::string_view() : row.Correlation.Reason);
            });
    }
    py::dict d;
    d["pg"] = pg;
    d["COPc"] = copc;
    d["at_end"] = atEnd;
    d["reason"] = reasons.Column();
    d["pg_correlation"] = pgCorrelation;
    d["COPc_correlation"] = copcCorrelation;
    d["reason_correlation"] = correlationReasons.Column();
    return d;
}

} // namespace

void BindOptimum(py::module_& m) {
    m.def("optimal_pressure", &OptimalPressure, py::arg("variant"), py::arg("columns"),
          py::arg("count"), py::arg("threads"), py::arg("pg_from"), py::arg("pg_to"),
          py::arg("pg_step"),
          "Per row the high pressure of the highest COPc and the correlation's; a dict of arrays.");
}
