#pragma once
// Whether a computed cycle is a physical one. The computations follow their steps for any
// slider setting, so a high pressure below the evaporation pressure or a receiver below the
// evaporator still gives numbers (a negative Qe, a COP of 21); the window, the Detailed window,
// the export and the command-line tool ask this one rule before they show them as results.
#include "CycleMessage.h"
#include "CyclePages.h"

#include <limits>
#include <vector>

/// The rule's answer on a fresh computation (SI state, before the paint handler converts it).
struct TCycleVerdict {
    TCycleMessage Reason;                ///< why there is no valid cycle; empty when valid
    std::vector<TCycleMessage> Warnings; ///< what the user should know of a valid cycle
    /// Carnot COP between evaporator outlet and gas cooler outlet, and COPc over it; NaN
    /// unless valid.
    double CarnotCOP = std::numeric_limits<double>::quiet_NaN();
    double SecondLawEfficiency = std::numeric_limits<double>::quiet_NaN();

    bool Valid() const { return Reason.empty(); }
};

TCycleVerdict CycleVerdict(const TOneStagePage& page);
TCycleVerdict CycleVerdict(const TGasBypassPage& page);
TCycleVerdict CycleVerdict(const TEjectorPage& page);

/// The reason alone: untranslated text with its numbers; empty when the cycle is valid.
TCycleMessage CycleImplausibility(const TOneStagePage& page);
TCycleMessage CycleImplausibility(const TGasBypassPage& page);
TCycleMessage CycleImplausibility(const TEjectorPage& page);

/// @name The reasons, in the order the rule tests them
/// Besides these, a step the CO2 model could not compute names itself (StepFailure), and the
/// ejector names the pressures between which it cannot reach its efficiency. A flow outside its
/// range (m <= 0 on the ejector page, no liquid for the evaporator on the gas-bypass page)
/// makes Qe not positive.
/// @{
/// "Controlled" sets the high pressure from the gas cooler outlet, beyond the slider's range
/// below 13 degC: %1 the pressure, %2 and %3 the range (bar).
inline constexpr const char* HighPressureOutsideRange =
    "No valid cycle: the high pressure of %1 bar lies outside the slider's range of %2 to %3 bar";
inline constexpr const char* HighPressureNotAboveEvaporation =
    "No valid cycle: high pressure not above evaporation pressure";
/// %1 gas cooler outlet, %2 evaporator outlet (degC).
inline constexpr const char* HeatRejectedBelowEvaporator =
    "No valid cycle: heat would be rejected at %1 °C, below the evaporator outlet at %2 °C";
inline constexpr const char* IntermediatePressureOutside =
    "No valid cycle: intermediate pressure not between evaporation and high pressure";
inline constexpr const char* EvaporatorCapacityNotPositive =
    "No valid cycle: evaporator capacity Qe not positive";
inline constexpr const char* CompressorWorkNotPositive =
    "No valid cycle: compressor work W not positive";
/// Gas bypass only: the liquid enters the receiver below its bubble point, so the flash gas
/// through the bypass would flow backwards.
inline constexpr const char* NoFlashGasAtReceiver =
    "No valid cycle: no flash gas at the receiver inlet (quality X5 below 0)";
/// %1 the temperature that gives heat off, %2 the warmer one that would take it up (degC).
inline constexpr const char* HeatExchangerBackwards =
    "No valid cycle: the internal heat exchanger would move heat from cold to hot, from %1 "
    "°C to %2 °C";
/// One stage only: the expansion ends outside the two-phase region, %1 the quality X5.
inline constexpr const char* EvaporatorInletNotTwoPhase =
    "No valid cycle: the evaporator inlet is not two-phase (quality X5 of %1)";
/// %1 the scheme number of the point.
inline constexpr const char* VolumeNotPositive =
    "No valid cycle: point %1 would have a volume that is not positive";
/// %1 outlet, %2 inlet (degC).
inline constexpr const char* CompressorOutletNotWarmer =
    "No valid cycle: the compressor outlet at %1 °C is not warmer than its inlet at %2 °C";
/// %1 COPc, %2 the Carnot COP between evaporator outlet and gas cooler outlet.
inline constexpr const char* AboveCarnotLimit =
    "No valid cycle: COPc %1 above the Carnot limit %2 between evaporator outlet and gas cooler "
    "outlet";
/// @}

/// @name Warnings that do not refuse a cycle
/// @{
/// %1 the compressor outlet temperature (degC).
inline constexpr const char* DischargeAboveLimit =
    "Compressor outlet %1 °C: above the usual limit of CO2 compressors, 150 °C";
inline constexpr const char* WetCompressorInlet =
    "Wet compressor inlet: liquid enters the compressor";
/// @}

/// K: compressor outlets above this get the warning.
inline constexpr double DischargeTemperatureLimit = 423.15;
