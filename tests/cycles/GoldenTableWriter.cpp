// Writes GoldenTable.inc: every value of GoldenCases.cpp with 17 significant digits, so that
// the table reads back to the same doubles. Run once and commit the output as data; a result
// that is not a finite number stops it.
#include "CycleTestSupport.h"
#include "GoldenCases.h"
#include "Isotherms.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

bool PrintRecord(const TGoldenRecord& rec) {
    std::printf("    {");
    for (std::size_t i = 0; i < rec.size(); ++i) {
        if (!std::isfinite(rec[i].Value)) {
            std::fprintf(stderr, "%s is not a finite number\n", rec[i].Name.c_str());
            return false;
        }
        std::printf("%s%.17g", i == 0 ? "" : ", ", rec[i].Value);
    }
    std::printf("},\n");
    return true;
}

bool PrintCycle(const char* name, const std::function<TGoldenRecord(const TGoldenParameters&)>& f) {
    std::printf("const std::vector<std::vector<double>> %s = {\n", name);
    for (const TGoldenParameters& p : GoldenParameterSets)
        if (!PrintRecord(f(p))) return false;
    std::printf("};\n\n");
    return true;
}

} // namespace

int main() {
    std::printf(
        "// Written by cycles_golden_writer from GoldenCases.cpp; data, not to be edited.\n");
    std::printf("// clang-format off\n");
    if (!PrintCycle("GoldenOneStage", RecordOneStage) ||
        !PrintCycle("GoldenGasBypass", RecordGasBypass) ||
        !PrintCycle("GoldenEjector", RecordEjector))
        return 1;
    std::printf("const std::vector<std::vector<double>> GoldenIsotherms = {\n");
    for (double t : GoldenIsothermTemperatures) {
        TIsothermCurve curve;
        ComputeIsotherm(Refrig(), t + ZeroCelsius, curve);
        if (!PrintRecord(RecordIsotherm(curve))) return 1;
    }
    std::printf("};\n// clang-format on\n");
    return 0;
}
