/*
 * Turns a --vary argument of the form NAME=FROM:TO:STEP into a TSweepRange, and expands a range
 * into its values. ParseSweepRange splits at the first '=' and at two colons, then looks the name
 * up among the cycle parameters and checks that it applies to the variant. It parses both ends as
 * settings of that parameter and the step as a finite number, and CheckStep then checks the step's
 * sign and the count before storing Count. Range is written only on success, and each failure
 * leaves one line in Error.
 */
#include "SweepRange.h"

#include "CliText.h"
#include "SweepSteps.h"

#include <cmath>

namespace cli {

namespace {

constexpr std::string_view Form = "NAME=FROM:TO:STEP, e.g. --vary pg=70:130:1";

// Comma-separated names of all CycleParameters entries in their order, for the unknown-name
// message; no separator goes before the first name.
std::string NameList() {
    std::string names;
    for (const TCycleParameter& p : CycleParameters())
        names += (names.empty() ? "" : ", ") + std::string(p.Name);
    return names;
}

/// FROM:TO:STEP split at the colons; false unless there are exactly three parts.
bool SplitEnds(std::string_view Text, std::string_view (&Parts)[3]) {
    // Each of the two passes cuts at the next colon, so '70:130:1' gives '70' and '130' and leaves
    // '1' as the third part.
    for (int i = 0; i < 2; ++i) {
        const std::size_t colon = Text.find(':');
        if (colon == std::string_view::npos) return false;
        Parts[i] = Text.substr(0, colon);
        Text.remove_prefix(colon + 1);
    }
    Parts[2] = Text;
    // A further colon in the rest, as in '1:2:3:4', fails the split.
    return Text.find(':') == std::string_view::npos;
}

// Rejects a zero step, a step whose sign leads away from To, and ranges with too many values, then
// stores the count that SweepStepCount gives.
bool CheckStep(const TCycleParameter& p, TSweepRange& r, std::string& Error) {
    const std::string context = "--vary " + std::string(p.Name);
    if (r.Step == 0) {
        Error = context + ": the step must not be zero";
        return false;
    }
    // The number of intervals, which is negative when the step's sign differs from that of To -
    // From; 70 to 130 by 1 gives 60, and by -1 gives -60, while From equal to To gives 0.
    const double steps = (r.To - r.From) / r.Step;
    if (steps < 0) {
        Error = context + ": the step " + FormatShortest(r.Step) + " leads away from " +
                FormatShortest(r.To) + "; its sign must be that of TO - FROM";
        return false;
    }
    // Both ends are counted, so there are steps + 1 values, with StepRounding as slack; 0 to
    // 2000000 by 1 reports 2000001 steps.
    if (steps + 1 > MaxSweepSteps + StepRounding) {
        Error = context + ": " + FormatShortest(std::floor(steps + StepRounding) + 1) +
                " steps, more than the " + FormatShortest(MaxSweepSteps) + " allowed";
        return false;
    }
    r.Count = SweepStepCount(r.From, r.To, r.Step);
    return true;
}

} // namespace

bool ParseSweepRange(std::string_view Text, TCycleVariant Variant, TSweepRange& Range,
                     std::string& Error) {
    const std::size_t eq = Text.find('=');
    std::string_view ends[3];
    // A missing '=' and a wrong number of colons both give the same form message, which quotes the
    // whole argument.
    if (eq == std::string_view::npos || !SplitEnds(Text.substr(eq + 1), ends)) {
        Error = "--vary takes " + std::string(Form) + "; got '" + std::string(Text) + "'";
        return false;
    }
    const std::string name(Text.substr(0, eq));
    const TCycleParameter* p = FindCycleParameter(name);
    if (!p) {
        Error = "unknown option name '" + name + "' in --vary; valid: " + NameList();
        return false;
    }
    // An empty string means the option applies to Variant; otherwise the reason is passed on as it
    // stands.
    if (std::string why = CheckApplies(*p, Variant); !why.empty()) {
        Error = why;
        return false;
    }
    // Built in a local copy, so that Range stays untouched on every failure below.
    TSweepRange r;
    r.Option = p->Option;
    const std::string context = "--vary " + name;
    if (!ParseSetting(*p, ends[0], "FROM of " + context, r.From, Error) ||
        !ParseSetting(*p, ends[1], "TO of " + context, r.To, Error))
        return false;
    // The step is read as a bare number rather than as a setting of the option, so the option's
    // range checks cover only FROM and TO.
    if (!ParseNumber(ends[2], r.Step) || !std::isfinite(r.Step)) {
        Error = "STEP of " + context + ": '" + std::string(ends[2]) + "' is not a finite number";
        return false;
    }
    if (!CheckStep(*p, r, Error)) return false;
    Range = r;
    return true;
}

std::vector<double> SweepValues(const TSweepRange& Range) {
    return SweepSteps(Range.From, Range.To, Range.Step, Range.Count);
}

} // namespace cli
