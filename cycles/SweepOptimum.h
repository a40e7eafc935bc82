#pragma once
// The best value of a sweep: the varied value with the highest cooling COP, refined between
// the neighbours of the best step; for the high pressure also the optimal-pressure
// correlation's value beside it.
#include "CycleRunner.h"

#include <vector>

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

enum class TSweepBestKind {
    NoValidStep,
    Flat, ///< the same COPc at every valid step: no best value
    Found
};

struct TSweepBest {
    TSweepBestKind Kind = TSweepBestKind::NoValidStep;
    double Value = 0;   ///< Found only
    double COPc = 0;    ///< Found; Flat: the COPc of every valid step
    bool AtEnd = false; ///< the best value is an end of the sweep: the optimum may lie beyond
};

/// The best of the samples, in the order of the sweep, refined as RefineOptimum does.
TSweepBest BestOfSweep(const std::vector<TSweepSample>& Samples, TCycleOption Option,
                       const TCycleSettings& Settings, TCycleRunner& Runner);

/// The cycle at Settings with the high pressure of the optimal-pressure correlation at their
/// gas cooler outlet temperature (Used[coPg] holds it), checked as a given pressure is.
TCycleOutcome CorrelationCycle(TCycleSettings Settings, TCycleRunner& Runner);
