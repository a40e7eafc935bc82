// What the grids paint, sampled pixel by pixel: line colours of each style, gradient headings
// (pressed and hot), classic edges and Flat, selection, merged boxes, custom fixed cells, blank
// colouring, the cell events, scrolling by moving pixels, and the demo window.
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "CkivDrawGrid.h"
#include "CkivGridDrawing.h"
#include "CkivSortStringGrid.h"
#include "GridDemo.h"
#include "GridTestSupport.h"

using namespace gridtest;
using kivGridDrawing::AdjustLuma;

namespace {

// The line colours the gradient style is expected to draw: F0 between scrolling cells and C0 in
// the fixed area. C0 is also F0 after AdjustLuma by -45.
const QColor F0(0xF0, 0xF0, 0xF0);
const QColor C0(0xC0, 0xC0, 0xC0);

// A palette colour as a painted pixel can show it.
QColor Rgb(const QColor& C) {
    // rgb() drops the alpha and converts any colour spec to RGB, so the result compares equal to
    // an opaque pixel read back from an RGB32 image.
    return QColor(C.rgb());
}

// x of the line right of a column, y of the line below a row.
int LineX(const TkivCustomGrid& G, int ACol, int ARow = 1) {
    // The first pixel past the cell rectangle, which is where its grid line starts. ARow defaults
    // to 1 so that the sample falls on a scrolling row.
    return G.CellRect(ACol, ARow).right() + 1;
}
int LineY(const TkivCustomGrid& G, int ACol, int ARow) {
    return G.CellRect(ACol, ARow).bottom() + 1;
}

// Fixture with 8 columns and 10 rows and no scroll bars, painted off-screen through Paint.
class GridRenderTest : public testing::Test {
protected:
    void SetUp() override {
        G.resize(420, 200);
        G.SetColCount(8);
        G.SetRowCount(10);
        G.SetScrollBars(ssNone);
        G.show();
    }
    TkivSortStringGrid G;
};

TEST(GridLumaTest, LuminanceStepsMatchTheDesktopsColourMaths) {
    EXPECT_EQ(AdjustLuma(F0, -45), C0);
    // Lightening white by 19 stays white. Black moved by 120 becomes grey 127, and a blue keeps
    // its hue to within 2 degrees while getting lighter.
    EXPECT_EQ(AdjustLuma(QColor(Qt::white), 19), QColor(Qt::white));
    EXPECT_EQ(AdjustLuma(QColor(Qt::black), 120), QColor(127, 127, 127));
    // A hue survives the round trip.
    const QColor Blue = AdjustLuma(QColor(0x00, 0x78, 0xD7), 45);
    EXPECT_GT(Blue.lightness(), QColor(0x00, 0x78, 0xD7).lightness());
    EXPECT_NEAR(Blue.hslHue(), QColor(0x00, 0x78, 0xD7).hslHue(), 2);
}

TEST_F(GridRenderTest, LineColoursPerStyleAndArea) {
    struct TCase {
        const char* Name;
        TkivGridDrawingStyle Style;
        QColor Fixed, Scrolling;
    };
    // In gradient style the fixed lines are C0 and the scrolling lines F0. In classic style they
    // are black and C0.
    const TCase Cases[] = {{"Gradient", gdsGradient, C0, F0},
                           {"Classic", gdsClassic, QColor(Qt::black), C0}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        G.SetDrawingStyle(C.Style);
        const QImage I = Paint(G);
        EXPECT_EQ(PixelAt(I, {LineX(G, 1, 0), 9}), C.Fixed);       // between headings
        EXPECT_EQ(PixelAt(I, {LineX(G, 0), 25}), C.Fixed);         // fixed column
        EXPECT_EQ(PixelAt(I, {LineX(G, 2, 3), 65}), C.Scrolling);  // between cells
        EXPECT_EQ(PixelAt(I, {100, LineY(G, 2, 2)}), C.Scrolling); // below a row
    }
    // Without the line options the scrolling cells touch.
    G.SetOptions(TkivGridOptions{goFixedVertLine, goFixedHorzLine});
    // With only the fixed-line options, scrolling cells are still two pixels apart, because a line
    // slot is kept. With no options they become adjacent and differ by 1.
    EXPECT_EQ(G.CellRect(2, 2).left(), G.CellRect(1, 2).right() + 2); // fixed lines keep a slot
    G.SetOptions({});
    EXPECT_EQ(G.CellRect(2, 2).left(), G.CellRect(1, 2).right() + 1);
}

TEST_F(GridRenderTest, WideLinesCoverTheirWholeSlot) {
    // A width of 3 must fill three pixels from right()+1. The pixels just before and just after
    // are checked not to be line colour.
    G.SetGridLineWidth(3);
    const QImage I = Paint(G);
    const int X = G.CellRect(2, 3).right() + 1;
    const int Y = G.CellRect(2, 3).center().y();
    for (int Dx = 0; Dx < 3; ++Dx)
        EXPECT_EQ(PixelAt(I, {X + Dx, Y}), F0) << Dx;
    EXPECT_NE(PixelAt(I, {X + 3, Y}), F0);
    EXPECT_NE(PixelAt(I, {X - 1, Y}), F0);
}

TEST_F(GridRenderTest, GradientHeadingsPressedAndHot) {
    G.SetOptions(G.Options() + goFixedRowClick + goFixedHotTrack);
    const QRect H = G.CellRect(3, 0);
    const QColor End = G.GradientEndColor();
    QImage I = Paint(G);
    // A heading grades from white at the top to GradientEndColor at the bottom. Hovering lightens
    // the end by 19, and pressing reverses the gradient so the lightened end is at the top.
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.top()}), QColor(Qt::white));
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.bottom()}), End);
    Mouse(G, QEvent::MouseMove, H.center());
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.bottom()}), AdjustLuma(End, 19));
    Mouse(G, QEvent::MouseButtonPress, H.center());
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.top()}), AdjustLuma(End, 19)); // reversed
    Mouse(G, QEvent::MouseButtonRelease, H.center());
    // A gradient with no fixed lines reaches over the line slot.
    G.SetOptions(G.Options() - goFixedVertLine);
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, {H.right() + 1, H.top()}), QColor(Qt::white));
}

TEST_F(GridRenderTest, ClassicEdgesRaisedOrFlatAndFlatChangesNothingInGradient) {
    const QImage GradientRaised = Paint(G);
    G.SetFlat(true);
    // Flat has no effect in gradient style, so the two images must be identical.
    EXPECT_EQ(Paint(G), GradientRaised);
    G.SetDrawingStyle(gdsClassic);
    const QImage Flat = Paint(G);
    G.SetFlat(false);
    const QImage Raised = Paint(G);
    const QRect H = G.CellRect(3, 0);
    const QPalette& Pal = G.palette();
    // A raised classic heading has a Light top edge and a Dark bottom edge. A flat one shows
    // Button on both edges, while the inside is FixedColor.
    EXPECT_EQ(PixelAt(Raised, {H.center().x(), H.top()}), Rgb(Pal.color(QPalette::Light)));
    EXPECT_EQ(PixelAt(Raised, {H.center().x(), H.bottom()}), Rgb(Pal.color(QPalette::Dark)));
    EXPECT_EQ(PixelAt(Flat, {H.center().x(), H.top()}), Rgb(Pal.color(QPalette::Button)));
    EXPECT_EQ(PixelAt(Flat, {H.center().x(), H.bottom()}), Rgb(Pal.color(QPalette::Button)));
    EXPECT_EQ(PixelAt(Raised, {H.center().x(), H.center().y() - 5}), G.FixedColor());
}

TEST_F(GridRenderTest, SelectionHighlightPerStyle) {
    G.SetSelection({2, 2, 3, 3});
    const QColor Highlight = Rgb(G.palette().color(QPalette::Highlight));
    // The selection is (2,2) to (3,3). In gradient style its cells get a Highlight frame, with the
    // inside lightened by 45 near the top and by 10 near the bottom. A cell outside it, (4,2),
    // keeps Color.
    const QRect R = G.CellRect(2, 2); // selected, not current
    QImage I = Paint(G);
    EXPECT_EQ(PixelAt(I, {R.left(), R.center().y()}), Highlight); // the frame
    EXPECT_EQ(PixelAt(I, {R.center().x(), R.top() + 1}), AdjustLuma(Highlight, 45));
    EXPECT_EQ(PixelAt(I, {R.center().x(), R.bottom() - 1}), AdjustLuma(Highlight, 10));
    EXPECT_EQ(PixelAt(I, G.CellRect(4, 2).center()), G.Color());
    G.SetDrawingStyle(gdsClassic);
    I = Paint(G);
    // Classic style fills a selected cell with solid Highlight.
    EXPECT_EQ(PixelAt(I, R.center()), Highlight);
}

TEST_F(GridRenderTest, MergedRangeIsOneBoxOverTheLinesWithCentredText) {
    G.SetCells(1, 1, QStringLiteral("WWWW"));
    G.SetCells(2, 1, QStringLiteral("hidden"));
    G.SetCol(5); // keep the focus frame away from the box
    G.SetRow(5);
    // Merging (1,1) to (3,1) paints Color over the lines right of columns 1 and 2, while the line
    // after column 3 keeps F0.
    G.MergeCells({1, 1, 3, 1});
    const QImage I = Paint(G);
    const QRect Box = G.BoxRect(1, 1, 3, 1);
    const int Y = Box.top() + 2;
    EXPECT_EQ(PixelAt(I, {LineX(G, 1), Y}), G.Color()); // inner lines covered
    EXPECT_EQ(PixelAt(I, {LineX(G, 2), Y}), G.Color());
    EXPECT_EQ(PixelAt(I, {LineX(G, 3), Y}), F0); // the line after the box stays
    // The text's ink is centred in the box (and "hidden" is not drawn at all).
    int Min = I.width(), Max = -1;
    // Collects the horizontal extent of dark pixels inside the box. The extent must be centred
    // within 3 pixels of the box centre and be narrower than "WWWW" plus 3, which also rules out
    // ink from "hidden".
    for (int X = Box.left(); X <= Box.right(); ++X)
        for (int Yy = Box.top(); Yy <= Box.bottom(); ++Yy)
            if (PixelAt(I, {X, Yy}).lightness() < 128) {
                Min = std::min(Min, X);
                Max = std::max(Max, X);
            }
    ASSERT_GE(Max, 0);
    EXPECT_NEAR((Min + Max) / 2.0, Box.center().x(), 3.0);
    EXPECT_LT(Max - Min, G.fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 3);
}

TEST_F(GridRenderTest, CustomFixedCellsAndBlankColouring) {
    const QColor Custom(0x40, 0xA0, 0x40);
    const QColor Blank(0xFF, 0xE0, 0x00);
    G.SetCustomFixedColor(Custom);
    G.SetBlankColor(Blank);
    G.AddFixedCell(2, 3);
    G.SetCells(4, 4, QStringLiteral("x"));
    const QRect CF = G.CellRect(2, 3);
    QImage I = Paint(G);
    EXPECT_EQ(PixelAt(I, {CF.center().x(), CF.top()}), G.Color()); // gradient from Color...
    // Custom fixed cell (2,3) grades from Color at the top to the custom colour at the bottom.
    // Classic style fills it with the custom colour at the top too.
    EXPECT_EQ(PixelAt(I, {CF.center().x(), CF.bottom()}), Custom); // ...to the custom colour
    EXPECT_EQ(PixelAt(I, G.CellRect(3, 3).center()), G.Color());   // blanks off
    // Blank colouring fills only empty scrolling cells. (3,3) turns Blank, while (4,4), which
    // holds "x", and heading (5,0) do not.
    G.SetColorBlanks(true);
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, G.CellRect(3, 3).center()), Blank);
    EXPECT_EQ(PixelAt(I, {G.CellRect(4, 4).left() + 1, G.CellRect(4, 4).top() + 1}), G.Color());
    EXPECT_NE(PixelAt(I, {G.CellRect(5, 0).center().x(), G.CellRect(5, 0).top()}), Blank);
    G.SetDrawingStyle(gdsClassic);
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, {CF.center().x(), CF.top()}), Custom);
    // In merged drawing, an empty range is one blank box.
    G.MergeCells({5, 5, 6, 6});
    I = Paint(G);
    EXPECT_EQ(PixelAt(I, {LineX(G, 5, 5), G.CellRect(5, 5).center().y()}), Blank);
    EXPECT_EQ(PixelAt(I, G.CellRect(6, 6).center()), Blank);
}

TEST_F(GridRenderTest, CellFontEventSeesTextAndMergedFlagAndSetsTheFont) {
    G.SetCells(1, 1, QStringLiteral("M"));
    G.SetCells(5, 2, QStringLiteral("red"));
    std::map<std::pair<int, int>, bool> Seen;
    G.SetOnGetCellFont(
        [&](QObject*, int C, int R, const QString& V, bool IsMerged, TkivCellFont& F) {
            // Records the merged flag of each painted cell. Cell (5,2) with text "red" reports
            // false and gets a red font, found as any pixel with red above 200 and green below 90.
            Seen[{C, R}] = IsMerged;
            if (V == QStringLiteral("red")) F.Color = Qt::red;
        });
    QImage I = Paint(G);
    EXPECT_FALSE(Seen.at({5, 2}));
    bool Red = false;
    const QRect R = G.CellRect(5, 2);
    for (int X = R.left(); X <= R.right() && !Red; ++X)
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            Red = Red || (PixelAt(I, {X, Y}).red() > 200 && PixelAt(I, {X, Y}).green() < 90);
    EXPECT_TRUE(Red);
    // Cleared so that only the repaint after merging (1,1) to (2,1) counts. Covered cell (2,1) is
    // reported merged and (3,1) is not.
    Seen.clear();
    G.MergeCells({1, 1, 2, 1});
    I = Paint(G);
    EXPECT_TRUE(Seen.at({2, 1}));
    EXPECT_FALSE(Seen.at({3, 1}));
}

TEST_F(GridRenderTest, WithoutDefaultDrawingEveryCellGoesToOnDrawCell) {
    TkivDrawGrid D;
    D.resize(300, 120);
    D.SetScrollBars(ssNone);
    D.show();
    // With default drawing off, OnDrawCell is called for each of the 25 visible cells. Canvas is
    // non-null inside the callback and null after painting.
    D.SetDefaultDrawing(false);
    int Calls = 0;
    bool CanvasSet = true;
    D.SetOnDrawCell([&](QObject*, int C, int R, const QRect& Rect, TkivGridDrawState State) {
        ++Calls;
        CanvasSet = CanvasSet && D.Canvas() != nullptr;
        // gdFixed is expected exactly for column 0 and row 0.
        EXPECT_EQ(State.Has(gdFixed), C < 1 || R < 1);
        if (C == 2 && R == 2) D.Canvas()->fillRect(Rect, Qt::green);
    });
    const QImage I = Paint(D);
    EXPECT_EQ(Calls, 25);
    EXPECT_TRUE(CanvasSet);
    EXPECT_EQ(D.Canvas(), nullptr);
    EXPECT_EQ(PixelAt(I, D.CellRect(2, 2).center()), QColor(Qt::green));
    // No default heading gradient either.
    EXPECT_EQ(PixelAt(I, {D.CellRect(2, 0).center().x(), D.CellRect(2, 0).bottom()}), D.Color());
}

TEST(GridScrollPaintTest, ScrollingByMovingPixelsShowsWhatAFullPaintShows) {
    TkivSortStringGrid G;
    G.resize(360, 220);
    G.SetColCount(30);
    G.SetRowCount(200);
    // The wider column 3 and text in every third column make each horizontal and vertical scroll
    // shift visible content.
    G.SetColWidths(3, 120);
    for (int R = 0; R < 200; ++R)
        for (int C = 0; C < 30; C += 3)
            G.SetCells(C, R, QStringLiteral("%1:%2").arg(C).arg(R));
    ShowActive(G);
    QScreen* Screen = G.window()->windowHandle()->screen();
    auto OnScreen = [&] {
        QApplication::processEvents();
        // Grabs only the viewport's area of the real window from the screen, converted to RGB32 so
        // it can be compared with Paint's image.
        const QPoint At = G.viewport()->mapTo(G.window(), QPoint(0, 0));
        return Screen
            ->grabWindow(G.window()->winId(), At.x(), At.y(), G.viewport()->width(),
                         G.viewport()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    (void)OnScreen();
    const std::pair<int, Qt::KeyboardModifiers> Keys[] = {
        {Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Up, Qt::ControlModifier},   {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Down, Qt::NoModifier}};
    // Each key is pressed six times, and the on-screen result must match a full repaint. The grid
    // repaints by moving pixels, so any strip left stale would differ.
    for (const auto& [Key, Mods] : Keys) {
        for (int I = 0; I < 6; ++I)
            QTest::keyClick(&G, Qt::Key(Key), Mods);
        const QImage Shown = OnScreen();
        // Skips the test when the platform returns no screen image.
        if (Shown.isNull()) GTEST_SKIP() << "the platform cannot grab the window";
        EXPECT_EQ(Shown, Paint(G)) << "after key " << Key;
    }
}

TEST(GridDemoTest, DemoRendersHeadingsSelectionAndMergedBoxes) {
    const TGridDemo Demo = BuildGridDemo();
    // The caller owns the window, so the unique_ptr deletes it together with its two grids when
    // the test ends.
    std::unique_ptr<QWidget> Window(Demo.Window);
    ShowActive(*Window);
    Demo.Table->setFocus();
    const QImage Shot = Window->grab().toImage();
    // Saves a screenshot to the test output directory to be looked at by hand. Only the success of
    // the save is checked.
    const QString File = QDir(QStringLiteral(FROSTLINE_TEST_OUTPUT)).filePath("grid_demo.png");
    EXPECT_TRUE(Shot.save(File));

    TkivSortStringGrid& T = *Demo.Table;
    QImage I = Paint(T);
    const QRect H = T.CellRect(2, 0);
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.top()}), QColor(Qt::white));
    EXPECT_EQ(PixelAt(I, {H.center().x(), H.bottom()}), T.GradientEndColor());
    const QColor Highlight = Rgb(T.palette().color(QPalette::Highlight));
    EXPECT_EQ(PixelAt(I, {T.CellRect(1, 4).left(), T.CellRect(1, 4).center().y()}), Highlight);
    // A heading click sorts the table by that column.
    Click(T, T.CellRect(1, 0).center());
    for (int R = 2; R < T.RowCount(); ++R)
        EXPECT_LE(QLocale().toDouble(T.Cells(1, R - 1)), QLocale().toDouble(T.Cells(1, R)));

    TkivSortStringGrid& S = *Demo.States;
    I = Paint(S);
    const QRect Box = S.BoxRect(1, 0, 3, 0);
    // The merged heading (1,0) to (3,0) covers the line right of column 1 with FixedColor. The
    // states grid also colours blank (5,5) and shows its custom colour at the bottom of fixed cell
    // (3,7).
    EXPECT_EQ(PixelAt(I, {S.CellRect(1, 0).right() + 1, Box.bottom()}), S.FixedColor());
    EXPECT_EQ(PixelAt(I, S.CellRect(5, 5).center()), S.BlankColor());
    const QRect Custom = S.CellRect(3, 7);
    EXPECT_EQ(PixelAt(I, {Custom.center().x(), Custom.bottom()}), S.CustomFixedColor());
}

} // namespace
