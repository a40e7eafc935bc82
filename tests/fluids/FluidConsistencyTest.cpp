// Identities every registered fluid must meet, whatever its equations, CO2 among them:
// saturation round trips, single-phase round trips, the Clapeyron equation where the model
// gives dp/dT, equal Gibbs energies of the saturated phases, and the quality of a two-phase
// mixture given back by the flash.
#include "CMixture.h"
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

bool IsError(double x) {
    return x == ErrorValue || !std::isfinite(x);
}

// Where a fluid's solvers cannot meet the common expectations, and why.
struct TSolverLimits {
    double RoundTrip = 0.01; ///< K, saturation temperature of the pressure at T
    double TLow = 0;         ///< K, lowest temperature compared; 0: TMIN
    double THigh = 0;        ///< K, highest temperature compared; 0: TCK - 3 K
    /// TBubP inverts PDewT, not PBubT: the bubble temperature is taken from the dew curve.
    bool BubbleFromDewCurve = false;
    /// The latent heat is the enthalpy step at the dew pressure (saturated vapour at T, liquid
    /// at the bubble temperature of that pressure), which Clapeyron's equation does not describe
    /// for a zeotropic blend.
    bool LatentHeatAtDewPressure = false;
    /// The blend model's HPX bisects the quality to 0.001 (molar), the others compute it.
    double Quality = 1e-4;
    /// K: the blend model's flash runs on its equation of state, while TBubP and TDewP of a
    /// blend with fitted pressures invert the fit; the two part by up to 0.06 K.
    double FlashT = 0.01;
};

TSolverLimits LimitsOf(const std::string& RNumber) {
    if (RNumber == "R410B") return {.BubbleFromDewCurve = true};
    if (RNumber == "R729") return {.LatentHeatAtDewPressure = true};
    return {};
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
    // Saturation temperatures spread over TMIN .. TCK - 3 K, with pressures up to PMax.
    std::vector<double> Temperatures() const {
        const double lo = std::max(W.TMin(), Limits().TLow);
        double hi = Limits().THigh > 0 ? Limits().THigh : W.TCK() - 3;
        const double tAtPMax = W.TBubP(W.PMax(), -1); // none when PMax is above the critical
        if (!IsError(tAtPMax)) hi = std::min(hi, tAtPMax);
        return {lo + 0.1 * (hi - lo), lo + 0.5 * (hi - lo), lo + 0.9 * (hi - lo)};
    }
    TSolverLimits Limits() const {
        TSolverLimits limits = LimitsOf(W.RNumber());
        if (dynamic_cast<const TMixture*>(W.Refrigerant.get())) {
            limits.Quality = 1e-3;
            limits.FlashT = 0.06;
        }
        return limits;
    }
    TRefrigerantWrapper W;
};

TEST_P(FluidConsistency, SaturationPressureAndTemperatureRoundTrip) {
    for (double T : Temperatures()) {
        const double pDew = W.PDewT(T), pBub = W.PBubT(T);
        ASSERT_FALSE(IsError(pDew) || IsError(pBub)) << "at " << T << " K";
        EXPECT_NEAR(W.TDewP(pDew, -1), T, Limits().RoundTrip) << "dew at " << T << " K";
        if (Limits().BubbleFromDewCurve)
            EXPECT_EQ(W.TBubP(pBub, -1), W.TDewP(pBub, -1)) << "bubble at " << T << " K";
        else
            EXPECT_NEAR(W.TBubP(pBub, -1), T, Limits().RoundTrip) << "bubble at " << T << " K";
    }
}

// At a pure fluid's saturation temperature the liquid and the vapour have one Gibbs energy:
// h' - T s' = h'' - T s''. A fluid with a glide has two temperatures and no such identity.
TEST_P(FluidConsistency, SaturatedPhasesHaveOneGibbsEnergy) {
    for (double T : Temperatures()) {
        const double P = W.PDewT(T);
        if (W.TBubP(P, -1) != W.TDewP(P, -1)) return;
        const double gLiquid = W.HBubT(T, -1) - T * W.SBubT(T, -1);
        const double gVapour = W.HDewT(T, -1) - T * W.SDewT(T, -1);
        // relative to the latent heat, which both sides carry
        EXPECT_NEAR((gLiquid - gVapour) / W.RT(T), 0, 1e-6) << "at " << T << " K";
    }
}

// A mixture of quality x at P: its enthalpy and entropy flash back to x, a saturated liquid to
// 0, and the temperature lies between the bubble and the dew temperature of P.
TEST_P(FluidConsistency, QualityOfAMixtureComesBack) {
    for (double T : Temperatures()) {
        const double P = W.PDewT(T);
        const double tBub = W.TBubP(P, -1), tDew = W.TDewP(P, -1);
        ASSERT_FALSE(IsError(tBub) || IsError(tDew)) << "at " << P << " Pa";
        for (double x : {0.0, 0.3, 0.75}) {
            const double H = W.HPX(P, x, -1);
            ASSERT_FALSE(IsError(H)) << "HPX at " << P << " Pa, x " << x;
            double t = 0, q = 0;
            W.TXPH(P, H, t, q, -1);
            EXPECT_NEAR(q, x, Limits().Quality) << "TXPH at " << P << " Pa, x " << x;
            EXPECT_GE(t, std::min(tBub, tDew) - Limits().FlashT) << P;
            EXPECT_LE(t, std::max(tBub, tDew) + Limits().FlashT) << P;
        }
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
        if (Limits().LatentHeatAtDewPressure) continue;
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
