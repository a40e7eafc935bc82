#include "SweepBest.h"

#include "CliText.h"
#include "CycleCsv.h"
#include "OptimalHighPressure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cli {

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

void WriteBest(const std::vector<TSweepSample>& Samples, TCycleOption Option,
               const TCycleSettings& Settings, TCycleRunner& Runner, std::ostream& Out) {
    const TCycleParameter& p = CycleParameters()[Option];
    const std::string unit = CsvUnit(p).empty() ? "" : " " + CsvUnit(p);
    std::vector<double> cops;
    for (const TSweepSample& s : Samples)
        if (s.Valid) cops.push_back(s.COPc);
    if (cops.empty()) {
        Out << "# best: none, no step gave a valid cycle\n";
        return;
    }
    const auto [least, most] = std::minmax_element(cops.begin(), cops.end());
    if (*least == *most) {
        Out << "# best: none, COPc is " << FormatShortest(*most) << " at every valid step\n";
        return;
    }
    const TSweepOptimum best = RefineOptimum(Samples, Option, Settings, Runner);
    const bool atEnd = best.Value == Samples.front().Value || best.Value == Samples.back().Value;
    Out << "# best " << p.Name << " = " << FormatShortest(best.Value) << unit
        << ", COPc = " << FormatShortest(best.COPc)
        << (atEnd ? ", at an end of the sweep: the optimum may lie beyond it" : "") << '\n';
    if (Option != coPg) return;
    TCycleSettings correlation = Settings;
    correlation[coPg] = OptimalHighPressure(Settings[coTgo]);
    const TCycleOutcome o = Runner.Run(correlation);
    Out << "# OptimalHighPressure pg = " << FormatFixed(correlation[coPg], 2, ".")
        << " bar at tgo = " << FormatShortest(Settings[coTgo]) << " degC, "
        << (o.Status == TCycleStatus::Valid ? "COPc = " + FormatShortest(o.Summary.COPc)
                                            : "no valid cycle: " + o.Reason)
        << '\n';
}

} // namespace cli
