#pragma once
// --best of a sweep: the best value (SweepOptimum.h) as comment lines after the rows.
#include "SweepOptimum.h"

#include <ostream>
#include <vector>

namespace cli {

/// "# best NAME = VALUE UNIT, COPc = ..."; for pg also the optimal-pressure correlation at the
/// same gas cooler outlet temperature and its COPc.
void WriteBest(const std::vector<TSweepSample>& Samples, TCycleOption Option,
               const TCycleSettings& Settings, TCycleRunner& Runner, std::ostream& Out);

} // namespace cli
