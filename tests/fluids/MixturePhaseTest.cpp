// Phase equilibrium of the blends: bubble and dew points, the flashes and the mixtures of
// given quality, checked by round trips between independent solvers and by balances.
#include "BlendTestSupport.h"
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool IsError(double x) {
    return x == ErrorValue;
}

double Sum(const TConcentrationVector& x, int n) {
    double s = 0;
    for (int i = 1; i <= n; ++i)
        s += x[i];
    return s;
}

// The three-component blends at a low, a middle and a high pressure of their range.
TEST(BlendSaturation, DewAboveBubbleAndBothSolversAgree) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        for (double P : {1e5, 5e5, 1.5e6}) {
            TConcentrationVector y, x;
            const double Tb = m->BubbleTemperature(P, y);
            const double Td = m->DewTemperature(P, x);
            ASSERT_FALSE(IsError(Tb) || IsError(Td)) << e.RNumber << " at " << P;
            if (e.Zeotrope)
                EXPECT_GT(Td - Tb, 0.3) << e.RNumber << " at " << P;
            else
                EXPECT_NEAR(Td, Tb, 0.05) << e.RNumber << " at " << P;
            // The pressure solver at the bubble temperature finds the pressure again.
            TConcentrationVector y2;
            EXPECT_NEAR(m->BubblePressure(Tb, y2), P, 0.005 * P) << e.RNumber << " at " << P;
            EXPECT_NEAR(Sum(y, e.Zeotrope ? 3 : 1), 1.0, 1e-12) << e.RNumber;
        }
    }
}

// R401B: R22 is the most volatile of its components, R124 the least.
TEST(BlendSaturation, IncipientPhasesAreWrittenAndEnrichedAsVolatilityOrders) {
    const auto m = CreateBlend(13);
    const TConcentrationVector z = m->Composition();
    ASSERT_FALSE(IsError(m->PBubT(270)));
    const TConcentrationVector y = m->VapourComposition();
    EXPECT_GT(y[1], z[1]);
    EXPECT_LT(y[3], z[3]);
    ASSERT_FALSE(IsError(m->TDewP(3e5, -1)));
    const TConcentrationVector x = m->LiquidComposition();
    EXPECT_LT(x[1], z[1]);
    EXPECT_GT(x[3], z[3]);
    EXPECT_NEAR(Sum(x, 3), 1.0, 1e-12);
}

// The mixture model has no saturation above its critical region: the solvers find the same
// phase twice there and must say so instead of returning a pressure.
TEST(BlendSaturation, NoSaturationAboveTheCriticalRegion) {
    for (int entry : {13, 20, 25}) {
        const auto m = CreateBlend(entry);
        TConcentrationVector w;
        EXPECT_TRUE(IsError(m->BubblePressure(m->TCK() + 25, w))) << entry;
        EXPECT_TRUE(IsError(m->DewPressure(m->TCK() + 25, w))) << entry;
        EXPECT_TRUE(IsError(m->BubbleTemperature(1.5 * m->PCK(), w))) << entry;
    }
}

// Blends whose flashes are tested; the pressure is 4 bar.
const int FlashBlends[] = {13, 15, 17, 20, 25, 26, 49};
constexpr double FlashP = 4e5;

TEST(BlendFlash, SinglePhaseStatesComeBackWithQualityOutsideZeroOne) {
    for (int entry : FlashBlends) {
        const auto m = CreateBlend(entry);
        const double Tb = m->TBubP(FlashP, -1), Td = m->TDewP(FlashP, -1);
        double T = 0, X = 0;
        const double hGas = m->HTP(Td + 15, FlashP, 1, -1);
        m->TXPH(FlashP, hGas, T, X, -1);
        EXPECT_NEAR(T, Td + 15, 0.02) << entry;
        EXPECT_GT(X, 1.0) << entry;
        const double hLiquid = m->HTV(Tb - 15, m->VLiqTP(Tb - 15, FlashP, -1), 1);
        m->TXPH(FlashP, hLiquid, T, X, -1);
        EXPECT_NEAR(T, Tb - 15, 0.02) << entry;
        EXPECT_LT(X, 0.0) << entry;
        const double sGas = m->STP(Td + 15, FlashP, 1, -1);
        m->TXPS(FlashP, sGas, T, X, -1);
        EXPECT_NEAR(T, Td + 15, 0.02) << entry;
        double P = 0;
        m->PXTH(Td + 15, hGas, P, X);
        EXPECT_NEAR(P, FlashP, 0.002 * FlashP) << entry;
    }
}

// h of quality 0.5 flashed back: T inside the glide, quality 0.5, the isothermal flash at that
// temperature agrees, and the phases balance the overall composition.
TEST(BlendFlash, TwoPhaseRoundTripAgreesWithTheIsothermalFlash) {
    for (int entry : FlashBlends) {
        const auto m = CreateBlend(entry);
        const TConcentrationVector z = m->Composition();
        const double Tb = m->TBubP(FlashP, -1), Td = m->TDewP(FlashP, -1);
        const double h = m->HPX(FlashP, 0.5, -1);
        ASSERT_FALSE(IsError(h)) << entry;
        double T = 0, X = 0;
        m->TXPH(FlashP, h, T, X, -1);
        EXPECT_GT(T, Tb) << entry;
        EXPECT_LT(T, Td) << entry;
        EXPECT_NEAR(X, 0.5, 0.001) << entry;
        const TConcentrationVector x = m->LiquidComposition(), y = m->VapourComposition();
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR((1 - X) * x[i] + X * y[i], z[i], 2e-4) << entry << " component " << i;
        EXPECT_NEAR(m->XTP(T, FlashP), X, 2e-3) << entry;
    }
}

TEST(BlendFlash, QualityZeroAndOneAreTheSaturatedStates) {
    for (int entry : FlashBlends) {
        const auto m = CreateBlend(entry);
        const double hl = m->HBubP(FlashP, -1, -1), hv = m->HDewP(FlashP, -1, -1);
        EXPECT_NEAR(m->HPX(FlashP, 0, -1), hl, 0.001 * (hv - hl)) << entry;
        EXPECT_NEAR(m->HPX(FlashP, 1, -1), hv, 0.001 * (hv - hl)) << entry;
        const double sl = m->SBubP(FlashP, -1, -1), sv = m->SDewP(FlashP, -1, -1);
        EXPECT_NEAR(m->SPX(FlashP, 1, -1), sv, 0.001 * (sv - sl)) << entry;
        EXPECT_TRUE(IsError(m->HPX(FlashP, 1.5, -1))) << entry << ": outside the two phases";
    }
}

TEST(BlendFlash, VolumeOfAMixtureLeavesTheCompositionAlone) {
    const auto m = CreateBlend(20);
    const TConcentrationVector before = m->Concentrations();
    const double v = m->VPX(FlashP, 0.5, -1);
    EXPECT_EQ(m->Concentrations(), before);
    const double vl = m->VBubP(FlashP, -1), vv = m->VDewP(FlashP, -1, -1);
    EXPECT_GT(v, 10 * vl);
    EXPECT_LT(v, vv);
}

// Nearly pure R22 is a real mixture with a glide far below 0.1 K: inside it TXPH gives the
// mean of the bubble and dew temperatures and leaves both phases at the overall composition.
TEST(BlendFlash, TXPHOfANearAzeotropeIsTheMeanTemperature) {
    const auto m = CreateBlend(13);
    TConcentrationVector c;
    c[1] = 0.9998, c[2] = 0.0001, c[3] = 0.0001;
    m->Concentrations() = c;
    const double Tb = m->TBubP(FlashP, -1), Td = m->TDewP(FlashP, -1);
    ASSERT_LT(Td - Tb, 0.1);
    double T = 0, X = 0;
    m->TXPH(FlashP, 0.5 * (m->HBubP(FlashP, -1, -1) + m->HDewP(FlashP, -1, -1)), T, X, -1);
    EXPECT_DOUBLE_EQ(T, (Tb + Td) / 2);
    EXPECT_NEAR(X, 0.5, 0.01);
    EXPECT_EQ(m->LiquidComposition()[2], m->Composition()[2]);
    EXPECT_EQ(m->VapourComposition()[3], m->Composition()[3]);
}

// Methyl propanoate, one component: no real mixture; its bubble and dew points are one
// (apart by the solvers' tolerances only), and XTP has no value off that pressure.
TEST(BlendFlash, XTPOfOneComponentHasNoValueOffItsVapourPressure) {
    const auto m = CreateBlend(47);
    const double T = 310;
    TConcentrationVector w;
    const double Pb = m->BubblePressure(T, w), Pd = m->DewPressure(T, w);
    EXPECT_NEAR(Pb, Pd, 1e-5 * Pb);
    EXPECT_TRUE(IsError(m->XTP(T, Pb + 1000)));
    EXPECT_TRUE(IsError(m->XTP(T, Pd - 1000)));
}

TEST(BlendSinglePhase, StatesOfGivenEnthalpyOrEntropyAndPressureComeBack) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        const double P = 2e5, T = m->TDewP(P, -1) + 20;
        ASSERT_FALSE(IsError(T)) << e.RNumber;
        double T2 = 0, V2 = 0;
        m->TVHP(m->HTP(T, P, 1, -1), P, T2, V2, 1, -1, -1);
        EXPECT_NEAR(T2, T, 0.01) << e.RNumber;
        EXPECT_NEAR(V2, m->VTP(T, P, 1, -1), 1e-4 * V2) << e.RNumber;
        // An isentropic compression to three times the pressure keeps the entropy.
        const double s = m->STP(T, P, 1, -1);
        m->TVSP(s, 3 * P, T2, V2, 1, -1, -1);
        ASSERT_FALSE(IsError(T2)) << e.RNumber;
        EXPECT_GT(T2, T) << e.RNumber;
        EXPECT_NEAR(m->STV(T2, V2, 1), s, 0.05) << e.RNumber;
        EXPECT_NEAR(m->PTV(T2, V2, 1), 3 * P, 3e-4 * P) << e.RNumber;
    }
}

// Dilute gas: cp - cv = R / M and the speed of sound of an ideal gas, which the forward
// difference of dP/dv over 1 % of the volume lowers by half a percent.
TEST(BlendSinglePhase, DiluteGasHeatCapacitiesAndSpeedOfSound) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        const double T = 350, P = 1000;
        const double V = m->VTP(T, P, 1, -1);
        const double cp = m->CpGasTP(T, P, -1), cv = m->CvGasTV(T, V);
        const double Rs = TMixture::RMolar / m->RMOL();
        EXPECT_NEAR(cp - cv, Rs, 0.003 * Rs) << e.RNumber;
        const double ideal = std::sqrt(cp / cv * Rs * T);
        EXPECT_NEAR(m->SoundVelocityTVP(T, V, P), ideal, 0.006 * ideal) << e.RNumber;
    }
}

// Through the wrapper, a composition that is not one, a state above the critical region and a
// flash that cannot converge all end as ErrorValue.
TEST(BlendBadInput, WrapperGivesErrorValue) {
    TRefrigerantWrapper w;
    w.SetRNumber("R401B");
    ASSERT_TRUE(w.Refrigerant);
    EXPECT_TRUE(IsError(w.PBubT(400))) << "above the critical region";
    double T = 0, X = 0;
    w.TXPH(6e6, 3e5, T, X, -1);
    EXPECT_TRUE(IsError(T) && IsError(X)) << "no two phases above the critical pressure";

    TConcentrationVector c;
    c[1] = 0.5, c[2] = 0.5, c[3] = 0.5;
    w.SetConcentrations(c);
    EXPECT_TRUE(IsError(w.PBubT(260)));
    EXPECT_TRUE(IsError(w.HTP(300, 1e5, 1, -1)));
    w.TXPH(3e5, 3e5, T, X, -1);
    EXPECT_TRUE(IsError(T) && IsError(X));
    c[1] = 1.2, c[2] = -0.1, c[3] = -0.1;
    w.SetConcentrations(c);
    EXPECT_TRUE(IsError(w.PDewT(260)));
    w.SetRNumber("R404A"); // correlations refuse it too
    w.SetConcentrations(c);
    EXPECT_TRUE(IsError(w.PBubT(233.15)));
}

} // namespace
