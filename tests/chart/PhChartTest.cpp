// The chart's pixel mapping and the picture drawn for it.
#include "PhChartRenderer.h"
#include "kivPictureFile.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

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

namespace {

// The points of every line of one stroke colour in an SVG file, as its paths and polylines
// give them (the chart is drawn untransformed).
std::vector<QPointF> StrokePoints(const QString& svg, const QColor& colour) {
    std::vector<QPointF> points;
    const QString stroke = QStringLiteral("stroke=\"%1\"").arg(colour.name());
    const QRegularExpression number(QStringLiteral("-?\\d+(?:\\.\\d+)?(?:e-?\\d+)?"));
    const QStringList groups = svg.split(QStringLiteral("<g "));
    for (const QString& group : groups) {
        if (!group.left(group.indexOf(u'>')).contains(stroke)) continue;
        const QRegularExpression data(QStringLiteral("(?: d| points)=\"([^\"]*)\""));
        for (auto m = data.globalMatch(group); m.hasNext();) {
            std::vector<double> values;
            for (auto n = number.globalMatch(m.next().captured(1)); n.hasNext();)
                values.push_back(n.next().captured(0).toDouble());
            for (std::size_t i = 0; i + 1 < values.size(); i += 2)
                points.emplace_back(values[i], values[i + 1]);
        }
    }
    return points;
}

// Saved as SVG, whose generator writes no clip path, the isotherms and isochores still end at
// the plot area's edges: nothing of them beside the axes (the legend's samples lie above).
TEST(PhChartSvg, LinesEndAtThePlotArea) {
    const auto m = TPhChartMapping::MainWindow();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(kivSavePicture(file, QSizeF(m.Width, m.Height),
                             [&](QPainter& p) { TPhChartRenderer::Paint(p, m); }),
              QString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    constexpr double Pen = 1.0; // a round cap may reach over the edge by half a pen
    for (const QColor& colour : {QColor(196, 40, 40), QColor(30, 90, 200)}) {
        const auto points = StrokePoints(svg, colour);
        ASSERT_GT(points.size(), 500u) << colour.name().toStdString();
        int outside = 0;
        for (const QPointF& p : points) {
            if (p.y() < m.PlotTop() - Pen) continue; // the legend
            outside += p.x() < m.PlotLeft() - Pen || p.x() > m.PlotRight() + Pen ||
                       p.y() > m.PlotBottom() + Pen;
        }
        EXPECT_EQ(outside, 0) << colour.name().toStdString();
    }
}

} // namespace
