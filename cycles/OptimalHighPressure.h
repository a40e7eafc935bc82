#pragma once
// Optimal high pressure of a transcritical CO2 cycle as a function of the gas cooler outlet
// temperature, and the "Controlled" mode that drives the high-pressure slider from it.
#include "PageControls.h"

/// Optimal high pressure in bar for a gas cooler outlet temperature tgo in degC.
double OptimalHighPressure(double tgo);

/// Run before a computation while "Controlled" is ticked: sets FPg (Pa, unrounded) from the
/// gas cooler outlet slider, moves the high-pressure slider to the rounded value and writes its
/// caption. The slider move happens under the guard; a guard already set by the caller stays.
void OptimalPressureStep(double& FPg, THighPressureControls& controls, const TTranslate& tr);

/// Click on "Controlled": the slider is enabled exactly when the box is clear, and clearing the
/// box takes the high pressure (Pa) back from the slider.
void ControlledClick(double& FPg, THighPressureControls& controls);
