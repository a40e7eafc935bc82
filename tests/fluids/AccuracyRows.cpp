// One row per fluid with reference data. A new fluid adds its row to its family's block and
// nothing else: the accuracy test and fluids_measure pick it up. Tolerances other than the
// targets say in a comment why the form cannot do better.
#include "FluidAccuracy.h"

namespace {

const char* const MartinHou = "Martin–Hou";
const char* const Reynolds = "Reynolds and own formulations";
const char* const Blends = "Blends";

std::vector<TAccuracyRow> MakeRows() {
    std::vector<TAccuracyRow> rows;
    // --- Martin-Hou families ----------------------------------------------------------------
    rows.push_back({.RNumber = "R11",
                    .Folder = "R11",
                    .Family = MartinHou,
                    .Source = "fit; ρ′ Downing 1974",
                    .Tol = PureFluidTargets});
    // Measured, not refitted: the published equation misses the latent heat in the last 10 K
    // below the critical point.
    rows.push_back(
        {.RNumber = "R12",
         .Folder = "R12",
         .Family = MartinHou,
         .Source = "given (Downing 1974)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 5.5, .Rho = 2, .DeltaH = 2}});
    // Downing's vapour pressure runs off below 135 K (p < 30 Pa), and with it the saturated
    // vapour and the latent heat; no five-term vapour-pressure form follows 98-302 K within 1 %
    // (the best worst case is 4.2 %).
    rows.push_back(
        {.RNumber = "R13",
         .Folder = "R13",
         .Family = MartinHou,
         .Source = "Downing 1974",
         .Tol = {.PDew = 124, .RhoLiq = 2, .RhoVap = 124, .Latent = 26, .Rho = 2, .DeltaH = 2.2}});
    rows.push_back({.RNumber = "R14",
                    .Folder = "R14",
                    .Family = MartinHou,
                    .Source = "fit",
                    .Tol = PureFluidTargets,
                    .AnchorT = 145.1});
    // The given equation has A2, A3, B2, B3 only: a virial form that misses the saturated
    // vapour near the critical point (and so the latent heat); the quadratic liquid density
    // departs steeply in the last 60 K below it; the given vapour pressure is 4.7 % low at
    // 200 K.
    rows.push_back(
        {.RNumber = "R21",
         .Folder = "R21",
         .Family = MartinHou,
         .Source = "given; ρ′ Downing 1974",
         .Tol = {.PDew = 5, .RhoLiq = 26, .RhoVap = 29, .Latent = 70, .Rho = 2, .DeltaH = 4}});
    // Measured, not refitted: below 150 K (p < 20 Pa) the published vapour-pressure equation
    // runs off (+22 % at 128 K), and with it the saturated vapour density.
    rows.push_back(
        {.RNumber = "R22",
         .Folder = "R22",
         .Family = MartinHou,
         .Source = "given (Downing 1974)",
         .Tol = {.PDew = 22, .RhoLiq = 2, .RhoVap = 22, .Latent = 3.5, .Rho = 2, .DeltaH = 2}});
    // The given vapour pressure is 0.6 % high 5 K below the critical point, where that makes
    // 3.7 % in the saturated vapour density.
    rows.push_back(
        {.RNumber = "R23",
         .Folder = "R23",
         .Family = MartinHou,
         .Source = "fit; p given, ρ′ Downing 1974",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 3.7, .Latent = 4.5, .Rho = 2, .DeltaH = 2}});
    // As R21: the given virial form and the quadratic liquid density fail near the critical
    // point, the given vapour pressure is 4.7 % low near 480 K.
    rows.push_back(
        {.RNumber = "R113",
         .Folder = "R113",
         .Family = MartinHou,
         .Source = "given; ρ′ Downing 1974",
         .Tol = {.PDew = 5, .RhoLiq = 23, .RhoVap = 22, .Latent = 34, .Rho = 9.5, .DeltaH = 2}});
    rows.push_back({.RNumber = "R114",
                    .Folder = "R114",
                    .Family = MartinHou,
                    .Source = "fit; ρ′ Downing 1974",
                    .Tol = PureFluidTargets});
    // The reference mixture turns zeotropic below 200 K (bubble pressure 1.43 times the dew
    // pressure at 155 K), which a one-pressure model does not follow.
    rows.push_back(
        {.RNumber = "R500",
         .Folder = "R500",
         .Family = MartinHou,
         .Source = "fit",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 8.6, .Rho = 2, .DeltaH = 2}});
    rows.push_back({.RNumber = "R502",
                    .Folder = "R502",
                    .Family = MartinHou,
                    .Source = "fit",
                    .Tol = PureFluidTargets});
    rows.push_back({.RNumber = "RC318",
                    .Folder = "RC318",
                    .Family = MartinHou,
                    .Source = "fit; ρ′ Downing 1974",
                    .Tol = PureFluidTargets});
    // The given vapour pressure is 13 % high at 217 K.
    rows.push_back(
        {.RNumber = "R123",
         .Folder = "R123",
         .Family = MartinHou,
         .Source = "fit; saturation given",
         .Tol = {.PDew = 13, .RhoLiq = 2, .RhoVap = 13, .Latent = 6, .Rho = 2, .DeltaH = 2}});
    // The given vapour pressure is 4.4 % low at 200 K, the given liquid volume 2.5 % small
    // near the critical point.
    rows.push_back(
        {.RNumber = "R507",
         .Folder = "R507A",
         .Family = MartinHou,
         .Source = "fit; saturation given",
         .Tol = {.PDew = 4.5, .RhoLiq = 2.6, .RhoVap = 4.6, .Latent = 3.6, .Rho = 2, .DeltaH = 2}});
    // The given saturation puts the critical point at 296 K, the reference mixture at 284 K:
    // 11 % in the pressures at 178 K, 15 % in the liquid density near 278 K (above, the given
    // dew pressure exceeds every vapour pressure of the fitted equation), 7 % in the given latent
    // heat and with it h'. The glide is taken at 253 K, whose bubble pressure lies below PMax.
    rows.push_back({.RNumber = "R508A",
                    .Folder = "R508A",
                    .Family = MartinHou,
                    .Source = "fit; saturation given",
                    .Tol = {.PDew = 11.5,
                            .PBubble = 11.2,
                            .RhoLiq = 14.7,
                            .RhoVap = 11.9,
                            .Latent = 7.5,
                            .Rho = 2,
                            .DeltaH = 7,
                            .Glide = 0.5},
                    .AnchorT = 253,
                    .TSatHigh = 278});
    // The given saturation puts the critical point at 287 K, the reference mixture at 284.5 K:
    // 14 % in the saturated vapour density 6 K below it; the given bubble pressure is 6.6 %
    // high at 173 K.
    rows.push_back({.RNumber = "R508B",
                    .Folder = "R508B",
                    .Family = MartinHou,
                    .Source = "fit; saturation given",
                    .Tol = {.PDew = 3.3,
                            .PBubble = 6.7,
                            .RhoLiq = 4.5,
                            .RhoVap = 13.8,
                            .Latent = 12.8,
                            .Rho = 2,
                            .DeltaH = 2,
                            .Glide = 0.5}});
    // Measured, not refitted: the given equation misses the saturated states near the
    // critical point; above 5 MPa at 375-400 K it has no gas-like root the solver finds; the
    // enthalpy is 3.7 kJ/kg off near 400 K and 3.5 MPa.
    rows.push_back({.RNumber = "R410A",
                    .Folder = "R410A",
                    .Family = MartinHou,
                    .Source = "given (DuPont)",
                    .Tol = {.PDew = 1.4,
                            .PBubble = 1.3,
                            .RhoLiq = 3.5,
                            .RhoVap = 8.5,
                            .Latent = 14,
                            .Rho = 2,
                            .DeltaH = 4,
                            .Glide = 0.5},
                    .PLimit = 5e6});

    // --- Reynolds families and fluids with formulations of their own -------------------------
    rows.push_back({.RNumber = "R744",
                    .Folder = "R744",
                    .Family = Reynolds,
                    .Source = "given (P-3)",
                    .Tol = PureFluidTargets,
                    .Liquid = true});
    // The eleven-constant P-2 form follows either the near-critical vapour or the compressed
    // liquid, not both; the class's critical point lies 0.6 K and 2.8 % above the table's.
    rows.push_back(
        {.RNumber = "R170",
         .Folder = "R170",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2.5, .Latent = 5.5, .Rho = 2.7, .DeltaH = 5.5},
         .Liquid = true});
    // Given set, measured: the vapour pressure misses the table by 7 % near TMIN, the equation
    // the compressed liquid and the gas above 500 K.
    rows.push_back(
        {.RNumber = "R290",
         .Folder = "R290",
         .Family = Reynolds,
         .Source = "given (P-2)",
         .Tol = {.PDew = 7.5, .RhoLiq = 3.7, .RhoVap = 7.5, .Latent = 5.5, .Rho = 2.5, .DeltaH = 9},
         .Liquid = true});
    // As R170: the P-2 form's compressed liquid and near-critical vapour.
    rows.push_back(
        {.RNumber = "R600",
         .Folder = "R600",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 3.5, .Rho = 2.9, .DeltaH = 3.2},
         .Liquid = true});
    rows.push_back(
        {.RNumber = "R600a",
         .Folder = "R600a",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 3.7, .Latent = 4.4, .Rho = 2.5, .DeltaH = 4.7},
         .Liquid = true});
    // As butane: the P-2 form's compressed liquid and near-critical vapour.
    rows.push_back(
        {.RNumber = "R601",
         .Folder = "R601",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2.8, .Latent = 3.4, .Rho = 2.3, .DeltaH = 3.4},
         .Liquid = true});
    rows.push_back({.RNumber = "R50",
                    .Folder = "R50",
                    .Family = Reynolds,
                    .Source = "fitted equation (P-4)",
                    .Tol = PureFluidTargets,
                    .Liquid = true,
                    .AnchorT = 111.67});
    rows.push_back({.RNumber = "R728",
                    .Folder = "R728",
                    .Family = Reynolds,
                    .Source = "given (P-4)",
                    .Tol = PureFluidTargets,
                    .Liquid = true,
                    .AnchorT = 77.35});
    // Given dew-pressure equation, measured; the saturated vapour at that pressure misses near
    // the critical point. The latent heat is the step at the dew pressure (tested on its own).
    rows.push_back({.RNumber = "R729",
                    .Folder = "R729",
                    .Family = Reynolds,
                    .Source = "fitted equation (P-4)",
                    .Tol = {.PDew = 1.8, .RhoLiq = 2, .RhoVap = 6, .Rho = 2, .DeltaH = 2},
                    .Liquid = false,
                    .AnchorT = 78.8});
    rows.push_back({.RNumber = "R732",
                    .Folder = "R732",
                    .Family = Reynolds,
                    .Source = "fitted (P-4)",
                    .Tol = PureFluidTargets,
                    .Liquid = true,
                    .AnchorT = 90.19});
    rows.push_back({.RNumber = "R740",
                    .Folder = "R740",
                    .Family = Reynolds,
                    .Source = "fitted (P-3)",
                    .Tol = PureFluidTargets,
                    .Liquid = true,
                    .AnchorT = 87.3});
    rows.push_back({.RNumber = "R1150",
                    .Folder = "R1150",
                    .Family = Reynolds,
                    .Source = "fitted (P-3)",
                    .Tol = PureFluidTargets,
                    .Liquid = true});
    // Supercritical states near 1.1 Tc and 1.5 pc, just outside the critical region.
    rows.push_back(
        {.RNumber = "R1270",
         .Folder = "R1270",
         .Family = Reynolds,
         .Source = "fitted (P-3)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 2, .Rho = 2, .DeltaH = 2.7},
         .Liquid = false});
    // Given formulation, measured: vapour pressure and vapour 17 % off at TMIN.
    rows.push_back(
        {.RNumber = "R134a",
         .Folder = "R134a",
         .Family = Reynolds,
         .Source = "given",
         .Tol = {.PDew = 17.5, .RhoLiq = 2, .RhoVap = 17.5, .Latent = 5.5, .Rho = 2, .DeltaH = 5.2},
         .Liquid = false});
    // Given formulation, measured: a two-constant vapour pressure, a liquid density up to
    // 371.15 K only.
    rows.push_back(
        {.RNumber = "R152a",
         .Folder = "R152a",
         .Family = Reynolds,
         .Source = "given",
         .Tol = {.PDew = 165, .RhoLiq = 2, .RhoVap = 165, .Latent = 20, .Rho = 5.3, .DeltaH = 9.5},
         .Liquid = false,
         .TSatHigh = 371.15});
    // Given formulation, measured: the vapour near the critical point, the gas above 500 K.
    rows.push_back(
        {.RNumber = "R717",
         .Folder = "R717",
         .Family = Reynolds,
         .Source = "given",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 5, .Latent = 8.5, .Rho = 2, .DeltaH = 13},
         .Liquid = false});
    // Given formulation, measured: dense supercritical states above 800 K.
    rows.push_back(
        {.RNumber = "R718",
         .Folder = "R718",
         .Family = Reynolds,
         .Source = "given",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 2, .Rho = 2, .DeltaH = 7},
         .Liquid = true});

    // --- Blends ------------------------------------------------------------------------------
    // Compared over -40..+60 degC, where these blends work. Below, the cubic equation's vapour
    // pressures drift (up to +11 % at -100 degC); within some 12 K of the critical point
    // R407A's and R407F's dew pressure solver settles on the trivial solution and gives no
    // value. docs/fluids.md gives both.
    constexpr double BlendLow = 233.15, BlendHigh = 333.15;
    rows.push_back({.RNumber = "R404A",
                    .Folder = "R404A",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson; fitted p′, p″ and ρ′)",
                    .Tol = BlendTargets,
                    .TSatLow = BlendLow,
                    .TSatHigh = BlendHigh});
    // The Peng-Robinson liquid is light: -11.2 % at +59 degC.
    rows.push_back({.RNumber = "R407A",
                    .Folder = "R407A",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson)",
                    .Tol = {.PDew = 2, .PBubble = 2, .RhoLiq = 11.5, .Glide = 0.5},
                    .TSatLow = BlendLow,
                    .TSatHigh = BlendHigh});
    rows.push_back({.RNumber = "R407C",
                    .Folder = "R407C",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson; fitted p′, p″ and ρ′)",
                    .Tol = BlendTargets,
                    .TSatLow = BlendLow,
                    .TSatHigh = BlendHigh});
    // As R407A (-12.2 % at +59 degC); the dew pressure lies 2.1 % low around 0 degC.
    rows.push_back({.RNumber = "R407F",
                    .Folder = "R407F",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson)",
                    .Tol = {.PDew = 2.1, .PBubble = 2, .RhoLiq = 12.5, .Glide = 0.5},
                    .TSatLow = BlendLow,
                    .TSatHigh = BlendHigh});
    return rows;
}

} // namespace

const std::vector<TAccuracyRow>& AccuracyRows() {
    static const std::vector<TAccuracyRow> rows = MakeRows();
    return rows;
}
