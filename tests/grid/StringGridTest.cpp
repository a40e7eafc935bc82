// The string grid: sparse cells, row and column views, merged ranges, custom fixed cells,
// alignment, Clear, moving, and editing a cell through the editor.
#include <gtest/gtest.h>

#include "CkivInplaceEdit.h"
#include "CkivSparseList.h"
#include "CkivStringGrid.h"
#include "CkivStringGridStrings.h"
#include "GridTestSupport.h"

using namespace gridtest;

namespace {

// Makes the protected moves reachable, as a subclass would use them.
class TTestStringGrid : public TkivStringGrid {
public:
    using TkivStringGrid::MoveColumn;
    using TkivStringGrid::MoveRow;
};

TEST(StringGridTest, CellsReadEmptyUntilWrittenAndKeepTheirObject) {
    TkivStringGrid G;
    EXPECT_EQ(G.Cells(3, 4), QString());
    // Reading far outside every written cell gives empty text without error.
    EXPECT_EQ(G.Cells(300, 40'000), QString());
    int Object = 0;
    G.SetObjects(2, 2, &Object);
    G.SetCells(2, 2, QStringLiteral("a"));
    G.SetCells(2, 2, QStringLiteral("b"));
    EXPECT_EQ(G.Objects(2, 2), &Object);
    EXPECT_EQ(G.Cells(2, 2), QStringLiteral("b"));
}

TEST(StringGridTest, EmptyTextFreesTheCellButTheRowViewStillCountsColCount) {
    TkivStringGrid G;
    G.SetColCount(7);
    G.SetCells(4, 3, QStringLiteral("x"));
    G.SetCells(4, 3, QString());
    // A row view counts ColCount, and a column view counts rows, whatever is stored.
    EXPECT_EQ(G.Rows(3).Count(), 7);
    EXPECT_EQ(G.Cols(4).Count(), 5);
    EXPECT_EQ(G.Rows(3).Get(4), QString());
}

TEST(StringGridTest, NegativeIndicesRaiseTheListErrorAndChangeNothing) {
    TkivStringGrid G;
    G.SetCells(1, 1, QStringLiteral("keep"));
    // Writing with either coordinate negative throws EListError. Reading throws too, with the bad
    // index in the message, and the stored cell stays.
    EXPECT_THROW(G.SetCells(-1, 1, QStringLiteral("x")), EListError);
    EXPECT_THROW(G.SetCells(1, -2, QStringLiteral("x")), EListError);
    try {
        (void)G.Cells(0, -2);
        ADD_FAILURE() << "no error";
    } catch (const EListError& E) {
        EXPECT_STREQ(E.what(), "List index out of bounds (-2)");
    }
    EXPECT_EQ(G.Cells(1, 1), QStringLiteral("keep"));
}

TEST(StringGridTest, IntReadsWholeNumbersAndWritesDecimalText) {
    TkivStringGrid G;
    G.SetInt(1, 1, -42);
    EXPECT_EQ(G.Cells(1, 1), QStringLiteral("-42"));
    EXPECT_EQ(G.Int(1, 1), -42);
    G.SetCells(2, 1, QStringLiteral("4.5"));
    // Text that is not a whole number, such as 4.5, and an empty cell both read as 0.
    EXPECT_EQ(G.Int(2, 1), 0);
    EXPECT_EQ(G.Int(3, 1), 0);
}

TEST(StringGridViewTest, AddFillsTheFirstEmptyCellOrReportsFull) {
    TkivStringGrid G;
    G.SetRowCount(3);
    TkivStringGridStrings& Col = G.Cols(2);
    G.SetCells(2, 0, QStringLiteral("head"));
    // Add writes into the first empty cell of the column and returns its row; row 0 already holds
    // head.
    EXPECT_EQ(Col.Add(QStringLiteral("a")), 1);
    EXPECT_EQ(Col.Add(QString()), 2); // an empty text is stored as one blank
    EXPECT_EQ(G.Cells(2, 2), QStringLiteral(" "));
    // All three rows now hold text, so Add reports -1.
    EXPECT_EQ(Col.Add(QStringLiteral("b")), -1);
    EXPECT_EQ(Col.ToStringList(), (QStringList{"head", "a", " "}));
}

TEST(StringGridViewTest, InsertAndDeleteRaiseAndChangeNothing) {
    TkivStringGrid G;
    G.SetRows(1, {"a", "b", "c"});
    const QStringList Before = G.Rows(1).ToStringList();
    for (int Op = 0; Op < 2; ++Op) {
        // Insert on a row view and Delete on a column view both throw EkivInvalidGridOperation; no
        // cell changes.
        try {
            if (Op == 0)
                G.Rows(1).Insert(0, QStringLiteral("x"));
            else
                G.Cols(1).Delete(1);
            ADD_FAILURE() << "no error";
        } catch (const EkivInvalidGridOperation& E) {
            EXPECT_STREQ(E.what(), "Cannot insert or delete rows from grid");
        }
    }
    EXPECT_EQ(G.Rows(1).ToStringList(), Before);
}

TEST(StringGridViewTest, AssignCopiesAsManyAsFitWithObjectsAndClearEmpties) {
    TkivStringGrid G;
    G.SetColCount(3);
    int Object = 0;
    // SetRows writes only as many texts as ColCount 3 allows. d and e are dropped, and column 3
    // stays empty.
    G.SetRows(0, {"a", "b", "c", "d", "e"});
    EXPECT_EQ(G.Rows(0).ToStringList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(G.Cells(3, 0), QString());
    G.SetObjects(1, 0, &Object);
    // Assign copies row 0's texts and objects into row 2.
    G.Rows(2).Assign(G.Rows(0));
    EXPECT_EQ(G.Cells(2, 2), QStringLiteral("c"));
    EXPECT_EQ(G.Objects(1, 2), &Object);
    G.SetCols(1, {"x"}); // shorter source: the rest stays
    // Column 1 holds x at row 0 from SetCols, b at row 2 from Assign, and is empty at rows 1, 3
    // and 4.
    EXPECT_EQ(G.Cols(1).ToStringList(), (QStringList{"x", "", "b", "", ""}));
    G.Rows(2).Clear();
    EXPECT_EQ(G.Rows(2).ToStringList(), (QStringList{"", "", ""}));
    EXPECT_EQ(G.Objects(1, 2), nullptr);
}

TEST(StringGridTest, ClearEmptiesCellsInsideTheGridOnlyAndKeepsTheRest) {
    TkivStringGrid G;
    G.SetColCount(4);
    G.SetRowCount(4);
    G.SetCells(1, 1, QStringLiteral("in"));
    G.SetCells(3, 3, QStringLiteral("corner"));
    // ColCount 2 hides column 3 but keeps its stored cells; cell (5,1) is likewise written outside
    // the grid.
    G.SetColCount(2); // shrinking keeps what is stored outside
    G.SetCells(5, 1, QStringLiteral("outside"));
    G.MergeCells({0, 0, 1, 0});
    G.ColumnAlign() << QStringLiteral("1");
    G.AddFixedRow(2);
    // Clear empties only cells inside the current ColCount by RowCount. Merged ranges, alignment
    // lists and custom fixed cells stay.
    G.Clear();
    EXPECT_EQ(G.Cells(1, 1), QString());
    EXPECT_EQ(G.Cells(5, 1), QStringLiteral("outside"));
    EXPECT_EQ(G.NumMerged(), 1);
    EXPECT_EQ(G.ColumnAlign().size(), 1);
    EXPECT_TRUE(G.IsFixed(0, 2));
    G.SetColCount(4);
    EXPECT_EQ(G.Cells(3, 3), QStringLiteral("corner")); // shows again as the grid grows
}

TEST(StringGridMergeTest, FirstAddedRangeWinsAndCornerFlagsAreReported) {
    TkivStringGrid G;
    // The ranges overlap from (2,2) to (3,2); lookups try them in the order they were added.
    G.MergeCells({1, 1, 3, 2});
    G.MergeCells({2, 2, 4, 4});
    bool IsCorner = false, IsLastCol = false;
    TkivGridRect R;
    // (3,2), the first range's bottom right, reports neither flag; (3,1), in its top row and last
    // column, reports IsLastCol.
    ASSERT_TRUE(G.CellInMerged(3, 2, IsCorner, IsLastCol, R));
    EXPECT_EQ(R, (TkivGridRect{1, 1, 3, 2}));
    EXPECT_FALSE(IsCorner);
    EXPECT_FALSE(IsLastCol);
    ASSERT_TRUE(G.CellInMerged(3, 1, IsCorner, IsLastCol, R));
    EXPECT_TRUE(IsLastCol);
    ASSERT_TRUE(G.CellInMerged(2, 3, IsCorner, IsLastCol, R));
    EXPECT_EQ(R, (TkivGridRect{2, 2, 4, 4}));
    ASSERT_TRUE(G.CellInMerged(2, 2, IsCorner, IsLastCol, R));
    EXPECT_EQ(R.Left, 1);                                      // inside both: the first one
    EXPECT_TRUE(G.CellInMerged(4, 4, IsCorner, IsLastCol, R)); // ends inclusive
    EXPECT_FALSE(G.CellInMerged(0, 1, IsCorner, IsLastCol, R));
    // MergedRect takes a range's index in adding order.
    EXPECT_EQ(G.MergedRect(1), (TkivGridRect{2, 2, 4, 4}));
}

TEST(StringGridMergeTest, MergedTextComesFromTheTopLeftCell) {
    TkivStringGrid G;
    G.SetCells(1, 1, QStringLiteral("box"));
    G.SetCells(0, 4, QStringLiteral("own"));
    G.MergeCells({1, 1, 3, 1});
    // Any cell of a range reads the top-left text, and columns 1 to 3 make the width 3.
    EXPECT_EQ(G.MergedCells(3, 1), QStringLiteral("box"));
    EXPECT_TRUE(G.MergeFound());
    EXPECT_EQ(G.NumMergedColumns(), 3);
    // Outside every range: the cell itself, MergeFound false, the width kept.
    EXPECT_EQ(G.MergedCells(0, 4), QStringLiteral("own"));
    EXPECT_FALSE(G.MergeFound());
    EXPECT_EQ(G.NumMergedColumns(), 3);
    // Writing through any merged cell stores the text in the top-left cell.
    G.SetMergedCells(2, 1, QStringLiteral("new"));
    EXPECT_EQ(G.Cells(1, 1), QStringLiteral("new"));
    EXPECT_EQ(G.Cells(2, 1), QString());
}

TEST(StringGridMergeTest, MergingSwitchesDefaultDrawingOffAndClearingBackOn) {
    TkivStringGrid G;
    EXPECT_TRUE(G.DefaultDrawing());
    G.MergeCells({1, 1, 2, 1});
    EXPECT_FALSE(G.DefaultDrawing());
    EXPECT_TRUE(G.HasMerged());
    G.MergeCells({3, 1, 4, 1});
    // ClearMerged turns DefaultDrawing back on only when merging had turned it off.
    G.ClearMerged();
    EXPECT_TRUE(G.DefaultDrawing());
    EXPECT_FALSE(G.HasMerged());
    // Off before merging: stays off.
    G.SetDefaultDrawing(false);
    G.MergeCells({1, 1, 2, 1});
    G.ClearMerged();
    EXPECT_FALSE(G.DefaultDrawing());
}

TEST(StringGridFixedTest, CustomFixedCellsRowsAndColumns) {
    TkivStringGrid G;
    // AddFixedRow fixes every cell of row 4 and AddFixedCol every cell of column 1. (3,2) is not
    // fixed, since only (2,3) was added.
    G.AddFixedCell(2, 3);
    G.AddFixedRow(4);
    G.AddFixedCol(1);
    G.AddFixedCol(1); // duplicates allowed
    EXPECT_TRUE(G.IsFixed(2, 3));
    EXPECT_FALSE(G.IsFixed(3, 2));
    EXPECT_TRUE(G.IsFixed(3, 4));
    EXPECT_TRUE(G.IsFixed(1, 0));
    TkivStringGrid Copy;
    // The copy keeps its fixed cells after the source is cleared.
    Copy.CopyCustomFixed(G);
    EXPECT_TRUE(Copy.IsFixed(2, 3));
    EXPECT_TRUE(Copy.IsFixed(0, 4));
    G.ClearFixed();
    EXPECT_FALSE(G.IsFixed(2, 3));
    EXPECT_TRUE(Copy.IsFixed(1, 2));
}

TEST(StringGridFixedTest, AlignmentComesFromTheFixedOrTheOtherList) {
    TkivStringGrid G;
    G.SetColCount(6);
    // Codes 0, 1 and 2 give left, right and centre; x and columns beyond the list align left.
    G.ColumnAlign() = QStringList{"0", "1", "2", "x"};
    G.FixedColumnAlign() = QStringList{"2", "2"};
    using namespace kivGridDrawing;
    struct TCase {
        int Col, Row;
        TTextAlign Align;
    };
    const TCase Cases[] = {
        {1, 1, taRight},  {2, 3, taCenter}, {3, 1, taLeft}, {5, 1, taLeft}, // beyond the list
        {1, 0, taCenter}, {0, 3, taCenter}, {3, 0, taLeft},                 // fixed cells
    };
    // Cells in row 0 or column 0 read FixedColumnAlign by column, so (0,3) and (1,0) centre; (3,0)
    // is beyond that list and aligns left.
    for (const TCase& C : Cases)
        EXPECT_EQ(G.ColAlign(C.Col, C.Row), C.Align) << C.Col << "," << C.Row;
    G.ClearAlign();
    EXPECT_EQ(G.ColAlign(2, 3), taLeft);
}

TEST(StringGridTest, MovingColumnsAndRowsMovesTheCells) {
    TTestStringGrid G;
    G.SetColCount(5);
    G.SetRowCount(6);
    G.SetRows(1, {"r1c0", "r1c1", "r1c2", "r1c3", "r1c4"});
    G.SetCells(2, 4, QStringLiteral("r4c2"));
    G.MergeCells({1, 1, 2, 1});
    // Column 1 moves to 3 while columns 2 and 3 shift left, so r4c2 lands in column 1.
    G.MoveColumn(1, 3);
    EXPECT_EQ(G.Rows(1).ToStringList(), (QStringList{"r1c0", "r1c2", "r1c3", "r1c1", "r1c4"}));
    EXPECT_EQ(G.Cells(1, 4), QStringLiteral("r4c2"));
    EXPECT_EQ(G.MergedRect(0), (TkivGridRect{1, 1, 2, 1})); // ranges stay where they were
    // Row 4 moves to 1 while rows 1 to 3 shift down, so r1c1, now in column 3, lands in row 2; row
    // 5 stays empty.
    G.MoveRow(4, 1);
    EXPECT_EQ(G.Cells(1, 1), QStringLiteral("r4c2"));
    EXPECT_EQ(G.Cells(3, 2), QStringLiteral("r1c1"));
    EXPECT_EQ(G.Cells(1, 5), QString());
}

class StringGridEditTest : public testing::Test {
protected:
    void SetUp() override {
        G.resize(400, 200);
        // goEditing lets F2 and typing open the in-place editor; cell (2,2) starts as old.
        G.SetOptions(G.Options() + goEditing);
        G.SetCells(2, 2, QStringLiteral("old"));
        ShowActive(G);
    }
    TkivStringGrid G;
};

TEST_F(StringGridEditTest, EditingACellWritesItThroughTheEditor) {
    std::vector<QString> Passed;
    G.SetOnSetEditText([&](QObject*, int, int, const QString& V) { Passed.push_back(V); });
    // OnGetEditText can change the text the editor starts with; appending ! makes it show old!.
    G.SetOnGetEditText([](QObject*, int, int, QString& V) { V += QStringLiteral("!"); });
    G.SetCol(2);
    G.SetRow(2);
    QTest::keyClick(&G, Qt::Key_F2);
    TkivInplaceEdit* E = G.InplaceEditor();
    ASSERT_TRUE(E && E->isVisible());
    EXPECT_EQ(E->text(), QStringLiteral("old!"));
    E->selectAll();
    // Each keystroke writes the editor's text to the cell and passes it to OnSetEditText, so the
    // cell reads new before Return.
    QTest::keyClicks(E, QStringLiteral("new"));
    EXPECT_EQ(G.Cells(2, 2), QStringLiteral("new"));
    EXPECT_EQ(Passed.back(), QStringLiteral("new"));
    EXPECT_EQ(E->text(), QStringLiteral("new")); // the write did not reload the editor
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_FALSE(E->isVisible());
    EXPECT_EQ(G.Cells(2, 2), QStringLiteral("new"));
}

TEST_F(StringGridEditTest, WritingTheCurrentCellRefreshesTheEditor) {
    G.SetCol(2);
    G.SetRow(2);
    QTest::keyClick(&G, Qt::Key_F2);
    // A write from code to the cell being edited shows up in the open editor.
    G.SetCells(2, 2, QStringLiteral("from code"));
    EXPECT_EQ(G.InplaceEditor()->text(), QStringLiteral("from code"));
}

TEST_F(StringGridEditTest, CustomFixedCellIsStillCurrentSelectedAndEdited) {
    G.AddFixedCell(3, 2);
    // A click on a custom fixed cell still makes it current and selected, and typing edits it.
    Click(G, CellCentre(G, 3, 2));
    EXPECT_EQ((TkivGridCoord{G.Col(), G.Row()}), (TkivGridCoord{3, 2}));
    EXPECT_EQ(G.Selection(), (TkivGridRect{3, 2, 3, 2}));
    QTest::keyClicks(&G, QStringLiteral("z"));
    EXPECT_EQ(G.Cells(3, 2), QStringLiteral("z"));
}

} // namespace
