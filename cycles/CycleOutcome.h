#pragma once
// One computed cycle as the tool and the module hand it on: the settings as computed, the
// state points and results of a valid cycle, or the reason why there is none.
#include "CycleEnergies.h"
#include "CycleSettings.h"

#include <optional>
#include <string>
#include <vector>

/// Results of a valid cycle per kg of compressor flow, SI units. The list of results that the
/// outputs show is CycleResults (CycleResults.h): a new field is added there too.
struct TCycleSummary {
    TCycleEnergies Energies;
    double h2w = 0; ///< J/kg, compressor outlet before the heat loss
    double COPc = 0;
    double COPh = 0;
    double X5 = 0; ///< quality of the variant's two-phase point
    bool LiquidWarning = false;
    double CarnotCOP = 0;                  ///< between evaporator outlet and gas cooler outlet
    double SecondLawEfficiency = 0;        ///< COPc / CarnotCOP
    std::vector<std::string> Warnings;     ///< that do not refuse the cycle, one line each
    std::optional<double> M;               ///< kg through the evaporator per kg of compressor flow
    std::optional<double> EvaporatorShare; ///< m / (1 + m): of the ejector's outlet flow
    std::optional<double> PInterm;         ///< Pa, receiver or separator pressure
    std::optional<double> Lift;            ///< Pa, ejector outlet above the evaporator
    std::optional<TCapacityResults> Capacity; ///< when the settings give a capacity
};

enum class TCycleStatus {
    Valid,
    Refused, ///< the settings give no valid cycle or leave the page's limits
    Failed   ///< a fault of the program while computing the cycle
};

/// One state point, SI units.
struct TStatePoint {
    int Slot;
    int Scheme; ///< 0 where the slot repeats another point
    double T, P, V, H, S;
};

struct TCycleOutcome {
    TCycleStatus Status = TCycleStatus::Valid;
    std::string Reason;              ///< one line, for Refused and Failed
    TCycleSettings Used;             ///< as computed: pg after the optimal-pressure step
    TCycleSummary Summary;           ///< Valid only
    std::vector<TStatePoint> Points; ///< Valid only: every slot of the page
};
