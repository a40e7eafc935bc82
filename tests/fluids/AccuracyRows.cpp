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
    // Measured, not refitted: the published equation misses the latent heat in the last
    // 10 K below the critical point.
    rows.push_back(
        {.RNumber = "R12",
         .Folder = "R12",
         .Family = MartinHou,
         .Source = "given (Downing 1974)",
         .Tol = {.PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 5.5, .Rho = 2, .DeltaH = 2}});
    // Measured, not refitted: below 150 K (p < 20 Pa) the published vapour-pressure equation
    // runs off (+22 % at 128 K), and with it the saturated vapour density.
    rows.push_back(
        {.RNumber = "R22",
         .Folder = "R22",
         .Family = MartinHou,
         .Source = "given (Downing 1974)",
         .Tol = {.PDew = 22, .RhoLiq = 2, .RhoVap = 22, .Latent = 3.5, .Rho = 2, .DeltaH = 2}});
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
    // As R21: the given virial form and the quadratic liquid density fail near the critical
    // point, the given vapour pressure is 4.7 % low near 480 K.
    rows.push_back(
        {.RNumber = "R113",
         .Folder = "R113",
         .Family = MartinHou,
         .Source = "given; ρ′ Downing 1974",
         .Tol = {.PDew = 5, .RhoLiq = 23, .RhoVap = 22, .Latent = 34, .Rho = 9.5, .DeltaH = 2}});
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

    // --- Blends ------------------------------------------------------------------------------
    (void)Blends;
    return rows;
}

} // namespace

const std::vector<TAccuracyRow>& AccuracyRows() {
    static const std::vector<TAccuracyRow> rows = MakeRows();
    return rows;
}
