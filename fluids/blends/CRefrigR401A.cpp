/*
 * Defines R401A as a three-component Peng-Robinson blend whose bubble pressure, dew pressure and
 * saturated-liquid volume come from fixed correlations in T. The constructor fills the metadata,
 * then the composition, the interactions and the components, and calls CalculateConsts only after
 * all three SetComponent calls. Each fitted method calls CheckComposition and then evaluates one
 * constant fit.
 */
#include "CRefrigR401A.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{12, CreateFluid<TRefrigR401A>};

constexpr TVapourPressureFit BubbleFit{56.2796, -3860.68, -6.60554, 1.07509e-05};
constexpr TVapourPressureFit DewFit{75.2641, -4635.81, -9.58694, 1.58459e-05};
constexpr TLiquidDensityFit LiquidFit{
    0.5891813, 510.6, {2.301857, 2.833603, 1.826214, -1.362305, -4.522461}};

} // namespace

TRefrigR401A::TRefrigR401A() {
    FInternalNumber = 12;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 6000000;
    FRNumber = "R401A";
    FFormula = "R22/152a/124 (53/13/34)";
    FChemicalName = "R401A";
    FRefTer = "DuPont SUVA MP39";
    FRefFys = "N/A";
    FGWP = 1100;
    FCategory = {Synthetic, Mixture, Zeotropic};
    // The three fractions sum to 1, in the order of the SetComponent calls below. They differ from
    // the percentages in FFormula.
    SetComposition({0.57885, 0.18587, 0.23528});
    SetInteractions(blends::R401Interactions);
    SetComponent(1, blends::R22, 36622.7566061033, 264.6350463324);
    SetComponent(2, blends::R152aOfR401, 36621.94, 264.6492);
    SetComponent(3, blends::R124OfR401, 36621.94, 264.6492);
    CalculateConsts();
    FFittedBubblePressure = true;
    FFittedDewPressure = true;
}

double TRefrigR401A::PBubT(double T) const {
    CheckComposition();
    return KiloPascalPressure(BubbleFit, T);
}

double TRefrigR401A::PDewT(double T) const {
    CheckComposition();
    return KiloPascalPressure(DewFit, T);
}

double TRefrigR401A::VBubT(double T) const {
    CheckComposition();
    // The second argument is a fixed temperature, where R404A and R407C pass FTCK instead.
    return LiquidVolume(LiquidFit, 381.16, T);
}
