/*
 * Keeps each cell's text and object reference in a sparse list per row, held in a sparse list of
 * rows, so only written cells use memory, and draws them on top of the draw grid. Every write goes
 * through SetCells or SetObjects, which create or free row lists as needed and then call
 * CellChanged. CellChanged either repaints the cell or, between BeginUpdate and EndUpdate, marks
 * one full repaint for later. Row and column views are created lazily and write back through the
 * same setters. Merged ranges and custom fixed cells only change painting and repaint extents,
 * never storage.
 */
#include "CkivStringGrid.h"

#include <QPainter>
#include <algorithm>

#include "CkivSparseList.h"
#include "CkivStringGridStrings.h"
#include "CkivStringSparseList.h"

using namespace kivGridDrawing;

namespace {

// Rows longer than this many columns get the large storage quantum.
constexpr int LargeRowColumns = 512;
// Grids with more rows than this get the large quantum for their list of rows.
constexpr int LargeGridRows = 256;

// Deletes every stored pointer of List as a T; empty slots are not visited, and a null list is
// skipped.
template <class T> void FreeAll(TSparseList* List) {
    if (!List) return;
    List->ForAll([](int, void* P) {
        delete static_cast<T*>(P);
        return 0;
    });
}

} // namespace

TkivStringGrid::TkivStringGrid(QWidget* Parent) : TkivDrawGrid(Parent) {
    FBlankColor = palette().color(QPalette::Base);
    FCustomFixedColor = palette().color(QPalette::Button);
}

// Frees the row lists and the row and column views; the per-cell object references are not deleted
// here.
TkivStringGrid::~TkivStringGrid() {
    FreeAll<TStringSparseList>(FData.get());
    FreeAll<TkivStringGridStrings>(FRows.get());
    FreeAll<TkivStringGridStrings>(FCols.get());
}

// ---------------------------------------------------------------------------------------------
// Storage

TStringSparseList* TkivStringGrid::RowList(int ARow) const {
    if (ARow < 0) SparseListError(ARow);
    return FData ? static_cast<TStringSparseList*>(FData->Get(ARow)) : nullptr;
}

// Creates the row list on first write only; a row that already has a list is returned as is.
TStringSparseList& TkivStringGrid::EnsureRow(int ARow) {
    if (TStringSparseList* L = RowList(ARow)) return *L;
    // The list of rows is made on the first write, so a grid sized beforehand gets the quantum
    // that suits its size.
    if (!FData)
        FData = std::make_unique<TSparseList>(RowCount() > LargeGridRows ? SPALarge : SPASmall);
    // The quantum is picked from ColCount at creation, so a row made while the grid has 600
    // columns gets SPALarge and keeps it after the grid shrinks.
    auto* L = new TStringSparseList(ColCount() > LargeRowColumns ? SPALarge : SPASmall);
    FData->Put(ARow, L);
    return *L;
}

// Returns a row list whose Count has dropped to zero, so a row emptied by writes costs nothing
// again.
void TkivStringGrid::FreeRowIfEmpty(int ARow) {
    TStringSparseList* L = RowList(ARow);
    if (!L || L->Count() > 0) return;
    FData->Put(ARow, nullptr);
    delete L;
}

QString TkivStringGrid::Cells(int ACol, int ARow) const {
    const TStringSparseList* L = RowList(ARow);
    if (ACol < 0) SparseListError(ACol);
    return L ? L->Get(ACol) : QString();
}

// Writing an empty text to a row that has no list returns before storage is made and before any
// repaint, so SetCells(3, 7, "") on a blank row 7 changes nothing.
void TkivStringGrid::SetCells(int ACol, int ARow, const QString& Value) {
    if (ACol < 0) SparseListError(ACol);
    TStringSparseList* L = RowList(ARow);
    if (!L && Value.isEmpty()) return;
    if (!L) L = &EnsureRow(ARow);
    L->Put(ACol, Value);
    FreeRowIfEmpty(ARow);
    CellChanged(ACol, ARow);
}

void* TkivStringGrid::Objects(int ACol, int ARow) const {
    const TStringSparseList* L = RowList(ARow);
    if (ACol < 0) SparseListError(ACol);
    return L ? L->GetObject(ACol) : nullptr;
}

// Same path as SetCells: a null object on a row without a list is a no-op, and otherwise the row
// is made, written and freed again if it ends up empty.
void TkivStringGrid::SetObjects(int ACol, int ARow, void* Value) {
    if (ACol < 0) SparseListError(ACol);
    TStringSparseList* L = RowList(ARow);
    if (!L && !Value) return;
    if (!L) L = &EnsureRow(ARow);
    L->PutObject(ACol, Value);
    FreeRowIfEmpty(ARow);
    CellChanged(ACol, ARow);
}

// Surrounding spaces are trimmed first, so " 42 " reads as 42, while "4x" or an empty cell reads
// as 0.
int TkivStringGrid::Int(int ACol, int ARow) const {
    bool Ok = false;
    const int Value = Cells(ACol, ARow).trimmed().toInt(&Ok);
    return Ok ? Value : 0;
}

void TkivStringGrid::SetInt(int ACol, int ARow, int Value) {
    SetCells(ACol, ARow, QString::number(Value));
}

// During SetEditText, FEditUpdate is nonzero, so the editor is not refreshed from the very text it
// is storing.
void TkivStringGrid::CellChanged(int ACol, int ARow) {
    if (FUpdating > 0)
        FNeedsUpdating = true;
    else
        InvalidateCell(ACol, ARow);
    if (ACol == Col() && ARow == Row() && FEditUpdate == 0) InvalidateEditor();
}

// Only the call that brings the count down to zero repaints, once, and only if some cell changed
// in between; a call made at count zero still flushes a pending repaint.
void TkivStringGrid::EndUpdate() {
    if (FUpdating > 0 && --FUpdating > 0) return;
    if (!FNeedsUpdating) return;
    FNeedsUpdating = false;
    InvalidateGrid();
}

// Key is kept by the new view and decides whether it reads a row or a column; a view already
// stored at Index is returned without checking Key.
TkivStringGridStrings& TkivStringGrid::View(std::unique_ptr<TSparseList>& List, int Index,
                                            int Key) {
    if (Index < 0) SparseListError(Index);
    if (!List) List = std::make_unique<TSparseList>(SPASmall);
    if (auto* V = static_cast<TkivStringGridStrings*>(List->Get(Index))) return *V;
    auto* V = new TkivStringGridStrings(this, Key);
    List->Put(Index, V);
    return *V;
}

TkivStringGridStrings& TkivStringGrid::Rows(int Index) {
    return View(FRows, Index, Index + 1);
}

TkivStringGridStrings& TkivStringGrid::Cols(int Index) {
    // Keys are negative for columns, so Cols(0) gets key -1 and Cols(4) gets -5, which never clash
    // with the positive row keys.
    return View(FCols, Index, -(Index + 1));
}

void TkivStringGrid::SetRows(int Index, const QStringList& Value) {
    Rows(Index).Assign(Value);
}

void TkivStringGrid::SetCols(int Index, const QStringList& Value) {
    Cols(Index).Assign(Value);
}

// Row and column indexes are collected before any write, so the lists are not changed while they
// are being visited.
void TkivStringGrid::Clear() {
    if (!FData) return;
    std::vector<int> StoredRows;
    FData->ForAll([&](int ARow, void*) {
        // Cells at or beyond RowCount and ColCount are left stored.
        if (ARow < RowCount()) StoredRows.push_back(ARow);
        return 0;
    });
    // The per-cell CellChanged calls only set the pending flag here; EndUpdate repaints the grid
    // once.
    BeginUpdate();
    for (const int ARow : StoredRows) {
        TStringSparseList* L = RowList(ARow);
        std::vector<int> StoredCols;
        L->ForAll([&](int ACol, const TStrItem&) {
            if (ACol < ColCount()) StoredCols.push_back(ACol);
            return 0;
        });
        for (const int ACol : StoredCols) {
            L->PutObject(ACol, nullptr);
            L->Put(ACol, QString());
            CellChanged(ACol, ARow);
        }
        // Row lists left empty are freed; a row that still holds cells beyond ColCount keeps its
        // list.
        FreeRowIfEmpty(ARow);
    }
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Moving, editing, repainting

void TkivStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
    // Columns are moved inside every stored row list, so each row's cell at FromIndex ends up at
    // ToIndex.
    if (FData) {
        FData->ForAll([=](int, void* P) {
            static_cast<TStringSparseList*>(P)->Move(FromIndex, ToIndex);
            return 0;
        });
    }
    InvalidateGrid();
    TkivDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TkivStringGrid::RowMoved(int FromIndex, int ToIndex) {
    if (FData) FData->Move(FromIndex, ToIndex);
    InvalidateGrid();
    TkivDrawGrid::RowMoved(FromIndex, ToIndex);
}

// A merged box can reach outside the cells that scrolled, so with any range present the whole grid
// is repainted.
void TkivStringGrid::TopLeftChanged() {
    TkivDrawGrid::TopLeftChanged();
    if (HasMerged()) InvalidateGrid();
}

QString TkivStringGrid::GetEditText(int ACol, int ARow) {
    QString Value = Cells(ACol, ARow);
    DoGetEditText(ACol, ARow, Value);
    return Value;
}

// Writes only when the text differs, so the edit path causes no repaint when the editor holds the
// stored text.
void TkivStringGrid::SetEditText(int ACol, int ARow, const QString& Value) {
    ++FEditUpdate;
    if (Value != Cells(ACol, ARow)) SetCells(ACol, ARow, Value);
    --FEditUpdate;
    TkivDrawGrid::SetEditText(ACol, ARow, Value);
}

// A cell of a merged range is painted as the whole range, so the whole range is repainted.
void TkivStringGrid::InvalidateGridRect(const TkivGridRect& R) {
    // Each range that meets the widened rectangle enlarges it, so repainting cell (2,2) inside the
    // range Left 1, Top 1, Right 3, Bottom 4 repaints columns 1 to 3 and rows 1 to 4.
    TkivGridRect Wide = R;
    for (const TkivGridRect& M : FMergeCells) {
        if (!M.Intersects(Wide)) continue;
        Wide = {std::min(Wide.Left, M.Left), std::min(Wide.Top, M.Top),
                std::max(Wide.Right, M.Right), std::max(Wide.Bottom, M.Bottom)};
    }
    TkivDrawGrid::InvalidateGridRect(Wide);
}

// ---------------------------------------------------------------------------------------------
// Merged ranges

const TkivGridRect* TkivStringGrid::FindMerged(int ACol, int ARow) const {
    // The first range added that holds the cell wins when ranges overlap.
    for (const TkivGridRect& M : FMergeCells)
        if (M.Contains(ACol, ARow)) return &M;
    return nullptr;
}

// IsCorner is true only for the top-left cell and IsLastCol only for the top-right cell; MergeRect
// is left untouched when no range holds the cell.
bool TkivStringGrid::CellInMerged(int ACol, int ARow, bool& IsCorner, bool& IsLastCol,
                                  TkivGridRect& MergeRect) const {
    const TkivGridRect* M = FindMerged(ACol, ARow);
    IsCorner = false;
    IsLastCol = false;
    if (!M) return false;
    MergeRect = *M;
    IsCorner = ACol == M->Left && ARow == M->Top;
    IsLastCol = ACol == M->Right && ARow == M->Top;
    return true;
}

// With a range of Left 1 and Right 3 the width is 3; when no range is found, the width from the
// previous lookup stays as it was.
QString TkivStringGrid::MergedCells(int ACol, int ARow) {
    const TkivGridRect* M = FindMerged(ACol, ARow);
    FMergeFound = M != nullptr;
    if (!M) return Cells(ACol, ARow);
    FNumMergedColumns = M->Right - M->Left + 1;
    // A negative corner coordinate falls back to the asked cell's own column or row.
    return Cells(M->Left >= 0 ? M->Left : ACol, M->Top >= 0 ? M->Top : ARow);
}

// Writes go to the range's top-left cell, the one MergedCells and DrawMerged read from.
void TkivStringGrid::SetMergedCells(int ACol, int ARow, const QString& Value) {
    const TkivGridRect* M = FindMerged(ACol, ARow);
    FMergeFound = M != nullptr;
    if (!M) {
        SetCells(ACol, ARow, Value);
        return;
    }
    FNumMergedColumns = M->Right - M->Left + 1;
    SetCells(M->Left >= 0 ? M->Left : ACol, M->Top >= 0 ? M->Top : ARow, Value);
}

// Default drawing is switched off so DrawCell paints through DrawMerged; the flag records that
// this grid turned it off.
void TkivStringGrid::MergeCells(const TkivGridRect& CellRect) {
    FMergeCells.push_back(CellRect);
    if (DefaultDrawing()) {
        FDefaultDrawingChanged = true;
        SetDefaultDrawing(false);
    }
    InvalidateGrid();
}

// Also repaints, so no box of a removed range stays on screen.
void TkivStringGrid::ClearMerged() {
    FMergeCells.clear();
    // Default drawing is turned back on only if MergeCells turned it off, so a setting chosen by
    // the caller is kept.
    if (FDefaultDrawingChanged) {
        FDefaultDrawingChanged = false;
        SetDefaultDrawing(true);
    }
    InvalidateGrid();
}

// ---------------------------------------------------------------------------------------------
// Custom fixed cells, alignment, blanks

bool TkivStringGrid::IsFixed(int ACol, int ARow) const {
    // Linear searches: a cell is custom fixed when its column, its row or the cell itself was
    // added.
    auto Has = [](const std::vector<int>& V, int X) {
        return std::find(V.begin(), V.end(), X) != V.end();
    };
    if (Has(FCustomFixedCols, ACol) || Has(FCustomFixedRows, ARow)) return true;
    const TkivGridCoord Cell{ACol, ARow};
    return std::find(FCustomFixedCells.begin(), FCustomFixedCells.end(), Cell) !=
           FCustomFixedCells.end();
}

void TkivStringGrid::ClearFixed() {
    FCustomFixedCells.clear();
    FCustomFixedRows.clear();
    FCustomFixedCols.clear();
    InvalidateGrid();
}

void TkivStringGrid::CopyCustomFixed(const TkivStringGrid& AGrid) {
    FCustomFixedCells = AGrid.FCustomFixedCells;
    FCustomFixedRows = AGrid.FCustomFixedRows;
    FCustomFixedCols = AGrid.FCustomFixedCols;
    InvalidateGrid();
}

void TkivStringGrid::SetCustomFixedColor(const QColor& Value) {
    FCustomFixedColor = Value;
    InvalidateGrid();
}

TTextAlign TkivStringGrid::ColAlign(int ACol, int ARow) const {
    // Cells inside the grid's real fixed rows or columns use the fixed alignment list; a column
    // with no entry, or a negative one, is left-aligned.
    const bool Fixed = ACol < FixedCols() || ARow < FixedRows();
    const QStringList& List = Fixed ? FFixedColumnsAlign : FColumnsAlign;
    if (ACol < 0 || ACol >= List.size()) return taLeft;
    return AlignFromText(List.at(ACol));
}

void TkivStringGrid::ClearAlign() {
    FColumnsAlign.clear();
    FFixedColumnsAlign.clear();
}

void TkivStringGrid::SetBlankColor(const QColor& Value) {
    FBlankColor = Value;
    InvalidateGrid();
}

void TkivStringGrid::SetColorBlanks(bool Value) {
    FColorBlanks = Value;
    InvalidateGrid();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TkivStringGrid::RaiseCellFont(QPainter& P, int ACol, int ARow, const QString& Value,
                                   bool IsMerged) {
    if (!FOnGetCellFont) return;
    TkivCellFont CellFont{P.font(), P.pen().color()};
    FOnGetCellFont(this, ACol, ARow, Value, IsMerged, CellFont);
    P.setFont(CellFont.Font);
    P.setPen(CellFont.Color);
}

// In the gradient and themed styles a vertical gradient from Color down to C, else solid.
void TkivStringGrid::FillCell(QPainter& P, const QRect& R, const QColor& C) const {
    if (InternalDrawingStyle() == gdsClassic)
        P.fillRect(R, C);
    else
        FillGradient(P, R, Color(), C);
}

void TkivStringGrid::FillBlank(QPainter& P, const QRect& R) const {
    P.fillRect(R, FBlankColor);
}

void TkivStringGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TkivGridDrawState AState) {
    QPainter& P = *Canvas();
    // The grid's real fixed cells are excluded here, so they keep the draw grid's own fixed
    // painting.
    const bool RealFixed = ACol < FixedCols() || ARow < FixedRows();
    if (!RealFixed && IsFixed(ACol, ARow)) {
        FillCell(P, ARect, FCustomFixedColor);
        P.setFont(font());
        P.setPen(FontColor());
        const QString Text = Cells(ACol, ARow);
        RaiseCellFont(P, ACol, ARow, Text, false);
        DrawCellText(P, ARect, Text, ColAlign(ACol, ARow));
        // Returns before TkivDrawGrid::DrawCell, so a custom fixed cell is drawn only by this
        // branch.
        return;
    }
    if (DefaultDrawing() && !HasMerged()) {
        const QString Text = Cells(ACol, ARow);
        // Fixed cells are never painted as blanks, even when empty and ColorBlanks is on.
        if (!FColorBlanks || !Text.isEmpty() || AState.Has(gdFixed)) {
            RaiseCellFont(P, ACol, ARow, Text, false);
            DrawCellText(P, ARect, Text, ColAlign(ACol, ARow));
        } else {
            FillBlank(P, ARect);
        }
    }
    if (HasMerged()) DrawMerged(P, ACol, ARow, ARect, AState);
    TkivDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

// Every cell of a range paints the whole range, so the box looks the same whichever of its
// cells is repainted, and it covers the grid lines inside it.
void TkivStringGrid::DrawMerged(QPainter& P, int ACol, int ARow, const QRect& ARect,
                                TkivGridDrawState AState) {
    P.setFont(font());
    P.setPen(FontColor());
    const TkivGridRect* M = FindMerged(ACol, ARow);
    // A cell counts as focused when the focus cell lies anywhere in its range, so every cell of
    // the range draws the same focused box.
    const bool Focused = AState.Has(gdFocused) || (M && M->Contains(Col(), Row()));
    const QString Own = Cells(ACol, ARow);
    RaiseCellFont(P, ACol, ARow, Own, M != nullptr);
    // A focused selected cell is highlighted only with goDrawFocusSelected or goRowSelect.
    const bool Highlight = AState.Has(gdSelected) &&
                           (!Focused || Options().HasAny({goDrawFocusSelected, goRowSelect}));
    QColor Fill = AState.Has(gdFixed) ? FixedColor() : Color();
    if (Highlight) {
        Fill = palette().color(QPalette::Highlight);
        P.setPen(palette().color(QPalette::HighlightedText));
    }
    QRect R = ARect;
    QString Text = Own;
    TTextAlign Align = ColAlign(ACol, ARow);
    if (M) {
        // Text is taken from the top-left cell and centred over the whole range's box.
        R = BoxRect(M->Left, M->Top, M->Right, M->Bottom);
        Text = Cells(M->Left >= 0 ? M->Left : ACol, M->Top >= 0 ? M->Top : ARow);
        Align = taCenter;
    }
    if (FColorBlanks && Text.isEmpty() && !AState.Has(gdFixed)) {
        FillBlank(P, R);
    } else {
        FillCell(P, R, Fill);
        DrawCellText(P, R, Text, Align);
    }
    const bool EditorAlwaysShown = Options().HasAll({goEditing, goAlwaysShowEditor});
    // No focus rectangle when the editor is always shown or rows are selected as a whole.
    if (Focused && !EditorAlwaysShown && !Options().Has(goRowSelect))
        DrawFocusRect(P, R, P.pen().color());
}
