// The iterations over the bridge's requests, as round trips through the stand-in: a state's
// properties given back must find the state again within the iteration's tolerance.
#include "CRefProp.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TRoundTrip {
    const char* Name;
    std::function<double(const TRefProp&)> Found;
    double Expected;
    double Tolerance; // absolute
};

TEST(RefPropSolvers, RoundTripsFindTheStateAgain) {
    const TRefProp b(StandInDir(), "", {""}, {0.0}, "R744");
    const double Vgas = b.VTP(320, 5e6, 1, -1), Vliq = b.VTP(250, 5e6, 0, -1);
    const double H = b.HTV(320, Vgas, 1), S = b.STV(320, Vgas, 1);
    const std::vector<TRoundTrip> cases{
        // Bisection to 0.1 Pa on the dew line scaled by the volume ratio.
        {"TDewV 230", [&](const TRefProp& m) { return m.TDewV(m.VDewT(230, -1), -1); }, 230, 1e-4},
        {"TDewV 290", [&](const TRefProp& m) { return m.TDewV(m.VDewT(290, -1), -1); }, 290, 1e-4},
        // Done once the volume is within 1 % of VCK: one Newton step later.
        {"TBubV", [&](const TRefProp& m) { return m.TBubV(m.VBubT(260), -1); }, 260, 0.1},
        {"TVP gas", [&](const TRefProp& m) { return m.TVP(Vgas, 5e6, 1, -1); }, 320, 0.01},
        {"TVP dense", [&](const TRefProp& m) { return m.TVP(Vliq, 5e6, 1, -1); }, 250, 0.01},
        {"VTS", [&](const TRefProp& m) { return m.VTS(320, S, 1, -1); }, Vgas, 2e-3 * b.VCK()},
        {"TSV", [&](const TRefProp& m) { return m.TSV(S, Vgas, 1, -1); }, 320, 0.02},
        {"THV", [&](const TRefProp& m) { return m.THV(H, Vgas, 1, -1); }, 320, 0.02},
        {"PHT", [&](const TRefProp& m) { return m.PHT(H, 320, 1, -1); }, 5e6, 5e6 * 1e-6},
        {"TBubH", [&](const TRefProp& m) { return m.TBubH(m.HBubT(260, -1), -1); }, 260, 0.05},
        {"TBubS", [&](const TRefProp& m) { return m.TBubS(m.SBubT(260, -1), -1); }, 260, 0.05},
    };
    for (const TRoundTrip& c : cases)
        EXPECT_NEAR(c.Found(b), c.Expected, c.Tolerance) << c.Name;

    double T = 0, V = 0, P = 0;
    b.TVHS(H, S, T, V, 1, -1, -1);
    EXPECT_NEAR(T, 320, 0.05);
    EXPECT_NEAR(V, Vgas, Vgas * 1e-3);
    b.TPVDewS(b.SDewT(280, -1), T, P, V, -1);
    EXPECT_NEAR(T, 280, 0.05);
    EXPECT_NEAR(P, b.PDewT(280), b.PDewT(280) * 1e-3);
    EXPECT_NEAR(V, b.VDewT(280, -1), b.VDewT(280, -1) * 1e-2);
}

TEST(RefPropSolvers, FailedRequestOrNoConvergenceGivesErrorValue) {
    const TRefProp b(StandInDir(), "", {""}, {0.0}, "R744");
    EXPECT_EQ(b.TDewV(1e-4, -1), ErrorValue);      // below every saturated vapour volume
    EXPECT_EQ(b.TBubV(0.001, 310), ErrorValue);    // no saturation above TCK
    EXPECT_EQ(b.VTS(320, 1e7, 1, -1), ErrorValue); // no such entropy
    double T = 0, P = 0, V = 0;
    b.TPVDewS(-1e6, T, P, V, -1);
    EXPECT_EQ(T, ErrorValue);
    EXPECT_EQ(P, ErrorValue);
    EXPECT_EQ(V, ErrorValue);
}

} // namespace
