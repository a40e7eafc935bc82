// The chart's pixel mapping and the picture drawn for it.
#include "PhChartRenderer.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

TEST(PhChartMapping, EndsOfBothChartsLandOnTheirPixels) {
    const auto main = TPhChartMapping::MainWindow();
    EXPECT_EQ(main.PhToPixel(60, 5.2), (TPixel{44, 389}));
    EXPECT_EQ(main.PhToPixel(620, 200), (TPixel{614, 25}));
    const auto detailed = TPhChartMapping::Detailed();
    EXPECT_EQ(detailed.PhToPixel(60, 5.2), (TPixel{72, 585}));
    EXPECT_EQ(detailed.PhToPixel(620, 200), (TPixel{949, 52}));
    EXPECT_DOUBLE_EQ(main.Yom, 229.6491352583883);
}

TEST(PhChartMapping, HalvesRoundToEvenAndNothingIsClamped) {
    TPhChartMapping unit = TPhChartMapping::MainWindow();
    unit.Xom = 1.0;
    unit.XOrigin = 0;
    EXPECT_EQ(unit.PhToPixel(60.5, 10).X, 0);
    EXPECT_EQ(unit.PhToPixel(61.5, 10).X, 2);
    EXPECT_EQ(unit.PhToPixel(62.5, 10).X, 2);
    const auto main = TPhChartMapping::MainWindow();
    EXPECT_GT(main.PhToPixel(700, 90).X, 640); // beyond the picture, drawn and clipped
    EXPECT_LT(main.PhToPixel(300, 300).Y, 0);
    // A failed state stays far off the picture instead of overflowing.
    EXPECT_LT(main.PhToPixel(-1.1e35, -1.1e33).X, -100000);
    EXPECT_LT(main.PhToPixel(300, -1.1e33).Y, -100000);
}

bool Dark(const QImage& image, int x, int y) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (QColor(image.pixel(x + dx, y + dy)).lightness() < 80) return true;
    return false;
}

TEST(PhChartRenderer, DomePassesThroughSaturatedStatesOfCo2) {
    for (const auto& mapping : {TPhChartMapping::MainWindow(), TPhChartMapping::Detailed()}) {
        const QImage& image = TPhChartRenderer::Picture(mapping, 1.0);
        ASSERT_EQ(image.size(), QSize(mapping.Width, mapping.Height));
        // Saturated liquid and vapour at 0 degC: 200 and 431 kJ/kg at 34.86 bar.
        const TPixel liquid = mapping.PhToPixel(200.0, 34.857);
        const TPixel vapour = mapping.PhToPixel(431.05, 34.857);
        EXPECT_TRUE(Dark(image, liquid.X, liquid.Y));
        EXPECT_TRUE(Dark(image, vapour.X, vapour.Y));
        // Outside the plot area the picture is white apart from axis texts.
        EXPECT_EQ(QColor(image.pixel(mapping.Width - 3, mapping.Height / 2)), QColor(Qt::white));
    }
    const QImage& sharp = TPhChartRenderer::Picture(TPhChartMapping::MainWindow(), 2.0);
    EXPECT_EQ(sharp.size(), QSize(1280, 888));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
}

} // namespace
