// A floating-point fault inside the model is an error, never a NaN or infinity passed on as a
// value; no operation hangs on absurd input.
#include "CRefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

TEST(FaultPolicy, FaultsInTheEquationsRaise) {
    TRefrigR744 m;
    EXPECT_THROW(m.PTV(0.0, 0.01, 1), EMathError);
    EXPECT_THROW(m.PTV(300, 0.0, 1), EMathError);
    EXPECT_THROW(m.STV(300, -0.01, 1), EMathError); // logarithm of a negative density
    EXPECT_THROW(m.STV(-300, 0.01, 1), EMathError);
    EXPECT_THROW(TRefrigerant::Power(-2.0, 0.5), EMathError);
    EXPECT_THROW(TRefrigerant::Log10(0.0), EMathError);
    EXPECT_NEAR(TRefrigerant::Log10(1000.0), 3.0, 1e-11);
    EXPECT_DOUBLE_EQ(TRefrigerant::Power(8.0, 1.0 / 3.0), 2.0);
    EXPECT_THROW(m.PTV(std::numeric_limits<double>::quiet_NaN(), 0.01, 1), EMathError);
    // Surface tension and transport raise instead of returning NaN below the dilute-gas range.
    EXPECT_THROW(m.MuGasTP(-10, 1e5), EMathError);
    // Inside the dome the equation of state has dP/dV > 0: no speed of sound.
    ASSERT_GT(m.DPDV(260, 0.006), 0.0);
    EXPECT_THROW(m.SoundVelocityTVP(260, 0.006, m.PDewT(260)), EMathError);
}

// Every operation answers special and random inputs with a finite value, ErrorValue, or an
// EMathError, within its iteration limits.
TEST(FaultPolicy, OperationsNeverReturnNonFiniteValues) {
    TRefrigR744 m;
    using Op = std::function<double(double, double)>;
    const std::vector<std::pair<const char*, Op>> ops = {
        {"PDewT", [&](double a, double) { return m.PDewT(a); }},
        {"PTV", [&](double a, double b) { return m.PTV(a, b, 1); }},
        {"HTV", [&](double a, double b) { return m.HTV(a, b, 1); }},
        {"VBubT", [&](double a, double) { return m.VBubT(a); }},
        {"TDewP", [&](double a, double) { return m.TDewP(a, -1); }},
        {"HDewT", [&](double a, double) { return m.HDewT(a, -1); }},
        {"HBubP", [&](double a, double) { return m.HBubP(a, -1, -1); }},
        {"VTP", [&](double a, double b) { return m.VTP(a, b, 1, -1); }},
        {"VLiqTP", [&](double a, double b) { return m.VLiqTP(a, b, -1); }},
        {"HTP", [&](double a, double b) { return m.HTP(a, b, 1, -1); }},
        {"TVP", [&](double a, double b) { return m.TVP(a, b, 1, -1); }},
        {"PHT", [&](double a, double b) { return m.PHT(a, b, 1, -1); }},
        {"TVHP",
         [&](double a, double b) {
             double T, V;
             m.TVHP(a, b, T, V, 1, -1, -1);
             return T + V;
         }},
        {"TVSP",
         [&](double a, double b) {
             double T, V;
             m.TVSP(a, b, T, V, 1, -1, -1);
             return T + V;
         }},
        {"HPX", [&](double a, double b) { return m.HPX(a, b, -1); }},
        {"TXPH",
         [&](double a, double b) {
             double T, X;
             m.TXPH(a, b, T, X, -1);
             return T + X;
         }},
        {"CpGasTP", [&](double a, double b) { return m.CpGasTP(a, b, -1); }},
        {"MuGasTP", [&](double a, double b) { return m.MuGasTP(a, b); }},
        {"CondGasTP", [&](double a, double b) { return m.CondGasTP(a, b); }},
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {nan,    inf,    -inf,  0.0, -1.0, 1e300,
                                  -1e300, 1e-300, 250.0, 3e6, 0.01};
    std::mt19937 rng(744);
    std::uniform_real_distribution<double> exponent(-6, 8);
    for (int i = 0; i < 8; ++i)
        values.push_back(std::pow(10.0, exponent(rng)));
    for (const auto& [name, op] : ops)
        for (double a : values)
            for (double b : values) {
                try {
                    const double r = op(a, b);
                    EXPECT_TRUE(std::isfinite(r)) << name << "(" << a << ", " << b << ") = " << r;
                } catch (const EMathError&) {
                }
            }
}

} // namespace
