#pragma once
// A fluid chosen by the words a user types, and the lines that say why a choice fails.
#include "CRefrigWrapper.h"

#include <string>

/// Selects Fluid as an entry number, an R-number or a full name, regardless of case; false
/// when no entry of the wrapper's catalogue is meant.
bool SelectFluid(TRefrigerantWrapper& Wrapper, const std::string& Fluid);

/// "unknown fluid 'X'; valid: ..." with the names the catalogue accepts.
std::string UnknownFluidReason(const TRefrigerantWrapper& Wrapper, const std::string& Fluid);

/// "fluid 'X' has no property model yet; ..." with the fluids that have one.
std::string NoModelReason(const TRefrigerantWrapper& Wrapper, const std::string& Fluid);
