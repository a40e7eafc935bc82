// Transport of the Reynolds and own-formulation fluids: the isotherm rule of the vapour, the
// mended fits, and the liquid viscosity of every fluid against the reference tables.
#include "CRefrigR718.h"
#include "CRefrigWrapper.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using TGasProperty = std::function<double(const TRefrigerantWrapper&, double, double)>;

const TGasProperty Viscosity = [](const TRefrigerantWrapper& w, double T, double P) {
    return w.MuGasTP(T, P);
};
const TGasProperty Conductivity = [](const TRefrigerantWrapper& w, double T, double P) {
    return w.CondGasTP(T, P);
};

/// A wrapper holding one fluid.
struct TSelected : TRefrigerantWrapper {
    explicit TSelected(const std::string& RNumber) { SetRNumber(RNumber); }
};

struct TRuleCase {
    const char* Fluid;
    const char* Property;
    bool Logarithmic; ///< straight line in ln P, else in P
    double T;         ///< K, below TCK, where the rule applies
};

// Which fluids join the dilute gas and the saturated vapour by which rule.
const std::vector<TRuleCase> RuleCases{
    {"R290", "mu", false, 300},     {"R290", "lambda", false, 300}, {"R600", "mu", false, 350},
    {"R600", "lambda", false, 350}, {"R600a", "mu", false, 350},    {"R600a", "lambda", false, 350},
    {"R50", "mu", false, 160},      {"R50", "lambda", false, 160},  {"R729", "mu", true, 110},
    {"R729", "lambda", false, 110}, {"R134a", "mu", true, 330},     {"R134a", "lambda", false, 330},
    {"R717", "mu", false, 350},     {"R717", "lambda", false, 350}, {"R718", "mu", true, 550},
    {"R718", "lambda", false, 550}};

const TGasProperty& PropertyOf(const TRuleCase& c) {
    return std::string(c.Property) == "mu" ? Viscosity : Conductivity;
}

class IsothermRule : public testing::TestWithParam<TRuleCase> {};

// Halfway between 100000 Pa and the saturation pressure (in P or in ln P) the value is halfway
// between the two ends; at or above TCK, and at 100000 Pa just below it, the dilute-gas value.
TEST_P(IsothermRule, JoinsTheDiluteGasAndTheSaturatedVapour) {
    const TRuleCase& c = GetParam();
    const TSelected w(c.Fluid);
    const TGasProperty& y = PropertyOf(c);
    const double Ps = w.PDewT(c.T);
    const double Pm = c.Logarithmic ? std::sqrt(Ps * 1e5) : (Ps + 1e5) / 2;
    const double ends = (y(w, c.T, Ps) + y(w, c.T, 1e5)) / 2;
    EXPECT_NEAR(y(w, c.T, Pm) / ends, 1, 1e-9);
    const double Tc = w.TCK();
    EXPECT_NEAR(y(w, Tc - 1e-6, 1e5) / y(w, Tc + 1e-6, 5e6), 1, 1e-5);
    // the highest pressure the range check lets through
    EXPECT_EQ(y(w, Tc + 1, 1e4), y(w, Tc + 1, w.PMax()));
}

// Where the saturation pressure is 100000 Pa the two ends of the rule coincide: the result is the
// dilute-gas value, not a division by zero.
TEST_P(IsothermRule, DiluteValueWhereTheSaturationPressureIs100000Pa) {
    const TRuleCase& c = GetParam();
    const TSelected w(c.Fluid);
    const TGasProperty& y = PropertyOf(c);
    double lo = w.TMin(), hi = w.TCK() - 0.5;
    for (int i = 0; i < 200 && hi - lo > 1e-12; ++i)
        (w.PDewT((lo + hi) / 2) < 1e5 ? lo : hi) = (lo + hi) / 2;
    const double T = lo;
    ASSERT_NEAR(w.PDewT(T), 1e5, 1e-3);
    const double value = y(w, T, 3e5);
    if (value == ErrorValue) GTEST_SKIP() << "no vapour value at " << T << " K";
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(value / y(w, T + 1e-4, 1e5), 1, 1e-5);
    EXPECT_EQ(y(w, T, 1e4), value);
}

std::string RuleName(const testing::TestParamInfo<TRuleCase>& Info) {
    return std::string(Info.param.Fluid) + "_" + Info.param.Property;
}

INSTANTIATE_TEST_SUITE_P(Fluids, IsothermRule, testing::ValuesIn(RuleCases), RuleName);

// --- the mended fits -------------------------------------------------------------------------

// The worst relative deviation of f(T) from the table column between TLow and THigh.
double WorstAgainst(const std::string& Folder, double TReferenceSaturation::*Column,
                    const std::function<double(double)>& f, double TLow, double THigh) {
    const TReferenceTable table = ReadReferenceTable(ReferenceFolder(Folder));
    double worst = 0;
    for (const TReferenceSaturation& s : table.Saturation)
        if (s.T >= TLow && s.T <= THigh)
            worst = std::max(worst, std::fabs(f(s.T) / (s.*Column) - 1));
    return worst;
}

// Above 240 degF the stored fit had the tF^2 coefficient 4 for 4e-5: with it the conductivity of
// the saturated vapour joins the fit below and follows the table towards the critical point.
TEST(MendedFits, AmmoniaVapourConductivityAbove240F) {
    const TSelected w("R717");
    const double T240 = (240 + 457.67) / 1.8;
    EXPECT_NEAR(w.CondDewT(T240 + 1e-6, -1) / w.CondDewT(T240 - 1e-6, -1), 1, 0.005);
    const auto dew = [&](double T) { return w.CondDewT(T, -1); };
    // (read with the coefficient 4 it would give some 400000 W/(m K))
    EXPECT_LT(WorstAgainst("R717", &TReferenceSaturation::CondVap, dew, T240, 402.5), 0.15);
}

// The stored liquid viscosity of air was a quadratic in mPa s read as Pa s, from 110 K only; the
// fit replacing it covers the liquid from TMIN.
TEST(MendedFits, AirLiquidViscosity) {
    const TSelected w("R729");
    const auto mu = [&](double T) { return w.MuBubT(T, -1); };
    EXPECT_LT(WorstAgainst("R729", &TReferenceSaturation::MuLiq, mu, 66.35, 130), 0.05);
    EXPECT_EQ(w.MuBubT(60, -1), ErrorValue);
    EXPECT_EQ(w.MuBubT(133, -1), ErrorValue);
}

// From 120 K the stored liquid conductivity of air gave about 3 W/(m K); the fit replacing it
// meets the given quadratic at 120 K and approaches the table towards the critical point.
TEST(MendedFits, AirLiquidConductivityFrom120K) {
    const TSelected w("R729");
    EXPECT_NEAR(w.CondBubT(120 + 1e-9, -1) / w.CondBubT(120 - 1e-9, -1), 1, 1e-6);
    const auto lambda = [&](double T) { return w.CondBubT(T, -1); };
    EXPECT_LT(WorstAgainst("R729", &TReferenceSaturation::CondLiq, lambda, 120, 131), 0.3);
    EXPECT_LT(WorstAgainst("R729", &TReferenceSaturation::CondLiq, lambda, 126, 131), 0.1);
}

// Above 160 K the stored liquid conductivity of methane turned negative near 170 K.
TEST(MendedFits, MethaneLiquidConductivityAbove160K) {
    const TSelected w("R50");
    EXPECT_NEAR(w.CondBubT(160 + 1e-9, -1) / w.CondBubT(160 - 1e-9, -1), 1, 1e-6);
    const auto lambda = [&](double T) { return w.CondBubT(T, -1); };
    EXPECT_LT(WorstAgainst("R50", &TReferenceSaturation::CondLiq, lambda, 160, 185), 0.01);
    EXPECT_EQ(w.CondBubT(186, -1), ErrorValue);
}

// Below 273 K water vapour over ice (at most 611 Pa) is a dilute gas: its conductivity does not
// depend on the pressure and joins the saturated vapour's at 273 K. (The model's own range,
// below TMIN.)
TEST(MendedFits, WaterVapourConductivityBelow273K) {
    const TRefrigR718 m;
    for (double T : {175.0, 220.0, 272.9}) {
        const double lambda = m.CondGasTP(T, 100);
        EXPECT_GT(lambda, 0.010) << T;
        EXPECT_LT(lambda, 0.018) << T;
        EXPECT_EQ(m.CondGasTP(T, 600), lambda) << T;
    }
    EXPECT_NEAR(m.CondGasTP(273 - 1e-9, 600) / m.CondGasTP(273 + 1e-9, 600), 1, 1e-6);
    EXPECT_EQ(m.CondGasTP(172, 100), ErrorValue);
}

// --- the saturated liquid's viscosity ---------------------------------------------------------

struct TLiquidViscosityCase {
    const char* Fluid;
    const char* Folder;
    double Tolerance; ///< relative, worst between TMIN (or TLow) and TCK - 3 K
    double TLow = 0;  ///< K; 0: TMIN
};

// Fitted forms (exp(A/T + B + C/T^2) below a switch, a cubic above) and, measured, the given
// correlations of propane, R134a, R152a and ammonia: fine in the middle of their range (5 to 8 %
// at the median), off near TMIN (R134a 72 %, ammonia 33 %) or near the critical point (propane,
// R152a, about 100 %), where one exponential cannot follow the liquid. The n-pentane table's
// liquid viscosity falls towards the triple point below 180 K, outside its correlation's range:
// pentane is compared from there.
const std::vector<TLiquidViscosityCase> LiquidViscosityCases{
    {"R170", "R170", 0.17},   {"R290", "R290", 1.1},       {"R600", "R600", 0.2},
    {"R600a", "R600a", 0.1},  {"R601", "R601", 0.12, 180}, {"R50", "R50", 0.1},
    {"R728", "R728", 0.05},   {"R729", "R729", 0.05},      {"R732", "R732", 0.11},
    {"R740", "R740", 0.04},   {"R1270", "R1270", 0.18},    {"R134a", "R134a", 0.75},
    {"R152a", "R152a", 1.05}, {"R717", "R717", 0.35},      {"R718", "R718", 0.07}};

class LiquidViscosity : public testing::TestWithParam<TLiquidViscosityCase> {};

TEST_P(LiquidViscosity, FollowsTheTable) {
    const TLiquidViscosityCase& c = GetParam();
    const TSelected w(c.Fluid);
    const auto mu = [&](double T) { return w.MuBubT(T, -1); };
    EXPECT_LT(WorstAgainst(c.Folder, &TReferenceSaturation::MuLiq, mu,
                           c.TLow > 0 ? c.TLow : w.TMin(), w.TCK() - 3),
              c.Tolerance);
}

std::string ViscosityName(const testing::TestParamInfo<TLiquidViscosityCase>& Info) {
    return Info.param.Fluid;
}

INSTANTIATE_TEST_SUITE_P(Fluids, LiquidViscosity, testing::ValuesIn(LiquidViscosityCases),
                         ViscosityName);

TEST(LiquidViscosityEstimates, EthyleneAndR410B) {
    // ethylene near its normal boiling point, about 0.16 mPa s
    EXPECT_NEAR(TSelected("R1150").MuBubT(169.4, -1) / 0.16e-3, 1, 0.2);
    // R410B beside the table of R410A, a blend of the same two components
    const TSelected w("R410B");
    const auto mu = [&](double T) { return w.MuBubT(T, -1); };
    EXPECT_LT(WorstAgainst("R410A", &TReferenceSaturation::MuLiq, mu, 200, 330), 0.15);
}

} // namespace
