// Every fluid with reference data against the thinned reference tables, with the tolerances of
// its row in AccuracyRows.cpp.
#include "FluidAccuracy.h"
#include "CRefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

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
    const TAccuracyReport& report = MeasuredReport(row);
    int noValue = 0;
    for (int i = 0; i < AccuracyQuantityCount; ++i) {
        const auto q = static_cast<Q>(i);
        const double tol = ToleranceOf(row.Tol, q);
        if (tol <= 0) continue;
        const TWorstDeviation& w = report[q];
        EXPECT_GT(w.Count, 0) << NameOf(q) << ": no state compared";
        EXPECT_LE(std::fabs(w.Deviation), tol)
            << NameOf(q) << " off by " << w.Deviation << ' ' << UnitOf(q) << ' ' << Where(w);
        noValue += w.NoValue;
    }
    EXPECT_LE(noValue, row.NoValue) << "states without a value";
}

// The model carries what its measurement decides: its envelope, and for a model of the vapour
// whether and where a compressed liquid is answered from its saturated liquid (the equation's
// own liquid where the row compares it).
TEST_P(FluidAccuracy, CarriesItsMeasuredEnvelopeAndLiquidBranch) {
    const TAccuracyRow& row = GetParam();
    const TAccuracyReport& report = MeasuredReport(row);
    TRefrigerantWrapper w;
    w.SetRNumber(row.RNumber);
    ASSERT_NE(w.Refrigerant, nullptr);
    const TAccuracyEnvelope stored = w.Refrigerant->AccuracyEnvelope();
    const TAccuracyEnvelope measured = EnvelopeOf(report, row);
    const double rel = 1e-6; // the table's seven digits
    for (auto [a, b] : {std::pair{stored.TSatLow, measured.TSatLow},
                        {stored.TSatHigh, measured.TSatHigh},
                        {stored.PSatLow, measured.PSatLow},
                        {stored.PSatHigh, measured.PSatHigh},
                        {stored.TLow, measured.TLow},
                        {stored.THigh, measured.THigh},
                        {stored.PHigh, measured.PHigh}})
        EXPECT_NEAR(a, b, rel * std::fabs(b));
    EXPECT_EQ(stored.BelowTSat, measured.BelowTSat);
    EXPECT_EQ(stored.AboveTSat, measured.AboveTSat);
    EXPECT_EQ(stored.BelowT, measured.BelowT);
    EXPECT_EQ(stored.AboveT, measured.AboveT);
    EXPECT_EQ(stored.AboveP, measured.AboveP);
    if (row.Liquid || w.Refrigerant->SupportLiq()) {
        EXPECT_EQ(w.Refrigerant->LiquidModel(), TLiquidModel::Equation);
        return;
    }
    EXPECT_EQ(w.Refrigerant->LiquidModel(), LiquidModelOf(report));
    const TLiquidDomain& d = w.Refrigerant->LiquidDomain();
    EXPECT_NEAR(d.TMin, report.Liquid.TMin, rel * report.Liquid.TMin);
    EXPECT_NEAR(d.TMax, report.Liquid.TMax, rel * report.Liquid.TMax);
    EXPECT_NEAR(d.PMax, report.Liquid.PMax, rel * report.Liquid.PMax);
}

std::string RowName(const testing::TestParamInfo<TAccuracyRow>& Info) {
    return Info.param.RNumber;
}

INSTANTIATE_TEST_SUITE_P(Rows, FluidAccuracy, testing::ValuesIn(AccuracyRows()), RowName);

// docs/fluids.md shows the measurement as fluids_measure prints it, table by table.
TEST(FluidAccuracyDocs, ShowTheMeasurementOverEveryRow) {
    std::ifstream in(std::string(FROSTLINE_DOCS_DIR) + "/fluids.md");
    ASSERT_TRUE(in) << "docs/fluids.md not found";
    const std::string docs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& family : AccuracyFamilies()) {
        const std::string table = AccuracyTable(family);
        EXPECT_NE(docs.find(table), std::string::npos)
            << "docs/fluids.md lacks the table of " << family << " as measured:\n"
            << table;
    }
    const std::string envelopes = EnvelopeTable();
    EXPECT_NE(docs.find(envelopes), std::string::npos)
        << "docs/fluids.md lacks the table of envelopes as measured:\n"
        << envelopes;
}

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
