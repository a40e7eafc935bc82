/*
 * Mass flow is the capacity divided by the specific energy it is given for, and every other flow
 * or power is that mass flow times its own per-kg value.
 */
#include "CycleCapacity.h"

#include "CycleCaptions.h"
#include "CycleOptions.h"

#include <cmath>

namespace {
constexpr double WPerKW = 1000.0;
} // namespace

std::optional<TCapacityResults> CapacityResults(const TCapacity& Capacity, const TCycleEnergies& e,
                                                double v1) {
    const double specific = Capacity.Heating ? e.Qc : e.Qe; // J/kg of compressor flow
    // The negated comparisons also refuse NaN.
    if (!(specific > 0) || !std::isfinite(specific) || !(Capacity.kW > 0)) return std::nullopt;
    TCapacityResults r;
    // Example: 10 kW cooling with Qe = 150000 J/kg gives 10 * 1000 / 150000 = 0.0667 kg/s.
    r.MassFlow = Capacity.kW * WPerKW / specific;
    r.CompressorPower = r.MassFlow * e.W;
    r.CoolingCapacity = r.MassFlow * e.Qe;
    r.GasCoolerDuty = r.MassFlow * e.Qc;
    r.SuctionVolumeFlow = r.MassFlow * v1;
    // A tiny specific energy can still overflow a product, so each result is checked.
    for (const double x :
         {r.MassFlow, r.CompressorPower, r.CoolingCapacity, r.GasCoolerDuty, r.SuctionVolumeFlow})
        if (!std::isfinite(x)) return std::nullopt;
    return r;
}

std::string CapacityProblem(double kW, std::string_view Context) {
    if (std::isfinite(kW) && kW > 0 && kW <= MaxCapacityKW) return {};
    return std::string(Context) +
           std::string(ToolText(": the capacity must lie above 0 and at most ")) +
           FormatFixed(MaxCapacityKW, 0, ".") + std::string(ToolText(" kW"));
}
