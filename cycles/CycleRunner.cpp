#include "CycleRunner.h"

#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CheckEjectorLimits.h"
#include "CyclePlausibility.h"
#include "NumberText.h"
#include "OptimalHighPressure.h"
#include "kivUnitConv.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using P1 = TOneStagePage;
using P2 = TGasBypassPage;
using P3 = TEjectorPage;

// Numbers in reasons: bar and kJ/kg with two decimals, settings as typed.
std::string Bar(double P) {
    return FormatFixed(P / kiv::PaPerBar, 2, ".") + " bar";
}
std::string KJ(double h) {
    return FormatFixed(h / kiv::JPerKJ, 2, ".") + " kJ/kg";
}
std::string Number(double x) {
    return FormatShortest(x);
}
std::string Celsius(double t) {
    return Number(t) + " \u00b0C";
}

void Compute(P1& page, const TRefrigerant& r) {
    CalcOneStage(page, r);
}
void Compute(P2& page, const TRefrigerant& r) {
    CalcGasBypass(page, r);
}
void Compute(P3& page, const TRefrigerant& r) {
    CalcEjector(page, r);
}

TPageCaptions Captions(const P1& page, std::string_view d) {
    return OneStageCaptions(page, d);
}
TPageCaptions Captions(const P2& page, std::string_view d) {
    return GasBypassCaptions(page, d);
}
TPageCaptions Captions(const P3& page, std::string_view d) {
    return EjectorCaptions(page, d);
}

template <int N> struct TArrays { const TSlotArray<N>&T, &P, &V, &H, &S; };
TArrays<6> States(const P1& p) {
    return {p.T, p.P, p.V, p.H, p.S};
}
TArrays<12> States(const P2& p) {
    return {p.FT, p.FP, p.FV, p.FH, p.FS};
}
TArrays<12> States(const P3& p) {
    return {p.ET, p.EP, p.EV, p.EH, p.ES};
}

/// The results every variant has, with the rule's second-law numbers and warnings.
TCycleSummary Common(const TCycleEnergies& e, double h2w, double copc, double coph, double x5,
                     bool wet, const TCycleVerdict& verdict) {
    TCycleSummary s;
    s.Energies = e;
    s.h2w = h2w;
    s.COPc = copc;
    s.COPh = coph;
    s.X5 = x5;
    s.LiquidWarning = wet;
    s.CarnotCOP = verdict.CarnotCOP;
    s.SecondLawEfficiency = verdict.SecondLawEfficiency;
    for (const TCycleMessage& w : verdict.Warnings)
        s.Warnings.push_back(FormatMessage(w));
    return s;
}

TCycleSummary Summary(const P1& p, const TCycleVerdict& v) {
    return Common(CycleEnergies(p), p.h2w, p.FCOPc, p.FCOPh, p.X5, p.FLiqWarn, v);
}
TCycleSummary Summary(const P2& p, const TCycleVerdict& v) {
    TCycleSummary s = Common(CycleEnergies(p), p.h2wGasBypass, p.FCOPGasBypassC, p.FCOPGasBypassH,
                             p.X5, p.FLiqWarnGasBypass, v);
    s.M = 1.0 - p.X5;
    s.PInterm = p.FP[5];
    return s;
}
TCycleSummary Summary(const P3& p, const TCycleVerdict& v) {
    TCycleSummary s = Common(CycleEnergies(p), p.h2wEjector, p.FCOPEjectorC, p.FCOPEjectorH, p.X5,
                             p.FLiqWarnEjector, v);
    s.M = p.FmEjector;
    s.EvaporatorShare = 1.0 - p.X5;
    s.PInterm = p.P_interm;
    s.Lift = p.EP[5] - p.EP[8];
    return s;
}

template <int N> std::vector<TStatePoint> PointsOf(const TArrays<N>& a, TCycleVariant v) {
    const auto slots = SlotTable(v);
    std::vector<TStatePoint> points;
    for (int slot = 1; slot <= N; ++slot)
        points.push_back({slot, slots[static_cast<std::size_t>(slot - 1)].SchemeNumber, a.T[slot],
                          a.P[slot], a.V[slot], a.H[slot], a.S[slot]});
    return points;
}

/// Pressure of the first slot at a level: the levels as the scheme tables name them.
template <int N> double Level(const TArrays<N>& a, TCycleVariant v, TPressureLevel level) {
    const auto slots = SlotTable(v);
    const auto it = std::find_if(slots.begin(), slots.end(),
                                 [level](const TSlotInfo& s) { return s.Level == level; });
    return a.P[static_cast<int>(it - slots.begin()) + 1];
}

/// The rule's reason with the numbers it judged.
template <class TPage>
std::string Explained(const TCycleMessage& message, const TPage& page, TCycleVariant v) {
    const std::string reason = FormatMessage(message);
    const auto a = States(page);
    const double Pe = Level(a, v, TPressureLevel::Low);
    const double Pg = Level(a, v, TPressureLevel::High);
    if (message.Text == HighPressureNotAboveEvaporation)
        return reason + ToolText(" (high pressure ") + Bar(Pg) +
               ToolText(", evaporation pressure ") + Bar(Pe) + ")";
    if (message.Text == IntermediatePressureOutside)
        return reason + ToolText(" (evaporation ") + Bar(Pe) + ToolText(", intermediate ") +
               Bar(Level(a, v, TPressureLevel::Intermediate)) + ToolText(", high pressure ") +
               Bar(Pg) + ")";
    const TCycleEnergies e = CycleEnergies(page);
    if (message.Text == EvaporatorCapacityNotPositive)
        return reason + ToolText(" (Qe ") + KJ(e.Qe) + ")";
    if (message.Text == CompressorWorkNotPositive) return reason + " (W " + KJ(e.W) + ")";
    if (message.Text == NoFlashGasAtReceiver)
        return reason + " (X5 " + FormatFixed(page.X5, 4, ".") +
               ToolText("; a lower --tim lets it flash)");
    return reason;
}

const TTranslate Untranslated = [](const std::string& text) { return text; };

} // namespace

struct TCycleRunner::TState {
    TRefrigerantWrapper Refrig{"R744", false, "", ""};
    std::unique_ptr<P1> OneStage = std::make_unique<P1>();
    std::unique_ptr<P2> GasBypass = std::make_unique<P2>();
    std::unique_ptr<P3> Ejector = std::make_unique<P3>();
    std::unique_ptr<P3> LimitScratch = std::make_unique<P3>(); ///< the ejector check moves P_interm
    TCycleVariant Last = TCycleVariant::OneStage;

    /// The page's limit checks, applied as the window applies them; "" within the limits.
    std::string Limit(const P1&, const TCycleSettings&) { return {}; }
    std::string Limit(const P2&, const TCycleSettings& s);
    std::string Limit(const P3& page, const TCycleSettings& s);
    int EjectorGasCoolerLimit(double PgBar, double PInterm);

    template <class TPage> TCycleOutcome Run(TPage& page, const TCycleSettings& s);

    /// Func called with the page of the last variant run.
    template <class TFunc> decltype(auto) Visit(TFunc&& Func) const {
        switch (Last) {
        case TCycleVariant::GasBypass:
            return Func(*GasBypass);
        case TCycleVariant::Ejector:
            return Func(*Ejector);
        case TCycleVariant::OneStage:
            break;
        }
        return Func(*OneStage);
    }
};

// The window pulls the receiver slider up to the evaporation temperature.
std::string TCycleRunner::TState::Limit(const P2&, const TCycleSettings& s) {
    if (s[coTim] >= s[coTe]) return {};
    const TCycleOptionInfo& tim = CycleOption(coTim);
    return ToolText("intermediate temperature --tim ") + Celsius(s[coTim]) +
           ToolText(" is below the evaporation temperature --te ") + Celsius(s[coTe]) +
           ToolText("; allowed: ") + Number(s[coTe]) + ".." + Number(tim.Max) + " \u00b0C";
}

// The window moves the gas cooler slider down to what the ejector handles; it does nothing
// while "Controlled" is ticked. Above the critical pressure the limit depends on the separator
// pressure, here that of the cycle at the settings asked for: a cycle within its own limit is
// one the window's check leaves alone.
std::string TCycleRunner::TState::Limit(const P3& page, const TCycleSettings& s) {
    if (s.Controlled) return {};
    const double Pg = s[coPg] * kiv::PaPerBar;
    const bool supercritical = Pg >= Refrig.PCK();
    // A separator pressure outside the evaporation and high pressure is the rule's to refuse.
    if (supercritical && !(page.P_interm > page.EP[8] && page.P_interm < Pg)) return {};
    const int limit = EjectorGasCoolerLimit(s[coPg], page.P_interm);
    if (s[coTgo] <= limit) return {};
    const std::string head =
        ToolText("gas cooler outlet temperature --tgo ") + Celsius(s[coTgo]) + ToolText(" is ");
    const std::string allowed = "0.." + std::to_string(limit) + " \u00b0C";
    if (!supercritical)
        return head + ToolText("above the bubble temperature of the high pressure ") +
               Number(s[coPg]) + ToolText(" bar; allowed: ") + allowed;
    return head + ToolText("above the ejector page's limit at ") + Number(s[coPg]) +
           ToolText(" bar, the enthalpy of vapour quality 0.9 at the separator pressure ") +
           Bar(LimitScratch->P_interm) + ToolText("; allowed at that separator pressure: ") +
           allowed;
}

// The check moves a whole-number slider: it is asked with the slider at its top, at the whole
// bar on either side of a fractional high pressure, and the stricter answer holds.
int TCycleRunner::TState::EjectorGasCoolerLimit(double PgBar, double PInterm) {
    int limit = TEjectorControls{}.TBTgo.Max;
    for (const double position : {std::floor(PgBar), std::ceil(PgBar)}) {
        TEjectorControls controls;
        controls.TBPg.Position = static_cast<int>(position);
        controls.TBTgo.Position = controls.TBTgo.Max;
        LimitScratch->P_interm = PInterm;
        CheckEjectorLimits(*LimitScratch, controls, Refrig, Untranslated);
        limit = std::min(limit, static_cast<int>(controls.TBTgo.Position));
    }
    return limit;
}

template <class TPage>
TCycleOutcome TCycleRunner::TState::Run(TPage& page, const TCycleSettings& s) {
    TCycleOutcome outcome;
    outcome.Used = s;
    if (s.Controlled) outcome.Used[coPg] = OptimalHighPressure(s[coTgo]);
    page = TPage{};
    ApplySettings(outcome.Used, page);

    std::optional<std::string> failure;
    try {
        Compute(page, *Refrig.Refrigerant);
    } catch (const std::exception& e) {
        failure = e.what(); // the computations turn the model's faults into reasons themselves
    }
    const TCycleVerdict verdict = CycleVerdict(page);
    auto refuse = [&](std::string why) {
        outcome.Status = TCycleStatus::Refused;
        outcome.Reason = std::move(why);
        return outcome;
    };
    // A pressure order that is no cycle at all comes before the page's limits.
    if (verdict.Reason.Text == HighPressureNotAboveEvaporation)
        return refuse(Explained(verdict.Reason, page, s.Variant));
    if (std::string limit = Limit(page, outcome.Used); !limit.empty()) return refuse(limit);
    if (failure) {
        outcome.Status = TCycleStatus::Failed;
        outcome.Reason = ToolText("program error while computing the cycle: ") + *failure;
        return outcome;
    }
    if (!verdict.Valid()) return refuse(Explained(verdict.Reason, page, s.Variant));
    outcome.Summary = Summary(page, verdict);
    if (s.Capacity)
        outcome.Summary.Capacity =
            CapacityResults(*s.Capacity, outcome.Summary.Energies, States(page).V[1]);
    outcome.Points = PointsOf(States(page), s.Variant);
    return outcome;
}

TCycleRunner::TCycleRunner() : F(std::make_unique<TState>()) {}

TCycleRunner::~TCycleRunner() = default;

TCycleOutcome TCycleRunner::Run(const TCycleSettings& Settings) {
    F->Last = Settings.Variant;
    return F->Visit([&](auto& page) { return F->Run(page, Settings); });
}

TPageCaptions TCycleRunner::Captions(std::string_view DecimalSeparator) const {
    return F->Visit([&](const auto& page) { return ::Captions(page, DecimalSeparator); });
}
