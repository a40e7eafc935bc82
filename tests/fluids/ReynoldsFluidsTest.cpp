// The Reynolds P-2, P-3 and P-4 fluids and the five fluids with formulations of their own:
// pressure, enthalpy and entropy of one equation of state, the caps of the saturation equations,
// the pinned values, the replaced operations of methane, air and argon, and the class constants
// against the catalogue.
#include "CRefrigCatalogue.h"
#include "CRefrigR290.h"
#include "CRefrigR50.h"
#include "CRefrigR728.h"
#include "CRefrigR729.h"
#include "CRefrigR740.h"
#include "CRefrigWrapper.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> Fluids{"R170",  "R290",  "R600", "R600a", "R601",  "R50",
                                      "R728",  "R729",  "R732", "R740",  "R1150", "R1270",
                                      "R134a", "R152a", "R717", "R718",  "R410B"};

std::unique_ptr<TRefrigerant> Create(const std::string& RNumber) {
    for (int n = 1; n <= NativeRefrigCount; ++n)
        if (NativeCatalogue()[n - 1].RNumber == RNumber) return CreateNativeRefrigerant(n);
    return nullptr;
}

class ReynoldsFluid : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        M = Create(GetParam());
        ASSERT_NE(M, nullptr);
    }
    std::unique_ptr<TRefrigerant> M;
};

// The class carries the texts and the entry of its catalogue row.
TEST_P(ReynoldsFluid, MatchesItsCatalogueRow) {
    const int n = M->InternalNumber();
    ASSERT_GE(n, 1);
    const TCatalogueRow& row = NativeCatalogue()[n - 1];
    EXPECT_EQ(M->RNumber(), row.RNumber);
    EXPECT_EQ(M->Formula(), row.Formula);
    EXPECT_EQ(M->ChemicalName(), row.ChemicalName);
    EXPECT_EQ(M->Category(), row.Category);
}

// dh = T ds + v dp along T (V fixed) and along V (T fixed), and (ds/dV)_T = (dp/dT)_V, in a
// dilute gas, a dense gas and a supercritical state: the enthalpy and entropy integrals belong
// to the pressure equation.
TEST_P(ReynoldsFluid, EnthalpyEntropyAndPressureAgree) {
    const double Tc = M->TCK(), Vc = M->VCK();
    // R410B's caloric equations take the gas constant 0.110023, its pressure equation 0.110022;
    // ammonia's pressure takes 4.080162 for PCK VCK/(R TCK), 4e-5 more than its constants give.
    const double tol = GetParam() == "R410B" ? 2e-5 : GetParam() == "R717" ? 5e-5 : 2e-6;
    const auto gibbs = [](double T, double V, double dh, double ds, double dp) {
        return (T * ds + V * dp - dh) / (std::fabs(T * ds) + std::fabs(V * dp));
    };
    for (const auto& [T, V] :
         {std::pair{0.8 * Tc, 40 * Vc}, {0.95 * Tc, 6 * Vc}, {1.3 * Tc, 2 * Vc}}) {
        const double dT = 1e-3 * T, dV = 1e-4 * V;
        const auto h = [&](double t, double v) { return M->HTV(t, v, 1); };
        const auto s = [&](double t, double v) { return M->STV(t, v, 1); };
        const auto p = [&](double t, double v) { return M->PTV(t, v, 1); };
        const auto dByT = [&](auto f) { return f(T + dT, V) - f(T - dT, V); };
        const auto dByV = [&](auto f) { return f(T, V + dV) - f(T, V - dV); };
        EXPECT_NEAR(gibbs(T, V, dByT(h), dByT(s), dByT(p)), 0, tol) << "along T at " << T;
        EXPECT_NEAR(gibbs(T, V, dByV(h), dByV(s), dByV(p)), 0, tol) << "along V at " << T;
        EXPECT_NEAR(dByV(s) / dV / (dByT(p) / dT), 1, 1e-4) << "Maxwell at " << T;
    }
}

// Far from the critical point the vapour pressure equation is smooth and its own derivative
// agrees with a central difference.
TEST_P(ReynoldsFluid, SlopeOfTheVapourPressure) {
    if (GetParam() == "R410B") { // gives its latent heat without the slope
        EXPECT_EQ(M->DPDewDT(0.8 * M->TCK()), ErrorValue);
        return;
    }
    for (double x : {0.6, 0.8, 0.95}) {
        const double T = x * M->TCK() + (1 - x) * M->TMIN(), dT = 1e-3;
        const double numeric = (M->PDewT(T + dT) - M->PDewT(T - dT)) / (2 * dT);
        EXPECT_NEAR(M->DPDewDT(T) / numeric, 1, 1e-6) << T;
    }
}

std::string Name(const testing::TestParamInfo<std::string>& Info) {
    return Info.param;
}

INSTANTIATE_TEST_SUITE_P(Fluids, ReynoldsFluid, testing::ValuesIn(Fluids), Name);

// --- caps and pinned values -------------------------------------------------------------------

TEST(ReynoldsP2, SaturationEquationsStopJustBelowTheCriticalTemperature) {
    const TRefrigR290 m;
    for (double T : {0.9999995 * 369.82, 369.82, 400.0}) {
        EXPECT_EQ(m.PDewT(T), m.PCK()) << T;
        EXPECT_EQ(m.DPDewDT(T), 0.0) << T;
        EXPECT_EQ(m.VBubT(T), 1 / 197.38193) << T;
    }
    EXPECT_LT(m.PDewT(0.99999 * 369.82), m.PCK());
}

TEST(ReynoldsFluids, PinnedVapourPressures) {
    struct TCase {
        const char* Fluid;
        double T, P, Tol; ///< K, Pa, Pa
    };
    for (const TCase& c : {TCase{"R290", 231.1, 100657, 1}, TCase{"R728", 77.35, 101362, 1},
                           TCase{"R50", 111.67, 101644, 1}}) {
        const auto m = Create(c.Fluid);
        EXPECT_NEAR(m->PDewT(c.T), c.P, c.Tol) << c.Fluid;
    }
}

// P-4 takes (TCK - T) to a real power: at the critical temperature it has no value.
TEST(ReynoldsP4, VapourPressureRaisesAtTheCriticalTemperature) {
    const TRefrigR728 m;
    EXPECT_THROW(m.PDewT(m.TCK()), EMathError);
    EXPECT_THROW(m.PDewT(m.TCK() + 1), EMathError);
    TRefrigerantWrapper w;
    w.SetRNumber("R728");
    EXPECT_EQ(w.PDewT(130.0), ErrorValue);
}

TEST(ReynoldsFluids, IdealGasIntegralsVanishAtTheReferenceTemperature) {
    const std::vector<std::shared_ptr<TReynoldsEquationPTV4>> p4{std::make_shared<TRefrigR728>(),
                                                                 std::make_shared<TRefrigR50>(),
                                                                 std::make_shared<TRefrigR729>()};
    for (const auto& m : p4) {
        EXPECT_NEAR(m->IdealGasIntegral(1, m->GetTRef()), 0, 1e-9) << m->RNumber();
        EXPECT_NEAR(m->IdealGasIntegral(2, m->GetTRef()), 0, 1e-12) << m->RNumber();
    }
}

// Argon's heat capacity is that of a monatomic gas, 3/2 R.
TEST(ReynoldsFluids, ArgonIdealGasIsMonatomic) {
    const TRefrigR740 m;
    for (double T : {100.0, 300.0, 1000.0}) {
        EXPECT_DOUBLE_EQ(m.IdealGasIntegral(2, T), 312.192 * std::log(T / 83.8));
        EXPECT_DOUBLE_EQ(m.IdealGasIntegral(1, T), 312.192 * (T - 83.8));
    }
    EXPECT_NEAR(312.192 / (8314.3 / m.RMOL()), 1.5, 1e-3);
}

// Air's ideal gas is the mass-weighted sum of its nitrogen, oxygen and argon: its cv0 lies
// between that of oxygen and nitrogen and tends to 5/2 R at room temperature.
TEST(ReynoldsFluids, AirIdealGasOfItsComponents) {
    const TRefrigR729 air;
    const double dT = 1e-3, T = 300;
    const double cv =
        (air.IdealGasIntegral(1, T + dT) - air.IdealGasIntegral(1, T - dT)) / (2 * dT);
    EXPECT_NEAR(cv / (8314.3 / air.RMOL()), 2.5, 0.02);
    const double cvS =
        T * (air.IdealGasIntegral(2, T + dT) - air.IdealGasIntegral(2, T - dT)) / (2 * dT);
    EXPECT_NEAR(cvS / cv, 1, 1e-6);
}

// --- air: its own bubble curve ----------------------------------------------------------------

TEST(Air, BubblePressureAboveTheDewPressure) {
    const TRefrigR729 m;
    for (double T : {70.0, 90.0, 110.0, 130.0})
        EXPECT_GT(m.PBubT(T), m.PDewT(T)) << T;
}

TEST(Air, BubbleTemperatureIgnoresTheGuessAndTheIterationLimit) {
    TRefrigR729 m;
    const double P = m.PBubT(90.0);
    const double T = m.TBubP(P, -1);
    EXPECT_NEAR(T, 90.0, 0.01);
    EXPECT_EQ(m.TBubP(P, 60.0), T);
    EXPECT_EQ(m.TBubP(P, 125.0), T);
    m.SetMaxIter(2); // TDewP would give up, the bubble solver makes its 51 passes
    EXPECT_EQ(m.TBubP(P, -1), T);
    EXPECT_EQ(m.TDewP(m.PDewT(90.0), -1), ErrorValue);
}

// The latent heat is the enthalpy step at the dew pressure: saturated vapour at T minus the
// liquid at the bubble temperature of that pressure, as the reference table gives it (its bubble
// temperature interpolated in ln p). From 75 K on: below, that bubble temperature lies under
// TMIN and the step has no value.
TEST(Air, LatentHeatIsTheStepAtTheDewPressure) {
    TRefrigerantWrapper w;
    w.SetRNumber("R729");
    const TReferenceTable table = ReadReferenceTable(ReferenceFolder("R729"));
    const std::vector<TReferenceSaturation>& s = table.Saturation;
    EXPECT_EQ(w.RT(67), ErrorValue);
    for (std::size_t i = 20; i + 10 < s.size(); i += 10) {
        const double p = s[i].PDew;
        std::size_t j = 1;
        while (j + 1 < s.size() && s[j].PBubble < p)
            ++j;
        const double f = std::log(p / s[j - 1].PBubble) / std::log(s[j].PBubble / s[j - 1].PBubble);
        const double hLiquid = s[j - 1].HLiq + f * (s[j].HLiq - s[j - 1].HLiq);
        EXPECT_NEAR(w.RT(s[i].T) / (s[i].HVap - hLiquid), 1, 0.02) << s[i].T;
    }
}

TEST(ReynoldsFluids, LiquidSupportFlags) {
    for (const char* f :
         {"R170", "R290", "R600", "R600a", "R601", "R50", "R728", "R732", "R740", "R1150", "R718"})
        EXPECT_TRUE(Create(f)->SupportLiq()) << f;
    for (const char* f : {"R729", "R1270", "R134a", "R152a", "R717", "R410B"})
        EXPECT_FALSE(Create(f)->SupportLiq()) << f;
}

// The P-2 fluids place the saturated liquid at 0 degC at 200 kJ/kg and 1 kJ/(kg K).
TEST(ReynoldsFluids, PentaneFollowsTheConventionOfItsFamily) {
    for (const char* f : {"R170", "R290", "R600", "R600a", "R601"}) {
        const auto m = Create(f);
        EXPECT_NEAR(m->HBubT(273.15, -1), 200000, 1) << f;
        EXPECT_NEAR(m->SBubT(273.15, -1), 1000, 0.01) << f;
    }
    TRefrigerantWrapper w;
    w.SetRNumber("R601");
    EXPECT_GT(w.HTP(320, 100000, 1, -1), 200000);
    EXPECT_NE(w.STP(320, 100000, 1, -1), ErrorValue);
}

// R601 is n-pentane (its number, name and external-library file): its critical point and its
// normal boiling point are n-pentane's (469.7 K, 3.37 MPa; 309.21 K), not isopentane's
// (460.35 K; 300.98 K).
TEST(ReynoldsFluids, PentaneIsNormalPentane) {
    TRefrigerantWrapper w;
    w.SetRNumber("R601");
    EXPECT_EQ(w.TCK(), 469.7);
    EXPECT_EQ(w.PCK(), 3370000);
    EXPECT_EQ(w.TMin(), 143.47);
    EXPECT_NEAR(w.PDewT(309.21) / 101325, 1, 0.01);
    EXPECT_NEAR(w.TDewP(101325, -1), 309.21, 0.3);
}

} // namespace
