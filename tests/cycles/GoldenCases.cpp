/*
 * Turns each golden parameter set into a flat list of named doubles for the three cycle
 * computations, and each isotherm curve into one as well, so the golden test and the table writer
 * see the same numbers in the same order. PageAt loads a set into a fresh page through
 * ApplySettings. Each Record function then runs its cycle on the CO2 model, appends every slot
 * array through AddSlots and then the scalar results. Warnings are stored as 1.0 or 0.0 so that
 * every entry is a double. The order of the push_back calls is the column order of the table, so
 * adding, removing or reordering a value changes every row, and SameBits then reports a size
 * mismatch or shifted names.
 */
#include "GoldenCases.h"

#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleSettings.h"
#include "CycleTestSupport.h"

namespace {

// The start values, the optimal pressure of a 25 degC gas cooler outlet, then slider positions
// of a Halton sequence (bases 2 to 23) without the two sets whose ejector cycle raises.
const TGoldenParameters Sets[] = {
    {0, 0, 30, 90, 25, 67, 15, 10, 30},     {0, 0, 30, 65.400487641, 25, 67, 15, 10, 30},
    {-17, -15, 20, 71, 4, 17, 5, -16, 5},   {-34, 0, 40, 93, 9, 24, 11, -29, 10},
    {-1, -25, 60, 114, 13, 31, 17, 2, 15},  {-42, -10, 80, 136, 18, 38, 23, -31, 21},
    {-9, 5, 4, 157, 23, 45, 29, -2, 26},    {-26, -20, 24, 179, 27, 52, 35, -13, 31},
    {-46, 10, 64, 74, 37, 66, 47, -21, 42}, {-13, -29, 84, 96, 41, 73, 53, 2, 47},
    {-30, -13, 8, 117, 46, 80, 59, -6, 53}, {3, 2, 28, 139, 0, 87, 65, 14, 58},
    {-38, -24, 48, 160, 5, 94, 71, -5, 63}, {-5, -8, 68, 182, 9, 10, 77, 12, 69},
    {-22, 7, 88, 56, 14, 17, 83, 7, 74},    {11, -19, 12, 77, 18, 24, 89, 20, 79},
    {-48, -3, 32, 99, 23, 31, 95, 3, 85},   {-15, 12, 52, 120, 28, 38, 0, 15, 90},
    {-32, -27, 72, 142, 32, 45, 6, 13, 95}, {1, -12, 92, 164, 37, 52, 12, 21, 0},
    {-40, 4, 16, 185, 42, 59, 18, 17, 5},   {-24, -7, 56, 80, 0, 73, 30, 23, 16},
    {9, 9, 76, 102, 5, 80, 35, 9, 21},      {-44, -17, 96, 123, 10, 87, 41, -41, 26},
    {-11, -2, 0, 145, 14, 94, 47, -8, 32},  {-28, 14, 21, 167, 19, 11, 53, -21, 37},
    {5, -30, 41, 188, 24, 18, 59, 8, 42},   {-36, -15, 61, 62, 28, 25, 65, -23, 48},
    {-3, 1, 81, 83, 33, 32, 71, 4, 53},     {-20, -25, 4, 105, 37, 39, 77, -6, 58},
};

/// A page set to the parameters, through the options' own unit scaling.
template <class TPage> TPage PageAt(const TGoldenParameters& p) {
    TCycleSettings settings;
    // The nine values follow the field order of TGoldenParameters, and the assignment relies on
    // Values taking them in that same order; a mismatch would hand each slider another field's
    // value.
    settings.Values = {p.te, p.eo, p.eps, p.pg, p.tgo, p.eta, p.fq, p.tim, p.ej};
    TPage page;
    ApplySettings(settings, page);
    return page;
}

// Slots are numbered from 1 to N, so the array is read one-based here. Each entry is named like
// "T[3]", so a failing comparison names the exact slot.
template <int N> void AddSlots(TGoldenRecord& rec, const char* name, const TSlotArray<N>& a) {
    for (int slot = 1; slot <= N; ++slot)
        rec.push_back({std::string(name) + "[" + std::to_string(slot) + "]", a[slot]});
}

} // namespace

// Built once from the array at static initialisation, its order is the row order of every golden
// table, so any edit to Sets needs the table written again.
const std::vector<TGoldenParameters> GoldenParameterSets(std::begin(Sets), std::end(Sets));

// Temperatures in degC; the test and the writer add ZeroCelsius before computing, and 31 degC lies
// close to CO2's critical temperature.
const std::vector<double> GoldenIsothermTemperatures = {-50, 0, 31, 100};

TGoldenRecord RecordOneStage(const TGoldenParameters& p) {
    TOneStagePage page = PageAt<TOneStagePage>(p);
    // The page is computed in place on the CO2 model, and its fields are read afterwards.
    CalcOneStage(page, CO2());

    TGoldenRecord rec;
    AddSlots(rec, "T", page.T);
    AddSlots(rec, "P", page.P);
    AddSlots(rec, "V", page.V);
    AddSlots(rec, "H", page.H);
    AddSlots(rec, "S", page.S);
    rec.push_back({"h2w", page.h2w});
    rec.push_back({"FCOPc", page.FCOPc});
    rec.push_back({"FCOPh", page.FCOPh});
    // The bool warning becomes 1.0 or 0.0 to fit the all-double record.
    rec.push_back({"FLiqWarn", page.FLiqWarn ? 1.0 : 0.0});
    rec.push_back({"X5", page.X5});
    return rec;
}

TGoldenRecord RecordGasBypass(const TGoldenParameters& p) {
    TGasBypassPage page = PageAt<TGasBypassPage>(p);
    CalcGasBypass(page, CO2());

    TGoldenRecord rec;
    AddSlots(rec, "FT", page.FT);
    AddSlots(rec, "FP", page.FP);
    AddSlots(rec, "FV", page.FV);
    AddSlots(rec, "FH", page.FH);
    AddSlots(rec, "FS", page.FS);
    rec.push_back({"h2wGasBypass", page.h2wGasBypass});
    rec.push_back({"FCOPGasBypassC", page.FCOPGasBypassC});
    rec.push_back({"FCOPGasBypassH", page.FCOPGasBypassH});
    rec.push_back({"FLiqWarnGasBypass", page.FLiqWarnGasBypass ? 1.0 : 0.0});
    rec.push_back({"X5", page.X5});
    return rec;
}

TGoldenRecord RecordEjector(const TGoldenParameters& p) {
    TEjectorPage page = PageAt<TEjectorPage>(p);
    CalcEjector(page, CO2());

    TGoldenRecord rec;
    AddSlots(rec, "ET", page.ET);
    AddSlots(rec, "EP", page.EP);
    AddSlots(rec, "EV", page.EV);
    AddSlots(rec, "EH", page.EH);
    AddSlots(rec, "ES", page.ES);
    rec.push_back({"h2wEjector", page.h2wEjector});
    rec.push_back({"FCOPEjectorC", page.FCOPEjectorC});
    rec.push_back({"FCOPEjectorH", page.FCOPEjectorH});
    rec.push_back({"FLiqWarnEjector", page.FLiqWarnEjector ? 1.0 : 0.0});
    rec.push_back({"X5", page.X5});
    rec.push_back({"P_interm", page.P_interm});
    rec.push_back({"FTimEjector", page.FTimEjector});
    rec.push_back({"FmEjector", page.FmEjector});
    // FPasses is a count widened to double, which is exact for any count below 2^53.
    rec.push_back({"FPasses", static_cast<double>(page.FPasses)});
    rec.push_back({"FPressureChange", page.FPressureChange});
    rec.push_back({"FEnergyResidual", page.FEnergyResidual});
    return rec;
}

TGoldenRecord RecordIsotherm(const TIsothermCurve& curve) {
    TGoldenRecord rec;
    rec.push_back({"Enabled", curve.Enabled ? 1.0 : 0.0});
    // Each point adds H and then P after the Enabled flag, so 201 points give 1 + 2 * 201 = 403
    // values per curve.
    for (int k = 0; k < IsothermPointCount; ++k) {
        const TIsothermPoint& point = curve.Curve[static_cast<std::size_t>(k)];
        rec.push_back({"H" + std::to_string(k), point.H});
        rec.push_back({"P" + std::to_string(k), point.P});
    }
    return rec;
}
