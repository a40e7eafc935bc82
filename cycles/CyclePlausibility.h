#pragma once
// Whether a computed cycle is a physical one. The computations follow their steps for any
// slider setting, so a high pressure below the evaporation pressure or a receiver below the
// evaporator still gives numbers (a negative Qe, a COP of 21); the window and the command-line
// tool ask this rule before they show them as results.
#include "CyclePages.h"

#include <string>

/// Untranslated reason why the cycle is not valid (the window translates it); empty when valid.
/// Reads the SI state of a fresh computation.
std::string CycleImplausibility(const TOneStagePage& page);
std::string CycleImplausibility(const TGasBypassPage& page);
std::string CycleImplausibility(const TEjectorPage& page);

/// The reasons, in the order the rule tests them.
inline constexpr const char* HighPressureNotAboveEvaporation =
    "No valid cycle: high pressure not above evaporation pressure";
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
