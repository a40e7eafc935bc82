/*
 * Registers R401C under 14 with the R401 components and interactions. The richer R22 share and the
 * larger reference constants for component 1 set it apart from R401A and R401B, and
 * InitDiagramDefaults runs only after CalculateConsts.
 */
#include "CRefrigR401C.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<14, TRefrigR401C> Registration;
} // namespace

TRefrigR401C::TRefrigR401C() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 2500000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA MP39";
    FRefFys = "N/A";
    FGWP = 900;
    SetComposition({0.3855515333, 0.2294576877, 0.38499077901});
    SetInteractions(blends::R401Interactions);
    SetComponent(1, blends::R22, 41807.2185770538, 281.9706072311);
    SetComponent(2, blends::R152aOfR401, 36621.94, 264.6492);
    SetComponent(3, blends::R124OfR401, 36621.94, 264.6492);
    CalculateConsts();
    InitDiagramDefaults(*this);
}
