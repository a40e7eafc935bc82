/*
 * Counts and lists the values of a sweep in Step increments from From. Each value is rounded to
 * its printed decimal and held between the sweep's ends.
 */
#include "SweepSteps.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

int SweepStepCount(double From, double To, double Step) {
    return static_cast<int>(std::floor((To - From) / Step + StepRounding)) + 1;
}

std::vector<double> SweepSteps(double From, double To, double Step, int Count) {
    const double low = std::min(From, To);
    const double high = std::max(From, To);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(std::max(Count, 0)));
    for (int i = 0; i < Count; ++i)
        values.push_back(std::clamp(DecimalRounded(From + i * Step), low, high));
    return values;
}
