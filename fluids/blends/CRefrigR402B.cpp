/*
 * Registers R402B under 16 on the R402 components and interactions, with an R22-rich composition
 * and its own reference constants for component 1. It has no fitted overrides, and
 * InitDiagramDefaults follows CalculateConsts.
 */
#include "CRefrigR402B.h"

#include "BlendComponents.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<16, TRefrigR402B> Registration;
} // namespace

TRefrigR402B::TRefrigR402B() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3500000;
    FRefTer = "Peng-Robinson-Stryjek-Vera equation and DuPont SUVA HP80";
    FRefFys = "N/A";
    FGWP = 2300;
    SetComposition({0.29986940608, 0.04296633061, 0.65716426332});
    SetInteractions(blends::R402Interactions);
    SetComponent(1, blends::R125OfR402, 31910.1056805374, 249.6796719909);
    SetComponent(2, blends::R290OfR402, 35284.563, 267.81786);
    SetComponent(3, blends::R22, 35284.563, 267.81786);
    CalculateConsts();
    InitDiagramDefaults(*this);
}
