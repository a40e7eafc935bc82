// The steps shared by the three computations, checked against the model's own saturation
// and single-phase states.
#include "CycleSteps.h"
#include "CycleTestSupport.h"

using namespace steps;

namespace {

// An evaporation temperature of 0 °C, below the critical point, so the saturation functions below
// have a state to return.
constexpr double Te = 273.15;

TEST(CycleSteps, EvaporatorOutletFromTheSetting) {
    const TRefrigerant& r = CO2();
    const double Pe = r.PDewT(Te);
    const TSatEnthalpies sat = SaturationEnthalpies(r, Te);

    // A negative setting reads as a wet outlet: -30 gives a quality of 0.70 while the temperature
    // stays at Te.
    const TTemperatureEnthalpy wet = EvaporatorOutlet(r, Te, Pe, -30, sat);
    EXPECT_DOUBLE_EQ(wet.T, Te);
    EXPECT_NEAR(sat.Quality(wet.H), 0.70, 1e-12);

    const TTemperatureEnthalpy saturated = EvaporatorOutlet(r, Te, Pe, 0, sat);
    EXPECT_DOUBLE_EQ(saturated.T, Te);
    EXPECT_NEAR(saturated.H, sat.hv, 1.0); // superheat 0 is saturated vapour

    // A positive setting is superheat in K: 10 raises the outlet to Te + 10 and its enthalpy more
    // than 5000 above the saturated vapour.
    const TTemperatureEnthalpy superheated = EvaporatorOutlet(r, Te, Pe, 10, sat);
    EXPECT_DOUBLE_EQ(superheated.T, Te + 10);
    EXPECT_GT(superheated.H, sat.hv + 5000);
}

TEST(CycleSteps, GasCoolerOutletBranches) {
    const TRefrigerant& r = CO2();
    const double P = 60e5; // subcritical
    // The dew temperature at 60 bar splits the outlet into vapour above it and liquid below it.
    const double Ts = r.TDewP(P, NoGuess);

    // Above the saturation temperature of a subcritical pressure the outlet is vapour.
    const double hVapour = GasCoolerOutletEnthalpy(r, Ts + 15, P);
    EXPECT_GT(hVapour, r.HDewP(P, NoGuess, NoGuess));
    // Below it, condensed liquid.
    const double hLiquid = GasCoolerOutletEnthalpy(r, Ts - 5, P);
    EXPECT_LT(hLiquid, r.HBubP(P, NoGuess, NoGuess));
    // Supercritical: the dense branch, which is continuous in temperature.
    const double h90 = GasCoolerOutletEnthalpy(r, 298.15, 90e5);
    EXPECT_NEAR(h90, r.HTP(298.15, 90e5, LiquidBranch, NoGuess), 1e-6);

    // The volume found for h90 must give back both h90 and 90 bar through the equation of state at
    // 298.15 K, the pressure to within 90 Pa.
    const TVolumeEntropy state = GasCoolerOutletState(r, h90, 90e5, 298.15);
    EXPECT_NEAR(r.HTV(298.15, state.V, VapourBranch), h90, 1.0);
    EXPECT_NEAR(r.PTV(298.15, state.V, VapourBranch), 90e5, 90e5 * 1e-5);
}

TEST(CycleSteps, WetCompressorInletTakesTheSaturationTemperature) {
    const TRefrigerant& r = CO2();
    const double Pe = r.PDewT(Te);
    const TSatEnthalpies sat = SaturationEnthalpies(r, Te);
    // Enthalpy at quality 0.9, between the saturated liquid and vapour.
    const double h1 = sat.hl + 0.9 * (sat.hv - sat.hl);

    // A wet inlet keeps the saturation temperature, and its volume and entropy lie between the
    // saturated values.
    const TCompressorInlet inlet = CompressorInletTV(r, h1, Pe, {sat.hv, sat.hl, Te});
    EXPECT_TRUE(inlet.Wet);
    EXPECT_DOUBLE_EQ(inlet.T, Te);
    EXPECT_NEAR(inlet.X, 0.9, 1e-12);
    EXPECT_GT(inlet.V, r.VBubT(Te));
    EXPECT_LT(inlet.V, r.VDewT(Te, NoGuess));
    const double S1 = CompressorInletS(r, Pe, inlet);
    EXPECT_GT(S1, r.SBubT(Te, NoGuess));
    EXPECT_LT(S1, r.SDewT(Te, NoGuess));

    // An enthalpy 20000 above the dew point is superheated, so the inlet is dry and warmer than
    // Te.
    const TCompressorInlet dry = CompressorInletTV(r, sat.hv + 20000, Pe, {sat.hv, sat.hl, Te});
    EXPECT_FALSE(dry.Wet);
    EXPECT_GT(dry.T, Te);
}

TEST(CycleSteps, CompressorWorkAndHeatLoss) {
    const TRefrigerant& r = CO2();
    const double Pe = r.PDewT(Te);
    const double h1 = r.HTP(Te + 10, Pe, VapourBranch, NoGuess);
    const double S1 = r.STP(Te + 10, Pe, VapourBranch, NoGuess);

    // Isentropic and adiabatic: the outlet lies on the inlet's isentrope.
    const TCompressorOutlet ideal = Compressor(r, h1, S1, 90e5, 1.0, 0);
    EXPECT_DOUBLE_EQ(ideal.H, ideal.h2w);
    EXPECT_NEAR(r.STV(ideal.T, ideal.V, VapourBranch), S1, 0.01);

    // The work is divided by the efficiency, and a share of it, here 15, is lost as heat. An ideal
    // rise of 67 becomes a work rise of 100 and an enthalpy rise of 85.
    const TCompressorOutlet real = Compressor(r, h1, S1, 90e5, 0.67, 15);
    EXPECT_NEAR(real.h2w - h1, (ideal.h2w - h1) / 0.67, 1e-6);
    EXPECT_NEAR(real.H - h1, 0.85 * (real.h2w - h1), 1e-6);
    EXPECT_GT(real.T, ideal.T);

    // All of the work lost as heat leaves the enthalpy unchanged; none lost gives h2w.
    EXPECT_DOUBLE_EQ(Compressor(r, h1, S1, 90e5, 0.67, 100).H, h1);
    const TCompressorOutlet adiabatic = Compressor(r, h1, S1, 90e5, 0.67, 0);
    EXPECT_DOUBLE_EQ(adiabatic.H, adiabatic.h2w);
}

TEST(CycleSteps, TwoPhaseStateSpansTheSaturatedStates) {
    const TRefrigerant& r = CO2();
    const double Pe = r.PDewT(Te);
    // Qualities 0, 1 and 0.5: volume and entropy are linear in quality, so the half state is the
    // midpoint.
    const TVolumeEntropy liquid = TwoPhaseState(r, Pe, 0);
    const TVolumeEntropy vapour = TwoPhaseState(r, Pe, 1);
    const TVolumeEntropy half = TwoPhaseState(r, Pe, 0.5);
    EXPECT_NEAR(vapour.V, r.VDewT(Te, NoGuess), 1e-6);
    EXPECT_NEAR(vapour.S, r.SDewT(Te, NoGuess), 0.1);
    EXPECT_NEAR(half.V, (liquid.V + vapour.V) / 2, 1e-9);
    EXPECT_NEAR(half.S, (liquid.S + vapour.S) / 2, 1e-6);
}

} // namespace
