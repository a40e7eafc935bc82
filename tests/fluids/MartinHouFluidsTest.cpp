// The Martin–Hou fluids' own saturation equations, constants and mended fits.
#include "CRefrigR123.h"
#include "CRefrigR406A.h"
#include "CRefrigR507.h"
#include "CRefrigR508A.h"
#include "CRefrigR508B.h"
#include "CRefrigRC318.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(R406A, BubblePressureAboveDewPressureAndInvertedExactly) {
    const TRefrigR406A m;
    EXPECT_NEAR(m.PBubT(273.15), 342976, 1);
    EXPECT_NEAR(m.PDewT(273.15), 252655, 1);
    for (double T : {190.0, 273.15, 380.0}) {
        EXPECT_GT(m.PBubT(T), m.PDewT(T)) << T;
        EXPECT_NEAR(m.TBubP(m.PBubT(T), -1), T, 1e-9) << T;
        EXPECT_NEAR(m.TDewP(m.PDewT(T), -1), T, 1e-9) << T;
    }
    EXPECT_EQ(m.DPDewDT(273.15), ErrorValue);
}

TEST(R508A, DewPressureInvertsTheDewTemperatureWithin1e5Bar) {
    const TRefrigR508A m;
    for (double P : {50000.0, 300000.0, 2000000.0}) { // PMin is 41.7 kPa
        EXPECT_NEAR(m.PDewT(m.TDewP(P, -1)), P, 1.0) << P;
        EXPECT_NEAR(m.PBubT(m.TBubP(P, -1)), P, 1.0) << P;
    }
}

// 4060000 x 0.001769912 x 3.4204723 / 296.15, not 8314.3/RMOL = 83.06.
TEST(R508A, GasConstantOfTheReducedSet) {
    const TRefrigR508A m;
    EXPECT_NEAR(m.PTV(400, 1e5, 1) * 1e5 / 400, 82.995, 0.001);
}

// Reference: saturated liquid cp of R507A at 273.42 K, 1382.1 J/(kg K) (reference tables).
TEST(R507, LiquidHeatCapacityIgnoresTheGuess) {
    const TRefrigR507 m;
    const double cp = m.CpBubT(273.42, -1);
    EXPECT_NEAR(cp / 1382.1, 1, 0.05);
    EXPECT_EQ(m.CpBubT(273.42, 0.5), cp);
    EXPECT_EQ(m.CpBubT(273.42, 1e-3), cp);
}

// Saturated vapour only, from -50 to +60 degC: a state more than 100 Pa below the saturation
// pressure has no value.
TEST(R507, VapourConductivityOfTheSaturatedVapourOnly) {
    const TRefrigR507 m;
    const double T = 273.15, Ps = m.PDewT(T);
    EXPECT_NEAR(m.CondGasTP(T, Ps), 0.012791, 1e-9);
    EXPECT_EQ(m.CondGasTP(T, Ps - 99), m.CondGasTP(T, Ps));
    EXPECT_EQ(m.CondGasTP(T, Ps - 101), ErrorValue);
    EXPECT_EQ(m.CondGasTP(220, m.PDewT(220)), ErrorValue);
    EXPECT_EQ(m.CondGasTP(335, m.PDewT(335)), ErrorValue);
}

// The liquid enthalpies of R406A and R508B are closed forms without HRef: a reference state
// must still move them with every other enthalpy, and leave the latent heat alone.
TEST(MartinHouReferenceState, OwnLiquidEnthalpyMovesWithTheOffset) {
    TRefrigR406A r406a;
    TRefrigR508B r508b;
    for (TRefrigerant* m :
         {static_cast<TRefrigerant*>(&r406a), static_cast<TRefrigerant*>(&r508b)}) {
        const double T = 250;
        const double h = m->HBubT(T, -1), r = m->RT(T);
        THSReferenceInfo ashrae;
        ashrae.HSReference = hsASHRAE;
        m->SetHSReferenceInfo(ashrae);
        EXPECT_NEAR(m->HBubT(233.15, -1), 0, 1e-6) << m->RNumber();
        EXPECT_NEAR(m->HBubT(T, -1) - h, m->GetH0(), 1e-6) << m->RNumber();
        EXPECT_NEAR(m->RT(T), r, 1e-6 * r) << m->RNumber();
    }
}

TEST(R123, EntropyVolumeByBisection) {
    const TRefrigR123 m;
    const double T = 350, V = 0.05;
    const double S = m.STV(T, V, 1);
    EXPECT_NEAR(m.VTS(T, S, 1, -1) / V, 1, 1e-8);
    // at the saturation temperature of PMax, an entropy below the saturated vapour's lies
    // outside the bracket, which starts at that vapour
    const double tTop = m.TDewP(m.PMax(), -1);
    const double sTop = m.SDewT(tTop, -1);
    EXPECT_EQ(m.VTS(tTop, sTop - 20, 1, -1), ErrorValue);
    EXPECT_NE(m.VTS(tTop, sTop + 20, 1, -1), ErrorValue);
}

// The stored cubic has 1.158167 where 1.158167e-4 belongs (3.5e2 W/(m K) at 300 K); the
// reference gas at 1 bar and 306 K conducts 0.0126 W/(m K).
TEST(RC318, GasConductivityOnTheScaleOfAGas) {
    const TRefrigRC318 m;
    EXPECT_NEAR(m.CondGasTP(306.1, 1e5), 0.0126, 0.0007);
    EXPECT_EQ(m.CondGasTP(306.1, 1e5), m.CondGasTP(306.1, 1e6)); // no pressure dependence
}

} // namespace
