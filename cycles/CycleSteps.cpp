#include "CycleSteps.h"

namespace steps {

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

TCompressorOutlet Compressor(const TRefrigerant& r, double h1, double S1, double Pg, double etaIs,
                             double fQ) {
    double T2s = 0;
    double V2s = 0;
    r.TVSP(S1, Pg, T2s, V2s, VapourBranch, NoGuess, NoGuess);
    const double h2s = r.HTV(T2s, V2s, VapourBranch);
    TCompressorOutlet out;
    out.h2w = h1 + (h2s - h1) / etaIs;
    out.H = h1 + (1.0 - fQ / 100.0) * (h2s - h1) / etaIs;
    r.TVHP(out.H, Pg, out.T, out.V, VapourBranch, NoGuess, NoGuess);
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
