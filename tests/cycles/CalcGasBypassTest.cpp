// Page 2: one stage with receiver and flash-gas bypass.
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleTestSupport.h"

namespace {

TEST(CalcGasBypass, StartValuesGiveAPhysicalCycle) {
    TGasBypassPage page;
    CalcGasBypass(page, CO2());
    const auto& T = page.FT;
    const auto& P = page.FP;
    const auto& V = page.FV;
    const auto& H = page.FH;
    const auto& S = page.FS;
    ASSERT_TRUE(StatesValid(T, P, V, H, S));
    EXPECT_FALSE(page.FLiqWarnGasBypass);

    EXPECT_NEAR(P[5], CO2().PDewT(283.15), 1e-6);
    EXPECT_GT(page.X5, 0.05);
    EXPECT_LT(page.X5, 0.3);
    EXPECT_GT(page.FCOPGasBypassC, 2.0);
    EXPECT_LT(page.FCOPGasBypassC, 5.0);

    for (int slot : {1, 2, 3, 4})
        ExpectOnEquationOfState(T[slot], P[slot], V[slot], H[slot], S[slot], slot);
    // Receiver vapour throttled to the evaporator is wet, and so is its mixture with the
    // saturated evaporator outlet.
    for (int slot : {5, 7, 11, 12})
        ExpectTwoPhase(T[slot], P[slot], V[slot], H[slot], slot);
    // Receiver outlets are saturated; slot 9 repeats slot 8.
    EXPECT_NEAR(V[10], CO2().VDewT(283.15, -1), 1e-9);
    EXPECT_NEAR(V[6], CO2().VBubT(283.15), 1e-12);
    for (const auto* a : {&T, &P, &V, &H, &S})
        EXPECT_DOUBLE_EQ((*a)[9], (*a)[8]);
}

struct TGasBypassCase {
    const char* Name;
    double te, tim, pg, tgo, e, eps, fQ;
};

class GasBypassBalance : public ::testing::TestWithParam<TGasBypassCase> {};

TEST_P(GasBypassBalance, ReceiverHeatExchangerAndEnergyBalancesClose) {
    const TGasBypassCase& c = GetParam();
    TGasBypassPage page;
    page.FTeGasBypass = c.te + ZeroCelsius;
    page.FTimGasBypass = c.tim + ZeroCelsius;
    page.FPgGasBypass = c.pg * 1e5;
    page.FTgOGasBypass = c.tgo + ZeroCelsius;
    page.FEoGasBypass = c.e;
    page.FepsTGasBypass = c.eps;
    page.FfQGasBypass = c.fQ;
    CalcGasBypass(page, CO2());
    ASSERT_TRUE(StatesValid(page.FT, page.FP, page.FV, page.FH, page.FS));

    const auto& H = page.FH;
    const double x = page.X5;
    // Receiver: the inlet splits into saturated vapour and liquid.
    EXPECT_NEAR(H[5], x * H[10] + (1 - x) * H[6], 1e-6);
    // Mixing of evaporator outlet and bypass gas, and the heat exchanger with equal flows.
    EXPECT_NEAR(H[12], (1 - x) * H[8] + x * H[11], 1e-6);
    EXPECT_NEAR(H[3] - H[4], H[1] - H[12], 1e-6);
    // Energy: evaporator duty plus the work kept in the gas equals the gas cooler duty.
    const double Qe = (1 - x) * (H[8] - H[7]);
    const double W = page.h2wGasBypass - H[1];
    EXPECT_NEAR(Qe + W * (1 - c.fQ / 100), H[2] - H[3], 1e-6 * (H[2] - H[3]));
}

INSTANTIATE_TEST_SUITE_P(ParameterSets, GasBypassBalance,
                         ::testing::Values(TGasBypassCase{"start", 0, 10, 90, 25, 0, 0.3, 15},
                                           TGasBypassCase{"cold", -35, 0, 110, 35, 5, 0.5, 20},
                                           TGasBypassCase{"wetOutlet", -10, 5, 80, 30, -10, 0.2, 0},
                                           TGasBypassCase{"noExchanger", 5, 20, 100, 30, 10, 0.0,
                                                          50}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CalcGasBypass, ReceiverAtEvaporationPressureIsTheOneStageCycle) {
    TGasBypassPage bypass;
    bypass.FTimGasBypass = bypass.FTeGasBypass;
    CalcGasBypass(bypass, CO2());
    TOneStagePage one;
    CalcOneStage(one, CO2());

    // The bypass gas keeps the receiver vapour state.
    const auto& H = bypass.FH;
    EXPECT_DOUBLE_EQ(H[11], H[10]);
    EXPECT_NEAR(bypass.FT[11], bypass.FT[10], 1e-3);
    EXPECT_NEAR(bypass.FV[11], bypass.FV[10], 1e-6);
    EXPECT_NEAR((1 - bypass.X5) * (H[8] - H[7]), one.H[6] - one.H[5], 1.0);
    EXPECT_NEAR(bypass.h2wGasBypass - H[1], one.h2w - one.H[1], 1.0);
    EXPECT_NEAR(H[2] - H[3], one.H[2] - one.H[3], 1.0);
    EXPECT_NEAR(bypass.FCOPGasBypassC, one.FCOPc, 1e-4);
}

TEST(CalcGasBypass, WithoutHeatExchangeTheSuctionGasIsTheMixture) {
    TGasBypassPage page;
    page.FepsTGasBypass = 0;
    CalcGasBypass(page, CO2());
    EXPECT_DOUBLE_EQ(page.FH[1], page.FH[12]);
    EXPECT_NEAR(page.FH[4], page.FH[3], 1e-6);
}

} // namespace
