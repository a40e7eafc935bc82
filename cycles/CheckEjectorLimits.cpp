#include "CheckEjectorLimits.h"

#include "CycleCaptions.h"
#include "CycleSteps.h"

#include <cmath>

using steps::NoGuess;

namespace {

constexpr double SeparatorMargin = 500000.0;  // Pa below the critical pressure
constexpr double GasCoolerLimitQuality = 0.9; // at the separator pressure

/// Supercritical high pressure: the slider position that keeps h3 at or below the enthalpy of
/// the limit quality at the separator pressure.
void LimitSupercritical(TEjectorPage& page, TEjectorControls& controls,
                        const TRefrigerantWrapper& refrig, double Pg) {
    const double Pck = refrig.PCK();
    if (page.P_interm >= Pck - SeparatorMargin) page.P_interm = Pck - SeparatorMargin;
    const double hv = refrig.HDewP(page.P_interm, NoGuess, NoGuess);
    const double hl = refrig.HBubP(page.P_interm, NoGuess, NoGuess);
    const double h3 =
        refrig.HTP(OptionToSI(coTgo, controls.TBTgo.Position), Pg, steps::VapourBranch, NoGuess);
    const double hlim = hl + GasCoolerLimitQuality * (hv - hl);
    if (h3 <= hlim) return;
    double T = 0;
    double V = 0;
    refrig.TVHP(hlim, Pg, T, V, steps::VapourBranch, NoGuess, NoGuess);
    // A failed answer (also the one for P_interm = 0 before any computation) moves nothing.
    if (IsErrorValue(T)) return;
    controls.TBTgo.MoveTo(std::floor(OptionFromSI(coTgo, T)));
}

/// Subcritical high pressure: the gas cooler outlet stays at or below the bubble temperature.
void LimitSubcritical(TEjectorControls& controls, const TRefrigerantWrapper& refrig, double Pg) {
    const double Tb = refrig.TBubP(Pg, NoGuess);
    if (IsErrorValue(Tb)) return;
    const double tb = OptionFromSI(coTgo, Tb);
    if (controls.TBTgo.Position > tb) controls.TBTgo.MoveTo(std::floor(tb));
}

} // namespace

void CheckEjectorLimits(TEjectorPage& page, TEjectorControls& controls,
                        const TRefrigerantWrapper& refrig, const TTranslate& tr) {
    controls.FInternalCall = true;
    if (!controls.CBControlled) {
        const double Pg = OptionToSI(coPg, controls.TBPg.Position);
        if (Pg >= refrig.PCK())
            LimitSupercritical(page, controls, refrig, Pg);
        else
            LimitSubcritical(controls, refrig, Pg);
        page.FTgOEjector = OptionToSI(coTgo, controls.TBTgo.Position);
        controls.LblTgo = SliderCaption(tr(std::string(CycleOption(coTgo).Caption)),
                                        controls.TBTgo.Position, " \u00b0C");
    }
    controls.FInternalCall = false;
}
