// Runs one computation once, at the start values, inside RunOnce: the target of the call
// counts in count_evaluations.sh (callgrind collects only while RunOnce runs).
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "Isotherms.h"

#include <cstdio>
#include <cstring>

namespace {

// noinline keeps RunOnce a separate function, so callgrind, collecting only inside it, counts one
// computation. Each page or curve is a fresh local at its start values. A name that matches no
// branch computes nothing.
[[gnu::noinline]] void RunOnce(const char* what, const TRefrigerantWrapper& refrig) {
    const TRefrigerant& r = *refrig.Refrigerant;
    if (std::strcmp(what, "one-stage") == 0) {
        TOneStagePage page;
        CalcOneStage(page, r);
    } else if (std::strcmp(what, "gas-bypass") == 0) {
        TGasBypassPage page;
        CalcGasBypass(page, r);
    } else if (std::strcmp(what, "ejector") == 0) {
        TEjectorPage page;
        CalcEjector(page, r);
    } else if (std::strcmp(what, "isotherm-0") == 0) {
        TIsothermCurve curve;
        // 273.15 K and 393.15 K are 0 and 120 degC, matching the argument names.
        ComputeIsotherm(refrig, 273.15, curve);
    } else if (std::strcmp(what, "isotherm-120") == 0) {
        TIsothermCurve curve;
        ComputeIsotherm(refrig, 393.15, curve);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument is required; otherwise the usage text goes to stderr and the exit
    // status is 2.
    if (argc != 2) {
        std::fprintf(
            stderr,
            "usage: evaluation_counts one-stage|gas-bypass|ejector|isotherm-0|isotherm-120\n");
        return 2;
    }
    // The refrigerant is built outside RunOnce, so its setup is not counted.
    const TRefrigerantWrapper refrig("R744", false, "", "");
    RunOnce(argv[1], refrig);
    return 0;
}
