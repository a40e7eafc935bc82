// The CO2 equations: constants, saturation functions, transport, and agreement with an
// independent high-accuracy property library.
#include "CRefrigCatalogue.h"
#include "CRefrigR744.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Co2Model, ConstantsAndNames) {
    const auto created = CreateNativeRefrigerant(11);
    ASSERT_NE(created, nullptr);
    const TRefrigerant& m = *created;
    EXPECT_EQ(m.FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_EQ(m.InternalNumber(), 11);
    EXPECT_TRUE(m.Category().Contains(Pure));
    EXPECT_TRUE(m.Category().Contains(Natural));
    EXPECT_FALSE(m.Category().Contains(Synthetic));
    EXPECT_EQ(m.Category().Bits, (1 << Pure) | (1 << Natural));
    EXPECT_TRUE(m.SupportLiq());
    EXPECT_EQ(m.MaxIter(), 100);
    EXPECT_DOUBLE_EQ(m.RMOL(), 44.01);
    EXPECT_DOUBLE_EQ(m.PMin(), m.PDewT(216.58));
    EXPECT_NEAR(m.PMin(), 518000, 2000); // triple point pressure
    EXPECT_EQ(m.InitDiagramVals().NumIsochorInit, 12);
    EXPECT_TRUE(m.InitDiagramValsHs().InitFocusSupHeat);
    EXPECT_EQ(m.Concentrations()[1], 1.0);
    EXPECT_EQ(m.Concentrations()[12], 0.0);
}

TEST(Co2Model, VapourPressureAndItsCriticalCap) {
    TRefrigR744 m;
    EXPECT_NEAR(m.PDewT(273.15), 3.4857e6, 300);
    EXPECT_EQ(m.PDewT(304.21), m.PCK());
    EXPECT_EQ(m.PDewT(304.3), m.PCK());
    EXPECT_EQ(m.DPDewDT(304.21 * 0.9999995), 0.0);
    EXPECT_EQ(m.DPDewDT(310.0), 0.0);
    // The analytic derivative matches a central difference.
    for (double T : {220.0, 250.0, 280.0, 300.0}) {
        const double numeric = (m.PDewT(T + 1e-3) - m.PDewT(T - 1e-3)) / 2e-3;
        EXPECT_NEAR(m.DPDewDT(T), numeric, 1e-6 * numeric) << T;
    }
}

TEST(Co2Model, SaturatedLiquidVolume) {
    TRefrigR744 m;
    EXPECT_DOUBLE_EQ(m.VBubT(304.21), 1 / 464.00009);
    EXPECT_DOUBLE_EQ(m.VBubT(305.0), 1 / 464.00009);
    // The liquid-density fit and the equation of state are separate fits.
    const double v = m.VBubT(273.15);
    EXPECT_NEAR(m.PTV(273.15, v, 1) / m.PDewT(273.15), 1.0, 1e-3);
    EXPECT_NEAR(m.VDewT(273.15, -1), 0.01026, 0.00005);
}

TEST(Co2Model, DefaultReferenceAtIceLiquid) {
    TRefrigR744 m;
    EXPECT_NEAR(m.HBubT(273.15, -1), 200000, 1.0);
    EXPECT_NEAR(m.SBubT(273.15, -1), 1000, 0.01);
    EXPECT_NEAR(m.HDewT(273.15, -1), 431050, 50);
}

TEST(Co2Model, IdealGasIntegralsVanishAtReferenceTemperature) {
    TRefrigR744 m;
    EXPECT_EQ(m.IdealGasIntegral(1, m.GetTRef()), 0.0);
    EXPECT_EQ(m.IdealGasIntegral(2, m.GetTRef()), 0.0);
    // d/dT of mode 1 is cv0, of mode 2 is cv0/T.
    const double T = 350, dT = 1e-3;
    const double cv0 = (m.IdealGasIntegral(1, T + dT) - m.IdealGasIntegral(1, T - dT)) / (2 * dT);
    const double cv0T = (m.IdealGasIntegral(2, T + dT) - m.IdealGasIntegral(2, T - dT)) / (2 * dT);
    EXPECT_NEAR(cv0 / T, cv0T, 1e-6);

    // Another lower limit moves the integrals by their value at that limit.
    const double before1 = m.IdealGasIntegral(1, T), before2 = m.IdealGasIntegral(2, T);
    const double at250_1 = m.IdealGasIntegral(1, 250), at250_2 = m.IdealGasIntegral(2, 250);
    m.SetTRef(250);
    EXPECT_EQ(m.IdealGasIntegral(1, 250), 0.0);
    EXPECT_EQ(m.IdealGasIntegral(2, 250), 0.0);
    EXPECT_NEAR(m.IdealGasIntegral(1, T), before1 - at250_1, 1e-6);
    EXPECT_NEAR(m.IdealGasIntegral(2, T), before2 - at250_2, 1e-9);
}

// The solvers reach the equations through StatesTV: whatever parts are asked for together, and
// in whichever order on one isotherm, each value is exactly the one of PTV, HTV or STV.
TEST(Co2Model, StatesAlongAnIsothermAreThoseOfTheSingleEquations) {
    const TRefrigR744 m;
    const std::vector<double> volumes = {0.001, 0.0025, 0.02, 0.5}; // m3/kg, liquid to dilute
    const std::vector<std::vector<unsigned>> orders = {
        {spP, spH, spS, spP | spS, spH | spS, spP | spH | spS},
        {spS, spH | spS, spP},
        {spP | spH | spS}};
    for (double T : {230.0, 300.0, 450.0})
        for (const auto& order : orders) {
            TIsotherm iso(T);
            for (unsigned parts : order) {
                std::vector<TStateTV> states(volumes.size());
                m.StatesTV(iso, volumes, parts, states);
                for (std::size_t k = 0; k < volumes.size(); ++k) {
                    SCOPED_TRACE(testing::Message()
                                 << "T " << T << ", V " << volumes[k] << ", parts " << parts);
                    if (parts & spP) {
                        EXPECT_EQ(states[k].P, m.PTV(T, volumes[k], 1));
                    }
                    if (parts & spH) {
                        EXPECT_EQ(states[k].H, m.HTV(T, volumes[k], 1));
                    }
                    if (parts & spS) {
                        EXPECT_EQ(states[k].S, m.STV(T, volumes[k], 1));
                    }
                }
            }
        }
}

TEST(Co2Model, TransportCorrelations) {
    TRefrigR744 m;
    // Above the critical temperature the gas values are the dilute-gas values.
    EXPECT_EQ(m.MuGasTP(320, 1e5), m.MuGasTP(320, 1e7));
    EXPECT_EQ(m.CondGasTP(320, 1e5), m.CondGasTP(320, 1e7));
    // Below it they interpolate linearly in pressure up to the saturated vapour.
    const double Ps = m.PDewT(260);
    EXPECT_NEAR(m.MuDewT(260), m.MuGasTP(260, Ps), 1e-15);
    const double mid = m.MuGasTP(260, (Ps + 1e5) / 2);
    EXPECT_NEAR(mid, (m.MuGasTP(260, 1e5) + m.MuGasTP(260, Ps)) / 2, 1e-12);
    // Orders of magnitude of the published values at 0 degC.
    EXPECT_NEAR(m.MuBubT(273.15), 1.0e-4, 0.2e-4);
    EXPECT_NEAR(m.CondBubT(273.15), 0.11, 0.02);
    EXPECT_NEAR(m.SigmaBubT(273.15), 0.00433, 1e-6);
    EXPECT_NEAR(m.MuGasTP(300, 1e5), 1.5e-5, 0.1e-5);
    EXPECT_NEAR(m.CondGasTP(300, 1e5), 0.0167, 0.002);
}

// Rows of an independent multiparameter equation of state for CO2 (reference tables,
// IIR reference state). The P-3 fit is older and coarser, so tolerances are per row.
struct TSaturationRow {
    double T, P, hLiq, hVap, relTolP, tolH;
};

class Co2SaturationReference : public testing::TestWithParam<TSaturationRow> {};

TEST_P(Co2SaturationReference, AgreesWithReferenceEquation) {
    const auto row = GetParam();
    TRefrigR744 m;
    EXPECT_NEAR(m.PDewT(row.T) / row.P, 1.0, row.relTolP);
    EXPECT_NEAR(m.HBubT(row.T, -1), row.hLiq, row.tolH);
    EXPECT_NEAR(m.HDewT(row.T, -1), row.hVap, row.tolH);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Co2SaturationReference,
    testing::Values(TSaturationRow{233.99924, 1036272.9, 114617.2, 435497.2, 0.003, 1500},
                    TSaturationRow{251.40648, 1865818.9, 150707.8, 436997.1, 0.003, 1500},
                    TSaturationRow{268.81372, 3101701.5, 189605.7, 433098.9, 0.003, 1500},
                    TSaturationRow{286.22096, 4854998.0, 234337.2, 419283.3, 0.003, 2500}));

struct TSinglePhaseRow {
    double T, P;
    Byte phase;
    double rho, h, relTolRho, tolH;
};

class Co2SinglePhaseReference : public testing::TestWithParam<TSinglePhaseRow> {};

TEST_P(Co2SinglePhaseReference, AgreesWithReferenceEquation) {
    const auto row = GetParam();
    TRefrigR744 m;
    const double V = m.VTP(row.T, row.P, row.phase, -1);
    ASSERT_NE(V, ErrorValue);
    EXPECT_NEAR(1 / V / row.rho, 1.0, row.relTolRho);
    EXPECT_NEAR(m.HTP(row.T, row.P, row.phase, -1), row.h, row.tolH);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Co2SinglePhaseReference,
    testing::Values(TSinglePhaseRow{266.5087, 626351.1, 1, 13.04906, 472849.8, 0.005, 1000},
                    TSinglePhaseRow{336.3922, 2055345.1, 1, 34.80830, 524302.7, 0.005, 1000},
                    TSinglePhaseRow{406.2756, 6744529.8, 1, 99.31188, 568772.6, 0.01, 2000},
                    TSinglePhaseRow{286.4754, 6744529.8, 0, 865.26056, 230573.3, 0.02, 3000},
                    TSinglePhaseRow{356.3588, 22131895.1, 1, 620.89253, 375498.0, 0.03, 4000}));

} // namespace
