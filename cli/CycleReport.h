#pragma once
// One computed cycle as text for people; its JSON and CSV come from the cycles' own writers
// (CycleJson.h, CycleCsv.h).
#include "CycleRunner.h"

#include <ostream>
#include <string_view>

namespace cli {

/// Settings, state-point table by scheme number (degC, bar, m3/kg, kg/m3, kJ/kg, kJ/(kg K)) with
/// the window's point labels, then the results. Runner: the one that computed Outcome.
void WriteCycleText(const TCycleOutcome& Outcome, const TCycleRunner& Runner,
                    std::string_view DecimalSeparator, std::ostream& Out);

} // namespace cli
