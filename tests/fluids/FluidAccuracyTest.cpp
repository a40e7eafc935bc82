// Every fluid with reference data against the thinned reference tables, with the tolerances of
// its row in AccuracyRows.cpp.
#include "FluidAccuracy.h"
#include "CRefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Q = TAccuracyQuantity;

std::string Where(const TWorstDeviation& W) {
    std::string text = "at T = " + std::to_string(W.T) + " K";
    if (W.P > 0) text += ", p = " + std::to_string(W.P) + " Pa";
    if (W.NoValue > 0) text += " (" + std::to_string(W.NoValue) + " states without a value)";
    return text;
}

class FluidAccuracy : public testing::TestWithParam<TAccuracyRow> {};

TEST_P(FluidAccuracy, WithinTheTolerancesOfItsRow) {
    const TAccuracyRow& row = GetParam();
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber(row.RNumber);
    ASSERT_NE(wrapper.Refrigerant, nullptr) << row.RNumber << " has no model";
    const TReferenceTable table = ReadReferenceTable(ReferenceFolder(row.Folder));
    const TAccuracyReport report = MeasureAccuracy(wrapper, table, row);
    for (int i = 0; i < AccuracyQuantityCount; ++i) {
        const auto q = static_cast<Q>(i);
        const double tol = ToleranceOf(row.Tol, q);
        if (tol <= 0) continue;
        const TWorstDeviation& w = report[q];
        EXPECT_GT(w.Count, 0) << NameOf(q) << ": no state compared";
        EXPECT_LE(std::fabs(w.Deviation), tol)
            << NameOf(q) << " off by " << w.Deviation << ' ' << UnitOf(q) << ' ' << Where(w);
    }
}

std::string RowName(const testing::TestParamInfo<TAccuracyRow>& Info) {
    return Info.param.RNumber;
}

INSTANTIATE_TEST_SUITE_P(Rows, FluidAccuracy, testing::ValuesIn(AccuracyRows()), RowName);

// The measurement itself: a model that is off by a known amount must show that amount.
class TScaledPressureR744 : public TRefrigR744 {
public:
    double PDewT(double T) const override { return 1.03 * TRefrigR744::PDewT(T); }
};

TEST(FluidAccuracyMeasure, ShowsAKnownErrorOfTheSaturationPressure) {
    const TReferenceTable table = ReadReferenceTable(ReferenceFolder("R744"));
    TRefrigerantWrapper exact, scaled;
    exact.SetRNumber("R744");
    scaled.SetRNumber("R744");
    scaled.Refrigerant = std::make_unique<TScaledPressureR744>();
    const TAccuracyRow row{
        .RNumber = "R744", .Folder = "R744", .Family = "", .Source = "", .Tol = {.PDew = 1}};
    const double base = MeasureAccuracy(exact, table, row)[Q::PDew].Deviation;
    const double worse = MeasureAccuracy(scaled, table, row)[Q::PDew].Deviation;
    // 1.03 p / p_ref - 1 = 0.03 + 1.03 (p / p_ref - 1) at every state
    EXPECT_LT(std::fabs(base), 1.0);
    EXPECT_NEAR(worse, 3.0, 1.03 * std::fabs(base) + 1e-9);
}

} // namespace
