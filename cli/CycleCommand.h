#pragma once
// frostline-cli cycle: one cycle variant from the shell, as text, JSON or CSV.
#include <ostream>
#include <string>
#include <vector>

namespace cli {

/// Args: the words after "cycle". Returns 0 done, 1 when the engine cannot compute the cycle,
/// 2 for bad input or settings that give no valid cycle (one line on Err, nothing on Out).
int RunCycleCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

std::string CycleUsage();

} // namespace cli
