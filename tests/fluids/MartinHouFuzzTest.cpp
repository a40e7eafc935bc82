// Every Martin–Hou fluid through every operation of the wrapper with plausible, absurd and
// special arguments: finite numbers (a value or ErrorValue) always, never NaN, a hang or a
// crash.
#include "WrapperFuzz.h"

#include <gtest/gtest.h>

namespace {

constexpr int RoundsPerOperation = 12;

class MartinHouFuzz : public testing::TestWithParam<const char*> {};

TEST_P(MartinHouFuzz, EveryOperationGivesAFiniteNumber) {
    TRefrigerantWrapper w;
    w.SetRNumber(GetParam());
    ASSERT_NE(w.Refrigerant, nullptr);
    fuzz::FuzzEveryOperation(w, RoundsPerOperation, fuzz::ExpectFinite);
}

INSTANTIATE_TEST_SUITE_P(Fluids, MartinHouFuzz,
                         testing::Values("R11", "R12", "R13", "R14", "R21", "R22", "R23", "R113",
                                         "R114", "R500", "R502", "RC318", "R123", "R406A", "R507",
                                         "R508A", "R508B", "R410A"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                             return std::string(Info.param);
                         });

} // namespace
