#pragma once
// "cycle": computes one of the three cycle variants from the shell and prints its state
// points, the point captions and the results.
#include <ostream>
#include <string>
#include <vector>

/// args: the words after "cycle". Returns 0 on success, 1 when the computation fails, 2 for
/// bad input (one line on err).
int RunCycleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
