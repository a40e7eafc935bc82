#include "CheckEjectorLimits.h"

#include "CycleCaptions.h"
#include "CycleSteps.h"

#include <cmath>

using steps::NoGuess;

namespace {

constexpr double SeparatorMargin = 500000.0;  // Pa below the critical pressure
constexpr double GasCoolerLimitQuality = 0.9; // at the separator pressure

// Why the gas cooler slider was lowered: %1 from, %2 to (degC), %3 the high pressure (bar).
constexpr const char* LoweredForSeparator =
    "Gas cooler outlet lowered from %1 to %2 °C: at %3 bar the ejector inlet would be above "
    "quality 0.9 at the separator";
constexpr const char* LoweredToBubblePoint =
    "Gas cooler outlet lowered from %1 to %2 °C: at %3 bar it may not lie above the bubble "
    "temperature of the high pressure";

/// Supercritical high pressure: the slider position that keeps h3 at or below the enthalpy of
/// the limit quality at the separator pressure. Returns why it moved the slider, else nullptr.
const char* LimitSupercritical(TEjectorPage& page, TEjectorControls& controls,
                               const TRefrigerantWrapper& refrig, double Pg) {
    // Without a separator pressure (the last computation found none) there is no limit.
    if (std::isnan(page.P_interm)) return nullptr;
    const double Pck = refrig.PCK();
    if (page.P_interm >= Pck - SeparatorMargin) page.P_interm = Pck - SeparatorMargin;
    const double hv = refrig.HDewP(page.P_interm, NoGuess, NoGuess);
    const double hl = refrig.HBubP(page.P_interm, NoGuess, NoGuess);
    const double h3 =
        refrig.HTP(OptionToSI(coTgo, controls.TBTgo.Position), Pg, steps::VapourBranch, NoGuess);
    const double hlim = hl + GasCoolerLimitQuality * (hv - hl);
    if (h3 <= hlim) return nullptr;
    double T = 0;
    double V = 0;
    refrig.TVHP(hlim, Pg, T, V, steps::VapourBranch, NoGuess, NoGuess);
    // A failed answer (also the one for P_interm = 0 before any computation) moves nothing.
    if (IsErrorValue(T)) return nullptr;
    controls.TBTgo.MoveTo(std::floor(OptionFromSI(coTgo, T)));
    return LoweredForSeparator;
}

/// Subcritical high pressure: the gas cooler outlet stays at or below the bubble temperature.
const char* LimitSubcritical(TEjectorControls& controls, const TRefrigerantWrapper& refrig,
                             double Pg) {
    const double Tb = refrig.TBubP(Pg, NoGuess);
    if (IsErrorValue(Tb)) return nullptr;
    const double tb = OptionFromSI(coTgo, Tb);
    if (controls.TBTgo.Position <= tb) return nullptr;
    controls.TBTgo.MoveTo(std::floor(tb));
    return LoweredToBubblePoint;
}

} // namespace

void CheckEjectorLimits(TEjectorPage& page, TEjectorControls& controls,
                        const TRefrigerantWrapper& refrig, const TTranslate& tr) {
    controls.FInternalCall = true;
    controls.TgoCorrection = {};
    if (!controls.CBControlled) {
        const double Pg = OptionToSI(coPg, controls.TBPg.Position);
        const double from = controls.TBTgo.Position;
        const char* why = Pg >= refrig.PCK() ? LimitSupercritical(page, controls, refrig, Pg)
                                             : LimitSubcritical(controls, refrig, Pg);
        if (why && controls.TBTgo.Position != from)
            controls.TgoCorrection = {
                why,
                {{from, DecimalsOf(from)},
                 {controls.TBTgo.Position, 0},
                 {controls.TBPg.Position, DecimalsOf(controls.TBPg.Position)}}};
        page.FTgOEjector = OptionToSI(coTgo, controls.TBTgo.Position);
        controls.LblTgo = SliderCaption(tr(std::string(CycleOption(coTgo).Caption)),
                                        controls.TBTgo.Position, " \u00b0C", ".");
    }
    controls.FInternalCall = false;
}
