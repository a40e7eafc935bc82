/*
 * Tests the math label, which can render its caption as markup with subscripts and superscripts.
 * With math off it must paint and size exactly like a QLabel. With math on, its real size comes
 * from measuring the markup on a painter canvas, and it auto-sizes to that extent. Rendering
 * checks grab the label to an image, save it for inspection, and locate coloured ink with
 * InkBounds to compare where the parts of the text fall.
 */
#include "CkivMathLabel.h"
#include "CkivPainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The COP label of the main window: navy, bold, 24 pixels high.
void StyleAsCop(TkivMathLabel& label) {
    QFont f = label.font();
    f.setPixelSize(24);
    f.setBold(true);
    label.setFont(f);
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label.setPalette(p);
    label.SetIsMath(true);
}

// Rows and columns that hold pixels close to colour.
QRect InkBounds(const QImage& image, const QColor& color, int fromX = 0, int toX = -1) {
    QRect bounds;
    // A negative toX means up to the last column; any other value is clamped to the image.
    const int lastX = toX < 0 ? image.width() - 1 : std::min(toX, image.width() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x <= lastX; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Colour distance is the sum of absolute channel differences, and below 60 counts as
            // ink. For example, (10, 0, 120) against navy sums to 18 and counts, while faint
            // antialiased pixels do not.
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <
                60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

TEST(MathLabel, DefaultsOfTheProperties) {
    const TkivMathLabel label;
    // 59 is the character code of ';', the separator the markup uses.
    EXPECT_EQ(label.SepChar(), 59);
    EXPECT_FALSE(label.DefaultSize());
    EXPECT_EQ(label.SuperscriptSize(), 60);
    EXPECT_EQ(label.SuperscriptOffsetX(), 0);
    EXPECT_EQ(label.SuperscriptOffsetY(), 20);
    EXPECT_EQ(label.SubscriptSize(), 60);
    EXPECT_EQ(label.SubscriptOffsetX(), 8);
    EXPECT_EQ(label.SubscriptOffsetY(), 50);
    EXPECT_EQ(label.dSmall(), 15);
    EXPECT_EQ(label.GreekStyle(), TkivFontStyles());
    EXPECT_FALSE(label.IsMath());
}

TEST(MathLabel, RealSizeIsTheRenderedExtent) {
    TkivMathLabel label("COP;_;c;^; = 2.54");
    StyleAsCop(label);
    TkivMathText math;
    TkivPainterCanvas canvas(&label, label.font());
    // Measuring the same markup directly, with the label's font, gives the extent the label must
    // report.
    math.GetExtent(0, 0, canvas, "COP;_;c;^; = 2.54");
    EXPECT_EQ(label.RealWidth(), math.XMax() - math.XMin());
    EXPECT_EQ(label.RealHeight(), math.YMax() - math.YMin());
    // The subscript reaches below the line of text.
    EXPECT_GT(label.RealHeight(), QFontMetrics(label.font(), &label).height());

    // With math off, the real size is just the widget size.
    label.SetIsMath(false);
    label.resize(77, 33);
    EXPECT_EQ(label.RealWidth(), 77);
    EXPECT_EQ(label.RealHeight(), 33);
}

TEST(MathLabel, CopRendersWithSubscriptC) {
    TkivMathLabel label("COP;_;c;^; = 2.54");
    StyleAsCop(label);
    label.show();
    const QImage image = label.grab().toImage();
    image.save(FROSTLINE_TEST_OUTPUT_DIR "/MathLabel_COP.png");
    // Auto-size made the label as large as the extent plus one pixel.
    EXPECT_EQ(label.width(), label.RealWidth() + 1);
    EXPECT_EQ(label.height(), label.RealHeight() + 1);

    // Columns in device pixels, so that the check holds at any device pixel ratio.
    const qreal ratio = image.devicePixelRatio();
    const QColor navy(0, 0, 128);
    TkivPainterCanvas canvas(&label, label.font());
    // copEnd is where COP ends, in device pixels. The subscript is searched from one column after
    // it up to half an A width further.
    const int copEnd = int(canvas.TextWidth("COP") * ratio);
    const int aWidth = int(canvas.TextWidth("A") * ratio);
    const QRect cop = InkBounds(image, navy, 0, copEnd - 1);
    const QRect c = InkBounds(image, navy, copEnd + 1, copEnd + aWidth / 2);
    ASSERT_FALSE(cop.isEmpty());
    ASSERT_FALSE(c.isEmpty());
    EXPECT_LT(c.height(), cop.height()); // smaller
    EXPECT_GT(c.bottom(), cop.bottom()); // and below the line
    // The c's top lies below the upper third of COP, so it is really lowered, not merely shorter.
    EXPECT_GT(c.top(), cop.top() + cop.height() / 3);
    // Starting one full A width past COP skips the subscript and finds the rest of the line.
    const QRect rest = InkBounds(image, navy, copEnd + aWidth);
    EXPECT_LE(std::abs(rest.bottom() - cop.bottom()), ratio); // " = 2.54" back on the line
}

TEST(MathLabel, ClosingColonIsAnItemOfItsOwn) {
    TkivMathLabel dotColon("m;dot:");
    TkivMathLabel colon("m;:");
    TkivMathLabel word("m;dotx:");
    for (TkivMathLabel* label : {&dotColon, &colon, &word})
        label->SetIsMath(true);
    // dot adds no width, so m;dot: is as wide as m;:. dotx is no dot item, so it is drawn as text
    // and is wider.
    EXPECT_EQ(dotColon.RealWidth(), colon.RealWidth());
    EXPECT_GT(word.RealWidth(), colon.RealWidth());
}

TEST(MathLabel, EmptyMathCaptionIsOneLineHighAndNoWidth) {
    TkivMathLabel label;
    label.SetIsMath(true);
    EXPECT_EQ(label.RealWidth(), 0);
    TkivPainterCanvas canvas(&label, label.font());
    // Empty markup has no width but keeps the height of one line, measured on W.
    EXPECT_EQ(label.RealHeight(), canvas.TextHeight("W"));
}

TEST(MathLabel, DisabledLabelIsDrawnInHighlightAndShadow) {
    QWidget window;
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::white);
    // Distinct Light and Dark colours let the test find the two copies a disabled label draws.
    p.setColor(QPalette::Light, QColor(255, 0, 0));
    p.setColor(QPalette::Dark, QColor(0, 160, 0));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    auto* label = new TkivMathLabel("COP;_;h", &window);
    StyleAsCop(*label);
    label->setEnabled(false);
    window.resize(200, 60);
    window.show();
    const QImage image = label->grab().toImage();
    image.save(FROSTLINE_TEST_OUTPUT_DIR "/MathLabel_disabled.png");
    const QRect highlight = InkBounds(image, QColor(255, 0, 0));
    const QRect shadow = InkBounds(image, QColor(0, 160, 0));
    ASSERT_FALSE(highlight.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    const int offset = int(image.devicePixelRatio()); // one pixel of the label
    // The highlight copy lies one label pixel right of and below the shadow copy, so the corners
    // differ by the device pixel ratio.
    EXPECT_EQ(highlight.bottomRight(), shadow.bottomRight() + QPoint(offset, offset));
}

TEST(MathLabel, WithoutMathItPaintsLikeALabel) {
    TkivMathLabel math("COP;_;c");
    QLabel plain("COP;_;c");
    math.resize(120, 30);
    plain.resize(120, 30);
    // With math off the output is pixel-identical to QLabel, and so is the size hint.
    EXPECT_EQ(math.grab().toImage(), plain.grab().toImage());
    EXPECT_EQ(math.sizeHint(), plain.sizeHint());
}
