// Point captions and result texts of the three pages, with either decimal separator.
#include "CycleCaptions.h"

#include <gtest/gtest.h>

namespace {

// Offset that turns the Celsius values of the tables into the page's Kelvin fields.
constexpr double K = 273.15;

TEST(CycleCaptions, FormatFixed) {
    EXPECT_EQ(FormatFixed(183.0038, 2, "."), "183.00");
    EXPECT_EQ(FormatFixed(183.0068, 2, ","), "183,01");
    EXPECT_EQ(FormatFixed(-5.26, 1, ","), "-5,3");
    EXPECT_EQ(FormatFixed(34.857, 0, ","), "35");
    EXPECT_EQ(FormatFixed(-0.04, 1, "."), "0.0") << "no minus sign on a rounded zero";
    EXPECT_EQ(FormatFixed(-0.06, 1, "."), "-0.1");
    EXPECT_EQ(FormatFixed(2.5, 1, "\u066b"), "2\u066b5"); // a separator of several bytes
    EXPECT_EQ(SliderCaption("Heat loss factor", 15, " %", ","), "Heat loss factor: 15 %");
    // A typed value keeps its decimals, and only those it has.
    EXPECT_EQ(SliderCaption("High pressure", 92.5, " bar", ","), "High pressure: 92,5 bar");
    EXPECT_EQ(SliderCaption("Te", -7.25, " \u00b0C", "."), "Te: -7.25 \u00b0C");
    EXPECT_EQ(SliderCaption("Te", 0.1 + 0.2, "", "."), "Te: 0.3");
    EXPECT_EQ(SliderCaption("Te", 1.23456, "", "."), "Te: 1.235");
}

// Temperatures are shown to one decimal and pressures to whole bar (30.4 bar shows as 30).
TEST(CycleCaptions, OneStageLabels) {
    TOneStagePage page;
    const double t[] = {-5.3, 87.94, 25, 21.37, 0, 0};
    const double p[] = {30.4e5, 90e5, 90e5, 90e5, 30.4e5, 30.4e5};
    for (int slot = 1; slot <= 6; ++slot) {
        page.T[slot] = t[slot - 1] + K;
        page.P[slot] = p[slot - 1];
    }
    page.H[1] = 441913.7;
    page.H[2] = 493626.5;
    page.H[3] = 258910.0;
    page.H[5] = 248050.4;
    page.H[6] = 431054.2;
    // W uses h2w, not H[2]. Qe = (H6 - H5)/1000 = 183.0038 gives 183.00, W = (502752.3 -
    // 441913.7)/1000 = 60.8386 gives 60.84, and Qc = (H2 - H3)/1000 = 234.7165 gives 234.72.
    page.h2w = 502752.3;

    const TPageCaptions dot = OneStageCaptions(page, ".");
    EXPECT_EQ(dot.Point[1], "-5.3 \u00b0C / 30 bar"); // one form for every label
    EXPECT_EQ(dot.Point[2], "87.9 \u00b0C / 90 bar");
    EXPECT_EQ(dot.Point[4], "21.4 \u00b0C\n90 bar"); // two lines
    EXPECT_EQ(dot.Point[5], "0.0 \u00b0C / 30 bar");
    EXPECT_EQ(dot.Qe, "183.00");
    EXPECT_EQ(dot.W, "60.84");
    EXPECT_EQ(dot.Qc, "234.72");

    const TPageCaptions comma = OneStageCaptions(page, ",");
    EXPECT_EQ(comma.Point[1], "-5,3 \u00b0C / 30 bar");
    EXPECT_EQ(comma.Point[3], "25,0 \u00b0C / 90 bar");
    EXPECT_EQ(comma.Qc, "234,72");
    // The one-stage page has neither a seventh point nor a mass flow fraction, so both texts stay
    // empty.
    EXPECT_TRUE(comma.Point[7].empty());
    EXPECT_TRUE(comma.MassFlowFraction.empty());
}

// Each slot gets its own temperature (slot + 1 K offset) and pressure (40 + slot bar), so every
// caption shows which slot it came from.
TEST(CycleCaptions, GasBypassLabels) {
    TGasBypassPage page;
    for (int slot = 1; slot <= 12; ++slot) {
        page.FT[slot] = slot + K;
        page.FP[slot] = 40e5 + slot * 1e5;
    }
    page.X5 = 0.2;
    page.FH[7] = 200000;
    page.FH[8] = 430000;
    page.FH[1] = 440000;
    page.h2wGasBypass = 500000;
    page.FH[2] = 490000;
    page.FH[3] = 260000;

    const TPageCaptions c = GasBypassCaptions(page, ",");
    // The fraction is 1 - X5 = 0.80, and Qe scales the evaporator enthalpy rise by it: 0.8 ×
    // (430000 - 200000).
    EXPECT_EQ(c.MassFlowFraction, "0,80");
    EXPECT_EQ(c.Qe, "184,00"); // 0.8 x 230 kJ/kg
    // W = h2w - H1 = 60 kJ/kg, and Qc = H2 - H3 = 230 kJ/kg.
    EXPECT_EQ(c.W, "60,00");
    EXPECT_EQ(c.Qc, "230,00");
    EXPECT_EQ(c.Point[1], "1,0 \u00b0C");
    EXPECT_EQ(c.Point[4], "4,0 \u00b0C");
    EXPECT_EQ(c.Point[8], "8,0 \u00b0C / 48 bar");
    EXPECT_EQ(c.Point[11], "11,0 \u00b0C"); // scheme point 10
    EXPECT_EQ(c.Point[12], "12,0 \u00b0C"); // scheme point 11
    for (int slot : {7, 9, 10})
        EXPECT_TRUE(c.Point[slot].empty()) << slot;
}

TEST(CycleCaptions, EjectorLabels) {
    TEjectorPage page;
    for (int slot = 1; slot <= 12; ++slot) {
        page.ET[slot] = slot + K;
        page.EP[slot] = 35e5;
    }
    page.EP[5] = 37.54e5;
    page.EP[10] = 37.54e5;
    page.FmEjector = 0.8058;
    page.EH[7] = 206909.7;
    page.EH[8] = 431054.2;

    const TPageCaptions c = EjectorCaptions(page, ".");
    EXPECT_EQ(c.PressureLift, "2.5 bar");
    // Qe is 0.8058 × (431054.2 - 206909.7)/1000 = 180.6156, so 180.62; the fraction 0.8058 rounds
    // to 0.81.
    EXPECT_EQ(c.MassFlowFraction, "0.81");
    EXPECT_EQ(c.Qe, "180.62");
    EXPECT_EQ(c.Point[1], "1.0 \u00b0C");
    EXPECT_EQ(c.Point[10], "11.0 \u00b0C / 38 bar"); // temperature of slot 11, pressure of slot 10
    EXPECT_EQ(EjectorCaptions(page, ",").PressureLift, "2,5 bar");
}

} // namespace
