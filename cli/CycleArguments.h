#pragma once
// The command line of "cycle" and "sweep": a variant, one option per setting in the GNU form
// (--te -10 or --te=-10; te=-10 stays a quiet alias) and the switches of each command.
#include "CycleParameters.h"
#include "ParallelRows.h"
#include "SweepRange.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class TCycleCommand { Cycle, Sweep };

enum class TCycleFormat { Text, Json, Csv };

inline constexpr int MaxSweepThreads = MaxRowThreads;

struct TCycleArguments {
    TCycleSettings Settings;
    TCycleFormat Format = TCycleFormat::Text;
    std::string Decimal = "."; ///< decimal separator of the text output
    bool Trace = false;        ///< the ejector iteration on standard error
    std::optional<TSweepRange> Vary;
    bool Best = false; ///< sweep: the refined optimum of COPc after the rows
    int Threads = 0;   ///< sweep: threads to compute on; 0 for one per core
};

/// Words after the command name. False with one line in Error for any bad input, an option
/// given twice included; nothing is computed here apart from reading numbers.
bool ParseCycleArguments(const std::vector<std::string>& Words, TCycleCommand Command,
                         TCycleArguments& Arguments, std::string& Error);

/// The option lines of the command's usage text.
std::string CycleOptionsHelp(TCycleCommand Command);

} // namespace cli
