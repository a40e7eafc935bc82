// Inside a memo, repeated VTP and TDewP calls are answered from memory with the very number the
// solver gives; anything else is solved as usual.
#include "SolverMemo.h"
#include "TestFluids.h"

#include <gtest/gtest.h>

namespace {

constexpr double T = 263.15; // K

TEST(SolverMemo, RepeatedCallsAreSolvedOnce) {
    TCountingR744 m;
    const double P = m.PDewT(T);
    const double V = m.VTP(T, P, 1, -1);
    const double Ts = m.TDewP(P, -1);

    const TSolverMemo memo(m);
    m.PTVCalls = m.PDewTCalls = 0;
    EXPECT_EQ(m.VTP(T, P, 1, -1), V);
    EXPECT_EQ(m.TDewP(P, -1), Ts);
    const int ptv = m.PTVCalls, pdewt = m.PDewTCalls;
    EXPECT_GT(ptv, 0);
    EXPECT_GT(pdewt, 0);

    EXPECT_EQ(m.VTP(T, P, 1, -1), V);
    EXPECT_EQ(m.TDewP(P, -1), Ts);
    EXPECT_EQ(m.PTVCalls, ptv);
    EXPECT_EQ(m.PDewTCalls, pdewt);
}

TEST(SolverMemo, OnlyTheSameArgumentsShareAnAnswer) {
    TRefrigR744 m;
    const double P = m.PDewT(T);
    struct TCall {
        const char* Name;
        double Expected;
        double (*Call)(const TRefrigerant&, double P);
    };
    const TCall calls[] = {
        {"vapour", m.VTP(T, P, 1, -1),
         [](const TRefrigerant& r, double p) { return r.VTP(T, p, 1, -1); }},
        {"liquid", m.VTP(T, P, 0, -1),
         [](const TRefrigerant& r, double p) { return r.VTP(T, p, 0, -1); }},
        {"guess", m.VTP(T, P, 1, 0.02),
         [](const TRefrigerant& r, double p) { return r.VTP(T, p, 1, 0.02); }},
        {"higher P", m.VTP(T, P * 1.01, 1, -1),
         [](const TRefrigerant& r, double p) { return r.VTP(T, p * 1.01, 1, -1); }},
        {"TDewP", m.TDewP(P, -1), [](const TRefrigerant& r, double p) { return r.TDewP(p, -1); }},
    };
    const TSolverMemo memo(m);
    for (int round = 0; round < 2; ++round)
        for (const TCall& c : calls)
            EXPECT_EQ(c.Call(m, P), c.Expected) << c.Name << ", round " << round;

    // More states than the memo holds: the oldest make room, none is confused with another.
    std::vector<double> volumes;
    for (int k = 0; k < 50; ++k)
        volumes.push_back(m.VTP(T + k, P, 1, -1));
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(m.VTP(T + k, P, 1, -1), volumes[static_cast<std::size_t>(k)]) << k;
}

TEST(SolverMemo, ServesItsModelOnlyWhileItLives) {
    TCountingR744 m, other;
    const double P = m.PDewT(T);
    {
        const TSolverMemo memo(m);
        m.VTP(T, P, 1, -1);
        {
            const TSolverMemo inner(m); // the outer memo goes on answering
        }
        m.PTVCalls = 0;
        m.VTP(T, P, 1, -1);
        EXPECT_EQ(m.PTVCalls, 0);

        other.VTP(T, P, 1, -1);
        other.PTVCalls = 0;
        other.VTP(T, P, 1, -1);
        EXPECT_GT(other.PTVCalls, 0) << "another model's calls are not remembered";

        m.SetMaxIter(m.MaxIter() - 1); // the limit is part of every answer
        m.VTP(T, P, 1, -1);
        EXPECT_GT(m.PTVCalls, 0);
        m.SetMaxIter(m.MaxIter() + 1);
    }
    m.PTVCalls = 0;
    m.VTP(T, P, 1, -1);
    EXPECT_GT(m.PTVCalls, 0) << "answered after the memo ended";
}

TEST(SolverMemo, AFailureIsNotRemembered) {
    TRefrigR744 m;
    const TSolverMemo memo(m);
    EXPECT_THROW(m.VTP(T, 0.0, 1, -1), EMathError); // zero pressure: ideal-gas start divides by 0
    EXPECT_THROW(m.VTP(T, 0.0, 1, -1), EMathError);
}

} // namespace
