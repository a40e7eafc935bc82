// The wrapper's unit system: every quantity converted on the way in and out, SetSI and its
// restore, and the unguarded property reads in the chosen units.
#include "CRefrigWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two wrappers on CO2: one in SI, one in the units under test.
class WrapperUnits : public testing::Test {
protected:
    void SetUp() override {
        SI.SetRNumber("R744");
        U.SetRNumber("R744");
    }

    static void ExpectClose(double actual, double expected, double rel = 1e-9) {
        EXPECT_NEAR(actual, expected, rel * std::fabs(expected));
    }

    TRefrigerantWrapper SI;
    TRefrigerantWrapper U;
};

TEST_F(WrapperUnits, CelsiusAndBarGiveTheKnownVapourPressure) {
    U.SetTemperatureUnit(tuC);
    U.SetPressureUnit(puBar);
    EXPECT_NEAR(U.PDewT(0), 34.857, 0.003);
    ExpectClose(U.PDewT(0), SI.PDewT(273.15) / 1e5);
    ExpectClose(U.TDewP(34.857, -1), SI.TDewP(3485700, -1) - 273.15, 1e-6);

    U.SetTemperatureUnit(tuF);
    EXPECT_EQ(U.TToSI()(32.0), 273.15);
    ExpectClose(U.PDewT(32.0), SI.PDewT(273.15) / 1e5);
}

TEST_F(WrapperUnits, EveryQuantityIsConvertedBothWays) {
    U.SetTemperatureUnit(tuF);
    U.SetPressureUnit(puPsia);
    U.SetVolumeUnit(vuLKg);
    U.SetEnthalpyUnit(euBtuLb);
    U.SetEntropyUnit(euKJKgK);
    U.SetSpecificHeatUnit(suBtuLbR);
    U.SetViscosityUnit(vuCP);
    U.SetConductivityUnit(cuBtuHrFtR);
    U.SetVelocityUnit(vuFtS);

    const double T = 320.0, P = 9e6; // supercritical gas
    const double t = U.TFromSI()(T), p = U.PFromSI()(P);
    ExpectClose(U.VTP(t, p, 1, -1), SI.VTP(T, P, 1, -1) * 1000);
    ExpectClose(U.HTP(t, p, 1, -1), SI.HTP(T, P, 1, -1) / kiv::JKgPerBtuLb);
    ExpectClose(U.STP(t, p, 1, -1), SI.STP(T, P, 1, -1) / 1000);
    ExpectClose(U.CpGasTP(t, p, -1), SI.CpGasTP(T, P, -1) / kiv::JKgKPerBtuLbR);
    ExpectClose(U.MuGasTP(t, p), SI.MuGasTP(T, P) * 1000);
    ExpectClose(U.CondGasTP(t, p), SI.CondGasTP(T, P) / kiv::WmKPerBtuHrFtR);

    const double V = SI.VTP(T, P, 1, -1), v = V * 1000;
    ExpectClose(U.SoundVelocityTVP(t, v, p), SI.SoundVelocityTVP(T, V, P) * kiv::FtPerM);
    ExpectClose(U.DPDT(t, v), SI.DPDT(T, V) / kiv::PaPerPsia); // numerator only
    ExpectClose(U.IsentExpTV(t, v), SI.IsentExpTV(T, V));      // not converted

    const double H = SI.HTP(T, P, 1, -1), S = SI.STP(T, P, 1, -1);
    double tOut = 0, vOut = 0, tSI = 0, vSI = 0;
    U.TVHP(H / kiv::JKgPerBtuLb, p, tOut, vOut, 1, -1, -1);
    SI.TVHP(H, P, tSI, vSI, 1, -1, -1);
    ExpectClose(tOut, U.TFromSI()(tSI));
    ExpectClose(vOut, vSI * 1000);
    U.TVSP(S / 1000, p, tOut, vOut, 1, -1, -1);
    ExpectClose(U.TToSI()(tOut), T, 1e-6);

    // Two phase: X passes unconverted.
    const double Ps = 3e6, X = 0.3;
    const double h = U.HPX(U.PFromSI()(Ps), X, -1);
    ExpectClose(h, SI.HPX(Ps, X, -1) / kiv::JKgPerBtuLb);
    double x = 0;
    U.TXPH(U.PFromSI()(Ps), h, tOut, x, -1);
    EXPECT_NEAR(x, X, 1e-6);
    ExpectClose(U.TToSI()(tOut), SI.TDewP(Ps, -1), 1e-6);
}

TEST_F(WrapperUnits, SetSIAndRestoreDoNotNest) {
    U.SetTemperatureUnit(tuC);
    U.SetViscosityUnit(vuLbFtHr);
    U.SetSI();
    EXPECT_EQ(U.TemperatureUnit(), tuK);
    EXPECT_EQ(U.ViscosityUnit(), vuPaS);
    EXPECT_EQ(U.TToSI(), &kiv::IdentityConv);
    U.SetPressureUnit(puBar);
    U.SetSI(); // already in force: the first saved units stay
    U.RestoreUnitSystem();
    EXPECT_EQ(U.TemperatureUnit(), tuC);
    EXPECT_EQ(U.ViscosityUnit(), vuLbFtHr);
    EXPECT_EQ(U.PressureUnit(), puPa); // the saved one, not the one changed meanwhile
    ExpectClose(U.TCK(), SI.TCK() - 273.15);
    U.RestoreUnitSystem(); // not in force: nothing
    EXPECT_EQ(U.TemperatureUnit(), tuC);
}

TEST_F(WrapperUnits, PropertyReadsAndWrites) {
    U.SetTemperatureUnit(tuC);
    U.SetPressureUnit(puKPa);
    U.SetVolumeUnit(vuFtLb);
    U.SetEnthalpyUnit(euKJKg);
    ExpectClose(U.TCK(), SI.TCK() - 273.15);
    ExpectClose(U.TMin(), SI.TMin() - 273.15);
    ExpectClose(U.PCK(), SI.PCK() / 1000);
    ExpectClose(U.PMin(), SI.PMin() / 1000);
    ExpectClose(U.VCK(), SI.VCK() * kiv::LbFt3PerKgM3);
    EXPECT_EQ(U.RMOL(), SI.RMOL());
    ExpectClose(U.HCK(), SI.HCK() / 1000);

    U.SetTRef(0.0);
    EXPECT_DOUBLE_EQ(U.Refrigerant->GetTRef(), 273.15);
    EXPECT_NEAR(U.TRef(), 0.0, 1e-12);
}

TEST_F(WrapperUnits, ReferenceStateInTheCallersUnits) {
    U.SetTemperatureUnit(tuC);
    U.SetPressureUnit(puBar);
    U.SetEnthalpyUnit(euKJKg);
    U.SetEntropyUnit(euKJKgK);
    U.SetHSReferenceInfo({hsTP, 500.0, 2.5, 40.0, 20.0});
    EXPECT_NEAR(U.HTP(40.0, 20.0, 1, -1), 500.0, 1e-6);
    EXPECT_NEAR(U.STP(40.0, 20.0, 1, -1), 2.5, 1e-9);
    EXPECT_EQ(U.Refrigerant->HSReferenceInfo().P, 2e6);
    THSReferenceInfo back;
    U.GetHSReferenceInfo(back);
    EXPECT_EQ(back.HSReference, hsTP);
    EXPECT_NEAR(back.T, 40.0, 1e-12);
    EXPECT_NEAR(back.P, 20.0, 1e-12);
    EXPECT_NEAR(back.H, 500.0, 1e-12);
}

// No value stays ErrorValue itself in every unit: the wrapper tests the model's result before
// it converts it, so no conversion turns it into a number (-1.98e38 in Fahrenheit, -1.1e41 in
// L/kg, -1.1e35 in kJ/kg).
TEST_F(WrapperUnits, NoValueIsErrorValueInEveryUnit) {
    ASSERT_EQ(SI.TDewP(8e6, -1), ErrorValue); // above the critical pressure
    U.SetTemperatureUnit(tuF);
    U.SetVolumeUnit(vuLKg);
    U.SetEnthalpyUnit(euKJKg);
    U.SetPressureUnit(puPa);
    for (double P : {1.0, 8e6}) {
        EXPECT_EQ(U.TDewP(P, -1), ErrorValue) << P;
        EXPECT_EQ(U.VDewP(P, -1, -1), ErrorValue) << P;
        EXPECT_EQ(U.HDewP(P, -1, -1), ErrorValue) << P;
        double T = 0, X = 0;
        U.TXPH(P, 300, T, X, -1);
        EXPECT_EQ(T, ErrorValue) << P;
        EXPECT_EQ(X, ErrorValue) << P;
    }
}

} // namespace
