/*
 * Registers R407A under 18 on the Peng-Robinson model, from R32OfR407A and the shared R407 entries
 * for R125 and R134a. It overrides no saturation or transport method, and InitDiagramDefaults is
 * called on the finished object after CalculateConsts.
 */
#include "CRefrigR407A.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<18, TRefrigR407A> Registration;
} // namespace

TRefrigR407A::TRefrigR407A() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3000000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA AC9000";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 2000;
    SetComposition({0.34644231893, 0.3002904179, 0.35326726317});
    SetInteractions(blends::R407Interactions);
    SetComponent(1, blends::R32OfR407A, 35329.7272050302, 259.2070579512);
    SetComponent(2, blends::R125OfR407, 33863.67, 257.54836);
    SetComponent(3, blends::R134aOfR407, 33863.67, 257.54836);
    CalculateConsts();
    InitDiagramDefaults(*this);
}
