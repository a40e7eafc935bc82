/*
 * Tests the math text renderer on a fake canvas with fixed metrics, so positions and extents can
 * be checked as exact numbers. Render draws markup through WriteMath, checks that the renderer put
 * the 20-point font back and left no saved canvas state, and returns every recorded text and
 * ellipse with the extent. Markup is split at a separator character into items. An item is plain
 * text, a mode item _ or ^ that switches to subscript or superscript, a dot item that draws a dot
 * over the item before it, or a Greek letter name.
 */
#include "CkivMathText.h"
#include "FakeMathCanvas.h"

#include <gtest/gtest.h>

// Fake metrics at the start font of 20 points: a character is 20 wide, a text 40 high, so the
// width of "A" is 20, the height of "W" 40 and the dot radius 2. A subscript or superscript
// is drawn at 12 points (60 %), 12 wide and 24 high per character.

namespace {

using TText = TFakeMathCanvas::TText;

// Expected text record: position, text, point size (20 normal, 12 in a script), style, and always
// black.
TText T(int x, int y, const QString& text, int size = 20, TkivFontStyles style = {}) {
    return {x, y, text, size, style, Qt::black};
}

// What one render leaves: the drawn texts, the dot ellipses and the extent the renderer computed.
struct TRun {
    std::vector<TText> Texts;
    std::vector<QRect> Ellipses;
    int XMin, XMax, YMin, YMax;
};

TRun Render(const QString& markup, int x = 0, int y = 0,
            const std::function<void(TkivMathText&, TFakeMathCanvas&)>& setUp = {}) {
    TkivMathText math;
    TFakeMathCanvas canvas;
    // setUp runs before drawing, so a test can change renderer options or the fake metrics.
    if (setUp) setUp(math, canvas);
    math.WriteMath(x, y, canvas, markup);
    EXPECT_EQ(canvas.Font.Size, 20) << "font not put back";
    EXPECT_TRUE(canvas.Saved.empty());
    return {canvas.Texts, canvas.Ellipses, math.XMin(), math.XMax(), math.YMin(), math.YMax()};
}

// Both corners are inclusive, as with QRect(QPoint, QPoint), so Box(8, 4, 12, 8) is 5 by 5.
QRect Box(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

TEST(MathText, CopWithSubscriptC) {
    // "c" after "COP" (upper case): 8 % of 20 to the right, 50 % of 40 down, at 12 points.
    const TRun run = Render("COP;_;c;^; = 2.54");
    // COP is 3 × 20 = 60 wide, and 60 plus 8 % of 20, rounded, gives 62. The c is 12 wide, so the
    // rest starts at 74, and " = 2.54" is 7 characters, 140 wide, ending at 214.
    EXPECT_EQ(run.Texts,
              std::vector<TText>({T(0, 0, "COP"), T(62, 20, "c", 12), T(74, 0, " = 2.54")}));
    EXPECT_EQ(run.XMin, 0);
    EXPECT_EQ(run.XMax, 214);
    EXPECT_EQ(run.YMin, 0);
    EXPECT_EQ(run.YMax, 44); // grows below the 40 of the text by the subscript: 20 + 24

    // Moving the origin shifts every position and the whole extent by the same (10, 5).
    const TRun moved = Render("COP;_;c;^; = 2.54", 10, 5);
    EXPECT_EQ(moved.Texts,
              std::vector<TText>({T(10, 5, "COP"), T(72, 25, "c", 12), T(84, 5, " = 2.54")}));
    EXPECT_EQ(std::vector<int>({moved.XMin, moved.XMax, moved.YMin, moved.YMax}),
              std::vector<int>({10, 224, 5, 49}));
}

TEST(MathText, WidthAndHeightHelpers) {
    TkivMathText math;
    TFakeMathCanvas canvas;
    // TextWidth and TextHeight only measure; the canvas records no text.
    EXPECT_EQ(math.TextWidth(canvas, "COP;_;c;^; = 2.54"), 214);
    EXPECT_EQ(math.TextHeight(canvas, "COP;_;c;^; = 2.54"), 44);
    // x^2 rises 4 above the top and the text reaches 40 below it: 44 in all.
    EXPECT_EQ(math.TextHeight(canvas, "x;^;2"), 44);
    EXPECT_TRUE(canvas.Texts.empty());
}

TEST(MathText, ScriptsAfterSmallLettersSitTenPercentHigher) {
    // After a small letter both offsets shrink by ten points of the 40 height. The superscript
    // goes from 20 % (8 up) to 10 % (4 up), and the subscript from 50 % (20 down) to 40 % (16
    // down).
    EXPECT_EQ(Render("x;^;2").Texts, std::vector<TText>({T(0, 0, "x"), T(20, -4, "2", 12)}));
    EXPECT_EQ(Render("X;^;2").Texts, std::vector<TText>({T(0, 0, "X"), T(20, -8, "2", 12)}));
    EXPECT_EQ(Render("m;_;i").Texts, std::vector<TText>({T(0, 0, "m"), T(22, 16, "i", 12)}));
    const TRun run = Render("x;^;2");
    // The superscript raises the top to -4, and the width is 20 + 12 = 32.
    EXPECT_EQ(std::vector<int>({run.XMin, run.XMax, run.YMin, run.YMax}),
              std::vector<int>({0, 32, -4, 40}));
}

TEST(MathText, ModeItems) {
    struct TCase {
        const char* Markup;
        std::vector<TText> Texts;
    };
    // In subscript every item, the comma too, gets the rounded 2-pixel x offset: i at 22, comma at
    // 36, j at 50. The superscript x offset is 0, so there the items simply abut.
    const TCase cases[] = {
        // superscript stays on until "_" ends it
        {"x;^;2;3", {T(0, 0, "x"), T(20, -4, "2", 12), T(32, -4, "3", 12)}},
        {"x;^;2;_;y", {T(0, 0, "x"), T(20, -4, "2", 12), T(32, 0, "y")}},
        // a second "^" in superscript writes a comma
        {"x;^;2;^;3", {T(0, 0, "x"), T(20, -4, "2", 12), T(32, -4, ",", 12), T(44, -4, "3", 12)}},
        // "_" in subscript writes a comma, "^" only ends the subscript
        {"T;_;i;_;j", {T(0, 0, "T"), T(22, 20, "i", 12), T(36, 20, ",", 12), T(50, 20, "j", 12)}},
        {"T;_;i;^;k", {T(0, 0, "T"), T(22, 20, "i", 12), T(34, 0, "k")}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Render(c.Markup).Texts, c.Texts) << c.Markup;
}

TEST(MathText, SplittingAtSeparators) {
    const TRun empty = Render("");
    EXPECT_TRUE(empty.Texts.empty());
    // Empty markup draws nothing but still spans the full 40 of one line.
    EXPECT_EQ(std::vector<int>({empty.XMin, empty.XMax, empty.YMax - empty.YMin}),
              std::vector<int>({0, 0, 40}));
    EXPECT_EQ(Render("a;").Texts, std::vector<TText>({T(0, 0, "a")}));
    // A leading separator gives an empty first item, which is drawn as empty text.
    EXPECT_EQ(Render(";a").Texts, std::vector<TText>({T(0, 0, ""), T(0, 0, "a")}));
    EXPECT_EQ(Render("a;;b").Texts,
              std::vector<TText>({T(0, 0, "a"), T(20, 0, ""), T(20, 0, "b")}));
    // The empty item clears the last normal item, so the script rises the full 20 %.
    EXPECT_EQ(Render("x;;^;2").Texts.back(), T(20, -8, "2", 12));
    // With SepChar set to '|', the same markup places c exactly as with ';'.
    EXPECT_EQ(Render("COP|_|c", 0, 0, [](TkivMathText& m, TFakeMathCanvas&) { m.SepChar = u'|'; })
                  .Texts.back(),
              T(62, 20, "c", 12));
}

TEST(MathText, OwnSizesAndOffsets) {
    // Subscript: 50 % gives 10 points and 10 wide, 30 % of 40 gives 12 down, and x stays at 20.
    // Then x starts at 30. Superscript: 40 % gives 8 points, 10 % of 20 gives 52, and 35 % less 10
    // % for the small x gives 10 up.
    const TRun run = Render("C;_;c;^;x;^;2", 0, 0, [](TkivMathText& m, TFakeMathCanvas&) {
        m.SubscriptSize = 50;
        m.SubscriptOffsetX = 0;
        m.SubscriptOffsetY = 30;
        m.SuperscriptSize = 40;
        m.SuperscriptOffsetX = 10;
        m.SuperscriptOffsetY = 35;
    });
    EXPECT_EQ(run.Texts, std::vector<TText>({T(0, 0, "C"), T(20, 12, "c", 10), T(30, 0, "x"),
                                             T(52, -10, "2", 8)}));
}

TEST(MathText, DefaultSizeTakesTheFontsOwnMetrics) {
    const auto outline = [](TkivMathText& m, TFakeMathCanvas& c) {
        m.DefaultSize = true;
        c.HasOutlineMetrics = true;
        c.Outline = {QPoint(0, 9), QPoint(1, 7), QPoint(0, 8), QPoint(2, 5)};
    };
    // A subscript moves down by the superscript offset in this mode.
    EXPECT_EQ(
        Render("C;_;c;^;x;^;2", 0, 0, outline).Texts,
        std::vector<TText>({T(0, 0, "C"), T(21, 5, "c", 9), T(30, 0, "x"), T(52, -5, "2", 8)}));
    const auto noOutline = [](TkivMathText& m, TFakeMathCanvas&) { m.DefaultSize = true; };
    // Without outline metrics the percentages apply, and the subscript moves down by the
    // superscript's 20 % of 40, which is 8.
    EXPECT_EQ(Render("C;_;c", 0, 0, noOutline).Texts.back(), T(22, 8, "c", 12));
}

TEST(MathText, OverDot) {
    struct TCase {
        const char* Markup;
        QRect Dot;
        int YMin;
    };
    // A dot has radius 2 around the middle of the 20-wide cell, x 10. A short letter lowers it by
    // 15 % of 40, to centre 6, and when it sits at 0 the extent's top rises to -2.
    const TCase cases[] = {
        {"m;dot", Box(8, 4, 12, 8), 0},   // short letter: lowered by 15 % of its height
        {"h;dot", Box(8, -2, 12, 2), -2}, // tall letter: centred on the top of its cell
        {"M;DOT", Box(8, -2, 12, 2), -2}, // capital: not lowered
        {"m;Dot", Box(8, 4, 12, 8), 0},
        {"m;_;i;dot", Box(26, 14, 30, 18), 0}, // over the subscript, which is where it was drawn
        {"mu;dot", Box(8, 4, 12, 8), 0},       // short Greek letter
        {"beta;dot", Box(8, -2, 12, 2), -2},
        {"DELTA;dot", Box(8, -2, 12, 2), -2},
        {";dot", Box(-2, -2, 2, 2), -2}, // after an empty item: at its start
    };
    for (const TCase& c : cases) {
        const TRun run = Render(c.Markup);
        ASSERT_EQ(run.Ellipses.size(), 1u) << c.Markup;
        EXPECT_EQ(run.Ellipses[0], c.Dot) << c.Markup;
        EXPECT_EQ(run.YMin, c.YMin) << c.Markup;
    }
    // dots is no dot item, so it is drawn as text.
    const TRun word = Render("m;dots");
    EXPECT_TRUE(word.Ellipses.empty());
    EXPECT_EQ(word.Texts.back(), T(20, 0, "dots"));
}

TEST(MathText, DotIsCentredOnTheGlyphAndLeavesBrushAndPen) {
    TkivMathText math;
    TFakeMathCanvas canvas;
    // With ABC widths 2, 14 and 4, the dot centres on the ink, not on the cell middle 10. XMax is
    // 2 + 14 + 4 = 20.
    canvas.Abc['m'] = {2, 14, 4};
    canvas.Font.Color = Qt::darkBlue;
    math.WriteMath(0, 0, canvas, "m;dot");
    ASSERT_EQ(canvas.Ellipses.size(), 1u);
    EXPECT_EQ(canvas.Ellipses[0], Box(7, 4, 11, 8)); // 2 + 14 / 2 = 9
    EXPECT_EQ(canvas.EllipseColors[0], QColor(Qt::darkBlue));
    // The dot takes the font colour but leaves the canvas brush and pen as the fake set them.
    EXPECT_EQ(canvas.Brush, QColor(Qt::white));
    EXPECT_EQ(canvas.BrushStyleValue, Qt::NoBrush);
    EXPECT_EQ(canvas.Pen, QColor(Qt::green));
    EXPECT_EQ(math.XMax(), 20);
}

TEST(MathText, MeasuringDrawsNothing) {
    TkivMathText math;
    TFakeMathCanvas canvas;
    // Measuring records only the extent. The dot still lifts YMin to -2, and XMax is 20 + 2 + 12 =
    // 34.
    math.GetExtent(0, 0, canvas, "h;dot;_;i");
    EXPECT_TRUE(canvas.Texts.empty());
    EXPECT_TRUE(canvas.Ellipses.empty());
    EXPECT_EQ(math.YMin(), -2);
    EXPECT_EQ(math.XMax(), 34);
    // A later WriteMath draws again, so measuring leaves no state that suppresses drawing.
    math.WriteMath(0, 0, canvas, "h");
    EXPECT_EQ(canvas.Texts.size(), 1u);
}

TEST(MathText, GreekLetters) {
    const TkivFontStyles italic = TkivFontStyle::fsItalic;
    const auto greek = [&](TkivMathText& m, TFakeMathCanvas&) { m.GreekStyle = italic; };
    // Mixed-case names give the small letter and all capitals give the capital one, each in
    // GreekStyle.
    const std::pair<const char*, QString> cases[] = {{"alpha", "α"}, {"Alpha", "α"}, {"aLpHa", "α"},
                                                     {"ALPHA", "Α"}, {"omega", "ω"}, {"OMEGA", "Ω"},
                                                     {"sigma", "σ"}, {"SIGMA", "Σ"}};
    for (const auto& [markup, letter] : cases)
        EXPECT_EQ(Render(markup, 0, 0, greek).Texts,
                  std::vector<TText>({T(0, 0, letter, 20, italic)}))
            << markup;
    // Only a whole item is a Greek name, so alphas stays text.
    EXPECT_EQ(Render("alphas", 0, 0, greek).Texts, std::vector<TText>({T(0, 0, "alphas")}));
    EXPECT_EQ(Render("C;_;beta", 0, 0, greek).Texts.back(), T(22, 20, "β", 12, italic));
    // A Greek small letter counts as small for the script after it.
    EXPECT_EQ(Render("alpha;^;2", 0, 0, greek).Texts.back(), T(20, -4, "2", 12));
    const auto off = [](TkivMathText& m, TFakeMathCanvas&) { m.HandleGreek = false; };
    // With HandleGreek off, names stay plain text.
    EXPECT_EQ(Render("alpha", 0, 0, off).Texts, std::vector<TText>({T(0, 0, "alpha")}));
}

TEST(MathText, OverhangOfTheFirstGlyphMovesTheLeftEdge) {
    const auto overhang = [](TkivMathText&, TFakeMathCanvas& c) { c.Abc['f'] = {-3, 20, 3}; };
    // An ABC a width of -3 starts the glyph 3 left of the pen, so XMin is 10 - 3 = 7. An empty
    // first item keeps it at 10, and a positive overhang never moves it right.
    EXPECT_EQ(Render("f;_;i", 10, 0, overhang).XMin, 7);
    EXPECT_EQ(Render(";f", 10, 0, overhang).XMin, 10);
    const auto positive = [](TkivMathText&, TFakeMathCanvas& c) { c.Abc['f'] = {2, 16, 2}; };
    EXPECT_EQ(Render("f", 10, 0, positive).XMin, 10);
}

TEST(MathText, FontIsPutBackWhenDrawingFails) {
    TkivMathText math;
    TFakeMathCanvas canvas;
    // FailOn makes the fake throw while drawing c inside the subscript. The renderer must restore
    // the font and the saved state as the exception passes.
    canvas.FailOn = "c";
    EXPECT_THROW(math.WriteMath(0, 0, canvas, "COP;_;c"), std::runtime_error);
    EXPECT_EQ(canvas.Font.Size, 20);
    EXPECT_TRUE(canvas.Saved.empty());
    math.GetExtent(0, 0, canvas, "c");
    EXPECT_EQ(math.XMax(), 20); // and measuring works afterwards (NoWrite was cleared)
    // Drawing throws again, so the failure comes from the canvas, not from left-over renderer
    // state.
    EXPECT_THROW(math.WriteMath(0, 0, canvas, "c"), std::runtime_error);
}
