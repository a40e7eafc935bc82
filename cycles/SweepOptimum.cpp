#include "SweepOptimum.h"

#include "NumberText.h"
#include "OptimalHighPressure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double InversePhi = 0.6180339887498949;
constexpr int MaxGoldenSteps = 200; // far more than any bracket of a sweep needs

/// Maximum of F on [A, B] by golden section, to within Tolerance.
template <class TFunc> double GoldenSectionMaximum(TFunc F, double A, double B, double Tolerance) {
    double c = B - InversePhi * (B - A);
    double d = A + InversePhi * (B - A);
    double fc = F(c);
    double fd = F(d);
    for (int i = 0; i < MaxGoldenSteps && B - A > Tolerance; ++i) {
        if (fc > fd) {
            B = d;
            d = c;
            fd = fc;
            c = B - InversePhi * (B - A);
            fc = F(c);
        } else {
            A = c;
            c = d;
            fc = fd;
            d = A + InversePhi * (B - A);
            fd = F(d);
        }
    }
    return (A + B) / 2.0;
}

/// COPc of the cycle at Settings, or minus infinity when there is no valid cycle.
double COPcAt(const TCycleSettings& Settings, TCycleRunner& Runner) {
    const TCycleOutcome o = Runner.Run(Settings);
    return o.Status == TCycleStatus::Valid ? o.Summary.COPc
                                           : -std::numeric_limits<double>::infinity();
}

/// Value rounded to a whole multiple of RefineTolerance, as the decimal it is printed as.
double Rounded(double Value) {
    return DecimalRounded(std::round(Value / RefineTolerance) * RefineTolerance);
}

} // namespace

TSweepOptimum RefineOptimum(const std::vector<TSweepSample>& Samples, TCycleOption Option,
                            TCycleSettings Settings, TCycleRunner& Runner) {
    const auto best = std::max_element(Samples.begin(), Samples.end(),
                                       [](const TSweepSample& a, const TSweepSample& b) {
                                           return b.Valid && (!a.Valid || a.COPc < b.COPc);
                                       });
    const std::size_t k = static_cast<std::size_t>(best - Samples.begin());
    const double lo = Samples[k == 0 ? k : k - 1].Value;
    const double hi = Samples[k + 1 == Samples.size() ? k : k + 1].Value;
    auto copc = [&](double x) {
        Settings[Option] = x;
        return COPcAt(Settings, Runner);
    };
    // Half the tolerance here leaves room for rounding the result to the tolerance.
    const double low = std::min(lo, hi);
    const double high = std::max(lo, hi);
    const double x = GoldenSectionMaximum(copc, low, high, RefineTolerance / 2.0);
    // COPc jumps where the gas cooler outlet turns from vapour to liquid; the search closes in
    // on such a jump from both sides, so the rounded value's neighbours are candidates too.
    TSweepOptimum optimum{best->Value, best->COPc};
    for (const double candidate : {x - RefineTolerance, x, x + RefineTolerance}) {
        const double value = std::clamp(Rounded(candidate), low, high);
        const double f = copc(value);
        if (f > optimum.COPc) optimum = {value, f};
    }
    return optimum;
}

TSweepBest BestOfSweep(const std::vector<TSweepSample>& Samples, TCycleOption Option,
                       const TCycleSettings& Settings, TCycleRunner& Runner) {
    std::vector<double> cops;
    for (const TSweepSample& s : Samples)
        if (s.Valid) cops.push_back(s.COPc);
    TSweepBest best;
    if (cops.empty()) return best;
    const auto [least, most] = std::minmax_element(cops.begin(), cops.end());
    if (*least == *most) {
        best.Kind = TSweepBestKind::Flat;
        best.COPc = *most;
        return best;
    }
    const TSweepOptimum optimum = RefineOptimum(Samples, Option, Settings, Runner);
    best.Kind = TSweepBestKind::Found;
    best.Value = optimum.Value;
    best.COPc = optimum.COPc;
    best.AtEnd = optimum.Value == Samples.front().Value || optimum.Value == Samples.back().Value;
    return best;
}

TCycleOutcome CorrelationCycle(TCycleSettings Settings, TCycleRunner& Runner) {
    Settings[coPg] = OptimalHighPressure(Settings[coTgo]);
    return Runner.Run(Settings);
}
