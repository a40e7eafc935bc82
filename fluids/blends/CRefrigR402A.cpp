/*
 * Defines R402A as a Peng-Robinson blend of R125, R290 and R22 whose bubble and dew pressures and
 * saturated-liquid volume are replaced by constant fits in T. The constructor sets the
 * composition, the R402 interactions and the components before CalculateConsts, and marks both
 * pressures as fitted.
 */
#include "CRefrigR402A.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{15, CreateFluid<TRefrigR402A>};

constexpr TVapourPressureFit BubbleFit{51.0069, -3438.29, -5.84437, 1.15066e-05};
constexpr TVapourPressureFit DewFit{68.4431, -4046.59, -8.62823, 1.6459e-05};
constexpr TLiquidDensityFit LiquidFit{
    0.5735863, 541.7, {2.256102, 2.805985, 1.878483, -1.975586, -5.888184}};

} // namespace

TRefrigR402A::TRefrigR402A() {
    FInternalNumber = 15;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 5000000;
    FRNumber = "R402A";
    FFormula = "R125/290/22 (60/2/38)";
    FChemicalName = "R402A";
    FRefTer = "DuPont SUVA HP80";
    FRefFys = "N/A";
    FGWP = 2700;
    FCategory = {Synthetic, Mixture, Zeotropic};
    // The fractions sum to 1 in SetComponent order, so the R290 share is 0.04606 here, not the 2
    // of FFormula.
    SetComposition({0.50766, 0.04606, 0.44628});
    SetInteractions(blends::R402Interactions);
    // Only component 1 gets its own reference enthalpy and entropy. Components 2 and 3 share one
    // pair, as in the other blends.
    SetComponent(1, blends::R125OfR402, 35283.134878825, 267.802182211);
    SetComponent(2, blends::R290OfR402, 35284.563, 267.81786);
    SetComponent(3, blends::R22, 35284.563, 267.81786);
    CalculateConsts();
    FFittedBubblePressure = true;
    FFittedDewPressure = true;
}

double TRefrigR402A::PBubT(double T) const {
    CheckComposition();
    return KiloPascalPressure(BubbleFit, T);
}

double TRefrigR402A::PDewT(double T) const {
    CheckComposition();
    return KiloPascalPressure(DewFit, T);
}

double TRefrigR402A::VBubT(double T) const {
    CheckComposition();
    return LiquidVolume(LiquidFit, 348.65, T);
}
