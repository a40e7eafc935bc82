// The lines of the log(p)-h chart: where they run and how they meet the dome.
#include "PhChartCurves.h"
#include "CRefrigR744.h"

#include <gtest/gtest.h>

namespace {

const TPhChartCurves& Curves() {
    // Computed once on the first call, from the default chart range and the standard families, and
    // shared by every test.
    static const TPhChartCurves c = [] {
        const TRefrigR744 co2;
        return ComputePhChartCurves(co2, TChartRange{}, TChartFamilies::Standard());
    }();
    return c;
}

TEST(PhChartCurves, DomeRunsFromTheTriplePointToTheCriticalPoint) {
    const auto& c = Curves();
    ASSERT_GT(c.BubbleLine.size(), 50u);
    ASSERT_EQ(c.BubbleLine.size(), c.DewLine.size());
    // The dome starts near the triple-point pressure of about 5.18 bar, and both lines end on one
    // point at 73.834 bar, the model's critical pressure.
    EXPECT_NEAR(c.BubbleLine.front().P, 5.18, 0.05);
    EXPECT_DOUBLE_EQ(c.BubbleLine.back().H, c.DewLine.back().H);
    EXPECT_DOUBLE_EQ(c.BubbleLine.back().P, 73.834);
    for (std::size_t i = 0; i + 1 < c.BubbleLine.size(); ++i) {
        EXPECT_LT(c.BubbleLine[i].P, c.BubbleLine[i + 1].P);
        EXPECT_LT(c.BubbleLine[i].H, c.DewLine[i].H);
    }
}

TEST(PhChartCurves, FamiliesAreCompleteAndMonotone) {
    const auto& c = Curves();
    // The isotherms run from -55 to 150 degC in 5 K steps, (150 + 55) / 5 + 1 = 42, and the
    // isentropes run from 0.60 to 2.65 in steps of 0.05, also 42.
    EXPECT_EQ(c.Isotherms.size(), 42u);  // -55..150 degC
    EXPECT_EQ(c.Isentropes.size(), 42u); // 0.60..2.65
    EXPECT_EQ(c.Qualities.size(), 9u);
    for (const auto& line : c.Isotherms) {
        ASSERT_GT(line.Points.size(), 60u) << line.Value;
        // From high to low pressure the enthalpy of an isotherm never falls.
        for (std::size_t i = 0; i + 1 < line.Points.size(); ++i) {
            EXPECT_GE(line.Points[i].P, line.Points[i + 1].P - 1e-9) << line.Value;
            // The 0.5 kJ/kg allowance lets the enthalpy drop slightly between neighbouring points
            // without failing.
            EXPECT_LE(line.Points[i].H, line.Points[i + 1].H + 0.5) << line.Value;
        }
    }
    for (const auto& line : c.Isentropes) {
        ASSERT_GT(line.Points.size(), 60u) << line.Value;
        // Compression along an isentrope raises the enthalpy.
        for (std::size_t i = 0; i + 1 < line.Points.size(); ++i)
            EXPECT_LT(line.Points[i].H, line.Points[i + 1].H + 1e-6) << line.Value;
    }
}

TEST(PhChartCurves, QualityLinesDivideTheDome) {
    const TRefrigR744 co2;
    const auto& c = Curves();
    const auto& half = c.Qualities[4];
    ASSERT_DOUBLE_EQ(half.Value, 0.5);
    const TChartPoint mid = half.Points[half.Points.size() / 2];
    const double P = mid.P * 1e5;
    EXPECT_NEAR(mid.H * 1e3, (co2.HBubP(P, -1, -1) + co2.HDewP(P, -1, -1)) / 2, 1.0);
}

} // namespace
