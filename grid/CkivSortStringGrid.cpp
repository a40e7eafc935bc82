#include "CkivSortStringGrid.h"

#include "CkivStringGridStrings.h"

#include <utility>

int TkivSortStringGrid::TotalColWidth() const {
    int Total = 0;
    for (int I = 0; I < ColCount(); ++I)
        Total += ColWidths(I);
    return Total;
}

void TkivSortStringGrid::Sort(int ACol) {
    if (FOnColumnSort) FOnColumnSort(this, ACol, FSortType, FSortDirection);
    // Each cell is read once; its key travels with its row, so every comparison gives what
    // reading the two cells at that moment would give.
    const QLocale Locale;
    FKeys.clear();
    for (int R = FixedRows(); R < RowCount(); ++R)
        FKeys.push_back(kivColumnCompare::MakeSortKey(FSortType, Cells(ACol, R), Locale));
    BeginUpdate();
    QuickSort(FixedRows(), RowCount() - 1);
    EndUpdate();
    FKeys.clear();
    if (FOnColumnSorted) FOnColumnSorted(this);
}

long double TkivSortStringGrid::CompareRows(int ARow, int Pivot) const {
    return kivColumnCompare::CompareKeys(FSortType, FSortDirection, FCustomCompareFunc,
                                         FKeys[ARow - FixedRows()], FKeys[Pivot - FixedRows()]);
}

// The two parts of a partition are independent, so sorting the smaller one first and looping
// on the larger gives the same order as left-then-right with a stack depth of log2(rows).
void TkivSortStringGrid::QuickSort(int Lo, int Hi) {
    while (Lo < Hi) {
        const int Mid = Partition(Lo, Hi);
        if (Mid - Lo < Hi - Mid) {
            QuickSort(Lo, Mid - 1);
            Lo = Mid + 1;
        } else {
            QuickSort(Mid + 1, Hi);
            Hi = Mid - 1;
        }
    }
}

// The pivot is row Lo, which stays in place until the last step.
int TkivSortStringGrid::Partition(int Lo, int Hi) {
    int I = Lo + 1;
    int J = Hi;
    do {
        while (I < J && CompareRows(I, Lo) <= 0)
            ++I;
        if (I == J && CompareRows(I, Lo) <= 0) ++I;
        while (J >= I && CompareRows(J, Lo) > 0)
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
    std::swap(FKeys[A - FixedRows()], FKeys[B - FixedRows()]);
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
