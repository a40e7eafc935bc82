/*
 * Checks whether a model's enthalpy/entropy reference took effect by evaluating the reference
 * state again and comparing it with the asked values. ReferenceProblem reads the model's reference
 * info and Problem picks the test for the reference kind. Holds compares h and s within fixed
 * tolerances. An exception from the model's property calls becomes the same kind of line, and
 * every non-empty line is prefixed with the reference keyword.
 */
#include "ReferenceCheck.h"

#include "NumberText.h"
#include "kivUnitConv.h"

#include <cmath>
#include <exception>

namespace {

constexpr double NormalPressure = 101325.0; // Pa, one standard atmosphere
// An applied offset reproduces the asked value to rounding.
constexpr double HTolerance = 1e-3; // J/kg
constexpr double STolerance = 1e-6; // J/(kg K)

/// A value for the line: SI conversions leave 173.14999999999998 for -100 degC.
std::string Shown(double Value) {
    return FormatShortest(DecimalRounded(Value));
}

std::string Bar(double P) {
    // Pa to bar, rounded to two decimals: 1234567 Pa gives round(1234.567) = 1235, and 1235 / 100
    // = 12.35 bar.
    return FormatShortest(std::round(P / 1000.0) / 100.0) + " bar";
}

std::string Keyword(THSReference r) {
    switch (r) {
    case hsASHRAE:
        return "ASHRAE";
    case hsIIR:
        return "IIR";
    case hsSatLiq:
        return "SATLIQ";
    case hsTP:
        return "TP";
    case hsNBP:
        return "NBP";
    case hsDefault:
        break;
    }
    return "default";
}

/// Empty when h and s came out as asked.
std::string Holds(const TRefrigerant& m, double h, double s, double H, double S,
                  const std::string& state) {
    if (std::fabs(h - H) <= HTolerance && std::fabs(s - S) <= STolerance) return {};
    return "cannot be applied to " + m.RNumber() + ": " + state + " cannot be evaluated";
}

std::string Problem(const TRefrigerant& m, const THSReferenceInfo& r) {
    const std::string T = Shown(r.T) + " K";
    switch (r.HSReference) {
    case hsNBP: {
        const double pmin = m.PMin();
        // Strict at both ends: a fluid whose PMin is at or above one atmosphere, or whose critical
        // pressure is at or below it, is refused.
        if (pmin < NormalPressure && NormalPressure < m.PCK()) return {};
        return "cannot be applied to " + m.RNumber() +
               ": it has no normal boiling point, its saturation line spans " + Bar(pmin) + ".." +
               Bar(m.PCK()) + " and misses 1.01325 bar";
    }
    case hsSatLiq:
        // The test is written negated so that a NaN temperature is refused too; TCK itself lies
        // outside the accepted range.
        if (!(r.T >= m.TMIN() && r.T < m.TCK()))
            return "T = " + T + " lies outside the saturation range " + Shown(m.TMIN()) + ".." +
                   Shown(m.TCK()) + " K of " + m.RNumber();
        return Holds(m, m.HBubT(r.T, -1.0), m.SBubT(r.T, -1.0), r.H, r.S,
                     "the saturated liquid at " + T);
    case hsTP:
        if (!(r.T >= m.TMIN() && r.T <= m.TMax()))
            return "T = " + T + " lies outside the range " + Shown(m.TMIN()) + ".." +
                   Shown(m.TMax()) + " K of " + m.RNumber();
        // The range checks come before the model is evaluated, so Holds is only reached for a
        // state inside the model's limits.
        if (!(r.P > 0 && r.P <= m.PMax()))
            return "P = " + Shown(r.P) + " Pa must lie above 0 and at most " + Shown(m.PMax()) +
                   " Pa for " + m.RNumber();
        return Holds(m, m.HTP(r.T, r.P, 1, -1.0), m.STP(r.T, r.P, 1, -1.0), r.H, r.S,
                     "the vapour state at " + T + ", " + Shown(r.P) + " Pa");
    case hsASHRAE:
        // ASHRAE asks for h = 0 and s = 0 at AshraeReferenceT instead of the H and S kept in r.
        return Holds(m, m.HBubT(AshraeReferenceT, -1.0), m.SBubT(AshraeReferenceT, -1.0), 0.0, 0.0,
                     "the saturated liquid at -40 \u00b0C");
    case hsIIR:
        return Holds(m, m.HBubT(IirReferenceT, -1.0), m.SBubT(IirReferenceT, -1.0), IirReferenceH,
                     IirReferenceS, "the saturated liquid at 0 \u00b0C");
    case hsDefault:
        break;
    }
    return {};
}

} // namespace

std::string ReferenceProblem(const TRefrigerant& Model) {
    const THSReferenceInfo& r = Model.HSReferenceInfo();
    std::string problem;
    try {
        problem = Problem(Model, r);
    } catch (const std::exception& e) {
        // A model call that raises still yields one line, with the exception text in place of the
        // state description.
        problem = std::string("cannot be applied to ") + Model.RNumber() + ": " + e.what();
    }
    // The keyword is added only to a non-empty problem, so an empty string stays the success
    // result.
    return problem.empty() ? problem : Keyword(r.HSReference) + ": " + problem;
}
