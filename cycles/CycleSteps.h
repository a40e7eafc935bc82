#pragma once
// Steps shared by the three cycle computations (A to G). They call the CO2 model directly in
// SI units with no guesses (-1); errors of the model propagate to the caller.
#include "CRefrigerant.h"
#include "Slots.h"

namespace steps {

/// Phase selectors and the "no guess" value of every call of the computations.
inline constexpr Byte LiquidBranch = 0;
inline constexpr Byte VapourBranch = 1;
inline constexpr double NoGuess = -1.0;

/// Saturated vapour and liquid enthalpies of one saturation level, J/kg (step A).
struct TSatEnthalpies {
    double hv = 0;
    double hl = 0;

    /// Vapour quality of a two-phase state of enthalpy h at this level.
    double Quality(double h) const { return (h - hl) / (hv - hl); }
};

struct TVolumeEntropy {
    double V = 0; ///< m3/kg
    double S = 0; ///< J/(kg K)
};

/// Writes a step's volume and entropy into slot of a page's V and S arrays.
template <int N>
void SetVS(TSlotArray<N>& V, TSlotArray<N>& S, int slot, const TVolumeEntropy& state) {
    V[slot] = state.V;
    S[slot] = state.S;
}

/// Step A: hv = HDewT(T), then hl = HBubT(T).
TSatEnthalpies SaturationEnthalpies(const TRefrigerant& r, double T);

/// Evaporator outlet setting e < 0 asks for a two-phase outlet of quality (e + 100) / 100.
inline bool IsQualitySetting(double e) {
    return e < 0;
}
inline double OutletQuality(double e) {
    return (e + 100.0) / 100.0;
}

struct TTemperatureEnthalpy {
    double T = 0; ///< K
    double H = 0; ///< J/kg
};

/// Step B, temperature and enthalpy of the evaporator outlet at (Te, Pe) from the setting e.
TTemperatureEnthalpy EvaporatorOutlet(const TRefrigerant& r, double Te, double Pe, double e,
                                      const TSatEnthalpies& sat);

/// Step C, gas cooler outlet enthalpy at (Tgo, Pg); the subcritical branch includes Pg = PCK.
double GasCoolerOutletEnthalpy(const TRefrigerant& r, double Tgo, double Pg);

/// Step C, volume and entropy of the gas cooler outlet; its temperature stays Tgo.
TVolumeEntropy GasCoolerOutletState(const TRefrigerant& r, double h3, double Pg, double Tgo);

/// Saturation data of the compressor suction pressure for step D.
struct TSuctionSaturation {
    double hv = 0; ///< J/kg
    double hl = 0; ///< J/kg
    double Ts = 0; ///< K
};

/// Step D, first half: temperature and volume of the compressor inlet (T1, V1), or its quality
/// when h1 is below the saturated vapour.
struct TCompressorInlet {
    double T = 0;
    double V = 0;
    double X = 0; ///< only when Wet
    bool Wet = false;
};
TCompressorInlet CompressorInletTV(const TRefrigerant& r, double h1, double p1,
                                   const TSuctionSaturation& sat);

/// Step D, second half: entropy of the compressor inlet.
double CompressorInletS(const TRefrigerant& r, double p1, const TCompressorInlet& inlet);

/// Step E without the outlet entropy: isentropic compression of (h1, S1) to Pg, the work h2w
/// and the outlet after the heat loss fQ (percent of the work).
struct TCompressorOutlet {
    double h2w = 0; ///< J/kg, before the heat loss
    double H = 0;   ///< J/kg
    double T = 0;   ///< K
    double V = 0;   ///< m3/kg
};
TCompressorOutlet Compressor(const TRefrigerant& r, double h1, double S1, double Pg, double etaIs,
                             double fQ);

/// Step F: COP for cooling Qe / W and for heating (h2 - h3) / W, W = h2w - h1 (J/kg).
struct TCops {
    double Cooling = 0;
    double Heating = 0;
};
inline TCops CoefficientsOfPerformance(double Qe, double h2, double h3, double W) {
    return {Qe / W, (h2 - h3) / W};
}

/// Step G: volume and entropy of the two-phase state of quality x at pressure p.
TVolumeEntropy TwoPhaseState(const TRefrigerant& r, double p, double x);

/// Superheated vapour at (T, P): V = VTP on the vapour branch, S = STV.
TVolumeEntropy VapourState(const TRefrigerant& r, double T, double P);

} // namespace steps
