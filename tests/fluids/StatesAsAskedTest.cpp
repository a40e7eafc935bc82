// Every property is a value of the state and phase asked, or refused: a table of the states
// where the engine once answered with another phase's, another root's or no state's numbers.
#include "CRefrigWrapper.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool IsError(double x) {
    return x == ErrorValue || !std::isfinite(x);
}

struct TSelected {
    explicit TSelected(const std::string& RNumber) { W.SetRNumber(RNumber); }
    TRefrigerantWrapper W;
};

const std::vector<std::string> Blends{"R401A", "R401B", "R401C",       "R402A", "R402B",
                                      "R404A", "R407A", "R407B",       "R407C", "R407F",
                                      "R408A", "R409A", "CAS_554_12_1"};

// At three times the bubble pressure a blend is a compressed liquid: VTP on the liquid branch is
// VLiqTP, its enthalpy lies just above the bubble liquid's (by about v dp, a few hundred J/kg,
// not the 170 kJ/kg of the vapour root), and the liquid TVHP finds the temperature again.
TEST(StatesAsAsked, BlendsCompressedLiquidIsLiquid) {
    for (const std::string& b : Blends) {
        const TSelected s(b);
        const double T = 250, P = 3 * s.W.PBubT(T);
        ASSERT_FALSE(IsError(P)) << b;
        const double v = s.W.VTP(T, P, 0, -1), h = s.W.HTP(T, P, 0, -1);
        EXPECT_EQ(v, s.W.VLiqTP(T, P, -1)) << b;
        EXPECT_LT(v, 0.002) << b;
        EXPECT_NEAR(h, s.W.HBubT(T, -1), 5000) << b;
        EXPECT_GT(s.W.VTP(T, P / 9, 1, -1), 5 * v) << b; // the vapour branch below the dew point
        double t = 0, vt = 0;
        s.W.TVHP(h, P, t, vt, 0, -1, -1);
        EXPECT_NEAR(t, T, 0.05) << b;
        EXPECT_NEAR(vt / v, 1, 1e-3) << b;
    }
}

// A model of the vapour answers a compressed liquid from its saturated liquid where the
// measurement found that within 2 % and 5 kJ/kg of the reference, and refuses it elsewhere;
// never with its vapour equation's numbers (R717 once gave -3846 kJ/kg at 204 K, R22 the
// unstable root 0.00956 m3/kg at 250 K and 10 bar).
TEST(StatesAsAsked, VapourModelsCompressedLiquid) {
    struct TCase {
        const char* Fluid;
        double T, PFactor;
        bool Answered;
    };
    for (const TCase& c :
         {TCase{"R717", 204, 3, true}, TCase{"R22", 250, 1.5, true}, TCase{"R22", 340, 1.2, false},
          TCase{"R134a", 200, 3, false}, TCase{"R134a", 250, 3, true}}) {
        const TSelected s(c.Fluid);
        const double Ps = s.W.PBubT(c.T), P = c.PFactor * Ps;
        const double v = s.W.VTP(c.T, P, 0, -1), h = s.W.HTP(c.T, P, 0, -1);
        if (!c.Answered) {
            EXPECT_TRUE(IsError(v) && IsError(h)) << c.Fluid << ' ' << c.T << ": " << v;
            continue;
        }
        EXPECT_EQ(v, s.W.VBubT(c.T, -1)) << c.Fluid;
        EXPECT_NEAR(h - s.W.HBubT(c.T, -1), v * (P - Ps), 1e-6 * std::fabs(h)) << c.Fluid;
        EXPECT_EQ(s.W.STP(c.T, P, 0, -1), s.W.SBubT(c.T, -1)) << c.Fluid;
        double t = 0, vt = 0;
        s.W.TVHP(h, P, t, vt, 0, -1, -1);
        EXPECT_NEAR(t, c.T, 0.01) << c.Fluid;
        // below the bubble pressure the state is a vapour: no liquid there
        EXPECT_TRUE(IsError(s.W.VTP(c.T, 0.9 * Ps, 0, -1))) << c.Fluid;
    }
}

// No saturation state at or above the critical pressure, or below the vapour pressure at TMIN
// (R22's dew temperature at 1.05 pc was once 371.75 K, above TCK; water's at PMin/2 265 K).
TEST(StatesAsAsked, SaturationOnlyWhereItExists) {
    for (const char* f : {"R22", "R12", "R410A", "R718", "R744", "R134a"}) {
        const TSelected s(f);
        for (double P : {1.05 * s.W.PCK(), 0.5 * s.W.PMin()}) {
            EXPECT_EQ(s.W.TDewP(P, -1), ErrorValue) << f << ' ' << P;
            EXPECT_EQ(s.W.TBubP(P, -1), ErrorValue) << f << ' ' << P;
            EXPECT_EQ(s.W.HDewP(P, -1, -1), ErrorValue) << f << ' ' << P;
            EXPECT_EQ(s.W.HPX(P, 0.5, -1), ErrorValue) << f << ' ' << P;
            double T = 0, X = 0;
            s.W.TXPH(P, 3e5, T, X, -1);
            EXPECT_EQ(X, ErrorValue) << f << ' ' << P;
        }
        EXPECT_NEAR(s.W.TDewP(s.W.PMin(), -1), s.W.TMin(), 0.01) << f;
    }
}

// Water with the IIR reference: its liquid at 0 degC is the reference state (200 kJ/kg and
// 1 kJ/(kg K)), so its vapour pressure there is the liquid's, rising steadily through the
// triple point (611.2 Pa at 273.15 K, 611.7 Pa at 273.16 K, the triple point's).
TEST(StatesAsAsked, WaterAtTheIIRReferenceIsLiquid) {
    TSelected s("R718");
    s.W.SetHSReferenceInfo({hsIIR, 0, 0, 0, 0});
    EXPECT_NEAR(s.W.HBubT(273.15, -1), 200000, 1e-6);
    EXPECT_NEAR(s.W.SBubT(273.15, -1), 1000, 1e-9);
    EXPECT_NEAR(s.W.PDewT(273.16) / 611.655, 1, 0.002);
    double previous = 0;
    for (double T : {273.15, 273.155, 273.16, 273.165, 273.2}) {
        const double P = s.W.PDewT(T);
        EXPECT_GT(P, previous) << T;
        previous = P;
    }
}

// A fluid with a glide (R406A, air): the quality of HPX(P, x) comes back from TXPH within
// 1e-4, a saturated liquid reads 0, and the temperature runs along the glide from the bubble to
// the dew temperature (R406A once read 0.443 for 0.5 and the dew temperature at every quality).
TEST(StatesAsAsked, QualityAndTemperatureAlongTheGlide) {
    for (const char* f : {"R406A", "R729"}) {
        const TSelected s(f);
        const double P = 500000;
        const double tb = s.W.TBubP(P, -1), td = s.W.TDewP(P, -1);
        ASSERT_GT(td - tb, 1) << f;
        double previous = tb - 1;
        for (double x : {0.0, 0.25, 0.5, 1.0}) {
            double T = 0, X = 0;
            s.W.TXPH(P, s.W.HPX(P, x, -1), T, X, -1);
            EXPECT_NEAR(X, x, 1e-4) << f;
            EXPECT_GT(T, previous) << f << ' ' << x;
            previous = T;
        }
        double T = 0, X = 0;
        s.W.TXPH(P, s.W.HBubP(P, -1, -1), T, X, -1);
        EXPECT_NEAR(X, 0, 1e-9) << f;
        EXPECT_NEAR(T, tb, 1e-9) << f;
    }
}

// Near a blend's critical point each dew value is a state's or none: no descendant of the error
// value (R407A's HDewT once 3.85e20 J/kg, VDewT -1.42e-3 m3/kg).
TEST(StatesAsAsked, BlendsNearTheCriticalPointGiveStatesOrNone) {
    for (const char* f : {"R401B", "R401C", "R402B", "R407A", "R407B", "R407F", "R409A"}) {
        const TSelected s(f);
        for (double T = s.W.TCK() - 12; T < s.W.TCK(); T += 0.25) {
            const double v = s.W.VDewT(T, -1), h = s.W.HDewT(T, -1), r = s.W.RT(T);
            EXPECT_TRUE(IsError(v) || (v > 0 && v < 1)) << f << ' ' << T << ": " << v;
            EXPECT_TRUE(IsError(h) || std::fabs(h) < 2e6) << f << ' ' << T << ": " << h;
            EXPECT_TRUE(IsError(r) || r >= 0) << f << ' ' << T << ": " << r;
        }
    }
}

// Results outside the model are refused, whatever a guess started: a pressure above PMax
// (R11's PHT once 1.87e8 Pa), a temperature below TMIN (CO2's TSV from the guess 0.001 once
// 0.0011 K, 574 K without it), a negative latent heat near the critical point (R600a 0.1 K
// below it once -31.3 kJ/kg).
TEST(StatesAsAsked, ResultsInsideTheModel) {
    const TSelected r11("R11");
    const double p = r11.W.PHT(370524.048, 234.523, 1, -1);
    EXPECT_TRUE(IsError(p) || (p > 0 && p <= r11.W.PMax())) << p;
    const TSelected co2("R744");
    EXPECT_EQ(co2.W.TSV(1444.87, 0.000862, 1, 0.001), co2.W.TSV(1444.87, 0.000862, 1, -1));
    EXPECT_EQ(co2.W.TVP(-1, 1033210.88, 1, 108.25), ErrorValue);
    for (const char* f : {"R600a", "R500", "R170", "R12"}) {
        const TSelected s(f);
        for (double below : {0.1, 0.5, 1.0}) {
            const double r = s.W.RT(s.W.TCK() - below);
            EXPECT_TRUE(IsError(r) || r >= 0) << f << ' ' << below << ": " << r;
        }
    }
}

} // namespace
