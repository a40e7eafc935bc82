// Where a point number goes around its marker: the eight place codes, for a text extent with
// an odd height (halves round toward zero).
#include "CyclePlot.h"

#include <gtest/gtest.h>

namespace {

struct TPlaceCase {
    const char* Name;
    int Code;
    QPoint Corner; ///< top-left of the text for a marker at (100, 50), text 20 x 13, "n" 7 wide
};

class PointNumberPlace : public testing::TestWithParam<TPlaceCase> {};

TEST_P(PointNumberPlace, TopLeftCornerFollowsTheCode) {
    const TPlaceCase& c = GetParam();
    EXPECT_EQ(PointNumberOrigin(100, 50, c.Code, 20, 13, 7), c.Corner);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PointNumberPlace,
    testing::Values(TPlaceCase{"N", pnN, {90, 28}}, TPlaceCase{"NE", pnNE, {107, 35}},
                    TPlaceCase{"E", pnE, {107, 44}}, TPlaceCase{"SE", pnSE, {107, 53}},
                    TPlaceCase{"S", pnS, {90, 58}}, TPlaceCase{"SW", pnSW, {73, 53}},
                    TPlaceCase{"W", pnW, {73, 44}}, TPlaceCase{"NW", pnNW, {73, 35}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
