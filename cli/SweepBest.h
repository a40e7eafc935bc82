#pragma once
// --best of a sweep: the varied value with the highest cooling COP, refined between the
// neighbours of the best step.
#include "CycleRunner.h"
#include "SweepRange.h"

#include <ostream>
#include <vector>

namespace cli {

/// One step of the sweep; Valid false where the step gave no valid cycle.
struct TSweepSample {
    double Value;
    double COPc;
    bool Valid;
};

/// Refinement by golden section to RefineTolerance of the option's unit.
inline constexpr double RefineTolerance = 0.01;

struct TSweepOptimum {
    double Value; ///< rounded to RefineTolerance, unless a step of the sweep was better
    double COPc;
};

/// The optimum among the samples (at least one valid), refined with the runner at Settings
/// with the varied option changed. Values between two valid steps are assumed to have one
/// maximum.
TSweepOptimum RefineOptimum(const std::vector<TSweepSample>& Samples, TCycleOption Option,
                            TCycleSettings Settings, TCycleRunner& Runner);

/// The comment lines after the rows: "# best NAME = VALUE UNIT, COPc = ..."; for pg also the
/// optimal-pressure correlation at the same gas cooler outlet temperature and its COPc.
void WriteBest(const std::vector<TSweepSample>& Samples, TCycleOption Option,
               const TCycleSettings& Settings, TCycleRunner& Runner, std::ostream& Out);

} // namespace cli
