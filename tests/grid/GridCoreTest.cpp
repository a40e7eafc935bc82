// The grid base: defaults, count rules, the five errors with the state left alone, extents
// arrays, the one geometry used for hit testing and painting, sizing with the mouse, scrolling.
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

#include "CkivDrawGrid.h"
#include "CkivGridExtents.h"
#include "GridTestSupport.h"

using namespace gridtest;

namespace {

// A new grid has five columns and five rows, each of which starts at its default extent, so the
// widget begins at 320 by 95 pixels. The current cell and the selection start at the first
// non-fixed cell, 1,1, and the hot-tracked coordinate starts at -1,-1.
TEST(GridCoreTest, CreationDefaults) {
    TkivDrawGrid G;
    EXPECT_EQ(G.ColCount(), 5);
    EXPECT_EQ(G.RowCount(), 5);
    EXPECT_EQ(G.FixedCols(), 1);
    EXPECT_EQ(G.FixedRows(), 1);
    EXPECT_EQ(G.DefaultColWidth(), 64);
    EXPECT_EQ(G.DefaultRowHeight(), 19);
    EXPECT_EQ(G.GridLineWidth(), 1);
    EXPECT_EQ(G.Options(), (TkivGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                            goHorzLine, goRangeSelect}));
    EXPECT_EQ(G.DrawingStyle(), gdsGradient);
    EXPECT_EQ(G.GradientStartColor(), QColor(Qt::white));
    EXPECT_EQ(G.GradientEndColor(), G.palette().color(QPalette::Button));
    EXPECT_EQ(G.FixedColor(), G.palette().color(QPalette::Button));
    EXPECT_EQ(G.Color(), G.palette().color(QPalette::Base));
    EXPECT_EQ(G.ScrollBars(), ssBoth);
    EXPECT_EQ(G.BorderStyle(), bsSingle);
    EXPECT_TRUE(G.DefaultDrawing());
    EXPECT_FALSE(G.Flat());
    EXPECT_TRUE(G.TabStop());
    EXPECT_FALSE(G.EditorMode());
    EXPECT_TRUE(G.CanEditModify());
    EXPECT_EQ(G.size(), QSize(5 * 64, 5 * 19));
    EXPECT_EQ(G.Col(), 1);
    EXPECT_EQ(G.Row(), 1);
    EXPECT_EQ(G.Selection(), (TkivGridRect{1, 1, 1, 1}));
    EXPECT_EQ(G.HotTrackCell().Coord, (TkivGridCoord{-1, -1}));
}

// A count below one becomes one. Each fixed count then drops to 0, so a grid always keeps at least
// one row and one column that are not fixed.
TEST(GridCoreTest, CountsBelowOneBecomeOneAndLowerTheFixedCounts) {
    TkivDrawGrid G;
    G.SetColCount(0);
    EXPECT_EQ(G.ColCount(), 1);
    EXPECT_EQ(G.FixedCols(), 0);
    G.SetRowCount(-4);
    EXPECT_EQ(G.RowCount(), 1);
    EXPECT_EQ(G.FixedRows(), 0);

    // Shrinking to 3 rows lowers the 5 fixed rows to 2, one fewer than the row count. The current
    // row moves to 2, the first row that is not fixed.
    TkivDrawGrid H;
    H.SetRowCount(8);
    H.SetFixedRows(5);
    H.SetRowCount(3); // not below the fixed rows: they go down to 2
    EXPECT_EQ(H.FixedRows(), 2);
    EXPECT_EQ(H.Row(), 2);
}

// The current cell is at 19,39 on a 20 by 40 grid. Cutting the grid to 6 by 7 clamps it to the new
// last cell, 5,6, and the view's left column and top row may not stay beyond it.
TEST(GridCoreTest, ShrinkingKeepsCurrentCellAndViewInside) {
    TkivDrawGrid G;
    G.SetColCount(20);
    G.SetRowCount(40);
    G.SetCol(19);
    G.SetRow(39);
    G.SetColCount(6);
    G.SetRowCount(7);
    EXPECT_EQ(G.Col(), 5);
    EXPECT_EQ(G.Row(), 6);
    EXPECT_LE(G.LeftCol(), 5);
    EXPECT_LE(G.TopRow(), 6);
}

// Records counts, current cell, view origin, the width of column 0 and the selection. The
// defaulted == then shows whether a failed operation changed any of them, including a half-applied
// change to the extents array.
struct TGridSnapshot {
    int ColCount, RowCount, FixedCols, FixedRows, Col, Row, LeftCol, TopRow, Width0;
    TkivGridRect Sel;
    explicit TGridSnapshot(const TkivCustomGrid& G)
        : ColCount(G.ColCount()), RowCount(G.RowCount()), FixedCols(G.FixedCols()),
          FixedRows(G.FixedRows()), Col(G.Col()), Row(G.Row()), LeftCol(G.LeftCol()),
          TopRow(G.TopRow()), Width0(G.ColWidths(0)), Sel(G.Selection()) {}
    bool operator==(const TGridSnapshot&) const = default;
};

// Each case starts from a 6 by 9 grid with current cell 3,4 and an allocated width array. It must
// throw EkivInvalidGridOperation with exactly its message and leave the snapshot equal. Any other
// exception type escapes the catch and fails the test.
TEST(GridCoreTest, InvalidOperationsRaiseTheirMessageAndLeaveTheGridAlone) {
    struct TCase {
        const char* Name;
        std::function<void(TkivDrawGrid&)> Op;
        const char* Message;
    };
    const TCase Cases[] = {
        {"FixedRowsEqualRowCount", [](TkivDrawGrid& G) { G.SetFixedRows(G.RowCount()); },
         "Fixed row count must be less than row count"},
        {"FixedColsAboveColCount", [](TkivDrawGrid& G) { G.SetFixedCols(G.ColCount() + 3); },
         "Fixed column count must be less than column count"},
        {"NegativeFixedCols", [](TkivDrawGrid& G) { G.SetFixedCols(-1); },
         "Grid index out of range"},
        {"ColBeyondGrid", [](TkivDrawGrid& G) { G.SetCol(G.ColCount()); },
         "Grid index out of range"},
        {"NegativeRow", [](TkivDrawGrid& G) { G.SetRow(-1); }, "Grid index out of range"},
        {"WidthOfMissingColumn", [](TkivDrawGrid& G) { G.SetColWidths(G.ColCount(), 30); },
         "Grid index out of range"},
        {"HeightOfNegativeRow", [](TkivDrawGrid& G) { (void)G.RowHeights(-2); },
         "Grid index out of range"},
        {"SelectionBeyondGrid",
         [](TkivDrawGrid& G) {
             // The bottom row, G.RowCount(), is one past the last valid index, RowCount() - 1.
             G.SetSelection({1, 1, 2, G.RowCount()});
         },
         "Grid index out of range"},
        {"TopRowBeyondGrid", [](TkivDrawGrid& G) { G.SetTopRow(G.RowCount()); },
         "Grid index out of range"},
        {"ColumnArrayTooLarge",
         [](TkivDrawGrid& G) { G.SetColCount(TkivGridExtents::MaxEntries + 1); },
         "Grid too large for operation"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TkivDrawGrid G;
        G.SetColCount(6);
        G.SetRowCount(9);
        G.SetColWidths(0, 40); // an extents array exists
        G.SetCol(3);
        G.SetRow(4);
        // The snapshot is taken after all setup, so only the failing operation is compared.
        const TGridSnapshot Before(G);
        try {
            C.Op(G);
            ADD_FAILURE() << "no error";
        } catch (const EkivInvalidGridOperation& E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
        EXPECT_TRUE(TGridSnapshot(G) == Before);
    }
}

// With every row at its default height, no extents array is allocated, so MaxEntries + 10 rows are
// allowed. This contrasts with the ColumnArrayTooLarge case above, where an array already exists.
// The last row still reads the default 19.
TEST(GridCoreTest, HugeCountsNeedNoArrayWhileAllCellsKeepTheDefault) {
    TkivDrawGrid G;
    G.SetRowCount(TkivGridExtents::MaxEntries + 10);
    EXPECT_EQ(G.RowCount(), TkivGridExtents::MaxEntries + 10);
    EXPECT_EQ(G.RowHeights(TkivGridExtents::MaxEntries + 9), 19);
}

// Set with a value equal to the default, 64, allocates nothing. The first differing value, 80,
// creates an array sized to the given count, 10. Move(3, 0) carries entry 3 to index 0, so index 0
// then reads 80.
TEST(GridExtentsTest, ArrayExistsOnlyOnceAnEntryDeparts) {
    TkivGridExtents E;
    E.Set(3, 64, 10, 64);
    EXPECT_FALSE(E.Assigned());
    E.Set(3, 80, 10, 64);
    ASSERT_TRUE(E.Assigned());
    EXPECT_EQ(E.Count(), 10);
    EXPECT_EQ(E.Get(3, 64), 80);
    EXPECT_EQ(E.Get(4, 64), 64);
    E.Resize(12, 64);
    EXPECT_EQ(E.Count(), 12);
    E.Move(3, 0);
    EXPECT_EQ(E.Get(0, 64), 80);
}

// The array holds 10 entries, entry 0 is 5, and the failures are traced on it. Deleting 8 from
// index 3 fails because only 7 entries, 3 to 9, remain. Index 10 (append at the end) is accepted
// by the range check, while 11 and -1 are rejected. Growing by MaxEntries from 10 passes the
// limit. After each error the count and entry 0 are unchanged.
TEST(GridExtentsTest, ModifyErrors) {
    struct TCase {
        const char* Name;
        int Index, Amount;
        const char* Message;
    };
    const TCase Cases[] = {
        {"DeleteMoreThanExist", 3, -8, "Too many rows or columns deleted"},
        {"IndexBeyondArray", 11, 1, "Grid index out of range"},
        {"NegativeIndex", -1, 1, "Grid index out of range"},
        {"GrowBeyondLimit", 10, TkivGridExtents::MaxEntries, "Grid too large for operation"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TkivGridExtents E;
        E.Set(0, 5, 10, 64);
        try {
            E.Modify(C.Index, C.Amount, 64);
            ADD_FAILURE() << "no error";
        } catch (const EkivInvalidGridOperation& Err) {
            EXPECT_STREQ(Err.what(), C.Message);
        }
        EXPECT_EQ(E.Count(), 10);
        EXPECT_EQ(E.Get(0, 64), 5);
    }
}

// Setting the default width discards every custom width: column 2's 100 and the untouched column 0
// both read 75.
TEST(GridCoreTest, DefaultColWidthPutsEveryColumnBack) {
    TkivDrawGrid G;
    G.SetColWidths(2, 100);
    G.SetDefaultColWidth(75);
    EXPECT_EQ(G.ColWidths(2), 75);
    EXPECT_EQ(G.ColWidths(0), 75);
}

// Column 2 is 100 wide and row 3 is 30 tall, so the positions after them show whether each extent
// is used. With no scroll bars, the viewport's edge is the widget's.
class GridGeometryTest : public testing::Test {
protected:
    void SetUp() override {
        G.resize(400, 200);
        G.SetColCount(20);
        G.SetRowCount(50);
        G.SetColWidths(2, 100);
        G.SetRowHeights(3, 30);
        G.SetScrollBars(ssNone);
        G.show();
    }
    TkivDrawGrid G;
};

// Each cell starts after the previous extents plus a one-pixel line. Column 3 starts at 65 + 65 +
// 101 = 231, and row 4 starts at 20 + 20 + 20 + 31 = 91.
TEST_F(GridGeometryTest, CellRectFollowsExtentsAndLines) {
    EXPECT_EQ(G.CellRect(0, 0), QRect(0, 0, 64, 19));
    EXPECT_EQ(G.CellRect(1, 1), QRect(65, 20, 64, 19));
    EXPECT_EQ(G.CellRect(3, 4), QRect(65 + 65 + 101, 20 + 20 + 20 + 31, 64, 19));
}

// Both corner pixels of each rect map back to its cell, and so does the pixel just past it. A
// point left of the grid or beyond the viewport's width yields -1 for both column and row.
TEST_F(GridGeometryTest, MouseCoordIsTheInverseOfCellRectAndOwnsTheLineAfter) {
    for (const auto& [C, R] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}}) {
        const QRect Rect = G.CellRect(C, R);
        EXPECT_EQ(G.MouseCoord(Rect.left(), Rect.top()), (TkivGridCoord{C, R}));
        EXPECT_EQ(G.MouseCoord(Rect.right(), Rect.bottom()), (TkivGridCoord{C, R}));
        // The line pixel after a cell counts to the cell.
        EXPECT_EQ(G.MouseCoord(Rect.right() + 1, Rect.bottom() + 1), (TkivGridCoord{C, R}));
    }
    int ACol = 0, ARow = 0;
    G.MouseToCell(-1, 5, ACol, ARow);
    EXPECT_EQ(ACol, -1);
    EXPECT_EQ(ARow, -1);
    EXPECT_EQ(G.MouseCoord(G.viewport()->width() + 3, 5), (TkivGridCoord{-1, -1}));
}

// With top row 10 and left column 4, column 1 and row 9 are scrolled out, so their rects are
// empty. Fixed cells keep their place, and cell 4,10 moves to sit right after the fixed column and
// row at 65,20. A point in the fixed column at y 25 maps to row 10, not row 1.
TEST_F(GridGeometryTest, ScrolledOutCellsHaveNoRectAndFixedCellsStay) {
    G.SetTopRow(10);
    G.SetLeftCol(4);
    EXPECT_TRUE(G.CellRect(1, 1).isEmpty());
    EXPECT_TRUE(G.CellRect(5, 9).isEmpty());
    EXPECT_EQ(G.CellRect(0, 0), QRect(0, 0, 64, 19));
    EXPECT_EQ(G.CellRect(4, 10), QRect(65, 20, 64, 19));
    EXPECT_EQ(G.MouseCoord(70, 25), (TkivGridCoord{4, 10}));
    EXPECT_EQ(G.MouseCoord(10, 25), (TkivGridCoord{0, 10}));
    // A box over scrolled-out cells is clipped to its visible part.
    EXPECT_EQ(G.BoxRect(1, 9, 4, 10), QRect(65, 20, 64, 19));
}

// Asking for top row 49 of 50 is clamped, so row 49 is the last visible row. The vertical scroll
// bar's value follows TopRow in both directions. The callback fires once per actual change: once
// for SetTopRow and once for setValue.
TEST_F(GridGeometryTest, ViewStopsAtTheLastFullPageAndTracksTheScrollBar) {
    G.SetScrollBars(ssBoth);
    int Changes = 0;
    G.SetOnTopLeftChanged([&](QObject*) { ++Changes; });
    G.SetTopRow(49);
    const int Visible = G.VisibleRowCount();
    EXPECT_EQ(G.TopRow() + Visible - 1, 49);
    EXPECT_EQ(G.verticalScrollBar()->value(), G.TopRow());
    EXPECT_EQ(Changes, 1);
    G.verticalScrollBar()->setValue(5);
    EXPECT_EQ(G.TopRow(), 5);
    EXPECT_EQ(Changes, 2);
}

// Column 1 starts at the default 64. A drag of 30 gives 94 and a drag of -62 gives 2. A drag of
// -63 would give 1, and a drag of -90 would pass the column's start; both are below the two-pixel
// minimum, so the width stays 64. Release always returns the grid to gsNormal.
TEST(GridSizingTest, DraggingAColumnLineSetsTheWidthButNotBelowTwoPixels) {
    struct TCase {
        const char* Name;
        int DragBy; // pixels from the line
        int Width;  // width of column 1 after the drag
    };
    const TCase Cases[] = {
        {"Wider", 30, 94},
        {"Narrower", -40, 24},
        {"TwoPixels", -62, 2},
        {"OnePixelKeepsWidth", -63, 64},
        {"BeyondStartKeepsWidth", -90, 64},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TkivDrawGrid G;
        G.resize(500, 200);
        G.SetOptions(G.Options() + goColSizing);
        G.show();
        const int Line = G.CellRect(1, 0).right() + 1;
        const QPoint Press(Line + 2, 8); // inside the 7-pixel zone, right of the line
        Mouse(G, QEvent::MouseButtonPress, Press);
        EXPECT_EQ(G.GridState(), gsColSizing);
        Mouse(G, QEvent::MouseMove, Press + QPoint(C.DragBy, 0));
        Mouse(G, QEvent::MouseButtonRelease, Press + QPoint(C.DragBy, 0));
        EXPECT_EQ(G.GridState(), gsNormal);
        EXPECT_EQ(G.ColWidths(1), C.Width);
    }
}

// Without goColSizing, a press on the line in the fixed row starts nothing. With the option,
// offsets from -3 to 3 are the seven-pixel zone, and -4 and 4 fall outside it.
TEST(GridSizingTest, ZoneIsSevenPixelsAroundTheLineAndNeedsTheOption) {
    TkivDrawGrid G;
    G.resize(500, 200);
    G.show();
    const int Line = G.CellRect(1, 0).right() + 1;
    Mouse(G, QEvent::MouseButtonPress, QPoint(Line, 8));
    EXPECT_EQ(G.GridState(), gsNormal); // no goColSizing
    Mouse(G, QEvent::MouseButtonRelease, QPoint(Line, 8));
    G.SetOptions(G.Options() + goColSizing + goRowSizing);
    for (const int Dx : {-4, -3, 3, 4}) {
        SCOPED_TRACE(Dx);
        Mouse(G, QEvent::MouseButtonPress, QPoint(Line + Dx, 8));
        EXPECT_EQ(G.GridState() == gsColSizing, Dx >= -3 && Dx <= 3);
        Mouse(G, QEvent::MouseButtonRelease, QPoint(Line + Dx, 8));
    }
    // Row lines are sized in the fixed column, column lines in the fixed row only.
    const int RowLine = G.CellRect(0, 2).bottom() + 1;
    // Pressing in the fixed column just below row 2's line and moving 15 pixels down gives row 2 a
    // height of 19 + 15 = 34. Pressing on a column line in a non-fixed row starts a selection
    // instead of sizing.
    Mouse(G, QEvent::MouseButtonPress, QPoint(20, RowLine + 1));
    EXPECT_EQ(G.GridState(), gsRowSizing);
    Mouse(G, QEvent::MouseMove, QPoint(20, RowLine + 16));
    Mouse(G, QEvent::MouseButtonRelease, QPoint(20, RowLine + 16));
    EXPECT_EQ(G.RowHeights(2), 34);
    Mouse(G, QEvent::MouseButtonPress, QPoint(Line, 50));
    EXPECT_EQ(G.GridState(), gsSelecting);
    Mouse(G, QEvent::MouseButtonRelease, QPoint(Line, 50));
}

} // namespace
