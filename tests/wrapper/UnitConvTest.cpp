// The unit conversions: each non-SI unit against an independent statement of the same quantity,
// round trips, and the shared functions.
#include "kivUnitConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One row per non-SI unit: the conversion pair, a value in the unit, the same quantity in SI, and
// a relative tolerance.
struct TUnitCase {
    std::string Name;
    TConversionFunc ToSI;
    TConversionFunc FromSI;
    double Value;   ///< in the unit
    double SIValue; ///< the same quantity in SI, from a general reference
    double RelTol;
};

// SI values from the definitions of the units (1 lb = 0.45359237 kg, 1 ft = 0.3048 m,
// 1 psi = 6894.757 Pa, 1 Btu(IT) = 1055.056 J); tolerances cover the rounded factors in use.
const std::vector<TUnitCase>& Cases() {
    using namespace kiv;
    // Static so the returned reference stays valid for ValuesIn. Example: 212 °F gives (212 −
    // 32)/1.8 + 273.15 = 373.15 K. For Btu per pound and rankine, 1055.056/0.45359237 × 1.8 is
    // about 4186.8, so those rows use a 1e-5 tolerance.
    static const std::vector<TUnitCase> cases{
        {"CelsiusFreezing", ToSI(tuC), FromSI(tuC), 0.0, 273.15, 1e-15},
        {"CelsiusNegative", ToSI(tuC), FromSI(tuC), -40.0, 233.15, 1e-15},
        {"FahrenheitFreezing", ToSI(tuF), FromSI(tuF), 32.0, 273.15, 1e-15},
        {"FahrenheitBoiling", ToSI(tuF), FromSI(tuF), 212.0, 373.15, 1e-15},
        {"FahrenheitMinus40", ToSI(tuF), FromSI(tuF), -40.0, 233.15, 1e-15},
        {"RankineFreezing", ToSI(tuR), FromSI(tuR), 491.67, 273.15, 1e-12},
        {"KiloPascal", ToSI(puKPa), FromSI(puKPa), 2.5, 2500.0, 1e-15},
        {"Bar", ToSI(puBar), FromSI(puBar), 34.857, 3485700.0, 1e-15},
        {"Psia", ToSI(puPsia), FromSI(puPsia), 14.6959, 101325.0, 1e-5},
        {"LitrePerKg", ToSI(vuLKg), FromSI(vuLKg), 1.0176, 0.0010176, 1e-15},
        {"CubicFootPerPound", ToSI(vuFtLb), FromSI(vuFtLb), 1.0,
         0.3048 * 0.3048 * 0.3048 / 0.45359237, 1e-5},
        {"KiloJoulePerKg", ToSI(euKJKg), FromSI(euKJKg), 431.05, 431050.0, 1e-15},
        {"BtuPerPound", ToSI(euBtuLb), FromSI(euBtuLb), 1.0, 1055.056 / 0.45359237, 1e-5},
        {"KiloJoulePerKgK", ToSI(euKJKgK), FromSI(euKJKgK), 1.0, 1000.0, 1e-15},
        {"BtuPerPoundRankine", ToSI(euBtuLbR), FromSI(euBtuLbR), 1.0, 4186.8, 1e-5},
        {"SpecificHeatKilo", ToSI(suKJKgK), FromSI(suKJKgK), 2.0, 2000.0, 1e-15},
        {"SpecificHeatBtu", ToSI(suBtuLbR), FromSI(suBtuLbR), 1.0, 4186.8, 1e-5},
        {"Centipoise", ToSI(vuCP), FromSI(vuCP), 1.0, 1e-3, 1e-15},
        {"PoundPerFootSecond", ToSI(vuLbFtS), FromSI(vuLbFtS), 1.0, 0.45359237 / 0.3048, 1e-5},
        {"PoundPerFootHour", ToSI(vuLbFtHr), FromSI(vuLbFtHr), 3600.0, 0.45359237 / 0.3048, 1e-5},
        {"BtuPerHourFootRankine", ToSI(cuBtuHrFtR), FromSI(cuBtuHrFtR), 1.0,
         1055.056 / 3600.0 / 0.3048 * 1.8, 1e-5},
        {"FootPerSecond", ToSI(vuFtS), FromSI(vuFtS), 1.0, 0.3048, 1e-5},
    };
    return cases;
}

class UnitConversion : public testing::TestWithParam<TUnitCase> {};

TEST_P(UnitConversion, MatchesTheUnitDefinition) {
    const TUnitCase& c = GetParam();
    // The tolerance scales with the SI value. The reverse check doubles it and adds 1e-12 so that
    // a unit value of 0, as for 0 °C, still has room.
    EXPECT_NEAR(c.ToSI(c.Value), c.SIValue, c.RelTol * std::fabs(c.SIValue));
    EXPECT_NEAR(c.FromSI(c.SIValue), c.Value, 2 * c.RelTol * std::fabs(c.Value) + 1e-12);
}

TEST_P(UnitConversion, RoundTripsOverTheRange) {
    const TUnitCase& c = GetParam();
    // The values reach far outside physical ranges. The bound 1e-12·(|x|+300) leaves 3e-10 at x =
    // 0 for rounding after offsets such as 273.15.
    for (double x : {-1e6, -300.0, -1.0, 0.0, 1e-9, 0.5, 273.15, 1e5, 1e12}) {
        const double back = c.FromSI(c.ToSI(x));
        EXPECT_NEAR(back, x, 1e-12 * (std::fabs(x) + 300.0)) << x;
    }
}

// Each test name is the row's Name, so Names must be unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryNonSIUnit, UnitConversion, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

TEST(UnitConversionFunctions, SIUnitsShareTheIdentity) {
    using namespace kiv;
    // Both directions for every SI unit of the nine quantities.
    const std::vector<TConversionFunc> si{
        ToSI(tuK),   FromSI(tuK),   ToSI(puPa),   FromSI(puPa),   ToSI(vuMKg),  FromSI(vuMKg),
        ToSI(euJKg), FromSI(euJKg), ToSI(euJKgK), FromSI(euJKgK), ToSI(suJKgK), FromSI(suJKgK),
        ToSI(vuPaS), FromSI(vuPaS), ToSI(cuWmK),  FromSI(cuWmK),  ToSI(vuMS),   FromSI(vuMS)};
    for (TConversionFunc f : si) {
        // Each must be the very same function, not only give equal results, and a large negative
        // value comes back unchanged.
        EXPECT_EQ(f, &IdentityConv);
        EXPECT_EQ(f(-1.1e38), -1.1e38);
    }
}

TEST(UnitConversionFunctions, SpecificHeatUsesTheEntropyFunctions) {
    using namespace kiv;
    // The specific heat units are compared as pointers with the entropy units, so the two share
    // their conversion functions.
    EXPECT_EQ(ToSI(suKJKgK), ToSI(euKJKgK));
    EXPECT_EQ(FromSI(suKJKgK), FromSI(euKJKgK));
    EXPECT_EQ(ToSI(suBtuLbR), ToSI(euBtuLbR));
    EXPECT_EQ(FromSI(suBtuLbR), FromSI(euBtuLbR));
}

} // namespace
