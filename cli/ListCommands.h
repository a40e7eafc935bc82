#pragma once
// frostline-cli list and ops: what the tool can be asked about.
#include <ostream>
#include <string>
#include <vector>

namespace cli {

/// Args: [--refprop [DIR]]. One catalogue entry per line, tab-separated: entry number, R-number,
/// formula, chemical name, categories, sorted position. --refprop lists the external library's
/// catalogue; with DIR only when the library found from that folder loads.
int RunListCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

/// No arguments. One operation per line: NAME ARG... -> RESULT...
int RunOpsCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

} // namespace cli
