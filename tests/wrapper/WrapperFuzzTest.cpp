// The wrapper's promise: no operation raises, and every result is a finite number (a value or
// ErrorValue), whatever the arguments. Every operation is driven through the command-line
// tool's table of them, with plausible, absurd and special values from a fixed seed.
#include "WrapperFuzz.h"
#include "WrapperTestFluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace fuzz;

constexpr int RoundsPerOperation = 200;

TEST(WrapperFuzz, WithoutAFluidEveryOperationGivesErrorValue) {
    TRefrigerantWrapper w;
    FuzzEveryOperation(w, RoundsPerOperation,
                       [](const auto& op, const auto& args, const auto& results) {
                           if (op.Args.empty())
                               return; // property reads have their own empty answers
                           for (double r : results)
                               EXPECT_EQ(r, ErrorValue) << Describe(op, args);
                       });
}

TEST(WrapperFuzz, CarbonDioxideInSI) {
    TRefrigerantWrapper w;
    w.SetRNumber("R744");
    ASSERT_NE(w.Refrigerant, nullptr);
    FuzzEveryOperation(w, RoundsPerOperation, ExpectFinite);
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
    FuzzEveryOperation(w, RoundsPerOperation, ExpectFinite);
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
    FuzzEveryOperation(w, RoundsPerFluidOperation, ExpectFinite);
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
