/*
 * Sets up R407F as a three-component Peng-Robinson blend: limits, composition, pair interactions
 * and the three component records. After these, the critical constants and molar mass are
 * overwritten with stored values, and diagram defaults are applied last.
 */
#include "CRefrigR407F.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<49, TRefrigR407F> Registration;
} // namespace

TRefrigR407F::TRefrigR407F() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 10000000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA AC9000";
    FRefFys = "N/A";
    FGWP = 1824;
    SetComposition({0.47319, 0.20511, 0.3217});
    SetInteractions(blends::R407Interactions);
    SetComponent(1, blends::R32OfR407C, 30381.2464791859, 425.7037272179);
    SetComponent(2, blends::R125OfR407, 33863.67, 257.54836);
    SetComponent(3, blends::R134aOfR407, 33863.67, 257.54836);
    // Stored critical constants and molar mass, not the mole-fraction averages.
    FTCK = 355.803845768303;
    FPCK = 4754605.64115991;
    FVCK = 0.00209518547353967;
    FRMOL = 82.058269280805;
    InitDiagramDefaults(*this);
}
