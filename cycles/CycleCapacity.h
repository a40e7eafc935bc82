#pragma once
// A plant sized for a capacity: the specific energies of a cycle (per kg of compressor flow)
// turned into the flows and powers an engineer sizes the compressor and heat exchangers with.
#include "CycleEnergies.h"

#include <optional>
#include <string>

/// Largest capacity taken, kW: beyond any single CO2 plant.
inline constexpr double MaxCapacityKW = 1.0e5;

inline constexpr double SecondsPerHour = 3600.0;

/// The capacity a plant is sized for.
struct TCapacity {
    double kW = 0;        ///< of the evaporator (cooling), or of the gas cooler when Heating
    bool Heating = false; ///< sized for its heating capacity

    bool operator==(const TCapacity&) const = default;
};

/// What the plant needs for its capacity, SI units.
struct TCapacityResults {
    double MassFlow = 0;          ///< kg/s through the compressor
    double CompressorPower = 0;   ///< W, shaft power: mass flow x compressor work
    double CoolingCapacity = 0;   ///< W, evaporator
    double GasCoolerDuty = 0;     ///< W, heat given off in the gas cooler
    double SuctionVolumeFlow = 0; ///< m3/s at the compressor inlet
};

/// The flows and powers of a cycle with the energies e (J/kg of compressor flow) and the
/// compressor inlet's specific volume v1 (m3/kg); none when the energy the capacity is given
/// for is not positive or a value is not finite.
std::optional<TCapacityResults> CapacityResults(const TCapacity& Capacity, const TCycleEnergies& e,
                                                double v1);

/// Empty when kW is a finite capacity above zero and at most MaxCapacityKW, else the line that
/// refuses it (the tool's English); Context names the value ("--capacity").
std::string CapacityProblem(double kW, std::string_view Context);
