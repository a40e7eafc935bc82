// The wrapper's promise: no operation raises, and every result is a finite number (a value or
// ErrorValue), whatever the arguments. Every operation is driven through the command-line
// tool's table of them, with plausible, absurd and special values from a fixed seed.
#include "CliOperations.h"
#include "WrapperTestFluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr int RoundsPerOperation = 200;
constexpr unsigned FuzzSeed = 20240613u;

struct TRange {
    double Low, High;
};

// A plausible range for an argument, chosen by its name.
TRange PlausibleRange(std::string_view Arg) {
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

double Draw(std::mt19937& rng, std::string_view Arg) {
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
void FuzzEveryOperation(TRefrigerantWrapper& w, F&& Check, int Rounds = RoundsPerOperation) {
    std::mt19937 rng(FuzzSeed);
    for (const cli::TCliOperation& op : cli::CliOperations()) {
        if (op.Kind == cli::TResultKind::Text) {
            EXPECT_NO_THROW(op.Text(w)) << op.Name;
            continue;
        }
        const int rounds = op.Args.empty() ? 1 : Rounds;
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

std::string Describe(const cli::TCliOperation& op, const std::vector<double>& args) {
    std::string text(op.Name);
    for (double a : args)
        text += " " + std::to_string(a);
    return text;
}

void ExpectFinite(const cli::TCliOperation& op, const std::vector<double>& args,
                  const std::vector<double>& results) {
    for (double r : results)
        EXPECT_TRUE(std::isfinite(r)) << Describe(op, args) << " -> " << r;
}

TEST(WrapperFuzz, WithoutAFluidEveryOperationGivesErrorValue) {
    TRefrigerantWrapper w;
    FuzzEveryOperation(w, [](const auto& op, const auto& args, const auto& results) {
        if (op.Args.empty()) return; // property reads have their own empty answers
        for (double r : results)
            EXPECT_EQ(r, ErrorValue) << Describe(op, args);
    });
}

TEST(WrapperFuzz, CarbonDioxideInSI) {
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    ASSERT_NE(w.Refrigerant, nullptr);
    FuzzEveryOperation(w, ExpectFinite);
}

TEST(WrapperFuzz, CarbonDioxideInOtherUnits) {
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    w.SetTemperatureUnit(tuF);
    w.SetPressureUnit(puPsia);
    w.SetVolumeUnit(vuFtLb);
    w.SetEnthalpyUnit(euKJKg);
    w.SetEntropyUnit(euBtuLbR);
    w.SetSpecificHeatUnit(suKJKgK);
    w.SetViscosityUnit(vuLbFtHr);
    w.SetConductivityUnit(cuBtuHrFtR);
    w.SetVelocityUnit(vuFtS);
    FuzzEveryOperation(w, ExpectFinite);
}

// Every fluid model of the engine, with fewer draws per operation.
constexpr int RoundsPerFluidOperation = 50;

std::vector<int> RegisteredFluids() {
    std::vector<int> entries;
    for (int n = 1; n <= NativeRefrigCount; ++n)
        if (CreateNativeRefrigerant(n)) entries.push_back(n);
    return entries;
}

class WrapperFuzzFluid : public testing::TestWithParam<int> {};

TEST_P(WrapperFuzzFluid, EveryOperationGivesAFiniteResult) {
    TRefrigerantWrapper w;
    w.SetInternalNumber(GetParam());
    ASSERT_NE(w.Refrigerant, nullptr);
    FuzzEveryOperation(w, ExpectFinite, RoundsPerFluidOperation);
}

INSTANTIATE_TEST_SUITE_P(Registered, WrapperFuzzFluid, testing::ValuesIn(RegisteredFluids()),
                         [](const testing::TestParamInfo<int>& Info) {
                             TRefrigerantWrapper w;
                             w.SetInternalNumber(Info.param);
                             return w.RNumber();
                         });

// A model whose answers are not numbers or overflow once converted.
class TWildFluid : public TRenamedFluid {
public:
    TWildFluid() : TRenamedFluid("RWILD", "W", "Wild", 3) {}
    double PDewT(double) const override { return std::numeric_limits<double>::quiet_NaN(); }
    double VBubT(double) const override { return 1e308; }
    void TVHP(double, double, double& T, double& V, Byte, double, double) const override {
        T = 300.0;
        V = std::numeric_limits<double>::infinity();
    }
};

TEST(WrapperGuard, NonFiniteResultsBecomeErrorValue) {
    TScopedNativeClass wild(
        3, [] { return std::unique_ptr<TRefrigerant>(std::make_unique<TWildFluid>()); });
    TRefrigerantWrapper w;
    w.SetInternalNumber(3);
    ASSERT_NE(w.Refrigerant, nullptr);
    EXPECT_EQ(w.PDewT(300), ErrorValue);
    EXPECT_EQ(w.VBubT(300, -1), 1e308);
    w.SetVolumeUnit(vuLKg); // 1e308 m3/kg is beyond the doubles in L/kg
    EXPECT_EQ(w.VBubT(300, -1), ErrorValue);
    double T = 0, V = 0;
    w.TVHP(1, 1, T, V, 1, -1, -1);
    EXPECT_EQ(T, ErrorValue); // one bad output fails them all
    EXPECT_EQ(V, ErrorValue);
}

} // namespace
