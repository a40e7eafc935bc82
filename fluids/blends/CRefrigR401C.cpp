#include "CRefrigR401C.h"

#include "BlendComponents.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{14, CreateFluid<TRefrigR401C>};
} // namespace

TRefrigR401C::TRefrigR401C() {
    FInternalNumber = 14;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 2500000;
    FRNumber = "R401C";
    FFormula = "R22/152a/124 (33/15/52)";
    FChemicalName = "R401C";
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA MP39";
    FRefFys = "N/A";
    FGWP = 900;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.3855515333, 0.2294576877, 0.38499077901});
    SetInteractions(blends::R401Interactions);
    SetComponent(1, blends::R22, 41807.2185770538, 281.9706072311);
    SetComponent(2, blends::R152aOfR401, 36621.94, 264.6492);
    SetComponent(3, blends::R124OfR401, 36621.94, 264.6492);
    CalculateConsts();
}
