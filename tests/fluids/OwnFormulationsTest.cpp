// The five fluids with formulations of their own: the switches and caps of their saturation
// equations, pinned values, and the bubble side of R410B.
#include "CRefrigR134a.h"
#include "CRefrigR152a.h"
#include "CRefrigR410B.h"
#include "CRefrigR717.h"
#include "CRefrigR718.h"
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(OwnFormulations, PinnedVapourPressures) {
    TRefrigerantWrapper w;
    w.SetRNumber("R717");
    EXPECT_NEAR(w.PDewT(273.15) / 429400, 1, 0.01);
    w.SetRNumber("R134a");
    EXPECT_NEAR(w.PDewT(273.15) / 292800, 1, 0.01);
}

// From 0.35 K below the critical temperature the liquid volume runs linearly from the
// correlation's value there to VCK, which it reaches 0.02 K below TCK.
TEST(Ammonia, LiquidVolumeJoinsTheCriticalVolume) {
    const TRefrigR717 m;
    const double Tb = m.TCK() - 0.35;
    EXPECT_NEAR(m.VBubT(Tb - 1e-7), 0.0036555, 2e-7);
    EXPECT_NEAR(m.VBubT(Tb + 1e-7), 0.0036555, 2e-7);
    EXPECT_NEAR(m.VBubT(m.TCK() - 0.0200001), m.VCK() - 0.02 / 0.35 * (m.VCK() - 0.0036555), 1e-8);
    EXPECT_EQ(m.VBubT(m.TCK() - 0.0199999), m.VCK());
}

// Below the triple point the vapour pressure is that over ice: 611.15 Pa at 0 degC, 611.657 Pa
// at the triple point over liquid (IAPWS).
TEST(Water, VapourPressureOverIceBelowTheTriplePoint) {
    const TRefrigR718 m;
    EXPECT_NEAR(m.PDewT(273.15), 611.15, 1.5);
    EXPECT_NEAR(m.PDewT(273.16), 611.657, 1.5);
    EXPECT_NEAR(m.PDewT(260.0), 195.8, 1.0); // over ice, well below the liquid's 222 Pa
    for (double T : {250.0, 273.159, 273.161, 300.0}) {
        const double numeric = (m.PDewT(T + 1e-4) - m.PDewT(T - 1e-4)) / 2e-4;
        EXPECT_NEAR(m.DPDewDT(T) / numeric, 1, 1e-5) << T;
    }
    EXPECT_EQ(m.VBubT(m.TCK() + 0.009), m.VCK());
    EXPECT_EQ(m.VBubT(m.TCK() - 0.009), m.VCK());
    EXPECT_NE(m.VBubT(m.TCK() - 0.011), m.VCK());
}

// 1007.2 kg/m3 at 250 K; the liquid density equation stops at 371.15 K, and so do the saturated
// liquid's enthalpy and the latent heat.
TEST(R152a, LiquidDensityAndItsRange) {
    const TRefrigR152a m;
    EXPECT_NEAR(1 / m.VBubT(250), 1007.2, 0.5);
    EXPECT_EQ(m.VBubT(371.2), ErrorValue);
    EXPECT_EQ(m.RT(375), ErrorValue);
    EXPECT_EQ(m.HBubT(375, -1), ErrorValue);
    EXPECT_GT(m.RT(370), 0);
}

// The logarithm of 374.8473 - T has no value from there on: the model raises, the wrapper says
// ErrorValue.
TEST(R134a, VapourPressureEndsAt374_8473K) {
    const TRefrigR134a m;
    EXPECT_GT(m.PDewT(374.5), m.PCK()); // above TCK the equation still has a value
    EXPECT_THROW(m.PDewT(374.8473), EMathError);
    EXPECT_THROW(m.PDewT(400), EMathError);
    TRefrigerantWrapper w;
    w.SetRNumber("R134a");
    EXPECT_EQ(w.PDewT(380), ErrorValue);
    EXPECT_EQ(w.HDewT(380, -1), ErrorValue);
}

// R410B has separate bubble and dew pressures but takes its bubble temperature from the dew
// curve; its saturated-liquid enthalpy holds no HRef.
TEST(R410B, BubbleSideOfTheBlend) {
    TRefrigR410B m;
    const double T = 273.15;
    EXPECT_GT(m.PBubT(T), m.PDewT(T));
    for (double P : {3e5, 8e5, 2e6})
        EXPECT_EQ(m.TBubP(P, -1), m.TDewP(P, -1)) << P;
    EXPECT_EQ(m.DPDewDT(T), ErrorValue);
    const double h = m.HBubT(T, -1), hGas = m.HTP(T, 2e5, 1, -1);
    m.SetHRef(m.GetHRef() + 1);
    EXPECT_EQ(m.HBubT(T, -1), h);
    EXPECT_NEAR(m.HTP(T, 2e5, 1, -1) - hGas, 1000, 1e-6);
    EXPECT_GT(m.RT(T), 180e3); // about 220 kJ/kg
    EXPECT_LT(m.RT(T), 260e3);
}

// The Martin-Hou equations of R134a and R410B end at their co-volume, where the pressure
// diverges: below it the model raises, as the families do, and no solver hands out such a volume
// (the liquid solver once found R134a at 8600 kg/m3 on the far side).
struct TCoVolumeCase {
    const char* RNumber;
    double b;    ///< m3/kg
    double T, P; ///< K, Pa: a vapour state whose liquid-branch search crosses the co-volume
};

class CoVolume : public testing::TestWithParam<TCoVolumeCase> {};

TEST_P(CoVolume, NoStateBeyondIt) {
    const TCoVolumeCase& c = GetParam();
    TRefrigerantWrapper w;
    w.SetRNumber(c.RNumber);
    ASSERT_NE(w.Refrigerant, nullptr);
    EXPECT_THROW(w.Refrigerant->PTV(300, 0.999 * c.b, 1), EMathError);
    EXPECT_THROW(w.Refrigerant->HTV(300, 0.5 * c.b, 1), EMathError);
    EXPECT_EQ(w.PTV(300, 0.999 * c.b, 1), ErrorValue);
    EXPECT_GT(std::fabs(w.PTV(300, 1.001 * c.b, 1)), 1e9); // the wall itself
    for (const double V : {w.VTP(c.T, c.P, 0, -1), w.VLiqTP(c.T, c.P, -1)})
        EXPECT_TRUE(V == ErrorValue || V > c.b) << V;
}

INSTANTIATE_TEST_SUITE_P(OwnFormulations, CoVolume,
                         testing::Values(TCoVolumeCase{"R134a", 0.0003455467, 233.87, 5489.2},
                                         TCoVolumeCase{"R410B", 0.0004482622, 307.46, 3697758}),
                         [](const testing::TestParamInfo<TCoVolumeCase>& Info) {
                             return std::string(Info.param.RNumber);
                         });

} // namespace
