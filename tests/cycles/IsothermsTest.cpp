// Isotherm curves for the log(p)-h chart.
#include "Isotherms.h"
#include "CycleTestSupport.h"

namespace {

// The chart box the curves must stay inside; 5.2 bar lies just above CO2's triple-point pressure.
constexpr double HLeft = 60, HRight = 620;  // kJ/kg
constexpr double PBottom = 5.2, PTop = 200; // bar

TEST(Isotherms, SupercriticalCurveInEqualPressureSteps) {
    TIsothermCurve curve;
    ComputeIsotherm(Refrig(), 350, curve);
    EXPECT_TRUE(curve.Enabled);
    for (int k = 0; k < IsothermPointCount; ++k) {
        // The 201 points are spaced evenly in pressure: (200 - 5.2) / 200 = 0.974 bar per step, so
        // point 200 is 5.2 + 194.8 = 200 bar.
        EXPECT_NEAR(curve.Curve[k].P, PBottom + k * 0.974, 1e-9) << k;
        // The bar point is converted to Pa for HTP, and its J/kg result is converted to kJ/kg.
        EXPECT_NEAR(curve.Curve[k].H, CO2().HTP(350, curve.Curve[k].P * 1e5, 1, -1) / 1000, 1e-9);
    }
    // Along an isotherm the enthalpy falls as the pressure rises.
    EXPECT_GT(curve.Curve[0].H, curve.Curve[200].H);
}

TEST(Isotherms, SubcriticalCurveCrossesTheDomeHorizontally) {
    const double T = 273.15;
    TIsothermCurve curve;
    ComputeIsotherm(Refrig(), T, curve);
    const double ps = CO2().PDewT(T) / 1e5;
    const auto& c = curve.Curve;
    EXPECT_DOUBLE_EQ(c[0].P, PBottom);
    EXPECT_NEAR(c[200].P, PTop, 1e-9);
    // At 0 degC, points 100 and 101 both sit at the saturation pressure, 100 on the dew enthalpy
    // and 101 on the bubble enthalpy, so the segment between them is the horizontal run across the
    // dome.
    EXPECT_NEAR(c[100].P, ps, 1e-12);
    EXPECT_NEAR(c[101].P, ps, 1e-12);
    EXPECT_NEAR(c[100].H, CO2().HDewT(T, -1) / 1000, 1e-9);
    EXPECT_NEAR(c[101].H, CO2().HBubT(T, -1) / 1000, 1e-9);
    EXPECT_LT(c[99].P, ps);
    EXPECT_GT(c[102].P, ps);
    // Above the saturation pressure the isotherm is liquid, so every later point lies left of the
    // dome's middle enthalpy at that temperature.
    for (int k = 102; k <= 200; ++k)
        EXPECT_LT(c[k].H, (c[100].H + c[101].H) / 2) << k;
}

// The temperatures run from -50 to 300 degC in 2.5 K steps, which gives 141 curves. The 1e-9 bar
// slack on the pressure edges allows for rounding in the equal steps.
TEST(Isotherms, EveryCurveStaysOnTheChart) {
    // From the coldest evaporator to far above the chart; the vapour-branch solver's missing
    // answers above the saturation pressure must not appear as points.
    for (double tc = -50; tc <= 300; tc += 2.5) {
        TIsothermCurve curve;
        ComputeIsotherm(Refrig(), tc + ZeroCelsius, curve);
        for (int k = 0; k < IsothermPointCount; ++k) {
            const TIsothermPoint& p = curve.Curve[k];
            ASSERT_TRUE(p.H >= HLeft && p.H <= HRight && p.P >= PBottom - 1e-9 &&
                        p.P <= PTop + 1e-9)
                << tc << " degC, point " << k << ": " << p.H << " kJ/kg, " << p.P << " bar";
        }
    }
}

TEST(Isotherms, RightEdgeAtTheCrossingPressure) {
    // 200 degC leaves the chart on the right below 200 bar: the edge points sit where the
    // isotherm reaches 620 kJ/kg.
    const double T = 200 + ZeroCelsius;
    TIsothermCurve curve;
    ComputeIsotherm(Refrig(), T, curve);
    const TIsothermPoint& edge = curve.Curve[0];
    // At 200 degC, point 0 lies on the right edge at exactly 620 kJ/kg, and its pressure must give
    // that enthalpy through HTP to within 50 J/kg.
    ASSERT_DOUBLE_EQ(edge.H, HRight);
    EXPECT_GT(edge.P, PBottom);
    EXPECT_NEAR(CO2().HTP(T, edge.P * 1e5, 1, -1), 620000, 50);

    // 215 degC and hotter go to the top right corner.
    ComputeIsotherm(Refrig(), 215 + ZeroCelsius, curve);
    EXPECT_DOUBLE_EQ(curve.Curve[0].H, HRight);
    EXPECT_DOUBLE_EQ(curve.Curve[0].P, PTop);
}

TEST(Isotherms, OnlyWantedSlotsAreComputed) {
    TSlotArray<6> T;
    for (int slot = 1; slot <= 6; ++slot)
        T[slot] = 260 + 10 * slot;
    TIsothermArray<6> curves;
    // Slot 2 is marked enabled and given a marker point. The predicate asks only for slots 3 and
    // 5, so slot 2 must come out disabled with its points untouched.
    curves[2].Enabled = true;
    curves[2].Curve[7] = {1, 2};
    UpdateIsotherms(Refrig(), T, curves, [](int slot) { return slot == 3 || slot == 5; });
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(curves[slot].Enabled, slot == 3 || slot == 5) << slot;
    EXPECT_DOUBLE_EQ(curves[2].Curve[7].P, 2) << "a disabled curve keeps its points";
    // Slot 5 holds 260 + 50 = 310 K, above the critical temperature, so like the 350 K curve it
    // starts at the bottom of the chart.
    EXPECT_DOUBLE_EQ(curves[5].Curve[0].P, PBottom);
}

// Bit for bit: the cache must hand out exactly what a fresh computation gives.
::testing::AssertionResult SamePoints(const TIsothermCurve& a, const TIsothermCurve& b) {
    if (a.Enabled != b.Enabled) return ::testing::AssertionFailure() << "Enabled differs";
    // The comparison uses ==, not a tolerance, so a difference in the last bit of any point fails.
    for (int k = 0; k < IsothermPointCount; ++k)
        if (!(a.Curve[k].H == b.Curve[k].H && a.Curve[k].P == b.Curve[k].P))
            return ::testing::AssertionFailure() << "point " << k << " differs";
    return ::testing::AssertionSuccess();
}

TIsothermCurve Fresh(const TRefrigerantWrapper& refrig, double T) {
    TIsothermCurve curve;
    ComputeIsotherm(refrig, T, curve);
    return curve;
}

TEST(IsothermCache, EachTemperatureIsComputedOnceAndHandedOutAsTheSamePoints) {
    TIsothermCache cache;
    const double temps[] = {223.15, 273.15, 304.15, 373.15};
    for (int round = 0; round < 3; ++round)
        for (double T : temps)
            EXPECT_TRUE(SamePoints(cache.Curve(Refrig(), T), Fresh(Refrig(), T))) << T;
    // Three rounds over four temperatures make twelve requests, yet only four computations and
    // four entries.
    EXPECT_EQ(cache.Computed(), 4u);
    EXPECT_EQ(cache.Size(), 4u);
    // The next representable temperature is another isotherm.
    cache.Curve(Refrig(), std::nextafter(273.15, 300.0));
    EXPECT_EQ(cache.Computed(), 5u);
}

TEST(IsothermCache, AnotherReferenceStateOrFluidIsComputedAgain) {
    TIsothermCache cache;
    const double T = 283.15;
    const TIsothermCurve byDefault = cache.Curve(Refrig(), T);

    TRefrigerantWrapper ashrae("R744", false, "", "");
    // The same fluid with the ASHRAE reference state must count as another key, so the curve is
    // computed again and must differ from the default one.
    ashrae.SetHSReferenceInfo({hsASHRAE, 0, 0, 0, 0});
    const TIsothermCurve shifted = cache.Curve(ashrae, T);
    EXPECT_EQ(cache.Computed(), 2u);
    EXPECT_TRUE(SamePoints(shifted, Fresh(ashrae, T)));
    EXPECT_FALSE(SamePoints(shifted, byDefault));

    TRefrigerantWrapper none;
    // A default-constructed wrapper is a third case. Asking for the default model afterwards must
    // still return the first curve unchanged.
    EXPECT_TRUE(SamePoints(cache.Curve(none, T), Fresh(none, T)));
    EXPECT_TRUE(SamePoints(cache.Curve(Refrig(), T), byDefault));
}

TEST(IsothermCache, TheLeastRecentlyAskedMakesRoom) {
    TIsothermCache cache(2);
    cache.Curve(Refrig(), 260);
    cache.Curve(Refrig(), 280);
    cache.Curve(Refrig(), 260); // 280 is now the least recent
    // With capacity 2, this request evicts 280. The 260 curve then stays cached (3 computations),
    // while 280 must be computed again (4).
    cache.Curve(Refrig(), 300);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Computed(), 3u);
    EXPECT_TRUE(SamePoints(cache.Curve(Refrig(), 260), Fresh(Refrig(), 260)));
    EXPECT_EQ(cache.Computed(), 3u);
    EXPECT_TRUE(SamePoints(cache.Curve(Refrig(), 280), Fresh(Refrig(), 280)));
    EXPECT_EQ(cache.Computed(), 4u);
}

} // namespace
