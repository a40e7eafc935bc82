#include "CRefrigR401B.h"

#include "BlendComponents.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{13, CreateFluid<TRefrigR401B>};
} // namespace

TRefrigR401B::TRefrigR401B() {
    FInternalNumber = 13;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3000000;
    FRNumber = "R401B";
    FFormula = "R22/152a/124 (61/11/28)";
    FChemicalName = "R401B";
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA MP39";
    FRefFys = "N/A";
    FGWP = 1200;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.65488721933, 0.1546223338, 0.19049044687});
    SetInteractions(blends::R401Interactions);
    SetComponent(1, blends::R22, 35734.5877665525, 262.728195659);
    SetComponent(2, blends::R152aOfR401, 36621.94, 264.6492);
    SetComponent(3, blends::R124OfR401, 36621.94, 264.6492);
    CalculateConsts();
}
