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
    // Pentane holds butane's coefficient set with isopentane's constants (formula, critical and
    // triple point), so it is measured against isopentane and misses by what butane's shape
    // gives there. Below 140 K (under 0.2 Pa) its gas constant, butane's, differs from the
    // solvers' 8314.3/RMOL so much that the vapour volume does not converge.
    rows.push_back(
        {.RNumber = "R601",
         .Folder = "R601a",
         .Family = Reynolds,
         .Source = "butane's set (P-2)",
         .Tol = {.PDew = 110, .RhoLiq = 3.1, .RhoVap = 70, .Latent = 160, .Rho = 55, .DeltaH = 150},
         .Liquid = false,
         .TSatLow = 140});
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
    (void)MartinHou;
    return rows;
}

} // namespace

const std::vector<TAccuracyRow>& AccuracyRows() {
    static const std::vector<TAccuracyRow> rows = MakeRows();
    return rows;
}
