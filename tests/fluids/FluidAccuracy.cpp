#include "FluidAccuracy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CriticalMargin = 3.0; // K below the critical temperature
constexpr double Infinite = std::numeric_limits<double>::infinity();

bool IsError(double x) {
    return x == ErrorValue || !std::isfinite(x);
}

// Keeps the deviation of larger magnitude; a state without a value counts as infinite.
void Record(TWorstDeviation& W, double Model, double Deviation, double T, double P) {
    ++W.Count;
    if (IsError(Model)) {
        ++W.NoValue;
        Deviation = Infinite;
    }
    if (std::fabs(Deviation) > std::fabs(W.Deviation) || W.Count == 1) {
        W.Deviation = Deviation;
        W.T = T;
        W.P = P;
    }
}

void RecordRelative(TWorstDeviation& W, double Model, double Reference, double T, double P) {
    if (!std::isfinite(Reference)) return;
    Record(W, Model, 100.0 * (Model / Reference - 1.0), T, P);
}

bool InCriticalRegion(double T, double P, double Tc, double Pc) {
    const double tr = T / Tc, pr = P / Pc;
    return tr >= 0.95 && tr <= 1.05 && pr >= 0.8 && pr <= 1.5;
}

bool Checked(const TAccuracyRow& Row, TAccuracyQuantity Q) {
    return ToleranceOf(Row.Tol, Q) > 0;
}

// The saturation row nearest to the anchor temperature, inside the compared range.
const TReferenceSaturation* AnchorRow(const std::vector<const TReferenceSaturation*>& Rows,
                                      double AnchorT) {
    const TReferenceSaturation* best = nullptr;
    for (const TReferenceSaturation* s : Rows)
        if (!best || std::fabs(s->T - AnchorT) < std::fabs(best->T - AnchorT)) best = s;
    return best;
}

void MeasureSaturation(const TRefrigerantWrapper& W,
                       const std::vector<const TReferenceSaturation*>& Rows,
                       const TAccuracyRow& Row, TAccuracyReport& R) {
    using Q = TAccuracyQuantity;
    for (const TReferenceSaturation* s : Rows) {
        const double T = s->T;
        if (Checked(Row, Q::PDew)) RecordRelative(R[Q::PDew], W.PDewT(T), s->PDew, T, 0);
        if (Checked(Row, Q::PBubble)) RecordRelative(R[Q::PBubble], W.PBubT(T), s->PBubble, T, 0);
        if (Checked(Row, Q::RhoLiq)) {
            const double v = W.VBubT(T, -1);
            RecordRelative(R[Q::RhoLiq], IsError(v) ? v : 1 / v, s->RhoLiq, T, 0);
        }
        if (Checked(Row, Q::RhoVap)) {
            const double v = W.VDewT(T, -1);
            RecordRelative(R[Q::RhoVap], IsError(v) ? v : 1 / v, s->RhoVap, T, 0);
        }
        if (Checked(Row, Q::Latent)) RecordRelative(R[Q::Latent], W.RT(T), s->HVap - s->HLiq, T, 0);
    }
}

void MeasureGlide(const TRefrigerantWrapper& W, const TReferenceTable& Table,
                  const TReferenceSaturation& Anchor, TAccuracyReport& R) {
    const double P = Anchor.PBubble;
    const double reference = ReferenceDewTemperature(Table, P) - Anchor.T;
    if (!std::isfinite(reference)) return;
    const double tDew = W.TDewP(P, -1), tBub = W.TBubP(P, -1);
    const double model = IsError(tDew) || IsError(tBub) ? ErrorValue : tDew - tBub;
    Record(R[TAccuracyQuantity::Glide], model, model - reference, Anchor.T, P);
}

bool GridStateCompared(const TRefrigerant& M, const TReferenceTable& Table, const TAccuracyRow& Row,
                       const TReferenceState& s) {
    // a model of the vapour compares gas-like states only: no liquid, and supercritical states
    // no denser than the critical point
    if (!Row.Liquid && (s.Phase == TReferencePhase::Liquid ||
                        (s.Phase == TReferencePhase::Supercritical && s.Rho > Table.RhoCrit)))
        return false;
    if (s.T < M.TMIN() || s.T > M.TMax() || s.P > M.PMax()) return false;
    if (Row.PLimit > 0 && s.P > Row.PLimit) return false;
    if (!std::isfinite(s.Rho) || !std::isfinite(s.H)) return false;
    return !InCriticalRegion(s.T, s.P, M.TCK(), M.PCK()) &&
           !InCriticalRegion(s.T, s.P, Table.TCrit, Table.PCrit);
}

void MeasureGrid(const TRefrigerantWrapper& W, const TReferenceTable& Table,
                 const TAccuracyRow& Row, const TReferenceSaturation* Anchor, double HAnchor,
                 TAccuracyReport& R) {
    using Q = TAccuracyQuantity;
    const TRefrigerant& M = *W.Refrigerant;
    R.TGridLow = Infinite;
    R.TGridHigh = -Infinite;
    for (const TReferenceState& s : Table.SinglePhase) {
        if (!GridStateCompared(M, Table, Row, s)) continue;
        R.TGridLow = std::min(R.TGridLow, s.T);
        R.TGridHigh = std::max(R.TGridHigh, s.T);
        R.PGridHigh = std::max(R.PGridHigh, s.P);
        const Byte branch = s.Phase == TReferencePhase::Liquid ? 0 : 1;
        if (Checked(Row, Q::Rho)) {
            const double v = W.VTP(s.T, s.P, branch, -1);
            RecordRelative(R[Q::Rho], IsError(v) ? v : 1 / v, s.Rho, s.T, s.P);
        }
        if (Checked(Row, Q::DeltaH) && Anchor) {
            const double h = W.HTP(s.T, s.P, branch, -1);
            const double model = IsError(h) || IsError(HAnchor) ? ErrorValue : h - HAnchor;
            Record(R[Q::DeltaH], model, (model - (s.H - Anchor->HLiq)) / 1000, s.T, s.P);
        }
    }
}

} // namespace

double ToleranceOf(const TTolerances& Tol, TAccuracyQuantity Q) {
    // in the order of TAccuracyQuantity
    static constexpr double TTolerances::*Members[AccuracyQuantityCount] = {
        &TTolerances::PDew,   &TTolerances::PBubble, &TTolerances::RhoLiq, &TTolerances::RhoVap,
        &TTolerances::Latent, &TTolerances::Rho,     &TTolerances::DeltaH, &TTolerances::Glide};
    return Tol.*Members[static_cast<std::size_t>(Q)];
}

const char* NameOf(TAccuracyQuantity Q) {
    static constexpr const char* Names[AccuracyQuantityCount] = {
        "saturation (dew) pressure",        "bubble pressure",
        "saturated liquid density",         "saturated vapour density",
        "enthalpy of vaporisation",         "single-phase density",
        "single-phase enthalpy difference", "glide"};
    return Names[static_cast<std::size_t>(Q)];
}

const char* UnitOf(TAccuracyQuantity Q) {
    switch (Q) {
    case TAccuracyQuantity::DeltaH:
        return "kJ/kg";
    case TAccuracyQuantity::Glide:
        return "K";
    default:
        return "%";
    }
}

TAccuracyReport MeasureAccuracy(const TRefrigerantWrapper& Wrapper, const TReferenceTable& Table,
                                const TAccuracyRow& Row) {
    TAccuracyReport report;
    const TRefrigerant& M = *Wrapper.Refrigerant;
    double tHigh = std::min(M.TCK(), Table.TCrit) - CriticalMargin;
    if (Row.TSatHigh > 0) tHigh = std::min(tHigh, Row.TSatHigh);
    const double tLow = std::max(M.TMIN(), Row.TSatLow);
    // saturation pressures above PMax are none of the model's (the wrapper refuses them)
    std::vector<const TReferenceSaturation*> rows;
    for (const TReferenceSaturation& s : Table.Saturation)
        if (s.T >= tLow && s.T <= tHigh && std::max(s.PBubble, s.PDew) <= M.PMax())
            rows.push_back(&s);
    if (rows.empty()) return report;
    report.TSatLow = rows.front()->T;
    report.TSatHigh = rows.back()->T;

    MeasureSaturation(Wrapper, rows, Row, report);
    const TReferenceSaturation* anchor = AnchorRow(rows, Row.AnchorT);
    report.TAnchor = anchor->T;
    if (Checked(Row, TAccuracyQuantity::Glide)) MeasureGlide(Wrapper, Table, *anchor, report);
    MeasureGrid(Wrapper, Table, Row, anchor, Wrapper.HBubT(anchor->T, -1), report);
    return report;
}
