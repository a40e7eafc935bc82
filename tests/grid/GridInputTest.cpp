// The grid base driven like a user would: keys with Shift and Ctrl, Tab, the wheel, mouse
// selection with auto-scroll, moving a column, clicking fixed cells and the in-place editor.
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "CkivDrawGrid.h"
#include "CkivInplaceEdit.h"
#include "GridTestSupport.h"

using namespace gridtest;

namespace {

// Fixture with a real grid that is shown active and has the focus. It has 12 columns and 40 rows,
// but only some fit in 420 by 230 pixels, so the paging, scrolling and auto-scroll tests have room
// to move. The cases below treat column 1 and row 1 as the first scrolling cells.
class GridInputTest : public testing::Test {
protected:
    void SetUp() override {
        G.resize(420, 230);
        G.SetColCount(12);
        G.SetRowCount(40);
        ShowActive(G);
        // The key tests depend on the grid holding the focus, so a window that could not be
        // activated stops each test here instead of failing later in a confusing way.
        ASSERT_TRUE(G.hasFocus());
    }
    // Takes a plain int so that table entries can store keys as ints; it is cast back to Qt::Key
    // for QTest.
    void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        QTest::keyClick(&G, Qt::Key(K), Mods);
    }
    TkivDrawGrid G;
};

// Each case starts from a known current cell and the top-left view, presses one key, then checks
// the current cell, the selection and that the cell is fully visible.
TEST_F(GridInputTest, KeyboardTable) {
    struct TCase {
        const char* Name;
        TkivGridCoord Start;
        int Key;
        Qt::KeyboardModifiers Mods;
        TkivGridCoord Current;
        // The order is Left, Top, Right, Bottom. For example, Shift+Down from (3,3) keeps the
        // anchor at the top and grows the bottom, giving {3,3,3,4}.
        TkivGridRect Selection;
    };
    const auto Ctrl = Qt::ControlModifier;
    const auto Shift = Qt::ShiftModifier;
    const auto None = Qt::NoModifier;
    // The end cases use the last column and row of the 12 by 40 grid, (11,39). CtrlDownScrollsOnly
    // expects the current cell and the selection to stay where they were.
    const TCase Cases[] = {
        {"Down", {3, 3}, Qt::Key_Down, None, {3, 4}, {3, 4, 3, 4}},
        {"UpStopsAtFirstScrollingRow", {3, 1}, Qt::Key_Up, None, {3, 1}, {3, 1, 3, 1}},
        {"LeftStopsAtFirstScrollingColumn", {1, 5}, Qt::Key_Left, None, {1, 5}, {1, 5, 1, 5}},
        {"Right", {3, 3}, Qt::Key_Right, None, {4, 3}, {4, 3, 4, 3}},
        {"Home", {6, 7}, Qt::Key_Home, None, {1, 7}, {1, 7, 1, 7}},
        {"End", {6, 7}, Qt::Key_End, None, {11, 7}, {11, 7, 11, 7}},
        {"CtrlHome", {6, 30}, Qt::Key_Home, Ctrl, {1, 1}, {1, 1, 1, 1}},
        {"CtrlEnd", {2, 2}, Qt::Key_End, Ctrl, {11, 39}, {11, 39, 11, 39}},
        {"ShiftDownExtends", {3, 3}, Qt::Key_Down, Shift, {3, 4}, {3, 3, 3, 4}},
        {"ShiftLeftExtends", {3, 3}, Qt::Key_Left, Shift, {2, 3}, {2, 3, 3, 3}},
        {"ShiftCtrlEndExtends", {10, 37}, Qt::Key_End, Shift | Ctrl, {11, 39}, {10, 37, 11, 39}},
        {"CtrlDownScrollsOnly", {3, 3}, Qt::Key_Down, Ctrl, {3, 3}, {3, 3, 3, 3}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        G.SetCol(C.Start.X);
        G.SetRow(C.Start.Y);
        // The view is reset after the cell is set, so each case starts at TopRow 1 and LeftCol 1
        // whatever the last case scrolled to. CtrlHome from row 30 then starts with its current
        // cell out of view.
        G.SetTopRow(1);
        G.SetLeftCol(1);
        Key(C.Key, C.Mods);
        EXPECT_EQ(G.Col(), C.Current.X);
        EXPECT_EQ(G.Row(), C.Current.Y);
        EXPECT_EQ(G.Selection(), C.Selection);
        // The current cell is always in full view afterwards.
        const QRect Cell = G.CellRect(G.Col(), G.Row());
        EXPECT_TRUE(G.viewport()->rect().contains(Cell));
    }
}

TEST_F(GridInputTest, PagesAndCtrlScrolling) {
    // A page is one row less than the visible count. For example, with 8 visible rows Page is 7,
    // so PageDown takes row 2 to 9 and TopRow from 1 to 8.
    const int Page = G.VisibleRowCount() - 1;
    G.SetRow(2);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(G.Row(), 2 + Page);
    EXPECT_EQ(G.TopRow(), 1 + Page);
    // Ctrl+PageUp and Ctrl+PageDown move the current row within the view and leave it unscrolled.
    Key(Qt::Key_PageUp, Qt::ControlModifier); // to the top row of the view
    EXPECT_EQ(G.Row(), G.TopRow());
    Key(Qt::Key_PageDown, Qt::ControlModifier); // to the last fully visible row
    EXPECT_EQ(G.Row(), G.TopRow() + G.VisibleRowCount() - 1);
    const int Top = G.TopRow();
    const int Row = G.Row();
    // Ctrl+Up scrolls the view by one row but leaves the current row unchanged.
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(G.TopRow(), Top - 1);
    EXPECT_EQ(G.Row(), Row);
    G.SetCol(1);
    const int PageWidth = G.VisibleColCount() - 1;
    // Ctrl+Right moves by one page of columns, the horizontal counterpart of PageDown.
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(G.Col(), 1 + PageWidth);
}

TEST_F(GridInputTest, RangeSelectOffMakesShiftMoveOnly) {
    // Options behave like a set, so removing goRangeSelect turns Shift+arrow into a plain move
    // whose selection is only the new cell.
    G.SetOptions(G.Options() - goRangeSelect);
    G.SetCol(3);
    G.SetRow(3);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(G.Selection(), (TkivGridRect{3, 4, 3, 4}));
}

TEST_F(GridInputTest, RowSelectMovesRowsWithLeftAndRight) {
    // With goRowSelect the selection spans the scrolling columns 1 to 11 of the current row. Left
    // and Right then step rows, and Home and End jump to rows 1 and 39.
    G.SetOptions(G.Options() + goRowSelect);
    G.SetRow(5);
    EXPECT_EQ(G.Selection(), (TkivGridRect{1, 5, 11, 5}));
    Key(Qt::Key_Right);
    EXPECT_EQ(G.Row(), 6);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(G.Row(), 4);
    Key(Qt::Key_End);
    EXPECT_EQ(G.Row(), 39);
    Key(Qt::Key_Home);
    EXPECT_EQ(G.Row(), 1);
    EXPECT_EQ(G.Selection(), (TkivGridRect{1, 1, 11, 1}));
}

TEST_F(GridInputTest, TabWrapsAcrossRowsAndSkipsColumnsWithoutTabStop) {
    // The grid is shrunk to 5 by 4 so that Tab reaches the last column quickly. Column 3 loses its
    // tab stop, so from (2,1) Tab lands on column 4.
    G.SetColCount(5);
    G.SetRowCount(4);
    G.SetOptions(G.Options() + goTabs);
    G.SetTabStops(3, false);
    G.SetCol(2);
    G.SetRow(1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(G.Col(), 4); // column 3 has no tab stop
    Key(Qt::Key_Tab);
    // Tab from the last column wraps to column 1 of the next row, and Shift+Tab wraps back across
    // the same boundary.
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{1, 2}));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{4, 1}));
    EXPECT_EQ(G.Selection(), (TkivGridRect{4, 1, 4, 1})); // Shift+Tab does not extend
    G.SetCol(4);
    G.SetRow(3);
    // From (4,3), the last cell, Tab wraps to (1,1) and the focus stays in the grid.
    Key(Qt::Key_Tab); // from the last cell to the first
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{1, 1}));
    EXPECT_TRUE(G.hasFocus());
}

// Without goTabs, Tab moves the focus to the next widget in the window and leaves the grid's
// current column at 1.
TEST_F(GridInputTest, TabLeavesTheGridWithoutGoTabs) {
    QWidget Window;
    auto* First = new TkivDrawGrid(&Window);
    auto* Second = new QLineEdit(&Window);
    Second->move(0, 150);
    ShowActive(Window);
    First->setFocus();
    QTest::keyClick(First, Qt::Key_Tab);
    EXPECT_TRUE(Second->hasFocus());
    EXPECT_EQ(First->Col(), 1);
}

TEST_F(GridInputTest, WheelMovesTheCurrentRowNotAboveTheScrollingRows) {
    G.SetRow(2);
    auto Wheel = [&](int Delta) {
        // The pixel delta is empty and the angle delta is vertical, so only the notch count
        // matters. A negative delta scrolls downward.
        QWheelEvent E(QPointF(50, 50), G.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, Delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, where the grid receives its mouse input.
        QApplication::sendEvent(G.viewport(), &E);
    };
    // One notch down takes row 2 to 3. Three notches up then take it to 2, then 1, and it stays at
    // 1, the first scrolling row.
    Wheel(-120);
    EXPECT_EQ(G.Row(), 3);
    Wheel(120);
    Wheel(120);
    Wheel(120);
    EXPECT_EQ(G.Row(), 1);
    // Half-notch deltas add up: the first -60 alone changes nothing, and the second completes a
    // notch and moves one row.
    Wheel(-60); // half a notch does nothing yet
    EXPECT_EQ(G.Row(), 1);
    Wheel(-60);
    EXPECT_EQ(G.Row(), 2);
}

TEST_F(GridInputTest, SelectCellHandlerCanRefuseAMove) {
    // The handler refuses only column 4, so Right from column 3 stays put, while a click on column
    // 5 is still allowed.
    G.SetOnSelectCell([](QObject*, int ACol, int, bool& CanSelect) { CanSelect = ACol != 4; });
    G.SetCol(3);
    Key(Qt::Key_Right);
    EXPECT_EQ(G.Col(), 3);
    Click(G, CellCentre(G, 5, 2));
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{5, 2}));
}

TEST_F(GridInputTest, MouseSelectsClicksExtendsWithShiftAndDrags) {
    Click(G, CellCentre(G, 2, 3));
    EXPECT_EQ(G.Selection(), (TkivGridRect{2, 3, 2, 3}));
    // A Shift-click grows the selection into the rectangle from the anchor (2,3) to (4,5), and the
    // current cell stays at the anchor.
    Click(G, CellCentre(G, 4, 5), Qt::ShiftModifier);
    EXPECT_EQ(G.Selection(), (TkivGridRect{2, 3, 4, 5}));
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{2, 3}));
    // Dragging up-left from (5,6) to (3,2) gives a normalised rectangle {3,2,5,6}. After the
    // release the grid is back in gsNormal.
    Drag(G, CellCentre(G, 5, 6), CellCentre(G, 3, 2));
    EXPECT_EQ(G.Selection(), (TkivGridRect{3, 2, 5, 6}));
    EXPECT_EQ(G.GridState(), gsNormal);
}

TEST_F(GridInputTest, HoldingTheMouseBelowTheCellsScrollsAndExtendsEverySixtyMs) {
    const QPoint Start = CellCentre(G, 2, 2);
    Mouse(G, QEvent::MouseButtonPress, Start);
    // This move stays inside the cells, so the drag selection is under way before the pointer
    // leaves them.
    Mouse(G, QEvent::MouseMove, CellCentre(G, 2, G.VisibleRowCount()));
    Mouse(G, QEvent::MouseMove, QPoint(Start.x(), G.viewport()->height() + 20));
    const int Top = G.TopRow();
    // The button stays held below the cells for 400 ms, several times the 60 ms period in the test
    // name, so TopRow must have grown.
    QTest::qWait(400);
    Mouse(G, QEvent::MouseButtonRelease, QPoint(Start.x(), G.viewport()->height() + 20));
    EXPECT_GT(G.TopRow(), Top);
    const TkivGridRect Sel = G.Selection();
    EXPECT_EQ(Sel.Top, 2);
    // The anchor row 2 stays the top, and the bottom follows the scrolling to at least the last
    // visible row.
    EXPECT_GE(Sel.Bottom, G.TopRow() + G.VisibleRowCount() - 1);
    // Released: no more scrolling.
    const int Stopped = G.TopRow();
    // 150 ms covers more than two periods, so any scrolling that continued after the release would
    // show up.
    QTest::qWait(150);
    EXPECT_EQ(G.TopRow(), Stopped);
}

TEST_F(GridInputTest, DraggingAHeadingMovesTheColumnAndRaisesTheEvent) {
    G.SetOptions(G.Options() + goColMoving);
    G.SetColWidths(2, 90);
    G.SetCol(2);
    std::vector<std::pair<int, int>> Moved;
    G.SetOnColumnMoved([&](QObject*, int From, int To) { Moved.push_back({From, To}); });
    // Both centres are taken before the move. The heading of column 2 is dropped on column 4,
    // which raises one event (2,4).
    Drag(G, CellCentre(G, 2, 0), CellCentre(G, 4, 0));
    ASSERT_EQ(Moved.size(), 1u);
    EXPECT_EQ(Moved[0], (std::pair{2, 4}));
    EXPECT_EQ(G.ColWidths(4), 90); // the width travels with the column
    // The old column 3 moves into slot 2, so slot 2 is expected to hold the default width of 64.
    EXPECT_EQ(G.ColWidths(2), 64);
    EXPECT_EQ(G.Col(), 4); // and so does the current cell
    // Dropping where it started moves nothing.
    Drag(G, CellCentre(G, 3, 0), CellCentre(G, 3, 0));
    EXPECT_EQ(Moved.size(), 1u);
}

TEST_F(GridInputTest, DraggingARowHeaderMovesTheRow) {
    G.SetOptions(G.Options() + goRowMoving);
    std::vector<std::pair<int, int>> Moved;
    G.SetOnRowMoved([&](QObject*, int From, int To) { Moved.push_back({From, To}); });
    // Row headers are in column 0. Dragging row 5 onto row 2 raises one event (5,2).
    Drag(G, CellCentre(G, 0, 5), CellCentre(G, 0, 2));
    ASSERT_EQ(Moved.size(), 1u);
    EXPECT_EQ(Moved[0], (std::pair{5, 2}));
}

TEST_F(GridInputTest, ClickableFixedCellsRaiseTheClickOnRelease) {
    std::vector<TkivGridCoord> Clicks;
    G.SetOnFixedCellClick([&](QObject*, int C, int R) { Clicks.push_back({C, R}); });
    // Without goFixedRowClick a heading click raises nothing.
    Click(G, CellCentre(G, 3, 0));
    EXPECT_TRUE(Clicks.empty()); // not clickable without the option
    G.SetOptions(G.Options() + goFixedRowClick + goFixedHotTrack);
    Mouse(G, QEvent::MouseMove, CellCentre(G, 3, 0));
    // With goFixedHotTrack, hovering marks the heading as the hot cell, and a press sets its
    // Pressed flag.
    EXPECT_EQ(G.HotTrackCell().Coord, (TkivGridCoord{3, 0}));
    Mouse(G, QEvent::MouseButtonPress, CellCentre(G, 3, 0));
    EXPECT_TRUE(G.HotTrackCell().Pressed);
    Mouse(G, QEvent::MouseButtonRelease, CellCentre(G, 4, 0));
    EXPECT_FALSE(G.HotTrackCell().Pressed);
    ASSERT_EQ(Clicks.size(), 1u);
    // The click reports the heading where the button was released, (4,0), not the one that was
    // pressed, (3,0).
    EXPECT_EQ(Clicks[0], (TkivGridCoord{4, 0}));
    // Released over another kind of cell: no click.
    Mouse(G, QEvent::MouseButtonPress, CellCentre(G, 3, 0));
    // A release over a scrolling cell after pressing a heading raises no click.
    Mouse(G, QEvent::MouseButtonRelease, CellCentre(G, 3, 4));
    EXPECT_EQ(Clicks.size(), 1u);
    // The fixed column needs its own option.
    Click(G, CellCentre(G, 0, 4));
    EXPECT_EQ(Clicks.size(), 1u);
    // Fixed-column cells such as (0,4) raise clicks only after goFixedColClick is added;
    // goFixedRowClick covers only headings.
    G.SetOptions(G.Options() + goFixedColClick);
    Click(G, CellCentre(G, 0, 4));
    EXPECT_EQ(Clicks.size(), 2u);
}

// Adds editing to the input fixture. The edit text of a cell is "C,R", so (2,3) reads "2,3", and
// each change of the editor's text is recorded with its cell.
class GridEditorTest : public GridInputTest {
protected:
    void SetUp() override {
        GridInputTest::SetUp();
        G.SetOptions(G.Options() + goEditing);
        G.SetOnGetEditText([this](QObject*, int C, int R, QString& Value) {
            Value = QStringLiteral("%1,%2").arg(C).arg(R);
        });
        G.SetOnSetEditText([this](QObject*, int C, int R, const QString& Value) {
            Edits.push_back({{C, R}, Value});
        });
    }
    std::vector<std::pair<TkivGridCoord, QString>> Edits;
};

TEST_F(GridEditorTest, F2OpensTheEditorOverTheCellAndChangesArePassedOn) {
    G.SetCol(2);
    G.SetRow(3);
    Key(Qt::Key_F2);
    ASSERT_TRUE(G.EditorMode());
    TkivInplaceEdit* E = G.InplaceEditor();
    ASSERT_NE(E, nullptr);
    EXPECT_TRUE(E->isVisible());
    EXPECT_TRUE(E->hasFocus());
    EXPECT_EQ(E->geometry(), G.CellRect(2, 3));
    EXPECT_EQ(E->text(), QStringLiteral("2,3"));
    // F2 opens the editor with the whole text and the cursor at its end. Typing "x" therefore
    // makes "2,3x", which reaches the set-text handler for (2,3) straight away.
    EXPECT_FALSE(E->hasSelectedText()); // F2 leaves the cursor at the end
    QTest::keyClicks(E, QStringLiteral("x"));
    ASSERT_FALSE(Edits.empty());
    EXPECT_EQ(Edits.back().second, QStringLiteral("2,3x"));
    EXPECT_EQ(Edits.back().first, (TkivGridCoord{2, 3}));
    // Return closes the editor, hides it and gives the focus back to the grid.
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_FALSE(G.EditorMode());
    EXPECT_FALSE(E->isVisible());
    EXPECT_TRUE(G.hasFocus());
}

TEST_F(GridEditorTest, TypingOnACellStartsEditingWithTheCharacter) {
    G.SetCol(4);
    // A typed character opens the editor with only that character: "7" instead of cell (4,1)'s
    // "4,1".
    QTest::keyClicks(&G, QStringLiteral("7"));
    ASSERT_TRUE(G.EditorMode());
    EXPECT_EQ(G.InplaceEditor()->text(), QStringLiteral("7"));
    EXPECT_EQ(Edits.back().second, QStringLiteral("7"));
}

TEST_F(GridEditorTest, KeysThatLeaveTheTextGoBackToTheGrid) {
    G.SetCol(3);
    G.SetRow(3);
    Key(Qt::Key_F2);
    TkivInplaceEdit* E = G.InplaceEditor();
    // In "3,3" with the cursor at 1, Left stays in the editor. Once the cursor is at 0, Left moves
    // to column 2 and closes the editor.
    E->setCursorPosition(1);
    QTest::keyClick(E, Qt::Key_Left); // inside the text: the editor's own
    EXPECT_EQ(G.Col(), 3);
    EXPECT_EQ(E->cursorPosition(), 0);
    QTest::keyClick(E, Qt::Key_Left); // at the start: moves the current cell
    EXPECT_EQ(G.Col(), 2);
    EXPECT_FALSE(G.EditorMode());
    Key(Qt::Key_Return); // Enter opens the editor again
    ASSERT_TRUE(G.EditorMode());
    // Down in the editor moves the current row to 4. Escape then closes the editor and stays on
    // row 4.
    QTest::keyClick(G.InplaceEditor(), Qt::Key_Down);
    EXPECT_EQ(G.Row(), 4);
    Key(Qt::Key_F2);
    QTest::keyClick(G.InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(G.EditorMode());
    EXPECT_EQ(G.Row(), 4);
}

TEST_F(GridEditorTest, ClickOnTheCurrentCellOpensTheEditorElsewhereMoves) {
    // The first click only makes (3,2) current. A second click on the now-current cell opens the
    // editor.
    Click(G, CellCentre(G, 3, 2));
    EXPECT_FALSE(G.EditorMode());
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{3, 2}));
    Click(G, CellCentre(G, 3, 2));
    EXPECT_TRUE(G.EditorMode());
}

TEST_F(GridEditorTest, CanEditCellFalseKeepsTheEditorClosedEvenWhenAlwaysShown) {
    // Column 2 refuses editing. Even with goAlwaysShowEditor, neither moving there, F2 nor Return
    // shows the editor, and it comes back on column 4.
    G.SetOnCanEditCell([](QObject*, int ACol, int) { return ACol != 2; });
    G.SetOptions(G.Options() + goAlwaysShowEditor);
    G.SetCol(3);
    EXPECT_TRUE(G.EditorMode());
    EXPECT_TRUE(G.InplaceEditor()->isVisible());
    G.SetCol(2);
    EXPECT_FALSE(G.EditorMode());
    EXPECT_FALSE(G.InplaceEditor()->isVisible());
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    EXPECT_FALSE(G.InplaceEditor()->isVisible());
    G.SetCol(4);
    EXPECT_TRUE(G.InplaceEditor()->isVisible());
}

TEST_F(GridEditorTest, EnterTogglesTheSelectionWhenTheEditorAlwaysShows) {
    G.SetOptions(G.Options() + goAlwaysShowEditor);
    TkivInplaceEdit* E = G.InplaceEditor();
    ASSERT_TRUE(E && E->isVisible());
    // With the editor always shown, each new cell starts with its whole text selected. Return
    // toggles that selection off and on without closing the editor.
    EXPECT_EQ(E->selectedText(), E->text()); // a new cell starts all selected
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_FALSE(E->hasSelectedText());
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_EQ(E->selectedText(), E->text());
    EXPECT_TRUE(G.EditorMode());
    // Down from (1,1) keeps the editor open and loads the text of (1,2).
    QTest::keyClick(E, Qt::Key_Down); // moving keeps it open on the next cell
    EXPECT_TRUE(E->isVisible());
    EXPECT_EQ(E->text(), QStringLiteral("1,2"));
}

TEST_F(GridEditorTest, InputMaskAndRefusedCharacters) {
    // The edit text is empty and the mask is "99", so after typing "4" the letter in "a2" is
    // refused and the text becomes "42".
    G.SetOnGetEditMask([](QObject*, int, int, QString& Mask) { Mask = QStringLiteral("99"); });
    G.SetOnGetEditText([](QObject*, int, int, QString& Value) { Value.clear(); });
    QTest::keyClicks(&G, QStringLiteral("4"));
    TkivInplaceEdit* E = G.InplaceEditor();
    ASSERT_TRUE(E && E->isVisible());
    EXPECT_EQ(E->inputMask(), QStringLiteral("99"));
    QTest::keyClicks(E, QStringLiteral("a2"));
    EXPECT_EQ(E->text(), QStringLiteral("42"));
}

TEST_F(GridEditorTest, ReadOnlyWhileTheGridForbidsChanges) {
    // While changes are forbidden, Delete and typing leave the text as it was and send nothing to
    // the set-text handler.
    G.SetCanEditModify(false);
    Key(Qt::Key_F2);
    TkivInplaceEdit* E = G.InplaceEditor();
    const QString Before = E->text();
    QTest::keyClick(E, Qt::Key_Delete);
    QTest::keyClicks(E, QStringLiteral("zz"));
    EXPECT_EQ(E->text(), Before);
    EXPECT_TRUE(Edits.empty());
}

} // namespace
