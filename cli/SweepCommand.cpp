#include "SweepCommand.h"

#include "CliText.h"
#include "CycleArguments.h"
#include "CycleCsv.h"
#include "CycleStudy.h"
#include "CycleTrace.h"
#include "SweepBest.h"

#include <algorithm>

namespace cli {

namespace {

constexpr std::string_view UsageHead =
    R"(Usage: frostline-cli sweep VARIANT --vary NAME=FROM:TO:STEP [OPTION...] [--best]
Computes one cycle per step of one option and writes CSV to standard output.

VARIANT is one-stage, gas-bypass or ejector. NAME is an option below without its
dashes (te, eo, ihx, pg, tgo, etais, fq, tim, ejector-eff); FROM and TO lie in
its range, STEP leads from FROM towards TO. The other options stay as given or
at their start values. Values are decimal numbers; each option is given once.

Options:
)";

constexpr std::string_view UsageTail = R"(
--threads N computes on N threads, one per core unless given; the rows and
their numbers are the same on any number of threads. --trace computes on one
thread, so that its lines come in the order of the rows.

Columns: the varied value, Qe, W, Qc (kJ/kg), COPc, COPh, COP_Carnot,
second_law_efficiency, liquid_warning (yes, no), for gas-bypass and ejector m
(evaporator mass flow per kg of compressor flow) and P_interm (bar), for ejector
m/(1+m) and lift (bar), warnings and problem. A step that gives no valid cycle
keeps its result cells empty, names the reason under problem, and the sweep goes
on.
--best adds lines beginning with '#' after the rows: the best value and its
COPc, and for pg the optimal-pressure correlation at the same gas cooler outlet
temperature with its COPc. Read with pandas.read_csv(..., comment='#').

Exit status: 0 the sweep ran; 2 bad input (one line on standard error, nothing
on standard output); 3 standard output could not be written whole, as on a full
disk (one line on standard error). A reader that closes the pipe early, as
'| head' does, ends the sweep quietly with status 0.

Examples:
  frostline-cli sweep one-stage --vary pg=70:130:1 --best
  frostline-cli sweep ejector --vary ejector-eff=0:60:5 --pg 100 --tgo 35
  frostline-cli sweep gas-bypass --vary tgo=20:40:0.5 --controlled
  frostline-cli sweep one-stage --vary pg=50:200:0.001 --threads 2 > study.csv
)";

/// Rows computed before they are written: output comes in blocks, and the rows waiting for it
/// stay a few megabytes, whatever the length of the sweep.
constexpr std::size_t RowsPerBlock = 16384;

} // namespace

std::string SweepUsage() {
    return std::string(UsageHead) + CycleOptionsHelp(TCycleCommand::Sweep) + std::string(UsageTail);
}

int RunSweepCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    TCycleArguments a;
    std::string error;
    if (!ParseCycleArguments(Args, TCycleCommand::Sweep, a, error))
        return BadInput(Err, "sweep: " + error);
    const TCycleOption option = a.Vary->Option;
    const std::vector<double> values = SweepValues(*a.Vary);
    // The trace's one sink takes the lines of one thread at a time.
    TCycleStudy study(a.Trace ? 1 : a.Threads);
    const TCycleTrace trace(a.Trace, Err);
    Out << CsvParameterHeader(CycleParameters()[option]) << ',' << CsvResultHeader(a.Settings)
        << '\n';
    std::vector<TSweepSample> samples(values.size());
    std::vector<std::string> rows;
    for (std::size_t first = 0; first < values.size(); first += RowsPerBlock) {
        rows.assign(std::min(RowsPerBlock, values.size() - first), {});
        study.Run(
            rows.size(),
            [&](std::size_t row) {
                TCycleSettings settings = a.Settings;
                settings[option] = values[first + row];
                return settings;
            },
            [&](std::size_t row, const TCycleOutcome& o) {
                const double value = values[first + row];
                rows[row] = CsvNumber(value) + ',' + CsvResultCells(o) + '\n';
                samples[first + row] = {value, o.Summary.COPc, o.Status == TCycleStatus::Valid};
            });
        for (const std::string& row : rows)
            Out << row;
    }
    if (a.Best) WriteBest(samples, option, a.Settings, study.Runner(), Out);
    return ExitDone;
}

} // namespace cli
