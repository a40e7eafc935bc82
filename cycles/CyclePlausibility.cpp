#include "CyclePlausibility.h"

#include "CycleEnergies.h"

namespace {

/// Pressures in Pa; Pim is the intermediate level of pages 2 and 3.
struct TPressureLevels {
    double Pe = 0;
    double Pg = 0;
    double Pim = 0;
    bool HasIntermediate = false;
};

std::string Implausibility(const TPressureLevels& p, const TCycleEnergies& e) {
    // Written as negations so that a NaN counts as not valid.
    if (!(p.Pg > p.Pe)) return HighPressureNotAboveEvaporation;
    if (p.HasIntermediate && !(p.Pim > p.Pe && p.Pim < p.Pg)) return IntermediatePressureOutside;
    if (!(e.Qe > 0)) return EvaporatorCapacityNotPositive;
    if (!(e.W > 0)) return CompressorWorkNotPositive;
    return {};
}

} // namespace

std::string CycleImplausibility(const TOneStagePage& page) {
    return Implausibility({page.P[1], page.P[2]}, CycleEnergies(page));
}

std::string CycleImplausibility(const TGasBypassPage& page) {
    std::string reason =
        Implausibility({page.FP[1], page.FP[2], page.FP[5], true}, CycleEnergies(page));
    if (reason.empty() && !(page.X5 >= 0)) reason = NoFlashGasAtReceiver;
    return reason;
}

std::string CycleImplausibility(const TEjectorPage& page) {
    return Implausibility({page.EP[8], page.EP[2], page.EP[5], true}, CycleEnergies(page));
}
