#include "CycleSteps.h"

#include "EngineMath.h"
#include "kivUnitConv.h"

namespace steps {

TCycleMessage StepFailure(TCycleStep step) {
    switch (step) {
    case TCycleStep::Evaporation:
        return {"No valid cycle: the CO2 model cannot compute the evaporation level", {}};
    case TCycleStep::EvaporatorOutlet:
        return {"No valid cycle: the CO2 model cannot compute the evaporator outlet", {}};
    case TCycleStep::GasCoolerOutlet:
        return {"No valid cycle: the CO2 model cannot compute the gas cooler outlet", {}};
    case TCycleStep::HeatExchanger:
        return {"No valid cycle: the CO2 model cannot compute the internal heat exchanger", {}};
    case TCycleStep::CompressorInlet:
        return {"No valid cycle: the CO2 model cannot compute the compressor inlet", {}};
    case TCycleStep::Compressor:
        return {"No valid cycle: the CO2 model cannot compute the compressor outlet", {}};
    case TCycleStep::EvaporatorInlet:
        return {"No valid cycle: the CO2 model cannot compute the evaporator inlet", {}};
    case TCycleStep::Receiver:
        return {"No valid cycle: the CO2 model cannot compute the receiver", {}};
    case TCycleStep::Ejector:
        return {"No valid cycle: the CO2 model cannot compute the ejector", {}};
    case TCycleStep::Separator:
        return {"No valid cycle: the CO2 model cannot compute the separator", {}};
    }
    return {};
}

TSatEnthalpies SaturationEnthalpies(const TRefrigerant& r, double T) {
    TSatEnthalpies sat;
    sat.hv = r.HDewT(T, NoGuess);
    sat.hl = r.HBubT(T, NoGuess);
    return sat;
}

TTemperatureEnthalpy EvaporatorOutlet(const TRefrigerant& r, double Te, double Pe, double e,
                                      const TSatEnthalpies& sat) {
    if (IsQualitySetting(e)) return {Te, sat.hl + OutletQuality(e) * (sat.hv - sat.hl)};
    const double T = Te + e;
    return {T, r.HTP(T, Pe, VapourBranch, NoGuess)};
}

double GasCoolerOutletEnthalpy(const TRefrigerant& r, double Tgo, double Pg) {
    if (r.PCK() < Pg) return r.HTP(Tgo, Pg, LiquidBranch, NoGuess);
    const double Ts = r.TDewP(Pg, NoGuess);
    return r.HTP(Tgo, Pg, Tgo >= Ts ? VapourBranch : LiquidBranch, NoGuess);
}

TVolumeEntropy GasCoolerOutletState(const TRefrigerant& r, double h3, double Pg, double Tgo) {
    double T = 0;
    double V = 0;
    r.TVHP(h3, Pg, T, V, VapourBranch, NoGuess, NoGuess);
    return {V, r.STV(Tgo, V, VapourBranch)};
}

TCompressorInlet CompressorInletTV(const TRefrigerant& r, double h1, double p1,
                                   const TSuctionSaturation& sat) {
    TCompressorInlet inlet;
    if (h1 >= sat.hv) {
        r.TVHP(h1, p1, inlet.T, inlet.V, VapourBranch, NoGuess, NoGuess);
        return inlet;
    }
    inlet.Wet = true;
    inlet.X = (h1 - sat.hl) / (sat.hv - sat.hl);
    inlet.T = sat.Ts;
    inlet.V = r.VPX(p1, inlet.X, NoGuess);
    return inlet;
}

double CompressorInletS(const TRefrigerant& r, double p1, const TCompressorInlet& inlet) {
    if (inlet.Wet) return r.SPX(p1, inlet.X, NoGuess);
    return r.STV(inlet.T, inlet.V, VapourBranch);
}

namespace {

/// Calls state(); where it raises a fault of the model or gives no value, calls beyond(),
/// which raises the reason when the state lies beyond the model, and else passes the fault on.
template <class TState, class TBeyond> void StateOrBeyond(TState state, TBeyond beyond) {
    try {
        if (state()) return;
    } catch (const EMathError&) {
        beyond();
        throw;
    }
    beyond();
}

// K below the model's top temperature: the model's (T, V) from (H, P) fails a few kelvin below
// its top already, so an outlet above this margin counts as beyond the model.
constexpr double TopMargin = 10.0;

/// T and V of the compressor outlet; where the model has none because the outlet would be
/// hotter than (nearly) its top temperature, the reason says so.
void CompressorOutletState(const TRefrigerant& r, double Pg, TCompressorOutlet& out) {
    StateOrBeyond(
        [&] {
            r.TVHP(out.H, Pg, out.T, out.V, VapourBranch, NoGuess, NoGuess);
            return HasValue(out.T) && HasValue(out.V);
        },
        [&] {
            const double T = r.TMax() - TopMargin;
            if (out.H > r.HTP(T, Pg, VapourBranch, NoGuess))
                throw ECycleBeyondModel({"No valid cycle: the compressor outlet would be hotter "
                                         "than %1 °C, at the top of the CO2 model",
                                         {{T - kiv::CelsiusOffset, 0}}});
        });
}

} // namespace

void HeatExchangerOutletState(const TRefrigerant& r, double h4, double Pg, double tCold,
                              double tHot, Byte xLiqGas, double& T, double& V) {
    StateOrBeyond(
        [&] {
            r.TVHP(h4, Pg, T, V, xLiqGas, NoGuess, NoGuess);
            if (HasValue(T) && HasValue(V)) return true;
            // The model's own start fails for some compressed liquids it can hold (98 bar,
            // 142 kJ/kg): the hot inlet's temperature as the guess finds them.
            r.TVHP(h4, Pg, T, V, xLiqGas, tHot, NoGuess);
            return HasValue(T) && HasValue(V);
        },
        [&] {
            if (h4 < r.HTP(tCold, Pg, LiquidBranch, NoGuess))
                throw ECycleBeyondModel({"No valid cycle: the internal heat exchanger would cool "
                                         "the high-pressure side below %1 °C, colder than its "
                                         "suction side",
                                         {{tCold - kiv::CelsiusOffset, 1}}});
        });
}

TCompressorOutlet Compressor(const TRefrigerant& r, double h1, double S1, double Pg, double etaIs,
                             double fQ) {
    double T2s = 0;
    double V2s = 0;
    r.TVSP(S1, Pg, T2s, V2s, VapourBranch, NoGuess, NoGuess);
    const double h2s = r.HTV(T2s, V2s, VapourBranch);
    TCompressorOutlet out;
    out.h2w = h1 + (h2s - h1) / etaIs;
    out.H = h1 + (1.0 - fQ / 100.0) * (h2s - h1) / etaIs;
    CompressorOutletState(r, Pg, out);
    return out;
}

TVolumeEntropy TwoPhaseState(const TRefrigerant& r, double p, double x) {
    TVolumeEntropy state;
    state.V = r.VPX(p, x, NoGuess);
    state.S = r.SPX(p, x, NoGuess);
    return state;
}

TVolumeEntropy VapourState(const TRefrigerant& r, double T, double P) {
    TVolumeEntropy state;
    state.V = r.VTP(T, P, VapourBranch, NoGuess);
    state.S = r.STV(T, state.V, VapourBranch);
    return state;
}

} // namespace steps
