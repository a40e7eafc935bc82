#pragma once
// frostline-cli prop: one operation or property of one fluid through the wrapper.
#include "CRefrigWrapper.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

/// Args: [--units UNITS] [--ref REF] FLUID NAME [ARG...]. Prints the results on one line.
int RunPropCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

/// Selects FLUID by entry number, R-number or full name; false when none matches.
bool SelectFluid(TRefrigerantWrapper& Wrapper, const std::string& Fluid);

} // namespace cli
