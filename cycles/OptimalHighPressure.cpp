/*
 * Gives the optimal high pressure from three fitted pieces of the gas cooler outlet temperature
 * and applies it to a page's controls. OptimalPressureStep moves the high-pressure slider under
 * the FInternalCall guard and sets FPg in SI, while ControlledClick toggles the slider and, once
 * it is enabled again, reads FPg back from it.
 */
#include "OptimalHighPressure.h"

#include "CycleCaptions.h"

double OptimalHighPressure(double tgo) {
    // Three fitted pieces; the first two do not meet at 26 degC.
    if (tgo <= 26.0) {
        const double c = tgo + 1.0;
        // At 26 degC, c is 27 and this gives about 66.77 bar, while the next piece starts at 66.40
        // bar.
        return (0.00787310225 * c + 0.95394372) * c + 35.2757338;
    }
    // At 29 degC this gives 66.4005 + 3 × 2.4565 = 73.77 bar, which is where the last piece
    // starts.
    if (tgo < 29.0) return 66.400487641 + 2.4565041196666666 * (tgo - 26.0);
    return 73.77 + 2.6 * (tgo - 29.0);
}

void OptimalPressureStep(double& FPg, THighPressureControls& controls, const TTranslate& tr) {
    const double p = OptimalHighPressure(controls.TBTgo.Position); // bar
    // The guard is cleared afterwards only when this call set it.
    const bool ownGuard = !controls.FInternalCall;
    controls.FInternalCall = true;
    controls.TBPg.MoveTo(RoundHalfEven(p));
    controls.LblPg =
        tr(std::string(CycleOption(coPg).Caption)) + ": " + FormatFixed(p, 0, ".") + " bar";
    if (ownGuard) controls.FInternalCall = false;
    // FPg takes the unrounded pressure, while the slider shows the rounded one.
    FPg = OptionToSI(coPg, p);
}

void ControlledClick(double& FPg, THighPressureControls& controls) {
    controls.TBPgEnabled = !controls.CBControlled;
    if (controls.TBPgEnabled) FPg = OptionToSI(coPg, controls.TBPg.Position);
}
