#include "CyclePlausibility.h"

#include "CarnotLimit.h"
#include "CycleEnergies.h"
#include "CycleOptions.h"
#include "CycleSteps.h"
#include "PointNumbering.h"
#include "kivUnitConv.h"

#include <cmath>
#include <span>

using steps::HasValue;

namespace {

constexpr double CarnotTolerance = 1e-9;      // relative: rounding of a cycle at the limit
constexpr double TemperatureTolerance = 1e-6; // K: ends of the heat exchanger at equal temperature

double Celsius(double T) {
    return T - kiv::CelsiusOffset;
}

/// The internal heat exchanger (K, J/kg): the high-pressure side from point 3 to HotOut, the
/// suction side from ColdIn to the compressor inlet; Heat is what the high-pressure side gives.
struct THeatExchanger {
    double HotIn = 0, HotOut = 0, ColdIn = 0, ColdOut = 0, Heat = 0;
};

/// What the rule reads of a page.
struct TRuleInput {
    TCycleVariant Variant;
    double Pe, Pg, Pim; // Pa; Pim of pages 2 and 3 only
    THeatTemperatures Heat;
    TCycleEnergies Energies;
    double COPc;
    THeatExchanger Exchanger;
    double T1, T2; // K, compressor inlet and outlet
    std::span<const double> V;
    const TCycleMessage& Failure;
    TCycleMessage PageReason; ///< the page's own flow or quality out of its range
};

TCycleMessage Message(const char* text, std::initializer_list<TMessageNumber> numbers = {}) {
    return {text, numbers};
}

bool HasIntermediate(const TRuleInput& in) {
    return in.Variant != TCycleVariant::OneStage;
}

// The reasons that follow from the settings alone, before any step could fail. Written as
// negations so that a NaN counts as not valid.
TCycleMessage SettingsReason(const TRuleInput& in) {
    const TCycleOptionInfo& range = CycleOption(coPg);
    if (!(in.Pg >= OptionToSI(coPg, range.Min) && in.Pg <= OptionToSI(coPg, range.Max)))
        return Message(
            HighPressureOutsideRange,
            {{OptionFromSI(coPg, in.Pg), 1}, {double(range.Min), 0}, {double(range.Max), 0}});
    // A step that failed before the levels were known says so itself.
    const bool levels = HasValue(in.Pe) && HasValue(in.Heat.In) && HasValue(in.Heat.Out);
    if (!levels && !in.Failure.empty()) return in.Failure;
    if (!(in.Pg > in.Pe)) return Message(HighPressureNotAboveEvaporation);
    if (!(in.Heat.Out > in.Heat.In))
        return Message(HeatRejectedBelowEvaporator,
                       {{Celsius(in.Heat.Out), 1}, {Celsius(in.Heat.In), 1}});
    // The ejector's separator pressure is a result: without one the failure says why.
    const bool intermediateKnown = in.Variant == TCycleVariant::GasBypass || std::isfinite(in.Pim);
    if (HasIntermediate(in) && intermediateKnown && !(in.Pim > in.Pe && in.Pim < in.Pg))
        return Message(IntermediatePressureOutside);
    return {};
}

/// Heat may only pass from the warmer stream to the colder at either end of the exchanger.
TCycleMessage HeatExchangerReason(const THeatExchanger& x) {
    const double tol = TemperatureTolerance;
    auto backwards = [](double from, double to) {
        return Message(HeatExchangerBackwards, {{Celsius(from), 1}, {Celsius(to), 1}});
    };
    if (x.Heat > 0) {
        if (x.HotOut < x.ColdIn - tol) return backwards(x.HotOut, x.ColdIn);
        if (x.ColdOut > x.HotIn + tol) return backwards(x.HotIn, x.ColdOut);
    } else if (x.Heat < 0) {
        if (x.HotOut > x.ColdIn + tol) return backwards(x.ColdIn, x.HotOut);
        if (x.ColdOut < x.HotIn - tol) return backwards(x.ColdOut, x.HotIn);
    }
    return {};
}

TCycleMessage VolumeReason(const TRuleInput& in) {
    const auto slots = SlotTable(in.Variant);
    for (std::size_t k = 0; k < in.V.size(); ++k)
        if (!(in.V[k] > 0)) return Message(VolumeNotPositive, {{double(slots[k].SchemeNumber), 0}});
    return {};
}

TCycleMessage Implausibility(const TRuleInput& in) {
    if (TCycleMessage r = SettingsReason(in); !r.empty()) return r;
    if (!in.Failure.empty()) return in.Failure;
    if (!(in.Energies.Qe > 0)) return Message(EvaporatorCapacityNotPositive);
    if (!(in.Energies.W > 0)) return Message(CompressorWorkNotPositive);
    if (TCycleMessage r = HeatExchangerReason(in.Exchanger); !r.empty()) return r;
    if (!in.PageReason.empty()) return in.PageReason;
    if (TCycleMessage r = VolumeReason(in); !r.empty()) return r;
    if (!(in.T2 > in.T1))
        return Message(CompressorOutletNotWarmer, {{Celsius(in.T2), 1}, {Celsius(in.T1), 1}});
    const double carnot = CarnotCOP(in.Heat);
    if (!(in.COPc <= carnot * (1 + CarnotTolerance)))
        return Message(AboveCarnotLimit, {{in.COPc, 2}, {carnot, 2}});
    return {};
}

TCycleVerdict Verdict(const TRuleInput& in, bool wet) {
    TCycleVerdict v;
    v.Reason = Implausibility(in);
    if (!v.Valid()) return v;
    v.CarnotCOP = CarnotCOP(in.Heat);
    v.SecondLawEfficiency = in.COPc / v.CarnotCOP;
    if (in.T2 > DischargeTemperatureLimit)
        v.Warnings.push_back(Message(DischargeAboveLimit, {{Celsius(in.T2), 1}}));
    if (wet) v.Warnings.push_back(Message(WetCompressorInlet));
    return v;
}

TRuleInput Input(const TOneStagePage& p) {
    const auto& T = p.T;
    TCycleMessage quality;
    if (!(p.X5 >= 0 && p.X5 <= 1)) quality = Message(EvaporatorInletNotTwoPhase, {{p.X5, 3}});
    return {TCycleVariant::OneStage,
            p.P[1],
            p.P[2],
            0,
            HeatTemperatures(p),
            CycleEnergies(p),
            p.FCOPc,
            {T[3], T[4], T[6], T[1], p.H[3] - p.H[4]},
            T[1],
            T[2],
            p.V.Values,
            p.FFailure,
            quality};
}

TRuleInput Input(const TGasBypassPage& p) {
    const auto& T = p.FT;
    TCycleMessage flow;
    if (!(p.X5 >= 0)) flow = Message(NoFlashGasAtReceiver);
    return {TCycleVariant::GasBypass,
            p.FP[1],
            p.FP[2],
            p.FP[5],
            HeatTemperatures(p),
            CycleEnergies(p),
            p.FCOPGasBypassC,
            {T[3], T[4], T[12], T[1], p.FH[3] - p.FH[4]},
            T[1],
            T[2],
            p.FV.Values,
            p.FFailure,
            flow};
}

TRuleInput Input(const TEjectorPage& p) {
    const auto& T = p.ET;
    return {TCycleVariant::Ejector,
            p.EP[8],
            p.EP[2],
            p.EP[5],
            HeatTemperatures(p),
            CycleEnergies(p),
            p.FCOPEjectorC,
            {T[3], T[4], T[10], T[1], p.EH[3] - p.EH[4]},
            T[1],
            T[2],
            p.EV.Values,
            p.FFailure,
            {}};
}

} // namespace

TCycleVerdict CycleVerdict(const TOneStagePage& page) {
    return Verdict(Input(page), page.FLiqWarn);
}

TCycleVerdict CycleVerdict(const TGasBypassPage& page) {
    return Verdict(Input(page), page.FLiqWarnGasBypass);
}

TCycleVerdict CycleVerdict(const TEjectorPage& page) {
    return Verdict(Input(page), page.FLiqWarnEjector);
}

TCycleMessage CycleImplausibility(const TOneStagePage& page) {
    return Implausibility(Input(page));
}

TCycleMessage CycleImplausibility(const TGasBypassPage& page) {
    return Implausibility(Input(page));
}

TCycleMessage CycleImplausibility(const TEjectorPage& page) {
    return Implausibility(Input(page));
}
