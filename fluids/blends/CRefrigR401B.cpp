/*
 * Registers R401B under 13 and builds it from the same three R401 components and interactions as
 * R401A. It has its own composition and its own reference enthalpy and entropy for component 1,
 * and it overrides no saturation or transport method.
 */
#include "CRefrigR401B.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<13, TRefrigR401B> Registration;
} // namespace

TRefrigR401B::TRefrigR401B() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3000000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA MP39";
    FRefFys = "N/A";
    FGWP = 1200;
    SetComposition({0.65488721933, 0.1546223338, 0.19049044687});
    SetInteractions(blends::R401Interactions);
    SetComponent(1, blends::R22, 35734.5877665525, 262.728195659);
    SetComponent(2, blends::R152aOfR401, 36621.94, 264.6492);
    SetComponent(3, blends::R124OfR401, 36621.94, 264.6492);
    CalculateConsts();
    InitDiagramDefaults(*this);
}
