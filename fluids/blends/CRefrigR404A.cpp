/*
 * Builds R404A on the Peng-Robinson model from three components defined in this file, and
 * overrides saturation and transport with correlations. The constructor sets the composition,
 * three inline interaction values and the components before CalculateConsts. Every override calls
 * CheckComposition first, and the gas transport ones ignore P.
 */
#include "CRefrigR404A.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{17, CreateFluid<TRefrigR404A>};

// R125 / R143a / R134a as R404A uses them.
constexpr TBlendComponent R125{.Tc = 339.19,
                               .Pc = 3595000,
                               .Vc = 0.00185,
                               .M = 120.03,
                               .Acentric = 0.3023,
                               .Kappa1 = 0.031,
                               .Cp0 = {11.70144, 0.0216411, 8.685258e-05, -1.127756e-07, 0, 0}};
// As in R125, the Cp0 row is read as kcal/(kmol K) and scaled by 4.1868 in SetComponent. Its last
// two entries are zero, so cp0 is cubic in T.
constexpr TBlendComponent R143a{.Tc = 346.25,
                                .Pc = 3758100,
                                .Vc = 0.00231000231,
                                .M = 84.04,
                                .Acentric = 0.2529,
                                .Kappa1 = 0.045,
                                .Cp0 = {1.372849, 0.0750717, -6.206979e-05, 2.011233e-08, 0, 0}};
// Only three Cp0 terms are nonzero, so this ideal-gas cp is quadratic in T.
constexpr TBlendComponent R134a{.Tc = 374.2,
                                .Pc = 4056000,
                                .Vc = 0.0019523,
                                .M = 102.03,
                                .Acentric = 0.3266,
                                .Kappa1 = -0.006,
                                .Cp0 = {4.636855, 0.0617904, -3.09907e-05, 0, 0, 0}};

constexpr TVapourPressureFit BubbleFit{55.6487, -3623.85, -6.58061, 1.27711e-05};
constexpr TVapourPressureFit DewFit{68.9227, -4061.71, -8.71773, 1.68264e-05};
constexpr TLiquidDensityFit LiquidFit{0, 484.5, {1.0002, 0.193, 9.0829, -13.781, 7.6142}};

} // namespace

TRefrigR404A::TRefrigR404A() {
    FInternalNumber = 17;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 4000000;
    FRNumber = "R404A";
    FFormula = "R125/143a/134a (44/52/4)";
    FChemicalName = "R404A";
    FRefTer = "DuPont SUVA HP62";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 3922;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.35782, 0.60392, 0.03826});
    // These interaction values are given inline, unlike the blends tables used by the R401, R402
    // and R407 files.
    SetInteractions({-0.0111, -0.0024, 0.0013});
    SetComponent(1, R125, 34577.7484460779, 264.0323261445);
    SetComponent(2, R143a, 34578.56, 264.04704);
    SetComponent(3, R134a, 34578.56, 264.04704);
    CalculateConsts();
    FFittedBubblePressure = true;
    FFittedDewPressure = true;
}

double TRefrigR404A::PBubT(double T) const {
    CheckComposition();
    return KiloPascalPressure(BubbleFit, T);
}

double TRefrigR404A::PDewT(double T) const {
    CheckComposition();
    return KiloPascalPressure(DewFit, T);
}

double TRefrigR404A::VBubT(double T) const {
    CheckComposition();
    // Passes the member FTCK as the fit's temperature argument, where R401A and R402A pass a fixed
    // number.
    return LiquidVolume(LiquidFit, FTCK, T);
}

// The transport correlations depend on T alone; P is not used.
double TRefrigR404A::MuBubT(double T) const {
    CheckComposition();
    // Evaluated in nested form: the cubic plus the -567.2323/T term is divided by 1000, as in
    // MuGasTP. Neither conductivity correlation carries that factor.
    return (((-1.29711e-7 * T + 1.48015e-4) * T - 0.0615909) * T + 10.6798 -
            kiv::Div(567.2323, T)) /
           1000;
}

double TRefrigR404A::CondBubT(double T) const {
    CheckComposition();
    return ((-2.28648e-9 * T + 1.18271e-6) * T - 6.5352e-4) * T + 0.220049;
}

double TRefrigR404A::MuGasTP(double T, double /*P*/) const {
    CheckComposition();
    return (5.37031e-8 * T * T + 0.010527 - kiv::Div(0.799031, T)) / 1000;
}

double TRefrigR404A::CondGasTP(double T, double /*P*/) const {
    CheckComposition();
    // There is no constant term, so the value goes to zero with T. At T = 300 it gives
    // (-4.91385e-8 + 2.03903e-7) * 90000 ≈ 0.01393.
    return (-1.63795e-10 * T + 2.03903e-7) * T * T;
}
