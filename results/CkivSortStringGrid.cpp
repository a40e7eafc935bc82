#include "CkivSortStringGrid.h"

#include "CkivStringGridStrings.h"

int TkivSortStringGrid::TotalColWidth() const {
    int Total = 0;
    for (int I = 0; I < ColCount(); ++I)
        Total += ColWidths(I);
    return Total;
}

void TkivSortStringGrid::Sort(int ACol) {
    if (FOnColumnSort) FOnColumnSort(this, ACol, FSortType, FSortDirection);
    BeginUpdate();
    QuickSort(ACol, FixedRows(), RowCount() - 1);
    EndUpdate();
    if (FOnColumnSorted) FOnColumnSorted(this);
}

// The two parts of a partition are independent, so sorting the smaller one first and looping
// on the larger gives the same order as left-then-right with a stack depth of log2(rows).
void TkivSortStringGrid::QuickSort(int ACol, int Lo, int Hi) {
    while (Lo < Hi) {
        const int Mid = Partition(ACol, Lo, Hi);
        if (Mid - Lo < Hi - Mid) {
            QuickSort(ACol, Lo, Mid - 1);
            Lo = Mid + 1;
        } else {
            QuickSort(ACol, Mid + 1, Hi);
            Hi = Mid - 1;
        }
    }
}

// The pivot is row Lo, which stays in place until the last step.
int TkivSortStringGrid::Partition(int ACol, int Lo, int Hi) {
    const QLocale Locale;
    const QString PivotText = Cells(ACol, Lo);
    auto Compare = [&](int ARow) {
        return kivColumnCompare::Compare(FSortType, FSortDirection, FCustomCompareFunc,
                                         Cells(ACol, ARow), PivotText, Locale);
    };
    int I = Lo + 1;
    int J = Hi;
    do {
        while (I < J && Compare(I) <= 0)
            ++I;
        if (I == J && Compare(I) <= 0) ++I;
        while (J >= I && Compare(J) > 0)
            --J;
        if (J > I) {
            SwapRows(I, J);
            ++I;
            --J;
        }
    } while (J >= I);
    SwapRows(Lo, J);
    return J;
}

// Whole rows trade places: the text and object of every column.
void TkivSortStringGrid::SwapRows(int A, int B) {
    if (A == B) return;
    TkivStringGridStrings& RowA = Rows(A);
    TkivStringGridStrings& RowB = Rows(B);
    for (int C = 0; C < ColCount(); ++C) {
        const QString Text = RowA.Get(C);
        void* Object = RowA.Objects(C);
        RowA.Put(C, RowB.Get(C));
        RowA.PutObject(C, RowB.Objects(C));
        RowB.Put(C, Text);
        RowB.PutObject(C, Object);
    }
}

void TkivSortStringGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                   int Y, bool DoubleClick) {
    if (FSortOnColumnClick && FixedRows() > 0) {
        // A press that starts sizing a column is not a heading click.
        TkivGridState Sizing = gsNormal;
        int Index = 0, Pos = 0, Ofs = 0;
        CalcSizingState(X, Y, Sizing, Index, Pos, Ofs, CalcDrawInfo());
        const TkivGridCoord Cell = MouseCoord(X, Y);
        const bool Heading = Cell.Y >= 0 && Cell.Y < FixedRows() && Cell.X >= 0 &&
                             Cell.X < ColCount() && (Cell.X >= FixedCols() || FSortOnFixedCol);
        if (Heading && Sizing == gsNormal) Sort(Cell.X);
    }
    TkivStringGrid::MouseDown(Button, Shift, X, Y, DoubleClick);
}
