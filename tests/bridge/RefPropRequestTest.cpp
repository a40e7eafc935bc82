// The bridge's requests through the stand-in, which answers from the engine's CO2 model: after
// the unit conversions both ways the bridge must give that model's values to the round-off of
// the conversions. The stand-in's default reference state is the IIR one, so the native model
// compared with carries it too.
#include "CRefProp.h"
#include "CRefrigR744.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double RoundOff = 1e-12; // relative

class RefPropCO2 : public testing::Test {
protected:
    RefPropCO2() : Bridge(StandInDir(), "", {""}, {0.0}, "R744") {
        Native.SetHSReferenceInfo({hsIIR, 0, 0, 0, 0});
    }

    TStandInProbe Probe;
    TRefProp Bridge;
    TRefrigR744 Native;
};

struct TCompared {
    const char* Name;
    std::function<double(const TRefrigerant&)> Value;
    double Tolerance; // relative
};

void ExpectSame(const TRefrigerant& Bridge, const TRefrigerant& Native,
                const std::vector<TCompared>& Cases) {
    for (const TCompared& c : Cases) {
        const double expected = c.Value(Native);
        ASSERT_NE(expected, ErrorValue) << c.Name;
        EXPECT_NEAR(c.Value(Bridge), expected, std::fabs(expected) * c.Tolerance) << c.Name;
    }
}

TEST_F(RefPropCO2, SaturationEqualsTheNativeModel) {
    std::vector<TCompared> cases;
    for (double T : {230.0, 273.15, 300.0}) {
        cases.insert(
            cases.end(),
            {{"PDewT", [=](const TRefrigerant& m) { return m.PDewT(T); }, RoundOff},
             {"PBubT", [=](const TRefrigerant& m) { return m.PBubT(T); }, RoundOff},
             {"VBubT", [=](const TRefrigerant& m) { return m.VBubT(T); }, RoundOff},
             {"VDewT", [=](const TRefrigerant& m) { return m.VDewT(T, -1); }, RoundOff},
             {"HDewT", [=](const TRefrigerant& m) { return m.HDewT(T, -1); }, RoundOff},
             {"SDewT", [=](const TRefrigerant& m) { return m.SDewT(T, -1); }, RoundOff},
             {"HBubT", [=](const TRefrigerant& m) { return m.HBubT(T, -1); }, RoundOff},
             {"SBubT", [=](const TRefrigerant& m) { return m.SBubT(T, -1); }, RoundOff},
             {"DPDewDT", [=](const TRefrigerant& m) { return m.DPDewDT(T); }, RoundOff},
             {"MuBubT", [=](const TRefrigerant& m) { return m.MuBubT(T); }, RoundOff},
             {"CondBubT", [=](const TRefrigerant& m) { return m.CondBubT(T); }, RoundOff}});
    }
    for (double P : {1e6, 4e6}) {
        cases.insert(
            cases.end(),
            {{"TDewP", [=](const TRefrigerant& m) { return m.TDewP(P, -1); }, RoundOff},
             {"TBubP", [=](const TRefrigerant& m) { return m.TBubP(P, -1); }, RoundOff},
             {"VDewP", [=](const TRefrigerant& m) { return m.VDewP(P, -1, -1); }, RoundOff},
             {"HDewP", [=](const TRefrigerant& m) { return m.HDewP(P, -1, -1); }, RoundOff},
             {"SDewP", [=](const TRefrigerant& m) { return m.SDewP(P, -1, -1); }, RoundOff},
             {"VBubP", [=](const TRefrigerant& m) { return m.VBubP(P, -1); }, RoundOff},
             {"HBubP", [=](const TRefrigerant& m) { return m.HBubP(P, -1, -1); }, RoundOff},
             {"SBubP", [=](const TRefrigerant& m) { return m.SBubP(P, -1, -1); }, RoundOff}});
    }
    ExpectSame(Bridge, Native, cases);
    // The latent heat is h'' - h' of the library, not the Clapeyron value of the base.
    const double T = 270;
    EXPECT_NEAR(Bridge.RT(T), Native.HDewT(T, -1) - Native.HBubT(T, -1), 1e-6);
}

// Vapour, compressed liquid and a dense supercritical state.
TEST_F(RefPropCO2, SinglePhaseEqualsTheNativeModel) {
    // A T-D request right after the T-P one would be answered from it, with the P asked for
    // instead of the model's P at the volume it found.
    Bridge.CheckVals = false;
    std::vector<TCompared> cases;
    for (auto [T, P, x] :
         {std::tuple{300.0, 1e6, Byte{1}}, {250.0, 5e6, Byte{0}}, {350.0, 1e7, Byte{1}}}) {
        const double V = Native.VTP(T, P, x, -1);
        cases.insert(cases.end(),
                     {{"VTP", [=](const TRefrigerant& m) { return m.VTP(T, P, x, -1); }, RoundOff},
                      {"HTP", [=](const TRefrigerant& m) { return m.HTP(T, P, x, -1); }, RoundOff},
                      {"STP", [=](const TRefrigerant& m) { return m.STP(T, P, x, -1); }, RoundOff},
                      {"PTV", [=](const TRefrigerant& m) { return m.PTV(T, V, x); }, RoundOff},
                      {"HTV", [=](const TRefrigerant& m) { return m.HTV(T, V, x); }, RoundOff},
                      {"STV", [=](const TRefrigerant& m) { return m.STV(T, V, x); }, RoundOff},
                      // In phase 2 at (T, PTV): the model's volume from P is within its tolerance.
                      {"CvGasTV", [=](const TRefrigerant& m) { return m.CvGasTV(T, V); }, 1e-5},
                      {"DPDT", [=](const TRefrigerant& m) { return m.DPDT(T, V); }, 1e-9},
                      {"DHDV", [=](const TRefrigerant& m) { return m.DHDV(T, V); }, 1e-9}});
    }
    const double T = 300, P = 1e6, V = Native.VTP(T, P, 1, -1);
    cases.insert(
        cases.end(),
        {{"VLiqTP", [](const TRefrigerant& m) { return m.VLiqTP(250, 5e6, -1); }, RoundOff},
         {"CpGasTP", [=](const TRefrigerant& m) { return m.CpGasTP(T, P, -1); }, RoundOff},
         {"SoundVelocityTVP", [=](const TRefrigerant& m) { return m.SoundVelocityTVP(T, V, P); },
          RoundOff},
         {"IsentExpTV", [=](const TRefrigerant& m) { return m.IsentExpTV(T, V); }, 1e-9},
         // The library's gas transport is a function of density: P comes back through the EOS.
         {"MuGasTP", [=](const TRefrigerant& m) { return m.MuGasTP(T, P); }, 1e-5},
         {"CondGasTP", [=](const TRefrigerant& m) { return m.CondGasTP(T, P); }, 1e-5}});
    ExpectSame(Bridge, Native, cases);

    for (auto [H, P] : {std::pair{450000.0, 3e6}, {250000.0, 8e6}}) {
        double tb = 0, vb = 0, tn = 0, vn = 0;
        Bridge.TVHP(H, P, tb, vb, 1, -1, -1);
        Native.TVHP(H, P, tn, vn, 1, -1, -1);
        EXPECT_NEAR(tb, tn, tn * 1e-9) << H;
        EXPECT_NEAR(vb, vn, vn * 1e-9) << H;
    }
    double tb = 0, vb = 0, tn = 0, vn = 0;
    Bridge.TVSP(1900, 3e6, tb, vb, 1, -1, -1);
    Native.TVSP(1900, 3e6, tn, vn, 1, -1, -1);
    EXPECT_NEAR(tb, tn, tn * 1e-9);
    EXPECT_NEAR(vb, vn, vn * 1e-9);
}

TEST_F(RefPropCO2, CheckValsAnswersARepeatedRequestFromTheStoredState) {
    const long flashes = Probe.Calls(ModeProperty, RequestFlashTP);
    const double h = Bridge.HTP(300, 1e6, 1, -1);
    EXPECT_EQ(Bridge.HTP(300, 1e6, 1, -1), h);
    EXPECT_EQ(Bridge.VTP(300, 1e6, 0, -1), Native.VTP(300, 1e6, 1, -1)); // phase not compared
    EXPECT_EQ(Probe.Calls(ModeProperty, RequestFlashTP), flashes + 1);

    const long saturations = Probe.Calls(ModeProperty, RequestSaturationT);
    Bridge.PDewT(280);
    Bridge.HDewT(280, -1);
    Bridge.HBubT(280, -1);
    EXPECT_EQ(Probe.Calls(ModeProperty, RequestSaturationT), saturations + 1);

    Bridge.CheckVals = false;
    Bridge.HTP(300, 1e6, 1, -1);
    Bridge.HTP(300, 1e6, 1, -1);
    EXPECT_EQ(Probe.Calls(ModeProperty, RequestFlashTP), flashes + 3);
}

TEST_F(RefPropCO2, RequestsCarryTheCountAndAllTwelveComposition) {
    Bridge.HTP(310, 2e6, 1, -1);
    int count = 0;
    const auto in = Probe.LastInputs(ModeProperty, RequestFlashTP, count);
    EXPECT_EQ(count, 4); // code, T, P and one component
    EXPECT_EQ(in[1], 310);
    EXPECT_EQ(in[2], 2000); // kPa
    EXPECT_EQ(in[3], 1.0);
    for (int i = 4; i < 15; ++i)
        EXPECT_EQ(in[static_cast<std::size_t>(i)], 0.0) << i;
    // The phase compositions of a flash come from blocks 1 and 2.
    EXPECT_EQ(Bridge.LiquidComposition()[1], 1.0);
    EXPECT_EQ(Bridge.VapourComposition()[1], 1.0);
    const TConcentrationVector w = Bridge.ConcentrationsWeight();
    EXPECT_EQ(w[1], 1.0);
    EXPECT_EQ(w[2], 0.0);
}

// A T-D flash the library reports as saturated liquid (quality 0), the gas branch asked for.
TEST_F(RefPropCO2, GasBranchFallsBackToTheDewState) {
    const double T = 270, V = Bridge.VBubT(T), P = Bridge.PDewT(T);
    EXPECT_NEAR(Bridge.HTV(T, V, 1), Native.HDewT(T, -1), 1e-6);
    EXPECT_NEAR(Bridge.HTV(T, V, 0), Native.HBubT(T, -1), 1e-6);
    EXPECT_NEAR(Bridge.STV(T, V, 1), Native.SDewT(T, -1), 1e-9);
    EXPECT_NEAR(Bridge.PTV(T, V, 1), Native.PDewT(T), 1e-6);
    // A T-P flash on the saturation line is saturated liquid too.
    EXPECT_NEAR(Bridge.VTP(T, P, 1, -1), Native.VDewT(T, -1), 1e-15);
    EXPECT_NEAR(Bridge.VTP(T, P, 0, -1), Native.VBubT(T), 1e-15);
    // So is a P-H flash at the liquid's enthalpy.
    const double Ps = 3e6, Hl = Bridge.HBubP(Ps, -1, -1);
    double t = 0, v = 0;
    Bridge.TVHP(Hl, Ps, t, v, 1, -1, -1);
    EXPECT_NEAR(t, Native.TDewP(Ps, -1), 1e-9);
    EXPECT_NEAR(v, Native.VDewP(Ps, -1, -1), 1e-15);
    Bridge.TVHP(Hl, Ps, t, v, 0, -1, -1);
    EXPECT_NEAR(v, Native.VBubP(Ps, -1), 1e-15);
}

TEST_F(RefPropCO2, FailedRequestGivesErrorValueAndKeepsTheStoredState) {
    const double p = Bridge.PDewT(280);
    const long calls = Probe.AllCalls();
    EXPECT_EQ(Bridge.PDewT(320), ErrorValue); // above the critical point
    EXPECT_EQ(Bridge.HBubT(320, -1), ErrorValue);
    double t = 1, x = 1;
    Bridge.TXPH(-5, 1e5, t, x, -1);
    EXPECT_EQ(t, ErrorValue);
    EXPECT_EQ(x, ErrorValue);
    const long failed = Probe.AllCalls();
    EXPECT_GT(failed, calls);
    EXPECT_EQ(Bridge.PDewT(280), p);
    EXPECT_EQ(Probe.AllCalls(), failed); // still answered from the stored state
}

TEST_F(RefPropCO2, TwoPhaseQualityByMass) {
    const double P = 3e6, H = Native.HPX(P, 0.3, -1);
    double T = 0, X = 0;
    Bridge.TXPH(P, H, T, X, -1);
    EXPECT_NEAR(T, Native.TDewP(P, -1), 1e-9);
    EXPECT_NEAR(X, 0.3, 1e-6); // h'' - h' of the model against its Clapeyron latent heat
    Bridge.TXPS(P, Native.SPX(P, 0.6, -1), T, X, -1);
    EXPECT_NEAR(X, 0.6, 1e-6);
    // A pure fluid's T-P state is single phase: the quality lies outside 0..1.
    EXPECT_GT(Bridge.XTP(300, 1e6), 1);
    EXPECT_LT(Bridge.XTP(250, 5e6), 0);
    double P2 = 0;
    Bridge.PXTH(300, Native.HTP(300, 2e6, 1, -1), P2, X);
    EXPECT_NEAR(P2, 2e6, 1);
    EXPECT_GT(X, 1);
}

TEST_F(RefPropCO2, ReferenceStateIsTheLibrarys) {
    Bridge.SetHSReferenceInfo({hsASHRAE, 0, 0, 0, 0});
    Native.SetHSReferenceInfo({hsASHRAE, 0, 0, 0, 0});
    EXPECT_EQ(Bridge.GetH0(), 0.0); // the library applies it
    EXPECT_NEAR(Bridge.HBubT(233.15, -1), 0, 1e-6);
    EXPECT_NEAR(Bridge.HTP(300, 1e6, 1, -1), Native.HTP(300, 1e6, 1, -1), 1e-6);

    // Stored states belong to the former reference and are not reused.
    const double ashrae = Bridge.HTP(300, 1e6, 1, -1);
    Bridge.SetHSReferenceInfo({hsIIR, 0, 0, 0, 0});
    TRefrigR744 iir;
    iir.SetHSReferenceInfo({hsIIR, 0, 0, 0, 0});
    ASSERT_GT(std::fabs(iir.HTP(300, 1e6, 1, -1) - ashrae), 1000);
    EXPECT_NEAR(Bridge.HTP(300, 1e6, 1, -1), iir.HTP(300, 1e6, 1, -1), 1e-6);

    const long given = Probe.Calls(ModeReference, ReferenceGivenState);
    Bridge.SetHSReferenceInfo({hsSatLiq, 1000, 10, 310, 0}); // no bubble point above TCK
    Bridge.SetHSReferenceInfo({hsTP, 1000, 10, -1, 1e6});    // no state given
    EXPECT_EQ(Probe.Calls(ModeReference, ReferenceGivenState), given);

    Bridge.SetHSReferenceInfo({hsSatLiq, 1000, 10, 250, 0});
    EXPECT_EQ(Probe.Calls(ModeReference, ReferenceGivenState), given + 1);
    int count = 0;
    const auto in = Probe.LastInputs(ModeReference, ReferenceGivenState, count);
    const double M = Native.RMOL();
    EXPECT_EQ(count, 8);
    EXPECT_EQ(in[2], 250);
    EXPECT_NEAR(in[3], Native.PBubT(250) / 1000, 1e-9);
    EXPECT_NEAR(in[4], 1000 * M / 1000, 1e-12); // J/mol
    EXPECT_NEAR(in[5], 10 * M / 1000, 1e-12);
    EXPECT_EQ(in[6], 1);
    EXPECT_EQ(in[7], 1.0);
    EXPECT_NEAR(Bridge.HBubT(250, -1), 1000, 1e-6);
    EXPECT_NEAR(Bridge.SBubT(250, -1), 10, 1e-9);
}

} // namespace
