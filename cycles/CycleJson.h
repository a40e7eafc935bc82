#pragma once
// One valid cycle as a JSON object for programs, as `frostline-cli cycle --json` prints it and
// the Python module's to_json() returns it.
#include "CycleOutcome.h"

#include <string>

/// One object, ending in a line break: "variant", "parameters" (the page's parameter set as
/// computed: K, Pa, fractions, fq in %), "points" (SI), "results" (SI, the JSON results of
/// CycleResults, then "warnings"). Numbers read back exactly.
std::string CycleJson(const TCycleOutcome& Outcome);
