#pragma once
// frostline-cli sweep: one cycle per step of one option, as CSV for plots and tables.
#include <ostream>
#include <string>
#include <vector>

namespace cli {

/// Args: the words after "sweep". Returns 0 when the sweep ran (steps without a valid cycle
/// are rows with empty results), 2 for bad input (one line on Err, nothing on Out).
int RunSweepCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

std::string SweepUsage();

} // namespace cli
