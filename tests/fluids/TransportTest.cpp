// Transport of the Martin–Hou fluids: the isotherm rule through its two points, and the
// correlations against the reference tables' saturated states.
#include "CRefrigR22.h"
#include "FluidAccuracy.h"
#include "TransportForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

TEST(IsothermRule, PassesThroughTheDiluteAndTheSaturatedValue) {
    using transport::Isotherm;
    using transport::TIsothermRule;
    for (TIsothermRule rule : {TIsothermRule::Linear, TIsothermRule::Logarithmic}) {
        EXPECT_EQ(Isotherm(rule, 1e-5, 1.4e-5, 5e5, 5e5), 1.4e-5);
        EXPECT_NEAR(Isotherm(rule, 1e-5, 1.4e-5, 1e5, 5e5), 1e-5, 1e-18);
        // where the saturation pressure is 1 bar itself the line has no slope
        EXPECT_EQ(Isotherm(rule, 1e-5, 1.4e-5, 3e5, 1e5), 1e-5);
    }
    // halfway in ln p is halfway in the value for the logarithmic rule, in p for the linear one
    const double half = std::sqrt(1e5 * 4e5);
    EXPECT_NEAR(Isotherm(TIsothermRule::Logarithmic, 1.0, 2.0, half, 4e5), 1.5, 1e-12);
    EXPECT_NEAR(Isotherm(TIsothermRule::Linear, 1.0, 2.0, 2.5e5, 4e5), 1.5, 1e-12);
}

TEST(R22Transport, VapourRuleAtSaturationAndAboveTheCriticalPoint) {
    const TRefrigR22 m;
    const double T = 260, Ps = m.PDewT(T);
    EXPECT_EQ(m.MuGasTP(T, Ps), m.MuDewT(T));
    EXPECT_EQ(m.CondGasTP(T, Ps), m.CondDewT(T));
    EXPECT_NE(m.MuGasTP(T, 0.5 * Ps), m.MuGasTP(T, Ps));
    const double hot = m.TCK() + 1;
    EXPECT_EQ(m.MuGasTP(hot, 2e5), m.MuGasTP(hot, 2e6));
    EXPECT_EQ(m.CondGasTP(hot, 2e5), m.CondGasTP(hot, 2e6));
}

// The largest deviation, in %, of the saturated-state transport from the reference tables
// between TMIN and 10 K below the critical point, every row; 0 leaves a property out. The forms are
// fixed, the given fits are not refitted: the tolerances are what each reaches, so that a slip in a
// coefficient shows (tools/fit/fit_transport.py reports the fitted ones).
struct TTransportCase {
    const char* RNumber;
    const char* Folder;
    double MuLiq, CondLiq, MuVap, CondVap;
};

class FittedTransport : public testing::TestWithParam<TTransportCase> {};

TEST_P(FittedTransport, FollowsTheReferenceAtSaturation) {
    const TTransportCase& c = GetParam();
    TRefrigerantWrapper w;
    w.SetRNumber(c.RNumber);
    ASSERT_NE(w.Refrigerant, nullptr);
    const TReferenceTable table = ReadReferenceTable(ReferenceFolder(c.Folder));
    struct TWorst {
        double Dev = 0, T = 0;
    } muL, kL, muV, kV;
    const auto record = [](TWorst& worst, double model, double reference, double T) {
        if (!std::isfinite(reference)) return;
        const double dev = 100 * (model / reference - 1);
        if (!(std::fabs(dev) <= std::fabs(worst.Dev))) worst = {dev, T};
    };
    int compared = 0;
    for (const TReferenceSaturation& s : table.Saturation) {
        if (s.T < w.TMin() || s.T > w.TCK() - 10) continue;
        ++compared;
        record(muL, w.MuBubT(s.T, -1), s.MuLiq, s.T);
        record(kL, w.CondBubT(s.T, -1), s.CondLiq, s.T);
        record(muV, w.MuDewT(s.T, -1), s.MuVap, s.T);
        record(kV, w.CondDewT(s.T, -1), s.CondVap, s.T);
    }
    EXPECT_GT(compared, 10);
    for (const auto& [what, worst, tol] : {std::tuple{"liquid viscosity", muL, c.MuLiq},
                                           {"liquid conductivity", kL, c.CondLiq},
                                           {"vapour viscosity", muV, c.MuVap},
                                           {"vapour conductivity", kV, c.CondVap}})
        if (tol > 0) {
            EXPECT_LE(std::fabs(worst.Dev), tol)
                << what << " off by " << worst.Dev << " % at " << worst.T << " K";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Fluids, FittedTransport,
    testing::Values(
        // fitted here (the vapour conductivity of R11 below 425 K is the given linear form, of
        // R13 and RC318 a linear form and a cubic without pressure)
        TTransportCase{"R11", "R11", 15, 2.2, 7.4, 27},
        TTransportCase{"R13", "R13", 16, 2.3, 2, 31.5},
        TTransportCase{"R14", "R14", 6.5, 1, 25, 10}, TTransportCase{"R23", "R23", 6.7, 0, 0, 0},
        TTransportCase{"R123", "R123", 15, 0, 0, 0},
        TTransportCase{"RC318", "RC318", 3, 3.5, 2, 39.4},
        // given
        TTransportCase{"R12", "R12", 40, 3.5, 90, 40},
        TTransportCase{"R22", "R22", 98, 6, 75.1, 68},
        TTransportCase{"R507", "R507A", 12.5, 0, 0, 0},
        TTransportCase{"R410A", "R410A", 6, 2.5, 2.6, 1.9}),
    [](const testing::TestParamInfo<TTransportCase>& Info) {
        return std::string(Info.param.RNumber);
    });

} // namespace
