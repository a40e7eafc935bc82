#pragma once
// One computed cycle as text for people, as JSON for programs and as one CSV row.
#include "CycleRunner.h"

#include <ostream>
#include <string_view>

namespace cli {

/// Settings, state-point table by scheme number (degC, bar, m3/kg, kg/m3, kJ/kg, kJ/(kg K)) with
/// the window's point labels, then the results.
void WriteCycleText(const TCycleOutcome& Outcome, const TCycleRunner& Runner,
                    std::string_view DecimalSeparator, std::ostream& Out);

/// One object: "variant", "parameters" (the page's parameter set as computed: K, Pa,
/// fractions, fq in %), "points" (SI), "results" (SI). Numbers read back exactly.
void WriteCycleJson(const TCycleOutcome& Outcome, const TCycleRunner& Runner, std::ostream& Out);

/// Header and one row: every option of the variant, then the results.
void WriteCycleCsv(const TCycleOutcome& Outcome, std::ostream& Out);

} // namespace cli
