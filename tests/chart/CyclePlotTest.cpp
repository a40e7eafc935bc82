// Where a point number goes around its marker: the eight place codes, for a text extent with
// an odd height (halves round toward zero).
#include "CyclePlot.h"
#include "PhChartRenderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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

namespace {

// Dark pixels of a picture inside a box.
int DarkIn(const QImage& image, const QRectF& box) {
    int dark = 0;
    const QRect r = box.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    return dark;
}

// A number whose place would cover a label of the chart's lines moves to a place around its
// marker that is clear; a marker off the plot area gets neither circle nor number.
TEST(PointNumberPlace, ClearOfTheChartsLineLabelsAndNothingOffThePlot) {
    const auto m = TPhChartMapping::Detailed();
    const auto& labels = TPhChartRenderer::LabelBoxes(m);
    ASSERT_FALSE(labels.empty());
    // A marker just left of a label, whose east place would cover it.
    const QRectF label = labels.front();
    const int x = qRound(label.left()) - 8;
    const int y = qRound(label.center().y());
    QImage image(m.Width, m.Height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvasState state;
        TCyclePlot plot(painter, m, state);
        plot.DrawPointNumber(x, y, pnE, QStringLiteral("12"));
        plot.Marker({m.Width - 3, y}); // right of the plot area
        plot.DrawPointNumber(m.Width - 3, y, pnW, QStringLiteral("7"));
    }
    EXPECT_EQ(DarkIn(image, label), 0);
    EXPECT_GT(DarkIn(image, QRectF(x - 40, y - 30, 80, 60)), 5) << "written nearby";
    EXPECT_EQ(DarkIn(image, QRectF(m.PlotRight() + 1, 0, m.Width, m.Height)), 0);
}

} // namespace
