// The limit checks of pages 2 and 3, run on plain slider values as the window binds them.
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CheckEjectorLimits.h"
#include "CheckGasBypassLimits.h"
#include "CycleTestSupport.h"

#include <cmath>
#include <vector>

namespace {

/// Records whether the guard was set at every program move of a slider.
struct TGuardProbe {
    std::vector<bool> AtMove;
    void Watch(TSliderValue& slider, const bool& guard) {
        slider.OnChange = [this, &guard](double) { AtMove.push_back(guard); };
    }
    bool AllGuarded() const {
        for (bool b : AtMove)
            if (!b) return false;
        return true;
    }
};

TEST(CheckGasBypassLimits, IntermediateFollowsTheEvaporationTemperatureUp) {
    TGasBypassPage page;
    TGasBypassControls controls;
    TGuardProbe probe;
    probe.Watch(controls.TBTim, controls.FInternalCall);
    controls.TBTe.Position = 12;
    page.FTeGasBypass = 12 + ZeroCelsius;

    CheckGasBypassLimits(page, controls, Refrig(), Untranslated);
    EXPECT_EQ(controls.TBTim.Position, 12);
    EXPECT_DOUBLE_EQ(page.FTimGasBypass, 12 + ZeroCelsius);
    EXPECT_EQ(controls.LblTim, "Intermediate temperature: 12 \u00b0C");
    EXPECT_EQ(probe.AtMove.size(), 1u);
    EXPECT_TRUE(probe.AllGuarded());
    EXPECT_FALSE(controls.FInternalCall);
    EXPECT_GT(page.X5, 0) << "the check ran the computation";
}

TEST(CheckGasBypassLimits, ReceiverTooWarmIsPulledBelowTheFlashPoint) {
    TGasBypassPage page;
    TGasBypassControls controls;
    TGuardProbe probe;
    probe.Watch(controls.TBTim, controls.FInternalCall);
    controls.TBTim.Position = 25; // slot 4 is then below the saturated liquid: no flash gas
    CheckGasBypassLimits(page, controls, Refrig(), Untranslated);

    // Whole degrees, about one below the bubble temperature of slot 4's enthalpy.
    const double tb = CO2().TBubH(page.FH[4], -1) - ZeroCelsius;
    EXPECT_LT(controls.TBTim.Position, 25);
    EXPECT_EQ(controls.TBTim.Position, static_cast<int>(RoundHalfEven(tb - 1)));
    EXPECT_DOUBLE_EQ(page.FTimGasBypass, controls.TBTim.Position + ZeroCelsius);
    EXPECT_TRUE(probe.AllGuarded());

    // The repaint then computes a receiver that makes flash gas.
    CalcGasBypass(page, CO2());
    EXPECT_GT(page.X5, 0);
}

TEST(CheckGasBypassLimits, ControlledPressureMovesInsideTheCheck) {
    TGasBypassPage page;
    TGasBypassControls controls;
    controls.CBControlled = true;
    controls.TBTim.Position = 25; // pulled down after the computation
    TGuardProbe probe;
    probe.Watch(controls.TBPg, controls.FInternalCall);
    probe.Watch(controls.TBTim, controls.FInternalCall);
    CheckGasBypassLimits(page, controls, Refrig(), Untranslated);
    EXPECT_EQ(controls.TBPg.Position, 65);
    EXPECT_EQ(controls.LblPg, "High pressure: 65 bar");
    EXPECT_LT(controls.TBTim.Position, 25);
    EXPECT_EQ(probe.AtMove.size(), 2u);
    EXPECT_TRUE(probe.AllGuarded()) << "the optimal-pressure step leaves the check's guard set";
    EXPECT_FALSE(controls.FInternalCall);
}

TEST(CheckGasBypassLimits, ErrorsOfTheComputationAreIgnored) {
    const TRefrigerantWrapper noFluid;
    TGasBypassPage page;
    TGasBypassControls controls;
    controls.TBTim.Position = 7;
    EXPECT_NO_THROW(CheckGasBypassLimits(page, controls, noFluid, Untranslated));
    EXPECT_EQ(controls.TBTim.Position, 7);
    EXPECT_DOUBLE_EQ(page.FTimGasBypass, 7 + ZeroCelsius);
    EXPECT_EQ(controls.LblTim, "Intermediate temperature: 7 \u00b0C");
    EXPECT_FALSE(controls.FInternalCall);
}

TEST(CheckEjectorLimits, SubcriticalOutletStaysBelowTheBubbleTemperature) {
    TEjectorPage page;
    TEjectorControls controls;
    TGuardProbe probe;
    probe.Watch(controls.TBTgo, controls.FInternalCall);
    controls.TBPg.Position = 60;
    controls.TBTgo.Position = 30;
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);

    const double tb = CO2().TBubP(60e5, -1) - ZeroCelsius; // about 22 degC
    EXPECT_EQ(controls.TBTgo.Position, static_cast<int>(std::floor(tb)));
    EXPECT_DOUBLE_EQ(page.FTgOEjector, controls.TBTgo.Position + ZeroCelsius);
    EXPECT_EQ(controls.LblTgo, "Outlet temperature from gas cooler: " +
                                   std::to_string(int(controls.TBTgo.Position)) + " \u00b0C");
    EXPECT_TRUE(probe.AllGuarded());
    EXPECT_FALSE(controls.FInternalCall);
    // The page says what moved and why.
    EXPECT_EQ(FormatMessage(controls.TgoCorrection),
              "Gas cooler outlet lowered from 30 to " +
                  std::to_string(int(controls.TBTgo.Position)) +
                  " °C: at 60 bar it may not lie above the bubble temperature of the high "
                  "pressure");

    // A cooler outlet is left where it is, and nothing is said.
    controls.TBTgo.Position = 10;
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);
    EXPECT_EQ(controls.TBTgo.Position, 10);
    EXPECT_TRUE(controls.TgoCorrection.empty());
}

TEST(CheckEjectorLimits, SupercriticalOutletKeepsTheEjectorOutletWet) {
    TEjectorPage page;
    TEjectorControls controls;
    CalcEjector(page, CO2()); // P_interm of a previous computation
    controls.TBTgo.Position = 50;
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);

    // The highest whole degree whose gas cooler outlet lies at or below the enthalpy of
    // quality 0.9 at the separator pressure.
    const TRefrigerant& r = CO2();
    const double hv = r.HDewP(page.P_interm, -1, -1);
    const double hl = r.HBubP(page.P_interm, -1, -1);
    const double hlim = hl + 0.9 * (hv - hl);
    const int t = controls.TBTgo.Position;
    EXPECT_LT(t, 50);
    EXPECT_LE(r.HTP(t + ZeroCelsius, 90e5, 1, -1), hlim);
    EXPECT_GT(r.HTP(t + 1 + ZeroCelsius, 90e5, 1, -1), hlim);
    EXPECT_EQ(FormatMessage(controls.TgoCorrection),
              "Gas cooler outlet lowered from 50 to " + std::to_string(t) +
                  " °C: at 90 bar the ejector inlet would be above quality 0.9 at the separator");

    // The limit rests on the separator pressure of the computation before: at the new outlet
    // the ejector may find none at its efficiency, and then says so.
    page.FTgOEjector = t + ZeroCelsius;
    CalcEjector(page, CO2());
    EXPECT_TRUE(page.FFailure.empty()
                    ? page.FmEjector > 0
                    : page.FFailure.Text.find("ejector cannot reach") != std::string::npos)
        << FormatMessage(page.FFailure);
}

TEST(CheckEjectorLimits, SeparatorPressureIsKeptFiveBarBelowCritical) {
    TEjectorPage page;
    TEjectorControls controls;
    page.P_interm = CO2().PCK();
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);
    EXPECT_DOUBLE_EQ(page.P_interm, CO2().PCK() - 500000.0);
}

TEST(CheckEjectorLimits, NothingMovesWithoutAPreviousComputationOrWhileControlled) {
    // Before the first computation P_interm is 0 and the property answers fail: the slider
    // must not fall to its lower end.
    TEjectorPage page;
    TEjectorControls controls;
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);
    EXPECT_EQ(controls.TBTgo.Position, 25);
    EXPECT_DOUBLE_EQ(page.FTgOEjector, 298.15);

    // Nor after a computation that found no separator pressure.
    TEjectorPage refused = EjectorAt({.pg = 92, .tgo = 50});
    ASSERT_TRUE(std::isnan(refused.P_interm));
    TEjectorControls at92;
    at92.TBPg.Position = 92;
    at92.TBTgo.Position = 50;
    CheckEjectorLimits(refused, at92, Refrig(), Untranslated);
    EXPECT_EQ(at92.TBTgo.Position, 50);
    EXPECT_TRUE(at92.TgoCorrection.empty());

    controls.CBControlled = true;
    controls.TBTgo.Position = 50;
    CalcEjector(page, CO2());
    CheckEjectorLimits(page, controls, Refrig(), Untranslated);
    EXPECT_EQ(controls.TBTgo.Position, 50);
    EXPECT_DOUBLE_EQ(page.FTgOEjector, 298.15) << "field left to the slider handler";
    EXPECT_FALSE(controls.FInternalCall);
}

} // namespace
