#pragma once
// The string grid: the draw grid with a text and an object reference per cell, text alignment
// per column, merged ranges drawn as one box, custom fixed cells, colouring of empty cells and an
// event that sets the font cell by cell. Cells are stored sparsely: rows and cells never written
// cost nothing, and reading them allocates nothing.
#include <QFont>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "CkivDrawGrid.h"
#include "CkivGridDrawing.h"

class TSparseList;
class TStringSparseList;
class TkivStringGridStrings;

// The font a cell's text is drawn in, with its colour.
struct TkivCellFont {
    QFont Font;
    QColor Color;
};

class TkivStringGrid : public TkivDrawGrid {
    Q_OBJECT
    friend class TkivStringGridStrings;

public:
    using TGetCellFontEvent =
        std::function<void(QObject* Sender, int ACol, int ARow, const QString& Value, bool IsMerged,
                           TkivCellFont& CellFont)>;

    explicit TkivStringGrid(QWidget* Parent = nullptr);
    ~TkivStringGrid() override;

    /// @name Cell contents
    /// @{
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString& Value);
    // An object reference per cell; the grid does not own it.
    void* Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, void* Value);
    // The cell read as a whole number, 0 when it is not one.
    int Int(int ACol, int ARow) const;
    void SetInt(int ACol, int ARow, int Value);
    // String-list views of a row or a column, created on first use.
    TkivStringGridStrings& Rows(int Index);
    void SetRows(int Index, const QStringList& Value);
    TkivStringGridStrings& Cols(int Index);
    void SetCols(int Index, const QStringList& Value);
    // Empties the text and object of every cell inside ColCount x RowCount.
    void Clear();
    /// @}

    /// @name Merged ranges, searched in the order added
    /// @{
    // The text of the range holding the cell (its top-left cell), else of the cell itself.
    QString MergedCells(int ACol, int ARow);
    void SetMergedCells(int ACol, int ARow, const QString& Value);
    TkivGridRect MergedRect(int Index) const { return FMergeCells.at(Index); }
    int NumMerged() const { return static_cast<int>(FMergeCells.size()); }
    bool HasMerged() const { return !FMergeCells.empty(); }
    // Whether the last MergedCells lookup found a range, and that range's width in columns.
    bool MergeFound() const { return FMergeFound; }
    int NumMergedColumns() const { return FNumMergedColumns; }
    void MergeCells(const TkivGridRect& CellRect);
    bool CellInMerged(int ACol, int ARow, bool& IsCorner, bool& IsLastCol,
                      TkivGridRect& MergeRect) const;
    void ClearMerged();
    /// @}

    /// @name Custom fixed cells: drawn like fixed cells, otherwise ordinary
    /// @{
    void AddFixedCell(int ACol, int ARow) { FCustomFixedCells.push_back({ACol, ARow}); }
    void AddFixedRow(int ARow) { FCustomFixedRows.push_back(ARow); }
    void AddFixedCol(int ACol) { FCustomFixedCols.push_back(ACol); }
    bool IsFixed(int ACol, int ARow) const;
    void ClearFixed();
    void CopyCustomFixed(const TkivStringGrid& AGrid);
    QColor CustomFixedColor() const { return FCustomFixedColor; }
    void SetCustomFixedColor(const QColor& Value);
    /// @}

    /// @name Alignment: entry i is the number of column i ("0" left, "1" right, "2" centred)
    /// @{
    QStringList& ColumnAlign() { return FColumnsAlign; }
    const QStringList& ColumnAlign() const { return FColumnsAlign; }
    QStringList& FixedColumnAlign() { return FFixedColumnsAlign; }
    const QStringList& FixedColumnAlign() const { return FFixedColumnsAlign; }
    kivGridDrawing::TTextAlign ColAlign(int ACol, int ARow) const;
    void ClearAlign();
    /// @}

    /// @name Empty cells
    /// @{
    QColor BlankColor() const { return FBlankColor; }
    void SetBlankColor(const QColor& Value);
    bool ColorBlanks() const { return FColorBlanks; }
    void SetColorBlanks(bool Value);
    /// @}

    const TGetCellFontEvent& OnGetCellFont() const { return FOnGetCellFont; }
    void SetOnGetCellFont(TGetCellFontEvent Handler) { FOnGetCellFont = std::move(Handler); }

protected:
    void DrawCell(int ACol, int ARow, const QRect& ARect, TkivGridDrawState AState) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void TopLeftChanged() override;
    QString GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const QString& Value) override;
    void InvalidateGridRect(const TkivGridRect& R) override;

    // Holds repaints back while many cells change; one full repaint follows the last EndUpdate.
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();

private:
    TStringSparseList* RowList(int ARow) const;
    TStringSparseList& EnsureRow(int ARow);
    void FreeRowIfEmpty(int ARow);
    // Repaint (or note one) and refresh the editor after a cell changed.
    void CellChanged(int ACol, int ARow);
    TkivStringGridStrings& View(std::unique_ptr<TSparseList>& List, int Index, int Key);
    void RaiseCellFont(QPainter& P, int ACol, int ARow, const QString& Value, bool IsMerged);
    void DrawMerged(QPainter& P, int ACol, int ARow, const QRect& ARect, TkivGridDrawState AState);
    void FillCell(QPainter& P, const QRect& R, const QColor& C) const;
    void FillBlank(QPainter& P, const QRect& R) const;
    const TkivGridRect* FindMerged(int ACol, int ARow) const;

    std::unique_ptr<TSparseList> FData; // row index -> TStringSparseList*
    std::unique_ptr<TSparseList> FRows; // row index -> TkivStringGridStrings*
    std::unique_ptr<TSparseList> FCols; // column index -> TkivStringGridStrings*
    int FUpdating = 0;
    bool FNeedsUpdating = false;
    int FEditUpdate = 0;
    QStringList FColumnsAlign;
    QStringList FFixedColumnsAlign;
    std::vector<TkivGridRect> FMergeCells;
    bool FMergeFound = false;
    QColor FBlankColor;
    bool FColorBlanks = false;
    bool FDefaultDrawingChanged = false;
    std::vector<TkivGridCoord> FCustomFixedCells;
    std::vector<int> FCustomFixedRows;
    std::vector<int> FCustomFixedCols;
    QColor FCustomFixedColor;
    int FNumMergedColumns = 0;
    TGetCellFontEvent FOnGetCellFont;
};
