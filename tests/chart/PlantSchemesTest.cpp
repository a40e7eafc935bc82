// Plant scheme pictures: the numbered circles are where the geometry says and where the point
// labels of the main window can sit beside them; the picture is transparent around the drawing.
#include "PlantSchemes.h"
#include "kivStyle.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

struct TSchemeCase {
    const char* Name;
    TPlantVariant Variant;
    int PointCount;     ///< circles 1..n
    QSize DetailedSize; ///< the variant's picture in the Detailed window
};

// Each variant has its own Detailed size; the main window uses the design size for all three.
const TSchemeCase SchemeCases[] = {
    {"OneStage", TPlantVariant::OneStage, 6, {400, 197}},
    {"GasBypass", TPlantVariant::GasBypass, 11, {466, 235}},
    {"Ejector", TPlantVariant::Ejector, 9, {466, 237}},
};

// An outline pixel is dark blue and mostly opaque: blue above 90, red and green below 70, and
// alpha above 160, so antialiased edge pixels blended toward transparency do not count.
bool IsCircleOutline(const QColor& c) {
    return c.alpha() > 160 && c.blue() > 90 && c.red() < 70 && c.green() < 70;
}

/// Share of the directions around a centre in which the circle's outline colour is found at
/// the circle's radius (one pixel either way).
double OutlineShare(const QImage& image, const QPointF& centre, qreal radius) {
    constexpr int directions = 24;
    const qreal dpr = image.devicePixelRatio();
    int found = 0;
    for (int i = 0; i < directions; ++i) {
        const qreal a = 2 * std::numbers::pi * i / directions;
        // Centre and radius are logical pixels, scaled by the ratio to image pixels; five radii
        // from one pixel inside to one outside are tried per direction, and the first
        // outline-coloured hit counts the direction once.
        for (qreal r = radius * dpr - 1; r <= radius * dpr + 1; r += 0.5) {
            const QPoint p((centre * dpr + QPointF(std::cos(a), std::sin(a)) * r).toPoint());
            if (image.valid(p) && IsCircleOutline(image.pixelColor(p))) {
                ++found;
                break;
            }
        }
    }
    // With 24 directions 15 degrees apart, 18 hits give 0.75, the least the picture test accepts.
    return double(found) / directions;
}

class PlantSchemeTest : public ::testing::TestWithParam<TSchemeCase> {};

// At both sizes the circles must come numbered 1..n in order, lie wholly inside the picture, and
// have centres more than a diameter apart, so no two overlap.
TEST_P(PlantSchemeTest, CirclesAreNumberedInsideAndApartAtEverySize) {
    const TSchemeCase& c = GetParam();
    for (const QSizeF size : {TPlantScheme::DesignSize(), QSizeF(c.DetailedSize)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const auto points = TPlantScheme::Points(c.Variant, size);
        const qreal r = TPlantScheme::PointRadius(size);
        ASSERT_EQ(int(points.size()), c.PointCount);
        for (int i = 0; i < c.PointCount; ++i) {
            EXPECT_EQ(points[i].Number, i + 1);
            const QRectF circle(points[i].Centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(circle)) << "circle " << i + 1;
            for (int j = 0; j < i; ++j) {
                const QPointF d = points[i].Centre - points[j].Centre;
                EXPECT_GT(std::hypot(d.x(), d.y()), 2 * r) << "circles " << j + 1 << ", " << i + 1;
            }
        }
    }
}

TEST_P(PlantSchemeTest, PictureShowsEachCircleAtItsCentreAtBothPixelRatios) {
    const TSchemeCase& c = GetParam();
    for (const QSize size : {TPlantScheme::DesignSize().toSize(), c.DetailedSize}) {
        for (const qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << " x " << size.height() << " @" << dpr);
            const QImage image = TPlantScheme::Picture(c.Variant, size, dpr);
            // At ratio 2 a 400 x 197 picture has 800 x 394 image pixels, while centres and radius
            // stay in logical units.
            EXPECT_EQ(image.size(), size * dpr);
            EXPECT_DOUBLE_EQ(image.devicePixelRatio(), dpr);
            const qreal r = TPlantScheme::PointRadius(size);
            for (const TSchemePoint& p : TPlantScheme::Points(c.Variant, size))
                EXPECT_GE(OutlineShare(image, p.Centre, r), 0.75) << "circle " << p.Number;
        }
    }
}

TEST_P(PlantSchemeTest, PictureIsTransparentAroundTheDrawing) {
    const TSchemeCase& c = GetParam();
    // The Detailed pictures are wider than the drawing: the side bands stay empty.
    const QImage image = TPlantScheme::Picture(c.Variant, c.DetailedSize, 1);
    // The drawing is scaled to the picture's height, so its width is the design width times that
    // scale; each side band is half the rest, less one pixel for antialiasing.
    const qreal scale = c.DetailedSize.height() / TPlantScheme::DesignSize().height();
    const int band =
        int((c.DetailedSize.width() - TPlantScheme::DesignSize().width() * scale) / 2) - 1;
    // Bands of 10 pixels or less would leave the check with little to look at.
    ASSERT_GT(band, 10);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < band; ++x)
            opaque += image.pixelColor(x, y).alpha() != 0 ||
                      image.pixelColor(image.width() - 1 - x, y).alpha() != 0;
    EXPECT_EQ(opaque, 0);

    // The design-size picture has no side bands, so only its four corner pixels must be
    // transparent.
    const QImage main = TPlantScheme::Picture(c.Variant, TPlantScheme::DesignSize().toSize(), 1);
    const QRect r = main.rect();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        EXPECT_EQ(main.pixelColor(corner).alpha(), 0) << corner.x() << ", " << corner.y();
}

INSTANTIATE_TEST_SUITE_P(Variants, PlantSchemeTest, ::testing::ValuesIn(SchemeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The point labels of the main window (page coordinates, 11-pixel font) with wide captions of
// their kind. Each must lie on empty picture and close to its own circle.
struct TPointLabel {
    TPlantVariant Variant;
    int Number; ///< scheme number of the circle the label belongs to
    QPoint Position;
    const char* Text;
};

// Positions are page coordinates; the test subtracts the main window rectangle's top-left to place
// them on the picture.
const TPointLabel PointLabels[] = {
    {TPlantVariant::OneStage, 1, {224, 75}, "-40.0 °C / 10 bar"},
    {TPlantVariant::OneStage, 2, {321, 75}, "150.0 °C / 200 bar"},
    {TPlantVariant::OneStage, 3, {259, 280}, "50.0 °C / 200 bar"},
    {TPlantVariant::OneStage, 4, {164, 176}, "-40.0 °C\n200 bar"},
    {TPlantVariant::OneStage, 5, {52, 280}, "-40.0 °C / 10 bar"},
    {TPlantVariant::OneStage, 6, {72, 92}, "-40.0 °C / 10 bar"},
    {TPlantVariant::GasBypass, 1, {262, 73}, "-40.0 °C"},
    {TPlantVariant::GasBypass, 2, {323, 73}, "150.0 °C / 200 bar"},
    {TPlantVariant::GasBypass, 3, {289, 264}, "50.0 °C / 200 bar"},
    {TPlantVariant::GasBypass, 4, {186, 153}, "-40.0 °C"},
    {TPlantVariant::GasBypass, 5, {176, 225}, "-40.0 °C / 10 bar"},
    {TPlantVariant::GasBypass, 6, {84, 286}, "-40.0 °C / 10 bar"},
    {TPlantVariant::GasBypass, 8, {30, 84}, "-40.0 °C / 10 bar"},
    {TPlantVariant::GasBypass, 10, {123, 127}, "-40.0 °C"},
    {TPlantVariant::GasBypass, 11, {136, 73}, "-40.0 °C"},
    {TPlantVariant::Ejector, 1, {259, 72}, "-40.0 °C"},
    {TPlantVariant::Ejector, 2, {326, 72}, "150.0 °C / 200 bar"},
    {TPlantVariant::Ejector, 3, {293, 279}, "50.0 °C / 200 bar"},
    {TPlantVariant::Ejector, 4, {183, 152}, "-40.0 °C"},
    {TPlantVariant::Ejector, 5, {180, 232}, "-40.0 °C / 10 bar"},
    {TPlantVariant::Ejector, 6, {84, 293}, "-40.0 °C / 10 bar"},
    {TPlantVariant::Ejector, 8, {25, 87}, "-40.0 °C / 10 bar"},
    {TPlantVariant::Ejector, 9, {127, 72}, "-40.0 °C / 10 bar"},
};

TEST(PlantSchemeLabelsTest, PointLabelsLieBesideTheirCirclesOnEmptyPicture) {
    constexpr qreal nearEnough = 32; // from the label's box to its circle's centre, pixels
    const QFontMetrics metrics(kivFont(11));
    const QRect place = TPlantScheme::MainWindowRect();

    for (const TPointLabel& label : PointLabels) {
        SCOPED_TRACE(testing::Message()
                     << "variant " << int(label.Variant) << ", point " << label.Number);
        const QImage image = TPlantScheme::Picture(label.Variant, place.size(), 1);
        // The box is what the 11-pixel font takes for the text set top-left at the label's
        // position; a text with a line break gives two lines.
        const QRect box =
            metrics.boundingRect(QRect(label.Position - place.topLeft(), QSize(200, 100)),
                                 Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(label.Text));
        int covered = 0;
        // Only the part of the box on the picture is checked, and any pixel with nonzero alpha
        // there counts as covered.
        const QRect over = box.intersected(image.rect());
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x)
                covered += image.pixelColor(x, y).alpha() != 0;
        EXPECT_EQ(covered, 0);

        const auto points = TPlantScheme::Points(label.Variant, place.size());
        // Indexing by Number - 1 relies on the points coming in order, as the first test checks;
        // at() throws for a number the variant lacks.
        const QPointF centre = points.at(label.Number - 1).Centre;
        // Each of dx and dy is the centre's distance outside the box along its axis, zero within
        // its span, so the hypotenuse is the distance to the box's nearest point: box left 240 and
        // centre x 220, centre y inside the box, give 20, within 32.
        const qreal dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
        const qreal dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
        EXPECT_LE(std::hypot(dx, dy), nearEnough);
    }
}

} // namespace
