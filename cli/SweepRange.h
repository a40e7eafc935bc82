#pragma once
// The varied option of a sweep: NAME=FROM:TO:STEP in the option's unit.
#include "CycleParameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// A bound against a mistyped step, not against the work: a million one-stage cycles take
/// about four seconds on two cores.
inline constexpr double MaxSweepSteps = 1000000;

struct TSweepRange {
    TCycleOption Option = coPg;
    double From = 0;
    double To = 0;
    double Step = 0;
    int Count = 0; ///< values from From to To, both included when the steps meet To
};

/// Checks the name against the variant, the ends against the option's range, and the step's
/// size and sign. False with one line in Error.
bool ParseSweepRange(std::string_view Text, TCycleVariant Variant, TSweepRange& Range,
                     std::string& Error);

/// From + i * Step for i = 0 .. Count - 1, each rounded to 12 significant digits so that
/// decimal steps give the decimal values they name.
std::vector<double> SweepValues(const TSweepRange& Range);

} // namespace cli
