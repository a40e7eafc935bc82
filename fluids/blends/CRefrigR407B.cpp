/*
 * Registers R407B under 19 with the same components and interactions as R407A, R32OfR407A
 * included. It differs in composition, in GWP and in the reference enthalpy and entropy of
 * component 1, and InitDiagramDefaults runs after CalculateConsts.
 */
#include "CRefrigR407B.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<19, TRefrigR407B> Registration;
} // namespace

TRefrigR407B::TRefrigR407B() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3000000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA AC9000";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 2700;
    SetComposition({0.19788494034, 0.60033176853, 0.20178329112});
    SetInteractions(blends::R407Interactions);
    SetComponent(1, blends::R32OfR407A, 45896.452399997, 322.0182410017);
    SetComponent(2, blends::R125OfR407, 33863.67, 257.54836);
    SetComponent(3, blends::R134aOfR407, 33863.67, 257.54836);
    CalculateConsts();
    InitDiagramDefaults(*this);
}
