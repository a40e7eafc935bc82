#pragma once
// CSV of cycle results for spreadsheets and plots: the units of the options and the window
// (degC, bar, %, kJ/kg), named in the header; numbers read back exactly.
#include "CycleRunner.h"

#include <string>

namespace cli {

/// "te [degC]" for an option, as the sweep's first column and the parameters of cycle --csv.
std::string CsvParameterHeader(const TCycleParameter& Parameter);
/// The option's unit in plain ASCII: "degC", "bar", "%"; "" for none.
std::string CsvUnit(const TCycleParameter& Parameter);
std::string CsvNumber(double Value);

/// Qe, W, Qc, COPc, COPh, the Carnot COP, the second-law efficiency, the liquid warning and
/// the variant's extras; then "warnings" (of a valid cycle, separated by "; ") and "problem",
/// the reason of a refused or failed cycle, whose result cells stay empty. With a capacity,
/// the mass flow (kg/s), shaft power, cooling capacity and gas cooler duty (kW) and suction
/// volume flow (m3/h) before the warnings.
std::string CsvResultHeader(const TCycleSettings& Settings);
std::string CsvResultCells(const TCycleOutcome& Outcome);

} // namespace cli
