// Identities every registered fluid must meet, whatever its equations: saturation round trips,
// single-phase round trips and the Clapeyron equation where the model gives dp/dT.
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

bool IsError(double x) {
    return x == ErrorValue || !std::isfinite(x);
}

std::vector<int> RegisteredFluids() {
    std::vector<int> entries;
    for (int n = 1; n <= NativeRefrigCount; ++n)
        if (CreateNativeRefrigerant(n)) entries.push_back(n);
    return entries;
}

class FluidConsistency : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        W.SetInternalNumber(GetParam());
        ASSERT_NE(W.Refrigerant, nullptr);
    }
    // Saturation temperatures spread over TMIN .. TCK - 3 K, as far as the saturation
    // pressures stay within PMax (some fluids stop below their critical pressure).
    std::vector<double> Temperatures() const {
        const double lo = W.TMin();
        double hi = W.TCK() - 3;
        if (W.PBubT(hi) > W.PMax()) hi = W.TBubP(0.99 * W.PMax(), -1);
        return {lo + 0.1 * (hi - lo), lo + 0.5 * (hi - lo), lo + 0.9 * (hi - lo)};
    }
    TRefrigerantWrapper W;
};

TEST_P(FluidConsistency, SaturationPressureAndTemperatureRoundTrip) {
    for (double T : Temperatures()) {
        const double pDew = W.PDewT(T), pBub = W.PBubT(T);
        ASSERT_FALSE(IsError(pDew) || IsError(pBub)) << "at " << T << " K";
        EXPECT_NEAR(W.TDewP(pDew, -1), T, 0.05) << "dew at " << T << " K";
        EXPECT_NEAR(W.TBubP(pBub, -1), T, 0.05) << "bubble at " << T << " K";
    }
}

// A superheated vapour state, 15 K above the dew point: (T, p) -> h, s -> (T, V) again.
TEST_P(FluidConsistency, SuperheatedStatesRoundTrip) {
    for (double T : Temperatures()) {
        const double P = W.PDewT(T), Ts = T + 15;
        const double V = W.VTP(Ts, P, 1, -1), H = W.HTP(Ts, P, 1, -1), S = W.STP(Ts, P, 1, -1);
        ASSERT_FALSE(IsError(V) || IsError(H) || IsError(S)) << "at " << Ts << " K, " << P;
        double t = 0, v = 0;
        W.TVHP(H, P, t, v, 1, -1, -1);
        EXPECT_NEAR(t, Ts, 0.05) << "TVHP at " << Ts << " K";
        EXPECT_NEAR(v / V, 1, 1e-3) << "TVHP at " << Ts << " K";
        W.TVSP(S, P, t, v, 1, -1, -1);
        EXPECT_NEAR(t, Ts, 0.05) << "TVSP at " << Ts << " K";
        EXPECT_NEAR(v / V, 1, 1e-3) << "TVSP at " << Ts << " K";
    }
}

// r = T (v'' - v') dp/dT with the slope taken from the vapour pressure itself, so that both the
// model's dp/dT and its latent heat are checked.
TEST_P(FluidConsistency, LatentHeatMeetsClapeyronWhereTheSlopeIsGiven) {
    for (double T : Temperatures()) {
        const double slope = W.DPDewDT(T);
        if (slope == ErrorValue) continue; // a blend that gives its latent heat its own way
        const double dT = 1e-3;
        const double numeric = (W.PDewT(T + dT) - W.PDewT(T - dT)) / (2 * dT);
        EXPECT_NEAR(slope / numeric, 1, 1e-4) << "dp/dT at " << T << " K";
        const double clapeyron = T * (W.VDewT(T, -1) - W.VBubT(T, -1)) * numeric;
        EXPECT_NEAR(W.RT(T) / clapeyron, 1, 1e-3) << "r at " << T << " K";
    }
}

// The class's texts agree with the catalogue row of its entry.
TEST_P(FluidConsistency, TextsAsTheCatalogueListsThem) {
    const TCatalogueRow& row = NativeCatalogue()[static_cast<std::size_t>(GetParam() - 1)];
    const TRefrigerant& m = *W.Refrigerant;
    EXPECT_EQ(m.InternalNumber(), GetParam());
    EXPECT_EQ(m.RNumber(), row.RNumber);
    EXPECT_EQ(m.Formula(), row.Formula);
    EXPECT_EQ(m.ChemicalName(), row.ChemicalName);
    EXPECT_EQ(m.Category(), row.Category);
}

std::string FluidName(const testing::TestParamInfo<int>& Info) {
    TRefrigerantWrapper w;
    w.SetInternalNumber(Info.param);
    return w.RNumber();
}

INSTANTIATE_TEST_SUITE_P(Registered, FluidConsistency, testing::ValuesIn(RegisteredFluids()),
                         FluidName);

} // namespace
