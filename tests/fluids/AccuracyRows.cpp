// One row per fluid with reference data. A new fluid adds its row to its family's block and
// nothing else: the accuracy test, fluids_measure and the test of docs/fluids.md pick it up.
// Tolerances other than the targets are the measured deviations, rounded up; a comment says why
// the model cannot do better (docs/fluids.md says it at length).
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
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // Given set, measured: its latent heat misses in the last 10 K below the critical point.
    rows.push_back({.RNumber = "R12",
                    .Folder = "R12",
                    .Family = MartinHou,
                    .Source = "given (Downing 1974)",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 8,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // Downing's vapour pressure runs off below 135 K (p < 30 Pa), and with it the saturated
    // vapour and the latent heat; no five-term vapour-pressure form follows 98-302 K within 1 %.
    rows.push_back({.RNumber = "R13",
                    .Folder = "R13",
                    .Family = MartinHou,
                    .Source = "Downing 1974",
                    .Tol = {.PDew = 123.7,
                            .RhoLiq = 2,
                            .RhoVap = 123.7,
                            .Latent = 25.3,
                            .Rho = 2,
                            .DeltaH = 2.6,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    rows.push_back({.RNumber = "R14",
                    .Folder = "R14",
                    .Family = MartinHou,
                    .Source = "fit",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5},
                    .AnchorT = 145.1});
    // The given virial form (A2, A3, B2, B3) misses the vapour near the critical point; the
    // quadratic liquid density departs in the last 60 K below it; the given vapour pressure is
    // 4.7 % low at 200 K.
    rows.push_back({.RNumber = "R21",
                    .Folder = "R21",
                    .Family = MartinHou,
                    .Source = "given; ρ′ Downing 1974",
                    .Tol = {.PDew = 4.8,
                            .RhoLiq = 3.7,
                            .RhoVap = 4.8,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 3.9,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // Given set, measured: below 190 K (p < 10 kPa) the published vapour pressure runs off
    // (+24 % at 125 K), and with it the saturated vapour.
    rows.push_back({.RNumber = "R22",
                    .Folder = "R22",
                    .Family = MartinHou,
                    .Source = "given (Downing 1974)",
                    .Tol = {.PDew = 24.3,
                            .RhoLiq = 2,
                            .RhoVap = 24.3,
                            .Latent = 3.6,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // The given vapour pressure is 0.6 % high 5 K below the critical point: 3.7 % in the
    // saturated vapour density there.
    rows.push_back({.RNumber = "R23",
                    .Folder = "R23",
                    .Family = MartinHou,
                    .Source = "fit; p given, ρ′ Downing 1974",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 3.7,
                            .Latent = 4.5,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // As R21: the given virial form and the quadratic liquid density fail near the critical
    // point; the given vapour pressure is 5 % low near 480 K.
    rows.push_back({.RNumber = "R113",
                    .Folder = "R113",
                    .Family = MartinHou,
                    .Source = "given; ρ′ Downing 1974",
                    .Tol = {.PDew = 5.2,
                            .RhoLiq = 29.5,
                            .RhoVap = 28.1,
                            .Latent = 61.3,
                            .Rho = 25.1,
                            .DeltaH = 3.7,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    rows.push_back({.RNumber = "R114",
                    .Folder = "R114",
                    .Family = MartinHou,
                    .Source = "fit; ρ′ Downing 1974",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // The reference mixture turns zeotropic below 200 K (bubble pressure 1.43 times the dew
    // pressure at 155 K), which a one-pressure model does not follow.
    rows.push_back({.RNumber = "R500",
                    .Folder = "R500",
                    .Family = MartinHou,
                    .Source = "fit",
                    .Tol = {.PDew = 1,
                            .PBubble = 30.2,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 8.6,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets});
    // A one-pressure model: the reference's bubble pressure lies 4 % above its dew pressure at
    // 205 K.
    rows.push_back({.RNumber = "R502",
                    .Folder = "R502",
                    .Family = MartinHou,
                    .Source = "fit",
                    .Tol = {.PDew = 1,
                            .PBubble = 4.2,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets});
    rows.push_back({.RNumber = "RC318",
                    .Folder = "RC318",
                    .Family = MartinHou,
                    .Source = "fit; ρ′ Downing 1974",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 2,
                            .Latent = 2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // The given vapour pressure is 15 % high at 213 K.
    rows.push_back({.RNumber = "R123",
                    .Folder = "R123",
                    .Family = MartinHou,
                    .Source = "fit; saturation given",
                    .Tol = {.PDew = 14.9,
                            .RhoLiq = 2,
                            .RhoVap = 14.9,
                            .Latent = 6.4,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // The given vapour pressure is 4.4 % low at 200 K, the given liquid volume 2.5 % small near
    // the critical point.
    rows.push_back({.RNumber = "R507",
                    .Folder = "R507A",
                    .Family = MartinHou,
                    .Source = "fit; saturation given",
                    .Tol = {.PDew = 4.5,
                            .PBubble = 4.5,
                            .RhoLiq = 2.6,
                            .RhoVap = 4.6,
                            .Latent = 3.6,
                            .Rho = 2,
                            .DeltaH = 2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets});
    // The given saturation puts the critical point at 296 K, the reference mixture at 284 K:
    // 11 % in the pressures, 6 to 12 % in the saturated densities, 7 % in the latent heat and
    // with it h' (Delta h). The glide is taken at 253 K, whose bubble pressure lies below PMax.
    rows.push_back({.RNumber = "R508A",
                    .Folder = "R508A",
                    .Family = MartinHou,
                    .Source = "fit; saturation given",
                    .Tol = {.PDew = 11.5,
                            .PBubble = 11.3,
                            .RhoLiq = 5.6,
                            .RhoVap = 11.9,
                            .Latent = 7.5,
                            .Rho = 2,
                            .DeltaH = 6.9,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets,
                    .AnchorT = 253});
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
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets});
    // Given set, measured: the saturated states near the critical point; the vapour-only
    // equation has no root of the vapour branch at 9 dense supercritical states (refused) and
    // misses the gas by 4 % above 5 MPa near 400 K.
    rows.push_back({.RNumber = "R410A",
                    .Folder = "R410A",
                    .Family = MartinHou,
                    .Source = "given (DuPont)",
                    .Tol = {.PDew = 1.4,
                            .PBubble = 1.3,
                            .RhoLiq = 3.5,
                            .RhoVap = 8.5,
                            .Latent = 13.2,
                            .Rho = 4.2,
                            .DeltaH = 3.9,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets,
                    .NoValue = 18});

    // --- Reynolds families and fluids with formulations of their own -------------------------
    // Given set, measured: Delta h 2.4 kJ/kg at dense supercritical states.
    rows.push_back(
        {.RNumber = "R744",
         .Folder = "R744",
         .Family = Reynolds,
         .Source = "given (P-3)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 2, .Rho = 2, .DeltaH = 2.5},
         .Liquid = true});
    // The eleven-constant P-2 form follows either the near-critical vapour or the compressed
    // liquid, not both; 3 K below the table's critical point (0.6 K below the class's) the
    // equation has no vapour root apart from the liquid (refused once, 123 % in the vapour
    // density).
    rows.push_back(
        {.RNumber = "R170",
         .Folder = "R170",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 122.7, .Latent = 5.5, .Rho = 2.5, .DeltaH = 5.4},
         .Liquid = true,
         .NoValue = 1});
    // Given set, measured: the vapour pressure misses the table by 9.5 % at TMIN, the equation
    // the compressed liquid and the gas above 500 K.
    rows.push_back(
        {.RNumber = "R290",
         .Folder = "R290",
         .Family = Reynolds,
         .Source = "given (P-2)",
         .Tol =
             {.PDew = 9.6, .RhoLiq = 6.7, .RhoVap = 9.7, .Latent = 6.8, .Rho = 2.4, .DeltaH = 9.5},
         .Liquid = true});
    // As R170: the P-2 form's compressed liquid and near-critical vapour.
    rows.push_back(
        {.RNumber = "R600",
         .Folder = "R600",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 3.3, .Rho = 2.7, .DeltaH = 3.1},
         .Liquid = true});
    // As R170.
    rows.push_back(
        {.RNumber = "R600a",
         .Folder = "R600a",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 3.5, .Latent = 4.4, .Rho = 2.3, .DeltaH = 4.4},
         .Liquid = true});
    // As R170: within 5 K of the critical point the P-2 equation's vapour at the PS-2 pressure
    // is the liquid-like root (128 %), its latent heat near zero.
    rows.push_back(
        {.RNumber = "R601",
         .Folder = "R601",
         .Family = Reynolds,
         .Source = "fitted (P-2)",
         .Tol =
             {.PDew = 1, .RhoLiq = 2, .RhoVap = 128.5, .Latent = 98.9, .Rho = 2.7, .DeltaH = 3.4},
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
    // Given bubble and dew equations, measured: the bubble pressure is 34 % off at the lowest
    // temperatures, the saturated vapour at the dew pressure 6.5 % near the critical point.
    rows.push_back({.RNumber = "R729",
                    .Folder = "R729",
                    .Family = Reynolds,
                    .Source = "fitted equation (P-4)",
                    .Tol = {.PDew = 1.6,
                            .PBubble = 34.3,
                            .RhoLiq = 2,
                            .RhoVap = 6.6,
                            .Latent = 5.2,
                            .Rho = 2,
                            .DeltaH = 2,
                            .Glide = 0.5},
                    .Targets = AzeotropeTargets,
                    .Liquid = true,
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
    // Supercritical states near 1.1 Tc and 1.5 pc, just outside the critical region; the
    // saturated vapour near the critical point.
    rows.push_back(
        {.RNumber = "R1270",
         .Folder = "R1270",
         .Family = Reynolds,
         .Source = "fitted (P-3)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2.2, .Latent = 4, .Rho = 2, .DeltaH = 3},
         .Liquid = true});
    // Given formulation, measured: vapour pressure and vapour 17 % off at TMIN.
    rows.push_back({.RNumber = "R134a",
                    .Folder = "R134a",
                    .Family = Reynolds,
                    .Source = "given",
                    .Tol = {.PDew = 16.9,
                            .RhoLiq = 2,
                            .RhoVap = 16.9,
                            .Latent = 5.1,
                            .Rho = 2,
                            .DeltaH = 5.2,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // Given formulation, measured: a two-constant vapour pressure, a liquid density up to
    // 371.15 K only.
    rows.push_back({.RNumber = "R152a",
                    .Folder = "R152a",
                    .Family = Reynolds,
                    .Source = "given",
                    .Tol = {.PDew = 159.7,
                            .RhoLiq = 2,
                            .RhoVap = 159.7,
                            .Latent = 18.5,
                            .Rho = 4.9,
                            .DeltaH = 9.4,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5},
                    .TSatHigh = 371.15});
    // Given formulation, measured: the vapour near the critical point, the gas above 500 K.
    rows.push_back({.RNumber = "R717",
                    .Folder = "R717",
                    .Family = Reynolds,
                    .Source = "given",
                    .Tol = {.PDew = 1,
                            .RhoLiq = 2,
                            .RhoVap = 4.7,
                            .Latent = 7.7,
                            .Rho = 2.5,
                            .DeltaH = 13.4,
                            .LiquidRho = 2,
                            .LiquidDeltaH = 5}});
    // Given formulation, measured: dense supercritical states above 800 K.
    rows.push_back(
        {.RNumber = "R718",
         .Folder = "R718",
         .Family = Reynolds,
         .Source = "given",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 2, .Rho = 2, .DeltaH = 6.5},
         .Liquid = true});

    // --- Blends ------------------------------------------------------------------------------
    // Over the whole range: the fitted pressures drift below -40 degC, the fitted liquid
    // density and the cubic's vapour near the critical point.
    rows.push_back({.RNumber = "R404A",
                    .Folder = "R404A",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson; fitted p′, p″ and ρ′)",
                    .Tol = {.PDew = 4.2,
                            .PBubble = 5.6,
                            .RhoLiq = 7.2,
                            .RhoVap = 3.6,
                            .Latent = 10.7,
                            .Glide = 0.5},
                    .Targets = BlendTargets});
    // The cubic's liquid is light (-12 %), its pressures 10 % high at the lowest temperatures.
    rows.push_back({.RNumber = "R407A",
                    .Folder = "R407A",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson)",
                    .Tol = {.PDew = 10.5,
                            .PBubble = 10.8,
                            .RhoLiq = 11.9,
                            .RhoVap = 10.4,
                            .Latent = 3.2,
                            .Glide = 0.5},
                    .Targets = BlendTargets});
    // As R404A.
    rows.push_back(
        {.RNumber = "R407C",
         .Folder = "R407C",
         .Family = Blends,
         .Source = "given (Peng–Robinson; fitted p′, p″ and ρ′)",
         .Tol =
             {.PDew = 2.9, .PBubble = 3, .RhoLiq = 7.6, .RhoVap = 6.9, .Latent = 5.9, .Glide = 0.5},
         .Targets = BlendTargets});
    // As R407A.
    rows.push_back({.RNumber = "R407F",
                    .Folder = "R407F",
                    .Family = Blends,
                    .Source = "given (Peng–Robinson)",
                    .Tol = {.PDew = 8.8,
                            .PBubble = 6.7,
                            .RhoLiq = 17.8,
                            .RhoVap = 8.7,
                            .Latent = 6,
                            .Glide = 0.5},
                    .Targets = BlendTargets});
    return rows;
}

} // namespace

const std::vector<TAccuracyRow>& AccuracyRows() {
    static const std::vector<TAccuracyRow> rows = MakeRows();
    return rows;
}
