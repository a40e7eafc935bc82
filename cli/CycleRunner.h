#pragma once
// The one path from a cycle request to its result, shared by the cycle and sweep commands:
// settings into the page, the computation, the page's limit checks as the window applies them,
// and the rule that tells a physical cycle from numbers computed at impossible settings.
#include "CycleCaptions.h"
#include "CycleEnergies.h"
#include "CycleParameters.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

/// Results of a valid cycle per kg of compressor flow, SI units.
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

struct TCycleOutcome {
    TCycleStatus Status = TCycleStatus::Valid;
    std::string Reason;    ///< one line, for Refused and Failed
    TCycleSettings Used;   ///< as computed: pg after the optimal-pressure step
    TCycleSummary Summary; ///< Valid only
};

/// One state point, SI units.
struct TStatePoint {
    int Slot;
    int Scheme; ///< 0 where the slot repeats another point
    double T, P, V, H, S;
};

class TCycleRunner {
public:
    TCycleRunner();
    ~TCycleRunner();
    TCycleRunner(const TCycleRunner&) = delete;
    TCycleRunner& operator=(const TCycleRunner&) = delete;

    /// Settings as parsed: in range and applicable to the variant.
    TCycleOutcome Run(const TCycleSettings& Settings);

    /// Every slot of the page last run, and its captions as the window shows them.
    std::vector<TStatePoint> Points() const;
    TPageCaptions Captions(std::string_view DecimalSeparator) const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};

} // namespace cli
