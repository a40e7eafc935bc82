#include "CRefrigR407A.h"

#include "BlendComponents.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{18, CreateFluid<TRefrigR407A>};
} // namespace

TRefrigR407A::TRefrigR407A() {
    FInternalNumber = 18;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3000000;
    FRNumber = "R407A";
    FFormula = "R32/125/134a (20/40/40)";
    FChemicalName = "R407A";
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA AC9000";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 2000;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.34644231893, 0.3002904179, 0.35326726317});
    SetInteractions(blends::R407Interactions);
    SetComponent(1, blends::R32OfR407A, 35329.7272050302, 259.2070579512);
    SetComponent(2, blends::R125OfR407, 33863.67, 257.54836);
    SetComponent(3, blends::R134aOfR407, 33863.67, 257.54836);
    CalculateConsts();
}
