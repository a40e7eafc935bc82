#pragma once
// CSV of cycle results for spreadsheets and plots: the units of the options and the window
// (degC, bar, %, kJ/kg), named in the header; numbers read back exactly.
#include "CycleOutcome.h"

#include <string>

/// "te [degC]" for an option, as the sweep's first column and the parameters of cycle --csv.
std::string CsvParameterHeader(const TCycleOptionInfo& Option);
/// The option's unit in plain ASCII: "degC", "bar", "%"; "" for none.
std::string CsvUnit(const TCycleOptionInfo& Option);
std::string CsvNumber(double Value);

/// The CSV results of CycleResults that the variant has, those of every variant first, then
/// those of gas-bypass and ejector, then those of the ejector alone, then with a capacity those
/// of the plant's size; then "warnings" (of a valid cycle, separated by "; ") and "problem",
/// the reason of a refused or failed cycle, whose result cells stay empty.
std::string CsvResultHeader(const TCycleSettings& Settings);
std::string CsvResultCells(const TCycleOutcome& Outcome);

/// Header and one row: every option of the variant, "controlled", the capacity (kW) and
/// "heating" when given, then the results.
std::string CycleCsv(const TCycleOutcome& Outcome);
