#pragma once
// Steps shared by the three cycle computations (A to G). They call the CO2 model directly in
// SI units with no guesses (-1); errors of the model propagate to the caller.
#include "CRefrigerant.h"
#include "CycleMessage.h"
#include "Slots.h"

#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>

namespace steps {

/// Phase selectors and the "no guess" value of every call of the computations.
inline constexpr Byte LiquidBranch = 0;
inline constexpr Byte VapourBranch = 1;
inline constexpr double NoGuess = -1.0;

/// A finite number that is no engine error value.
inline bool HasValue(double v) {
    return std::isfinite(v) && !IsErrorValue(v);
}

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

/// Where a computation stands: a fault of the property model there becomes the reason that
/// names it. Each computation moves its mark before the calls of a step.
enum class TCycleStep {
    Evaporation,
    EvaporatorOutlet,
    GasCoolerOutlet,
    HeatExchanger,
    CompressorInlet,
    Compressor,
    EvaporatorInlet,
    Receiver,
    Ejector,
    Separator
};

/// The untranslated reason for a step the property model could not compute.
TCycleMessage StepFailure(TCycleStep step);

/// Raised by a step that finds the cycle beyond what the CO2 model covers, with the reason.
class ECycleBeyondModel : public std::runtime_error {
public:
    explicit ECycleBeyondModel(TCycleMessage reason)
        : std::runtime_error(reason.Text), Reason(std::move(reason)) {}
    TCycleMessage Reason;
};

/// Runs a computation's steps, steps(at) -> TCycleMessage: a fault of the model becomes the
/// reason naming the step marked in at, a step beyond the model gives its own reason.
template <class TSteps> TCycleMessage RunSteps(TSteps&& steps) {
    TCycleStep at = TCycleStep::Evaporation;
    try {
        return steps(at);
    } catch (const ECycleBeyondModel& e) {
        return e.Reason;
    } catch (const std::exception&) {
        return StepFailure(at);
    }
}

/// The reason for the first slot without a value (an engine error value, NaN or infinity) in
/// any of the arrays, naming the step that computes that slot (steps[slot - 1]); empty when
/// every slot has a value.
template <int N>
TCycleMessage MissingState(std::initializer_list<const TSlotArray<N>*> arrays,
                           const std::array<TCycleStep, N>& steps) {
    for (int slot = 1; slot <= N; ++slot)
        for (const TSlotArray<N>* a : arrays)
            if (!HasValue((*a)[slot]))
                return StepFailure(steps[static_cast<std::size_t>(slot - 1)]);
    return {};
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
/// and the outlet after the heat loss fQ (percent of the work). An outlet hotter than the top
/// of the model raises ECycleBeyondModel.
struct TCompressorOutlet {
    double h2w = 0; ///< J/kg, before the heat loss
    double H = 0;   ///< J/kg
    double T = 0;   ///< K
    double V = 0;   ///< m3/kg
};
TCompressorOutlet Compressor(const TRefrigerant& r, double h1, double S1, double Pg, double etaIs,
                             double fQ);

/// (T, V) of the high-pressure outlet of the internal heat exchanger at (h4, Pg) on the given
/// branch; tHot (K) is its inlet. Where the model has no state because the exchanger would cool
/// that side below tCold (K), the coldest temperature of its suction side, raises
/// ECycleBeyondModel.
void HeatExchangerOutletState(const TRefrigerant& r, double h4, double Pg, double tCold,
                              double tHot, Byte xLiqGas, double& T, double& V);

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
