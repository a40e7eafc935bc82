// Arguments outside the model's range give ErrorValue while the model's CheckVals is set.
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

namespace {

class WrapperRange : public testing::Test {
protected:
    // Every test starts on CO2. The ASSERT stops a test whose model could not be created.
    void SetUp() override {
        W.SetRNumber("R744");
        ASSERT_NE(W.Refrigerant, nullptr);
    }
    TRefrigerantWrapper W;
};

// The limits are inclusive: TMin, TMax and PMax themselves are accepted, while 0.01 K beyond a
// temperature limit or 0.1% above PMax gives ErrorValue.
TEST_F(WrapperRange, TemperaturesOutsideTheModelGiveErrorValue) {
    const double tMin = W.TMin(), tMax = W.TMax(), pMax = W.PMax();
    EXPECT_NE(W.PDewT(tMin), ErrorValue);
    EXPECT_EQ(W.PDewT(tMin - 0.01), ErrorValue);
    EXPECT_EQ(W.HTP(tMin - 0.01, 1e5, 1, -1), ErrorValue);
    EXPECT_NE(W.HTP(tMax, 1e5, 1, -1), ErrorValue);
    EXPECT_EQ(W.HTP(tMax + 0.01, 1e5, 1, -1), ErrorValue);
    EXPECT_EQ(W.PTV(tMax + 1, 0.01, 1), ErrorValue);
    EXPECT_EQ(W.PHT(4e5, tMin - 1, 1, -1), ErrorValue);
    EXPECT_NE(W.VTP(300, pMax, 1, -1), ErrorValue);
    EXPECT_EQ(W.VTP(300, pMax * 1.001, 1, -1), ErrorValue);
}

// At exactly TCK the saturation reads already fail, so for them the critical temperature is an
// open bound. A single-phase state above it is still accepted.
TEST_F(WrapperRange, SaturationNeedsATemperatureBelowTheCriticalOne) {
    const double tck = W.TCK();
    EXPECT_NE(W.PDewT(tck - 0.01), ErrorValue);
    for (double T : {tck, tck + 5}) {
        EXPECT_EQ(W.PDewT(T), ErrorValue) << T;
        EXPECT_EQ(W.VBubT(T, -1), ErrorValue) << T;
        EXPECT_EQ(W.HDewT(T, -1), ErrorValue) << T;
        EXPECT_EQ(W.MuBubT(T, -1), ErrorValue) << T;
        double P = 0, X = 0;
        W.PXTH(T, 4e5, P, X);
        EXPECT_EQ(P, ErrorValue) << T;
    }
    EXPECT_NE(W.HTP(tck + 5, 1e6, 1, -1), ErrorValue); // a gas state there is fine
}

TEST_F(WrapperRange, PressuresMustBePositiveAndNotAbovePMax) {
    double T = 0, V = 0;
    // A pressure of zero is refused as well as negative ones, so the lower bound is strict. PMax
    // times 1.01 checks the upper bound.
    for (double P : {0.0, -1e5, W.PMax() * 1.01}) {
        EXPECT_EQ(W.TDewP(P, -1), ErrorValue) << P;
        W.TVHP(4e5, P, T, V, 1, -1, -1);
        EXPECT_EQ(T, ErrorValue) << P;
        EXPECT_EQ(W.HPX(P, 0.5, -1), ErrorValue) << P;
    }
}

// The limits pass in other units although they were converted there and back.
TEST_F(WrapperRange, LimitsConvertedToOtherUnitsStillPass) {
    // TMin, TMax and PMax are read back in °F and psia here. Converting them back to SI must not
    // round them past the model's limits.
    W.SetTemperatureUnit(tuF);
    W.SetPressureUnit(puPsia);
    EXPECT_NE(W.PDewT(W.TMin()), ErrorValue);
    EXPECT_NE(W.HTP(W.TMax(), W.PMax(), 1, -1), ErrorValue);
}

TEST_F(WrapperRange, WithoutCheckValsTheModelAnswersAsItCan) {
    // With checks off, the model is called even out of range. Above TCK, CO2's dew pressure then
    // reads exactly PCK.
    W.SetCheckVals(false);
    EXPECT_EQ(W.PDewT(W.TCK() + 5), W.PCK()); // the family's value above the critical point
    EXPECT_NE(W.HTP(W.TMax() + 100, 1e5, 1, -1), ErrorValue);
}

} // namespace
