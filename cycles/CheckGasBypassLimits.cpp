/*
 * Before a repaint of the gas bypass page, keeps the intermediate slider at or above the
 * evaporation slider, then runs CalcGasBypass. When the bubble temperature at slot 4's enthalpy
 * lies below the receiver temperature, it moves the receiver slider to one degree below that
 * bubble temperature. FInternalCall stays true across these slider moves.
 */
#include "CheckGasBypassLimits.h"

#include "CalcGasBypass.h"
#include "CycleCaptions.h"
#include "CycleSteps.h"

#include <stdexcept>

namespace {
constexpr double ReceiverMargin = 1.0; // K below the bubble temperature of slot 4's enthalpy
} // namespace

void CheckGasBypassLimits(TGasBypassPage& page, TGasBypassControls& controls,
                          const TRefrigerantWrapper& refrig, const TTranslate& tr) {
    controls.FInternalCall = true;
    if (controls.TBTe.Position > controls.TBTim.Position)
        controls.TBTim.MoveTo(controls.TBTe.Position);
    page.FTimGasBypass = OptionToSI(coTim, controls.TBTim.Position);
    try {
        if (!refrig.Refrigerant) throw std::logic_error("no fluid selected");
        CalcGasBypass(page, controls, *refrig.Refrigerant, tr);
        const double tb = refrig.TBubH(page.FH[4], steps::NoGuess);
        // A non-positive answer leaves the slider alone. Example: tb of 8.3 °C gives 8.3 - 1 =
        // 7.3, rounded to 7.
        if (tb > 0 && tb < page.FTimGasBypass)
            controls.TBTim.MoveTo(RoundHalfEven(OptionFromSI(coTim, tb) - ReceiverMargin));
    } catch (const std::exception&) {
        // The repaint computes again and reports the error there.
    }
    // Written again because the slider may have moved after the first write.
    page.FTimGasBypass = OptionToSI(coTim, controls.TBTim.Position);
    controls.LblTim = SliderCaption(tr(std::string(CycleOption(coTim).Caption)),
                                    controls.TBTim.Position, " \u00b0C", ".");
    controls.FInternalCall = false;
}
