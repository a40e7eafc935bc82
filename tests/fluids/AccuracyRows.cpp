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

    // --- Blends ------------------------------------------------------------------------------
    (void)MartinHou;
    (void)Blends;
    return rows;
}

} // namespace

const std::vector<TAccuracyRow>& AccuracyRows() {
    static const std::vector<TAccuracyRow> rows = MakeRows();
    return rows;
}
