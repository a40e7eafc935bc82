#pragma once
// The sortable string grid: reorders its scrolling rows by the contents of one column, on
// request or when a heading cell is clicked. Fixed rows never move. The quick sort is not
// stable: rows that compare equal do not keep their order.
#include <functional>
#include <vector>

#include "CkivColumnCompare.h"
#include "CkivStringGrid.h"

class TkivSortStringGrid : public TkivStringGrid {
    Q_OBJECT
public:
    using TColumnSortEvent = std::function<void(QObject* Sender, int Col, TColSortType& SortType,
                                                TSortDirection& SortDirection)>;
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    using TkivStringGrid::TkivStringGrid;

    bool SortOnColumnClick() const { return FSortOnColumnClick; }
    void SetSortOnColumnClick(bool Value) { FSortOnColumnClick = Value; }
    TColSortType SortType() const { return FSortType; }
    void SetSortType(TColSortType Value) { FSortType = Value; }
    // Whether headings of fixed columns sort too.
    bool SortOnFixedCol() const { return FSortOnFixedCol; }
    void SetSortOnFixedCol(bool Value) { FSortOnFixedCol = Value; }
    TSortDirection SortDirection() const { return FSortDirection; }
    void SetSortDirection(TSortDirection Value) { FSortDirection = Value; }
    // Asked before each sort; what it sets stays in the grid.
    void SetOnColumnSort(TColumnSortEvent Handler) { FOnColumnSort = std::move(Handler); }
    void SetOnColumnSorted(TNotifyEvent Handler) { FOnColumnSorted = std::move(Handler); }
    TCustomCompareFunc CustomCompareFunc() const { return FCustomCompareFunc; }
    void SetCustomCompareFunc(TCustomCompareFunc Value) { FCustomCompareFunc = Value; }

    // Sum of ColWidths over all columns.
    int TotalColWidth() const;
    // Sorts the scrolling rows by column ACol.
    void Sort(int ACol);

protected:
    // A press on a heading cell sorts by its column before the ordinary handling.
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                   bool DoubleClick) override;

private:
    void QuickSort(int Lo, int Hi);
    int Partition(int Lo, int Hi);
    void SwapRows(int A, int B);
    long double CompareRows(int ARow, int Pivot) const;

    bool FSortOnColumnClick = false;
    TColSortType FSortType = cstText;
    bool FSortOnFixedCol = false;
    TSortDirection FSortDirection = sdAscending;
    TColumnSortEvent FOnColumnSort;
    TCustomCompareFunc FCustomCompareFunc = nullptr;
    TNotifyEvent FOnColumnSorted;
    // While sorting: the sort key of each row, from FixedRows on, moving with its row.
    std::vector<kivColumnCompare::TSortKey> FKeys;
};
