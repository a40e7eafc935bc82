// Enthalpy and entropy reference conventions.
#include "CRefrigR744.h"
#include "TestFluids.h"

#include <gtest/gtest.h>

namespace {

// Ref builds a THSReferenceInfo in field order kind, H, S, T, P; the zero defaults let conventions
// that need no anchor state pass the kind alone.
THSReferenceInfo Ref(THSReference kind, double H = 0, double S = 0, double T = 0, double P = 0) {
    return THSReferenceInfo{kind, H, S, T, P};
}

TEST(ReferenceState, ConventionsMoveTheSaturatedLiquid) {
    TRefrigR744 m;
    m.SetHSReferenceInfo(Ref(hsASHRAE));
    EXPECT_NEAR(m.HBubT(233.15, -1), 0.0, 1.0);
    EXPECT_NEAR(m.SBubT(233.15, -1), 0.0, 0.01);

    m.SetHSReferenceInfo(Ref(hsIIR));
    EXPECT_NEAR(m.HBubT(273.15, -1), 200000, 1.0);
    EXPECT_NEAR(m.SBubT(273.15, -1), 1000, 0.01);

    // hsSatLiq uses H, S and the anchor temperature T, so the saturated liquid at 250 K reads
    // 50000 and 300, and the stored info keeps that T.
    m.SetHSReferenceInfo(Ref(hsSatLiq, 50000, 300, 250.0));
    EXPECT_NEAR(m.HBubT(250.0, -1), 50000, 1.0);
    EXPECT_NEAR(m.SBubT(250.0, -1), 300, 0.01);
    EXPECT_EQ(m.HSReferenceInfo().T, 250.0);

    m.SetHSReferenceInfo(Ref(hsTP, 500000, 2500, 320.0, 2e6));
    EXPECT_NEAR(m.HTP(320.0, 2e6, 1, -1), 500000, 1e-6);
    EXPECT_NEAR(m.STP(320.0, 2e6, 1, -1), 2500, 1e-9);

    // hsDefault and hsNBP leave both offsets at 0 here, while the stored info still records the
    // chosen kind.
    m.SetHSReferenceInfo(Ref(hsDefault));
    EXPECT_EQ(m.GetH0(), 0.0);
    EXPECT_EQ(m.GetS0(), 0.0);
    m.SetHSReferenceInfo(Ref(hsNBP));
    EXPECT_EQ(m.GetH0(), 0.0);
    EXPECT_EQ(m.GetS0(), 0.0);
    EXPECT_EQ(m.HSReferenceInfo().HSReference, hsNBP);
}

TEST(ReferenceState, ConventionsOutsideTheirRangeLeaveNoOffset) {
    // The critical temperature of 230 K lies below the ASHRAE point of 233.15 K used above, so
    // that convention has no saturated liquid to anchor and gives no offset.
    TShiftedR744 cold(230.0);
    cold.SetHSReferenceInfo(Ref(hsASHRAE));
    EXPECT_EQ(cold.GetH0(), 0.0);
    EXPECT_EQ(cold.GetS0(), 0.0);

    TRefrigR744 m;
    m.SetHSReferenceInfo(Ref(hsSatLiq, 1000, 10, m.TCK()));
    EXPECT_EQ(m.GetH0(), 0.0);
    EXPECT_EQ(m.GetS0(), 0.0);
}

// A model whose reference evaluations fail in chosen ways.
class TFailingReference : public TRefrigR744 {
public:
    bool RaiseInSTP = false;
    // HTP always yields ErrorValue, so the enthalpy offset is dropped; STP yields 100, so the
    // entropy offset is 300 - 100 = 200.
    double HTP(double, double, Byte, double) const override { return ErrorValue; }
    double STP(double, double, Byte, double) const override {
        if (RaiseInSTP) kiv::RaiseMathError("test");
        return 100.0;
    }
};

TEST(ReferenceState, FailedEvaluationsGiveZeroOffsetsNotHugeOnes) {
    TFailingReference m;
    m.SetHSReferenceInfo(Ref(hsTP, 1000, 300, 300, 1e6));
    EXPECT_EQ(m.GetH0(), 0.0); // 1000 - ErrorValue would be 1.1e38
    EXPECT_EQ(m.GetS0(), 200.0);
}

TEST(ReferenceState, AnErrorEndsTheEvaluationsKeepingEarlierOffsets) {
    // The enthalpy offset is computed before the entropy evaluation raises.
    class TRaisingEntropy : public TRefrigR744 {
    public:
        double STP(double, double, Byte, double) const override { kiv::RaiseMathError("test"); }
    } m;
    m.SetHSReferenceInfo(Ref(hsTP, 1000, 300, 300, 1e6));
    // HTP includes the offset, as the hsTP case above shows, so adding GetH0 back compares H0 with
    // 1000 minus the unshifted enthalpy at 300 K and 1 MPa.
    EXPECT_NEAR(m.GetH0(), 1000 - m.TRefrigR744::HTP(300, 1e6, 1, -1) + m.GetH0(), 1e-6);
    EXPECT_NE(m.GetH0(), 0.0);
    EXPECT_EQ(m.GetS0(), 0.0);

    // A reference state whose evaluation raises at once leaves both offsets 0.
    TRefrigR744 plain;
    // At -5 K the evaluation raises, and SetHSReferenceInfo absorbs the error instead of passing
    // it on.
    EXPECT_NO_THROW(plain.SetHSReferenceInfo(Ref(hsTP, 1000, 300, -5, 1e6)));
    EXPECT_EQ(plain.GetH0(), 0.0);
    EXPECT_EQ(plain.GetS0(), 0.0);
}

} // namespace
