#pragma once
// Drives every operation the command-line tool lists through a wrapper with plausible, absurd
// and special arguments from a fixed seed; Check sees each operation's arguments and results.
#include "WrapperOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

inline constexpr unsigned FuzzSeed = 20240613u;

struct TRange {
    double Low, High;
};

// A plausible range for an argument, chosen by its name.
inline TRange PlausibleRange(std::string_view Arg) {
    const std::string_view q = Arg.substr(0, Arg.size() - (Arg.ends_with("Guess") ? 5 : 0));
    if (q == "T") return {150.0, 500.0};
    if (q == "P") return {1e4, 2e7};
    if (q == "V") return {5e-4, 0.5};
    if (q == "H") return {-1e5, 8e5};
    if (q == "S") return {-500.0, 3000.0};
    if (q == "X") return {-0.5, 1.5};
    if (q == "xLiqGas") return {0.0, 1.0};
    return {-1.0, 1.0};
}

inline double Draw(std::mt19937& rng, std::string_view Arg) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<double> specials{std::numeric_limits<double>::quiet_NaN(),
                                              inf,
                                              -inf,
                                              0.0,
                                              -0.0,
                                              -1.0,
                                              1e300,
                                              -1e300,
                                              1e-300,
                                              std::numeric_limits<double>::denorm_min(),
                                              ErrorValue};
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    if (k < 4) {
        std::uniform_int_distribution<std::size_t> pick(0, specials.size() - 1);
        return specials[pick(rng)];
    }
    if (k == 4) return -1.0; // the usual "no guess"
    const TRange r = PlausibleRange(Arg);
    if (Arg == "xLiqGas") return std::uniform_int_distribution<int>(0, 1)(rng);
    return std::uniform_real_distribution<double>(r.Low, r.High)(rng);
}

// Runs every numeric operation; Check sees each operation's arguments and results.
template <class F>
void FuzzEveryOperation(TRefrigerantWrapper& w, int RoundsPerOperation, F&& Check) {
    std::mt19937 rng(FuzzSeed);
    for (const TWrapperOperation& op : WrapperOperations()) {
        if (op.Kind == TOperationKind::Text) {
            EXPECT_NO_THROW(op.Text(w)) << op.Name;
            continue;
        }
        const int rounds = op.Args.empty() ? 1 : RoundsPerOperation;
        for (int round = 0; round < rounds; ++round) {
            std::vector<double> args;
            for (std::string_view a : op.Args)
                args.push_back(Draw(rng, a));
            std::vector<double> results;
            ASSERT_NO_THROW(results = op.Numbers(w, args)) << op.Name;
            ASSERT_EQ(results.size(), op.Results.size()) << op.Name;
            Check(op, args, results);
        }
    }
}

inline std::string Describe(const TWrapperOperation& op, const std::vector<double>& args) {
    std::string text(op.Name);
    for (double a : args)
        text += " " + std::to_string(a);
    return text;
}

// Finite, and either a value or ErrorValue itself: no unit turns "no value" into a number
// (-1.98e38 in Fahrenheit, -1.1e41 in L/kg).
inline void ExpectFinite(const TWrapperOperation& op, const std::vector<double>& args,
                         const std::vector<double>& results) {
    for (double r : results) {
        EXPECT_TRUE(std::isfinite(r)) << Describe(op, args) << " -> " << r;
        EXPECT_TRUE(r == ErrorValue || !IsErrorValue(r)) << Describe(op, args) << " -> " << r;
    }
}

} // namespace fuzz
