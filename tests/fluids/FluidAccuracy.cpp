/*
 * Measures how far a refrigerant model's saturation, single-phase and compressed-liquid values lie
 * from a reference table, and prints the measurements as Markdown tables. MeasureAccuracy chooses
 * the saturation rows both the model and the table cover, then runs the saturation, glide, grid
 * and compressed-liquid measurements in that order. Each one records the worst deviation per
 * quantity in a TAccuracyReport and stores every compared state with whether it met its target.
 * MeasuredReport caches one report per R-number for the table writers. EnvelopeOf reads the stored
 * states back: it finds the longest met run of saturation rows and the largest met single-phase
 * box, and names what misses just outside each.
 */
#include "FluidAccuracy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

namespace {

using Q = TAccuracyQuantity;

// Saturation rows are compared only up to 3 K below the lower of the model's and the table's
// critical temperatures; 345.3 and 346.0 K give 342.3 K.
constexpr double CriticalMargin = 3.0; // K below the critical temperature
// Deviation returned for a state without a value. It also starts the grid temperature bounds, so
// the first state sets both of them.
constexpr double Infinite = std::numeric_limits<double>::infinity();

// Both the ErrorValue sentinel and any NaN or infinity count as no value.
bool IsError(double x) {
    return x == ErrorValue || !std::isfinite(x);
}

// Keeps the deviation of larger magnitude; a state without a value is counted apart (and, for
// the envelope, misses its target). Returns the deviation of this state, infinite without a
// value.
double Record(TWorstDeviation& W, double Model, double Deviation, double T, double P) {
    ++W.Count;
    if (IsError(Model)) {
        ++W.NoValue;
        return Infinite;
    }
    // The second test makes the first state with a value replace whatever W held, even when its
    // deviation is 0, so its T and P are recorded.
    if (std::fabs(Deviation) > std::fabs(W.Deviation) || W.Count - W.NoValue == 1) {
        W.Deviation = Deviation;
        W.T = T;
        W.P = P;
    }
    return Deviation;
}

// Percent deviation: a model value of 102 against a reference of 100 gives 2.0.
double RecordRelative(TWorstDeviation& W, double Model, double Reference, double T, double P) {
    return Record(W, Model, 100.0 * (Model / Reference - 1.0), T, P);
}

// Reduced temperature 0.95–1.05 and reduced pressure 0.8–1.5. With Tc 350 K and Pc 4 MPa, a state
// at 340 K and 5 MPa is inside (0.971, 1.25).
bool InCriticalRegion(double T, double P, double Tc, double Pc) {
    const double tr = T / Tc, pr = P / Pc;
    return tr >= 0.95 && tr <= 1.05 && pr >= 0.8 && pr <= 1.5;
}

// A quantity is measured only where the row's tolerance for it is positive; a zero leaves it out
// entirely, and its table cell shows a dash.
bool Checked(const TAccuracyRow& Row, Q q) {
    return ToleranceOf(Row.Tol, q) > 0;
}

// One state as the envelope sees it: each quantity compared there against its target.
class TStateCheck {
public:
    // Starts as met. Missed holds PDew only as a placeholder until a quantity fails.
    TStateCheck(const TAccuracyRow& Row, double T, double P, double PSat)
        : FRow(Row), FState{T, P, PSat, true, Q::PDew} {}
    void Add(Q q, double Deviation) {
        const double target = ToleranceOf(FRow.Targets, q);
        // Only the first quantity that misses is kept; later ones are ignored. A target of zero or
        // less is not checked.
        if (target <= 0 || !FState.Met) return;
        // Negated so that a NaN deviation also misses. An infinite one, which Record returns for a
        // state without a value, misses as well.
        if (!(std::fabs(Deviation) <= target)) {
            FState.Met = false;
            FState.Missed = q;
        }
    }
    const TComparedState& State() const { return FState; }

private:
    // Held by reference, so a check must not outlive its row; here each one lives within a single
    // loop iteration.
    const TAccuracyRow& FRow;
    TComparedState FState;
};

// The saturation row nearest to the anchor temperature, inside the compared range.
const TReferenceSaturation* AnchorRow(const std::vector<const TReferenceSaturation*>& Rows,
                                      double AnchorT) {
    // Linear scan in which a tie keeps the earlier row: with rows at 270 and 280 K, an anchor of
    // 275 K picks 270 K. It returns null only for an empty list, which MeasureAccuracy rules out
    // before calling.
    const TReferenceSaturation* best = nullptr;
    for (const TReferenceSaturation* s : Rows)
        if (!best || std::fabs(s->T - AnchorT) < std::fabs(best->T - AnchorT)) best = s;
    return best;
}

// Turns specific volume into density, passing error values through so that Record still sees no
// value.
double Density(double v) {
    return IsError(v) ? v : 1 / v;
}

// Latent heat as the tables give it: saturated vapour minus saturated liquid at one
// temperature (for a blend the dew and the bubble point of that temperature).
double LatentHeat(const TRefrigerantWrapper& W, double T) {
    const double hv = W.HDewT(T, -1), hl = W.HBubT(T, -1);
    return IsError(hv) || IsError(hl) ? ErrorValue : hv - hl;
}

void MeasureSaturation(const TRefrigerantWrapper& W,
                       const std::vector<const TReferenceSaturation*>& Rows,
                       const TAccuracyRow& Row, TAccuracyReport& R) {
    // Saturation states are stored with P = 0; EnvelopeOf uses this to tell them apart from grid
    // states. The dew pressure is kept as their saturation pressure.
    for (const TReferenceSaturation* s : Rows) {
        const double T = s->T;
        TStateCheck check(Row, T, 0, s->PDew);
        auto relative = [&](Q q, double model, double reference) {
            // A reference that is not finite, such as a column the table lacks, is skipped rather
            // than counted as a miss.
            if (!Checked(Row, q) || !std::isfinite(reference)) return;
            check.Add(q, RecordRelative(R[q], model, reference, T, 0));
        };
        relative(Q::PDew, W.PDewT(T), s->PDew);
        relative(Q::PBubble, W.PBubT(T), s->PBubble);
        relative(Q::RhoLiq, Density(W.VBubT(T, -1)), s->RhoLiq);
        relative(Q::RhoVap, Density(W.VDewT(T, -1)), s->RhoVap);
        relative(Q::Latent, LatentHeat(W, T), s->HVap - s->HLiq);
        R.States.push_back(check.State());
    }
}

void MeasureGlide(const TRefrigerantWrapper& W, const TReferenceTable& Table,
                  const TReferenceSaturation& Anchor, TAccuracyReport& R) {
    // Glide at the anchor's bubble pressure. The reference is the table's dew temperature at that
    // pressure minus the anchor temperature. The deviation is absolute in K: a reference of 7.0 K
    // and a model value of 6.6 K give -0.4. It is recorded once, and no state is stored for the
    // envelope.
    const double P = Anchor.PBubble;
    const double reference = ReferenceDewTemperature(Table, P) - Anchor.T;
    if (!std::isfinite(reference)) return;
    const double tDew = W.TDewP(P, -1), tBub = W.TBubP(P, -1);
    const double model = IsError(tDew) || IsError(tBub) ? ErrorValue : tDew - tBub;
    Record(R[Q::Glide], model, model - reference, Anchor.T, P);
}

bool InsideTheModel(const TRefrigerant& M, const TReferenceTable& Table, const TAccuracyRow& Row,
                    const TReferenceState& s) {
    // A state is dropped if it lies outside the model's temperatures or above its PMax, above the
    // row's pressure limit where one is set, lacks a reference density or enthalpy, or falls in
    // the critical region of either the model or the table.
    if (s.T < M.TMIN() || s.T > M.TMax() || s.P > M.PMax()) return false;
    if (Row.PLimit > 0 && s.P > Row.PLimit) return false;
    if (!std::isfinite(s.Rho) || !std::isfinite(s.H)) return false;
    return !InCriticalRegion(s.T, s.P, M.TCK(), M.PCK()) &&
           !InCriticalRegion(s.T, s.P, Table.TCrit, Table.PCrit);
}

// A model of the vapour compares gas-like states only: no liquid, and supercritical states no
// denser than the critical point.
bool GasLike(const TReferenceTable& Table, const TReferenceState& s) {
    // A vapour-only model compares gas-phase states, plus supercritical states with density no
    // greater than the critical density.
    return s.Phase == TReferencePhase::Gas ||
           (s.Phase == TReferencePhase::Supercritical && s.Rho <= Table.RhoCrit);
}

void MeasureGrid(const TRefrigerantWrapper& W, const TReferenceTable& Table,
                 const TAccuracyRow& Row, const TReferenceSaturation* Anchor, double HAnchor,
                 TAccuracyReport& R) {
    const TRefrigerant& M = *W.Refrigerant;
    // The grid bounds cover every admitted state, even when neither density nor enthalpy is
    // checked.
    R.TGridLow = Infinite;
    R.TGridHigh = -Infinite;
    for (const TReferenceState& s : Table.SinglePhase) {
        if (!InsideTheModel(M, Table, Row, s) || !(Row.Liquid || GasLike(Table, s))) continue;
        R.TGridLow = std::min(R.TGridLow, s.T);
        R.TGridHigh = std::max(R.TGridHigh, s.T);
        R.PGridHigh = std::max(R.PGridHigh, s.P);
        // Branch 0 asks the model for liquid and 1 for vapour, taken from the reference phase.
        const Byte branch = s.Phase == TReferencePhase::Liquid ? 0 : 1;
        if (!Checked(Row, Q::Rho) && !Checked(Row, Q::DeltaH)) continue;
        TStateCheck check(Row, s.T, s.P, 0);
        if (Checked(Row, Q::Rho))
            check.Add(Q::Rho, RecordRelative(R[Q::Rho], Density(W.VTP(s.T, s.P, branch, -1)), s.Rho,
                                             s.T, s.P));
        if (Checked(Row, Q::DeltaH) && Anchor) {
            const double h = W.HTP(s.T, s.P, branch, -1);
            // Enthalpy is compared as a difference from the anchor's saturated-liquid enthalpy on
            // both sides, which cancels any offset between the two enthalpy zeros. For example, a
            // model difference of 150000 J/kg against a table difference of 148500 J/kg gives 1.5
            // kJ/kg.
            const double model = IsError(h) || IsError(HAnchor) ? ErrorValue : h - HAnchor;
            check.Add(Q::DeltaH,
                      Record(R[Q::DeltaH], model, (model - (s.H - Anchor->HLiq)) / 1000, s.T, s.P));
        }
        R.States.push_back(check.State());
    }
}

// The compressed liquid of a model of the vapour, answered from its saturated liquid for the
// measurement whatever the model's own choice is; the domain where it meets
// CompressedLiquidTargets is chosen as the envelope's single-phase box is (LiquidDomainOf).
void MeasureCompressedLiquid(const TRefrigerantWrapper& W, const TReferenceTable& Table,
                             const TAccuracyRow& Row, const TReferenceSaturation* Anchor,
                             double HAnchor, TAccuracyReport& R) {
    // The refrigerant behind the const wrapper is changed here. Its liquid model and domain are
    // saved, and restored after the loop, so later calls see the model's own choice.
    TRefrigerant& M = *W.Refrigerant;
    const TLiquidModel kept = M.LiquidModel();
    const TLiquidDomain keptDomain = M.LiquidDomain();
    M.SetLiquidModel(TLiquidModel::SaturatedLiquid);
    struct TLiquid {
        double T, P, Model, Rho, H;
    };
    std::vector<TLiquid> states;
    std::vector<TComparedState> compared;
    for (const TReferenceState& s : Table.SinglePhase) {
        // Without an anchor no liquid state is measured. Anchor is still dereferenced after the
        // loop, so callers must pass a non-null one, as MeasureAccuracy does.
        if (s.Phase != TReferencePhase::Liquid || !InsideTheModel(M, Table, Row, s) || !Anchor)
            continue;
        const double v = W.VTP(s.T, s.P, 0, -1), h = W.HTP(s.T, s.P, 0, -1);
        const double dh = IsError(h) || IsError(HAnchor) ? ErrorValue : h - HAnchor;
        const TLiquid l{s.T, s.P, dh, 100 * (Density(v) / s.Rho - 1),
                        (dh - (s.H - Anchor->HLiq)) / 1000};
        states.push_back(l);
        // A state meets the targets only when both its density (in %) and its enthalpy (in kJ/kg)
        // lie within CompressedLiquidTargets.
        const bool met = !IsError(dh) && std::fabs(l.Rho) <= CompressedLiquidTargets.LiquidRho &&
                         std::fabs(l.H) <= CompressedLiquidTargets.LiquidDeltaH;
        // Stored with its real pressure and a saturation pressure of 0. On a miss, Missed names
        // the enthalpy quantity; on a met state, LiquidRho is only a placeholder.
        compared.push_back({s.T, s.P, 0, met, met ? Q::LiquidRho : Q::LiquidDeltaH});
    }
    M.SetLiquidModel(kept, keptDomain);
    // The domain is the best box of met states around the anchor temperature. Only states inside
    // it are recorded below. When no box is found, TMax is 0 and nothing is recorded.
    R.Liquid = LiquidDomainOf(compared, Anchor->T);
    const TLiquidDomain& d = R.Liquid;
    for (const TLiquid& s : states) {
        if (d.TMax == 0 || s.T < d.TMin || s.T > d.TMax || s.P > d.PMax) continue;
        // Both quantities use the enthalpy difference as their value test, so a state without
        // enthalpy counts as having no value for density too.
        Record(R[Q::LiquidRho], s.Model, s.Rho, s.T, s.P);
        Record(R[Q::LiquidDeltaH], s.Model, s.H, s.T, s.P);
    }
}

std::string Fixed(double x, int decimals) {
    char text[64];
    // Fixed decimals: Fixed(0.5, 2) gives "0.50".
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// "2", "0.5": a target as people write it.
std::string Short(double x) {
    // The stream's default formatting drops trailing zeros, so 2.0 prints as "2".
    std::ostringstream text;
    text << x;
    return text.str();
}

} // namespace

// Pointers to members indexed by the enum's value. The array must list the members in
// TAccuracyQuantity's order, and so must the names in NameOf.
double ToleranceOf(const TTolerances& Tol, TAccuracyQuantity Q) {
    // in the order of TAccuracyQuantity
    static constexpr double TTolerances::*Members[AccuracyQuantityCount] = {
        &TTolerances::PDew,   &TTolerances::PBubble,   &TTolerances::RhoLiq,
        &TTolerances::RhoVap, &TTolerances::Latent,    &TTolerances::Rho,
        &TTolerances::DeltaH, &TTolerances::LiquidRho, &TTolerances::LiquidDeltaH,
        &TTolerances::Glide};
    return Tol.*Members[static_cast<std::size_t>(Q)];
}

const char* NameOf(TAccuracyQuantity Q) {
    static constexpr const char* Names[AccuracyQuantityCount] = {"vapour pressure",
                                                                 "bubble pressure",
                                                                 "saturated liquid density",
                                                                 "saturated vapour density",
                                                                 "latent heat",
                                                                 "density",
                                                                 "enthalpy",
                                                                 "compressed-liquid density",
                                                                 "compressed-liquid enthalpy",
                                                                 "glide"};
    return Names[static_cast<std::size_t>(Q)];
}

// Enthalpy differences are in kJ/kg and glide in K. Every other quantity is a relative deviation
// in percent.
const char* UnitOf(TAccuracyQuantity Q) {
    switch (Q) {
    case TAccuracyQuantity::DeltaH:
    case TAccuracyQuantity::LiquidDeltaH:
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
    // For example, a model Tc of 345.3 K and a table Tc of 346.0 K give 342.3 K, which the row's
    // TSatHigh lowers further when it is set.
    double tHigh = std::min(M.TCK(), Table.TCrit) - CriticalMargin;
    if (Row.TSatHigh > 0) tHigh = std::min(tHigh, Row.TSatHigh);
    const double tLow = std::max(M.TMIN(), Row.TSatLow);
    // saturation pressures above PMax are none of the model's (the wrapper refuses them)
    std::vector<const TReferenceSaturation*> rows;
    for (const TReferenceSaturation& s : Table.Saturation)
        if (s.T >= tLow && s.T <= tHigh && std::max(s.PBubble, s.PDew) <= M.PMax())
            rows.push_back(&s);
    // With no qualifying row the report stays empty: no anchor, no states.
    if (rows.empty()) return report;
    // Front and back are the lowest and highest temperatures when the table's saturation rows
    // ascend.
    report.TSatLow = rows.front()->T;
    report.TSatHigh = rows.back()->T;

    MeasureSaturation(Wrapper, rows, Row, report);
    const TReferenceSaturation* anchor = AnchorRow(rows, Row.AnchorT);
    report.TAnchor = anchor->T;
    if (Checked(Row, TAccuracyQuantity::Glide)) MeasureGlide(Wrapper, Table, *anchor, report);
    // The anchor's saturated-liquid enthalpy is the common zero for the grid and compressed-liquid
    // enthalpy comparisons.
    const double hAnchor = Wrapper.HBubT(anchor->T, -1);
    MeasureGrid(Wrapper, Table, Row, anchor, hAnchor, report);
    // The compressed liquid is measured only for vapour-only rows whose model does not take its
    // liquid from the equation of state.
    if (!Row.Liquid && M.LiquidModel() != TLiquidModel::Equation)
        MeasureCompressedLiquid(Wrapper, Table, Row, anchor, hAnchor, report);
    return report;
}

const TAccuracyReport& MeasuredReport(const TAccuracyRow& Row) {
    // A static cache keyed only by R-number, so rows sharing an R-number share the report measured
    // first. A fluid the wrapper does not know gets an empty report, which is cached too. The
    // returned reference stays valid because map insertions do not move existing elements.
    static std::map<std::string, TAccuracyReport> measured;
    const auto known = measured.find(Row.RNumber);
    if (known != measured.end()) return known->second;
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber(Row.RNumber);
    TAccuracyReport report;
    if (wrapper.Refrigerant)
        report = MeasureAccuracy(wrapper, ReadReferenceTable(ReferenceFolder(Row.Folder)), Row);
    return measured.emplace(Row.RNumber, std::move(report)).first->second;
}

// --- The envelope ------------------------------------------------------------------------------

namespace {

std::string Reason(const TAccuracyRow& Row, TAccuracyQuantity q) {
    // A row that checks bubble pressure is treated as a blend, so its PDew quantity is reported as
    // "dew pressure", e.g. "dew pressure is more than 2 %".
    const bool blend = Checked(Row, TAccuracyQuantity::PBubble);
    const std::string name = q == TAccuracyQuantity::PDew && blend ? "dew pressure" : NameOf(q);
    return name + " is more than " + Short(ToleranceOf(Row.Targets, q)) + " " + UnitOf(q);
}

// The longest run of saturation rows meeting their targets that holds the anchor (or, where
// the anchor misses, the longest run).
void SaturationRange(const std::vector<const TComparedState*>& Rows, double Anchor,
                     const TAccuracyRow& Row, TAccuracyEnvelope& e) {
    std::size_t bestFirst = 0, bestLast = 0, bestLength = 0;
    bool bestHoldsAnchor = false;
    // Runs are maximal, so the rows just before and after the chosen run are missed states whose
    // Missed field is meaningful. Holding the anchor beats length; among runs that tie on both,
    // the earlier one wins. With met flags 1 1 0 1 1 1 and the anchor in the first run, rows 0–1
    // are chosen.
    for (std::size_t first = 0; first < Rows.size();) {
        if (!Rows[first]->Met) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < Rows.size() && Rows[last + 1]->Met)
            ++last;
        const bool holds = Rows[first]->T <= Anchor && Anchor <= Rows[last]->T;
        const std::size_t length = last - first + 1;
        if ((holds && !bestHoldsAnchor) || (holds == bestHoldsAnchor && length > bestLength)) {
            bestFirst = first;
            bestLast = last;
            bestLength = length;
            bestHoldsAnchor = holds;
        }
        first = last + 1;
    }
    if (bestLength == 0) return;
    e.TSatLow = Rows[bestFirst]->T;
    e.TSatHigh = Rows[bestLast]->T;
    e.PSatLow = Rows[bestFirst]->PSat;
    e.PSatHigh = Rows[bestLast]->PSat;
    if (bestFirst > 0) e.BelowTSat = Reason(Row, Rows[bestFirst - 1]->Missed);
    if (bestLast + 1 < Rows.size()) e.AboveTSat = Reason(Row, Rows[bestLast + 1]->Missed);
}

// The grid as indices: temperature i, pressure j; 0 absent, 1 met, -1 missed.
struct TGrid {
    std::vector<double> T, P;
    std::vector<std::vector<int>> Cell;
    std::vector<std::vector<const TComparedState*>> State;
};

// The axes are the sorted, distinct temperatures and pressures. Each state is placed by
// lower_bound, which finds its exact value. A second state at the same T and P overwrites the
// first. A cell with no state stays 0 and neither meets nor blocks.
TGrid GridOf(const std::vector<const TComparedState*>& States) {
    TGrid g;
    for (const TComparedState* s : States) {
        g.T.push_back(s->T);
        g.P.push_back(s->P);
    }
    for (std::vector<double>* v : {&g.T, &g.P}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    g.Cell.assign(g.T.size(), std::vector<int>(g.P.size(), 0));
    g.State.assign(g.T.size(), std::vector<const TComparedState*>(g.P.size(), nullptr));
    for (const TComparedState* s : States) {
        const auto i =
            static_cast<std::size_t>(std::lower_bound(g.T.begin(), g.T.end(), s->T) - g.T.begin());
        const auto j =
            static_cast<std::size_t>(std::lower_bound(g.P.begin(), g.P.end(), s->P) - g.P.begin());
        g.Cell[i][j] = s->Met ? 1 : -1;
        g.State[i][j] = s;
    }
    return g;
}

// What misses first beyond a side of the box: the missed state of the column (row) next to
// it, inside the box's other limits.
std::string Blocking(const TGrid& g, const TAccuracyRow& Row, std::size_t i0, std::size_t i1,
                     std::size_t j0, std::size_t j1) {
    // Scans in index order and returns the first missed state's reason. An empty string, shown as
    // a dash, means the cells just outside the box hold no miss.
    for (std::size_t i = i0; i <= i1; ++i)
        for (std::size_t j = j0; j <= j1; ++j)
            if (g.Cell[i][j] < 0) return Reason(Row, g.State[i][j]->Missed);
    return "";
}

// The box T[I1..I2] x P[0..J] holding no missed state and the most met ones, with the anchor
// inside where it lies within the grid's temperatures and such a box exists.
struct TBestBox {
    bool Found = false;
    std::size_t I1 = 0, I2 = 0, J = 0;
};

// Boxes always start at the lowest pressure index. For each top pressure j2 and first temperature
// i1, the box grows i2 while adding met cells. It stops at the first temperature with a miss,
// since every wider box would contain it. Boxes not holding the anchor are skipped when the anchor
// lies within the grid's temperatures. A strict greater-than keeps the earliest of equal boxes. If
// no box around the anchor holds a met state, the search repeats without the anchor.
TBestBox BestBox(const TGrid& g, double Anchor, bool WithAnchor = true) {
    const std::size_t nT = g.T.size(), nP = g.P.size();
    const bool anchorInside = WithAnchor && nT > 0 && g.T.front() <= Anchor && Anchor <= g.T.back();
    int bestMet = 0;
    std::size_t b1 = 0, b2 = 0, bj = 0;
    for (std::size_t j2 = 0; j2 < nP; ++j2)
        for (std::size_t i1 = 0; i1 < nT; ++i1) {
            int met = 0;
            for (std::size_t i2 = i1; i2 < nT; ++i2) {
                bool missed = false;
                for (std::size_t j = 0; j <= j2; ++j) {
                    missed = missed || g.Cell[i2][j] < 0;
                    met += g.Cell[i2][j] > 0 ? 1 : 0;
                }
                if (missed) break;
                if (anchorInside && !(g.T[i1] <= Anchor && Anchor <= g.T[i2])) continue;
                if (met > bestMet) {
                    bestMet = met;
                    b1 = i1;
                    b2 = i2;
                    bj = j2;
                }
            }
        }
    if (bestMet == 0 && anchorInside) return BestBox(g, Anchor, false);
    return {bestMet > 0, b1, b2, bj};
}

void SinglePhaseBox(const std::vector<const TComparedState*>& States, double Anchor,
                    const TAccuracyRow& Row, TAccuracyEnvelope& e) {
    const TGrid g = GridOf(States);
    const TBestBox b = BestBox(g, Anchor);
    if (!b.Found) return;
    e.TLow = g.T[b.I1];
    e.THigh = g.T[b.I2];
    e.PHigh = g.P[b.J];
    // The reasons come from the column below, the column above, and the pressure row above, each
    // limited to the box's other extent.
    if (b.I1 > 0) e.BelowT = Blocking(g, Row, b.I1 - 1, b.I1 - 1, 0, b.J);
    if (b.I2 + 1 < g.T.size()) e.AboveT = Blocking(g, Row, b.I2 + 1, b.I2 + 1, 0, b.J);
    if (b.J + 1 < g.P.size()) e.AboveP = Blocking(g, Row, b.I1, b.I2, b.J + 1, b.J + 1);
}

} // namespace

// The same box search on the compressed-liquid states. A default domain, with TMax 0, means none
// was found; MeasureCompressedLiquid and LiquidModelOf read it that way.
TLiquidDomain LiquidDomainOf(const std::vector<TComparedState>& States, double Anchor) {
    std::vector<const TComparedState*> states;
    for (const TComparedState& s : States)
        states.push_back(&s);
    const TGrid g = GridOf(states);
    const TBestBox b = BestBox(g, Anchor);
    if (!b.Found) return {};
    return {g.T[b.I1], g.T[b.I2], g.P[b.J]};
}

TAccuracyEnvelope EnvelopeOf(const TAccuracyReport& Report, const TAccuracyRow& Row) {
    std::vector<const TComparedState*> saturation, grid;
    // Saturation states carry P = 0 and grid states carry their real pressure.
    for (const TComparedState& s : Report.States)
        (s.P == 0 ? saturation : grid).push_back(&s);
    TAccuracyEnvelope e;
    SaturationRange(saturation, Report.TAnchor, Row, e);
    SinglePhaseBox(grid, Report.TAnchor, Row, e);
    return e;
}

TLiquidModel LiquidModelOf(const TAccuracyReport& Report) {
    // A found liquid domain allows the saturated-liquid model; otherwise the liquid is refused.
    return Report.Liquid.TMax > 0 ? TLiquidModel::SaturatedLiquid : TLiquidModel::None;
}

// --- The tables of docs/fluids.md --------------------------------------------------------------

namespace {

std::string Cell(const TAccuracyRow& Row, const TAccuracyReport& R, Q q) {
    // A dash means the quantity is not checked, "none" means no state was compared, and "no value
    // at N" means every state lacked a value. Otherwise the cell is the worst deviation, e.g.
    // "-1.23 (no value at 2)".
    if (ToleranceOf(Row.Tol, q) <= 0) return "–";
    const TWorstDeviation& w = R[q];
    if (w.Count == 0) return "none";
    const std::string none = "no value at " + std::to_string(w.NoValue);
    if (w.NoValue == w.Count) return none;
    return Fixed(w.Deviation, 2) + (w.NoValue > 0 ? " (" + none + ")" : "");
}

std::string SaturationRange(const TAccuracyReport& R) {
    return Fixed(R.TSatLow, 1) + "–" + Fixed(R.TSatHigh, 1) + " K";
}

std::string GridRange(const TAccuracyReport& R) {
    // The larger count is used because either quantity may be unchecked. The count includes states
    // without a value.
    const int n = std::max(R[Q::Rho].Count, R[Q::DeltaH].Count);
    if (n == 0) return "–";
    return std::to_string(n) + " states, " + Fixed(R.TGridLow, 0) + "–" + Fixed(R.TGridHigh, 0) +
           " K, ≤ " + Fixed(R.PGridHigh / 1e6, 1) + " MPa";
}

std::string TableLine(const TAccuracyRow& Row) {
    const TAccuracyReport& r = MeasuredReport(Row);
    std::string line = "| " + Row.RNumber + " | " + Row.Source + " | " + SaturationRange(r);
    // The cell order must match AccuracyTable's header: five saturation quantities, the grid
    // range, then five more.
    for (Q q : {Q::PDew, Q::PBubble, Q::RhoLiq, Q::RhoVap, Q::Latent})
        line += " | " + Cell(Row, r, q);
    line += " | " + GridRange(r);
    for (Q q : {Q::Rho, Q::DeltaH, Q::LiquidRho, Q::LiquidDeltaH, Q::Glide})
        line += " | " + Cell(Row, r, q);
    return line + " |\n";
}

std::string Bound(const std::string& Reason) {
    return Reason.empty() ? "–" : Reason;
}

std::string LiquidBranchText(const TRefrigerant* Model) {
    if (!Model) return "–";
    // A freshly set wrapper, so the model reports its own liquid choice; None gives "refused".
    switch (Model->LiquidModel()) {
    case TLiquidModel::Equation:
        return "equation of state";
    case TLiquidModel::SaturatedLiquid: {
        const TLiquidDomain& d = Model->LiquidDomain();
        return "saturated liquid, compressed: " + Fixed(d.TMin, 0) + "–" + Fixed(d.TMax, 0) +
               " K, ≤ " + Fixed(d.PMax / 1e6, 2) + " MPa";
    }
    case TLiquidModel::None:
        break;
    }
    return "refused";
}

std::string EnvelopeLine(const TAccuracyRow& Row) {
    const TAccuracyEnvelope e = EnvelopeOf(MeasuredReport(Row), Row);
    TRefrigerantWrapper w;
    w.SetRNumber(Row.RNumber);
    const std::string saturation =
        e.TSatLow > 0 ? Fixed(e.TSatLow, 1) + "–" + Fixed(e.TSatHigh, 1) + " K" : "none";
    const bool grid =
        std::any_of(MeasuredReport(Row).States.begin(), MeasuredReport(Row).States.end(),
                    [](const TComparedState& s) { return s.P > 0; });
    // "none" when grid states were compared but no box met its targets; a dash when no grid state
    // was compared at all.
    const std::string single = e.TLow > 0 ? Fixed(e.TLow, 0) + "–" + Fixed(e.THigh, 0) + " K, ≤ " +
                                                Fixed(e.PHigh / 1e6, 2) + " MPa"
                               : grid ? "none"
                                      : "–";
    return "| " + Row.RNumber + " | " + saturation + " | " + Bound(e.BelowTSat) + " | " +
           Bound(e.AboveTSat) + " | " + single + " | " + Bound(e.BelowT) + " | " + Bound(e.AboveT) +
           " | " + Bound(e.AboveP) + " | " + LiquidBranchText(w.Refrigerant.get()) + " |\n";
}

} // namespace

std::vector<std::string> AccuracyFamilies() {
    std::vector<std::string> families;
    // Families in order of first appearance, without duplicates.
    for (const TAccuracyRow& row : AccuracyRows())
        if (std::find(families.begin(), families.end(), row.Family) == families.end())
            families.push_back(row.Family);
    return families;
}

std::string AccuracyTable(const std::string& Family) {
    // Fourteen columns, matching the fourteen cells that TableLine writes.
    std::string table =
        "| fluid | coefficients | saturation checked | p_dew % | p_bubble % | ρ′ % | ρ″ % | r % "
        "| single phase checked | ρ % | Δh kJ/kg | liquid ρ % | liquid Δh kJ/kg | glide K |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const TAccuracyRow& row : AccuracyRows())
        if (row.Family == Family) table += TableLine(row);
    return table;
}

std::string EnvelopeTable() {
    // Nine columns, matching the nine cells of EnvelopeLine.
    std::string table =
        "| fluid | saturation: targets met | below | above | single phase: targets met | below "
        "| above | above the pressure | liquid branch |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const TAccuracyRow& row : AccuracyRows())
        table += EnvelopeLine(row);
    return table;
}
