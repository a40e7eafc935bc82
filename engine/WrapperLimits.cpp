/*
 * Range checks on the wrapper's arguments and results. The argument checks act only while the
 * model's CheckVals is set, and they return their input unchanged. Result always refuses
 * ErrorValue and non-finite values, then applies the rule of its kind. A temperature just outside
 * its range is pulled back onto the range's end.
 */
#include "WrapperLimits.h"

#include <algorithm>
#include <cmath>

namespace wrapper {

namespace {

bool Below(double x, double limit) {
    // The slack is relative to the limit: with a limit of 400 K, x counts as below only under 400
    // - 4e-7.
    return x < limit * (1 - LimitSlack);
}

bool Above(double x, double limit) {
    return x > limit * (1 + LimitSlack);
}

double Temperature(double T, double Low, double High, const char* what) {
    // The negated test refuses NaN; T = TMax + 0.005 passes and is clamped to TMax.
    if (!(T >= Low - ResultTTolerance && T <= High + ResultTTolerance)) throw ENoValue(what);
    return std::clamp(T, Low, High);
}

} // namespace

double StateT(const TRefrigerant& m, double T) {
    if (m.CheckVals && !(!Below(T, m.TMIN()) && !Above(T, m.TMax())))
        throw ENoValue("temperature outside TMIN..TMax");
    return T;
}

double SaturationT(const TRefrigerant& m, double T) {
    StateT(m, T);
    // TCK gets no slack, unlike the TMIN..TMax check made just before.
    if (m.CheckVals && !(T < m.TCK())) throw ENoValue("temperature not below TCK");
    return T;
}

double StateP(const TRefrigerant& m, double P) {
    // Zero and negative pressures are refused outright; only PMax gets the relative slack.
    if (m.CheckVals && !(P > 0 && !Above(P, m.PMax()))) throw ENoValue("pressure outside 0..PMax");
    return P;
}

double SaturationP(const TRefrigerant& m, double P) {
    StateP(m, P);
    if (!m.CheckVals) return P;
    if (!(P < m.SaturationPressureLimit()))
        throw ENoValue("no saturated state at or above the critical pressure");
    const double pMin = m.PMin();
    // An ErrorValue PMin skips the lower check instead of refusing every pressure.
    if (!IsErrorValue(pMin) && Below(P, pMin))
        throw ENoValue("no saturated state below the vapour pressure at TMIN");
    return P;
}

double StateV(const TRefrigerant& m, double V) {
    if (m.CheckVals && !(V > 0)) throw ENoValue("volume not above 0");
    return V;
}

double Result(const TRefrigerant& m, TResult Kind, double V) {
    if (IsErrorValue(V) || !std::isfinite(V)) throw ENoValue("no value");
    switch (Kind) {
    case TResult::Any:
        return V;
    case TResult::Positive:
        if (!(V > 0)) throw ENoValue("not a positive value");
        return V;
    case TResult::NonNegative:
        if (!(V >= 0)) throw ENoValue("a negative value");
        return V;
    case TResult::StateT:
        return m.CheckVals ? Temperature(V, m.TMIN(), m.TMax(), "temperature outside the model")
                           : V;
    case TResult::SaturationT:
        return m.CheckVals ? Temperature(V, m.TMIN(), m.TCK(), "no saturation temperature") : V;
    case TResult::StateP:
        // Positivity is checked even with CheckVals off; only the PMax bound depends on it.
        if (!(V > 0) || (m.CheckVals && Above(V, m.PMax())))
            throw ENoValue("pressure outside the model");
        return V;
    case TResult::SaturationP:
        if (!(V > 0) || (m.CheckVals && Above(V, m.PMax())))
            throw ENoValue("saturation pressure outside the model");
        return V;
    }
    return V;
}

} // namespace wrapper
