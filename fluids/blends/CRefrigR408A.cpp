/*
 * Defines R408A as a three-component Redlich-Kwong-Soave blend built from one shared component
 * record and two local ones. Its bubble pressure, dew pressure and saturated-liquid volume come
 * from the fitted correlations in the anonymous namespace, not from the equation of state. Each
 * override checks the composition first and then evaluates its fit at T alone.
 */
#include "CRefrigR408A.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{25, CreateFluid<TRefrigR408A>};

// R143a and R125 as R408A uses them; the last constant is the polar parameter p.
constexpr TBlendComponent R143a{
    .Tc = 346, .Pc = 3787000, .Vc = 0.002287, .M = 84.04, .Acentric = 0.26084, .Kappa1 = 0.11382};
constexpr TBlendComponent R125{
    .Tc = 339.4, .Pc = 3630000, .Vc = 0.00185, .M = 120.03, .Acentric = 0.29935, .Kappa1 = 0.06131};

constexpr TVapourPressureFit BubbleFit{67.72347, -3855.733, -10.0804, 0.0170862};
constexpr TVapourPressureFit DewFit{73.8129, -4036.913, -11.13038, 0.0187284};
constexpr TLiquidDensityFit LiquidFit{0, 1, {480.4, 584.8379, 1700.013, -2311.861, 1456.608}};

} // namespace

TRefrigR408A::TRefrigR408A() {
    // This is the same number that the registration object above is built with.
    FInternalNumber = 25;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 5400000;
    FRNumber = "R408A";
    FFormula = "R22/143a/125 (47/46/7)";
    FChemicalName = "R408A";
    FRefTer = "Centre D'Application De Levallois. Thermodynamic Equations of Forane Refrigerants";
    FRefFys = "N/A";
    FGWP = 3000;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.47293712725, 0.47631364173, 0.05074923102});
    SetInteractions({-0.0186, 0.0504, -0.0124});
    SetComponent(1, blends::R22OfRKS);
    SetComponent(2, R143a);
    SetComponent(3, R125);
    Cv0 = {1.004301e+11, -1716188000, 6511156, 47498.98, -491.8933, 1.742472, -8.46442e-06};
    // Rescaling follows CalculateConsts, so it uses the FRMOL present after that call; running the
    // loop a second time would scale Cv0 twice.
    CalculateConsts();
    // The polynomial is published per kilogram; the model integrates it per kilomole.
    for (double& c : Cv0)
        c *= FRMOL;
    // These flags go with the PBubT and PDewT overrides below, which evaluate fits rather than the
    // equation of state.
    FFittedBubblePressure = true;
    FFittedDewPressure = true;
}

double TRefrigR408A::PBubT(double T) const {
    CheckComposition();
    return BarPressure(BubbleFit, T);
}

double TRefrigR408A::PDewT(double T) const {
    CheckComposition();
    return BarPressure(DewFit, T);
}

double TRefrigR408A::VBubT(double T) const {
    CheckComposition();
    // The fit is evaluated with the object's FTCK, so FTCK must already hold its final value when
    // this is called.
    return LiquidVolume(LiquidFit, FTCK, T);
}
