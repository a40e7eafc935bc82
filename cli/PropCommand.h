#pragma once
// frostline-cli prop: one operation or property of one fluid through the wrapper.
#include "CRefrigWrapper.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

/// Args: [--units UNITS] [--ref REF] [--refprop DIR] FLUID NAME [ARG...]. Prints the results
/// on one line. With --refprop the fluid is one of the external library's catalogue.
int RunPropCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

} // namespace cli
