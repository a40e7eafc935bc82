// Every operation of the tool's table on the blends, with plausible, absurd and special
// arguments from a fixed seed: a finite number (a value or ErrorValue) every time, never an
// exception, NaN or a hang.
#include "CRefrigWrapper.h"
#include "WrapperOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Operations with arguments are called this many times per fluid with fresh draws; an operation
// without arguments is called once, since every call would get the same input.
constexpr int RoundsPerOperation = 6;
constexpr unsigned FuzzSeed = 20250114u;

// Two draws in ten (kind 0 or 1) return one of the six special values, so NaN, infinity, zero, -1,
// 1e300 and ErrorValue reach every kind of argument. The rest are drawn uniformly from a range
// chosen by the argument's name, with a trailing "Guess" removed so that "TGuess" is drawn like
// "T". Any other name gets -1.
double Draw(std::mt19937& rng, std::string_view Arg) {
    static const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(),
                                      0.0,
                                      -1.0,
                                      1e300,
                                      ErrorValue};
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (kind < 2) return specials[std::uniform_int_distribution<int>(0, 5)(rng)];
    auto in = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    const std::string_view q = Arg.substr(0, Arg.size() - (Arg.ends_with("Guess") ? 5 : 0));
    if (q == "T") return in(150, 500);
    if (q == "P") return in(1e3, 8e6);
    if (q == "V") return in(5e-4, 0.5);
    if (q == "H") return in(-2e5, 6e5);
    if (q == "S") return in(-500, 2500);
    if (q == "X") return in(-0.5, 1.5);
    // Only 0 or 1, the two branch choices.
    if (q == "xLiqGas") return std::uniform_int_distribution<int>(0, 1)(rng);
    return -1.0;
}

TEST(BlendRobustness, EveryOperationAnswersWithAFiniteNumber) {
    for (const char* fluid : {"R407C", "R404A", "R408A", "R401B", "CAS_554_12_1"}) {
        TRefrigerantWrapper w;
        w.SetRNumber(fluid);
        ASSERT_TRUE(w.Refrigerant) << fluid;
        // Reseeded for each fluid, so every fluid gets the same argument sequence and a failure
        // repeats exactly.
        std::mt19937 rng(FuzzSeed);
        for (const TWrapperOperation& op : WrapperOperations()) {
            // Text operations are skipped because only the numbers an operation returns are
            // checked for finiteness.
            if (op.Kind == TOperationKind::Text) continue;
            for (int round = 0; round < (op.Args.empty() ? 1 : RoundsPerOperation); ++round) {
                std::vector<double> args;
                for (std::string_view a : op.Args)
                    args.push_back(Draw(rng, a));
                std::vector<double> results;
                ASSERT_NO_THROW(results = op.Numbers(w, args)) << fluid << " " << op.Name;
                for (double r : results)
                    EXPECT_TRUE(std::isfinite(r)) << fluid << " " << op.Name;
            }
        }
    }
}

} // namespace
