// The thirteen blend classes: their components, the constants the
// constructors derive, and the correlations that replace the equation of state.
#include "BlendTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(BlendClasses, ComponentsAndLiquidOfEachBlend) {
    for (const TBlendEntry& e : BlendEntries()) {
        const auto m = CreateBlend(e.Entry);
        ASSERT_TRUE(m) << e.RNumber;
        EXPECT_EQ(m->NumComponents(), e.Zeotrope ? 3 : 1) << e.RNumber;
        EXPECT_TRUE(m->SupportLiq()) << e.RNumber;
    }
}

TEST(BlendClasses, CriticalConstantsAreMoleFractionAverages) {
    // 0.57885 * 369.16 + 0.18587 * 386.44 + 0.23528 * 395.39, not the 381.16 K of its fit
    EXPECT_NEAR(CreateBlend(12)->TCK(), 378.5432, 5e-5);
    // R407F keeps its stored constants: 355.80 K against an average of 356.33 K
    const auto r407f = CreateBlend(49);
    EXPECT_NEAR(r407f->TCK(), 355.803845768303, 1e-9);
    EXPECT_NEAR(r407f->RMOL(), 82.058269280805, 1e-9);
}

TEST(BlendClasses, MassFractionsOfR407C) {
    const TConcentrationVector w = CreateBlend(20)->ConcentrationsWeight();
    EXPECT_NEAR(w[1], 0.23, 0.002);
    EXPECT_NEAR(w[2], 0.25, 0.002);
    EXPECT_NEAR(w[3], 0.52, 0.002);
}

TEST(BlendClasses, FittedBubblePressureLeavesTheVapourCompositionAlone) {
    const auto m = CreateBlend(17);
    TConcentrationVector marker;
    marker[1] = 0.125;
    m->VapourComposition() = marker;
    const double T = 233.15;
    const double closed =
        1000 * std::exp(55.6487 - 3623.85 / T - 6.58061 * std::log(T) + 1.27711e-5 * T * T);
    EXPECT_NEAR(m->PBubT(T), closed, 1e-9 * closed);
    EXPECT_EQ(m->VapourComposition(), marker);
}

TEST(BlendClasses, R407FIsThreeComponentsInEveryOperation) {
    const auto m = CreateBlend(49);
    ASSERT_EQ(m->NumComponents(), 3);
    auto threeFractions = [](const TConcentrationVector& x) {
        return x[1] > 0 && x[2] > 0 && x[3] > 0 && std::fabs(x[1] + x[2] + x[3] - 1) < 1e-9 &&
               x[4] == 0;
    };
    ASSERT_FALSE(IsErrorValue(m->PBubT(270)));
    EXPECT_TRUE(threeFractions(m->VapourComposition()));
    ASSERT_FALSE(IsErrorValue(m->TDewP(5e5, -1)));
    EXPECT_TRUE(threeFractions(m->LiquidComposition()));
    const double X = m->XTP(270, 0.5 * (m->PBubT(270) + m->PDewT(270)));
    ASSERT_FALSE(IsErrorValue(X));
    EXPECT_TRUE(threeFractions(m->LiquidComposition()));
    EXPECT_TRUE(threeFractions(m->VapourComposition()));
    EXPECT_GT(m->VapourComposition()[1], m->LiquidComposition()[1]) << "R32 is the volatile one";
}

// The fitted saturation pressures and liquid densities lie near the equation of state they
// replace, which a slip in a coefficient would upset. The cubic's liquid is light: by up to
// 10 % on Peng-Robinson, up to 20 % on Redlich-Kwong-Soave.
struct TFitCase {
    int Entry;
    bool Bubble, Dew;
    double LiquidTol; // 0: no fitted liquid volume
    double T1, T2;    // K
};

TEST(BlendClasses, FittedCorrelationsAgreeWithTheEquationOfState) {
    const TFitCase cases[] = {{12, true, true, 0.1, 250, 300}, {15, true, true, 0.1, 250, 300},
                              {17, true, true, 0.1, 250, 300}, {20, true, true, 0.1, 250, 300},
                              {25, true, true, 0.2, 250, 300}, {26, false, false, 0.2, 250, 300},
                              {47, false, true, 0, 320, 380}};
    for (const TFitCase& c : cases) {
        const auto m = CreateBlend(c.Entry);
        for (double T : {c.T1, c.T2}) {
            TConcentrationVector w;
            const double Pb = m->BubblePressure(T, w), Pd = m->DewPressure(T, w);
            ASSERT_FALSE(IsErrorValue(Pb) || IsErrorValue(Pd)) << c.Entry << " at " << T;
            if (c.Bubble) {
                EXPECT_NEAR(m->PBubT(T), Pb, 0.05 * Pb) << c.Entry << " at " << T;
            }
            if (c.Dew) {
                EXPECT_NEAR(m->PDewT(T), Pd, 0.05 * Pd) << c.Entry << " at " << T;
            }
            if (c.LiquidTol > 0) {
                const double v = m->VolumeTP(m->Composition(), T, Pb, TRoot::Liquid) / m->RMOL();
                EXPECT_NEAR(m->VBubT(T), v, c.LiquidTol * v) << c.Entry << " at " << T;
            }
        }
    }
}

// Transport of R404A and R407C against the reference tables (saturated states at 273.15 K,
// see docs/fluids.md), each within the deviation measured for its 1996 correlation; the blends
// without transport correlations give ErrorValue.
struct TTransportCase {
    const char* Name;
    int Entry;
    double Value, Expected, Tol; // Tol relative
};

TEST(BlendClasses, TransportCorrelations) {
    const auto r404a = CreateBlend(17), r407c = CreateBlend(20);
    const double T = 273.15;
    const TTransportCase cases[] = {
        {"R404A liquid viscosity", 17, r404a->MuBubT(T), 1.7668e-4, 0.03},
        {"R404A liquid conductivity", 17, r404a->CondBubT(T), 0.07665, 0.10},
        {"R404A vapour viscosity", 17, r404a->MuDewT(T), 1.1460e-5, 0.03},
        {"R404A vapour conductivity", 17, r404a->CondDewT(T), 0.012485, 0.06},
        {"R407C liquid viscosity", 20, r407c->MuBubT(T), 2.0688e-4, 0.06},
        {"R407C liquid conductivity", 20, r407c->CondBubT(T), 0.09520, 0.07},
        {"R407C vapour viscosity", 20, r407c->MuDewT(T), 1.1213e-5, 0.12},
        {"R407C vapour conductivity", 20, r407c->CondDewT(T), 0.011789, 0.08},
    };
    for (const TTransportCase& c : cases)
        EXPECT_NEAR(c.Value, c.Expected, c.Tol * c.Expected) << c.Name;
    for (int entry : {13, 18, 19, 25, 47}) {
        const auto m = CreateBlend(entry);
        EXPECT_TRUE(IsErrorValue(m->MuBubT(T)) && IsErrorValue(m->CondBubT(T)) &&
                    IsErrorValue(m->MuGasTP(T, 1e5)) && IsErrorValue(m->CondGasTP(T, 1e5)))
            << entry;
    }
}

} // namespace
