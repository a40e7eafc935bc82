// Properties, geometry and scrolling of the grid control base. Painting lives in
// CkivGridPaint.cpp, mouse, keyboard and editor handling in CkivGridInput.cpp.
#include "CkivGrids.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "CkivInplaceEdit.h"

using namespace kivGridMessages;

namespace {

// Moves a cell index along with a row or column that travels from FromIndex to ToIndex.
void MoveAdjust(int& CellPos, int FromIndex, int ToIndex) {
    // Example moving 2 to 5: cell 2 becomes 5 and cells 3..5 step back to 2..4. Moving 5 to 2:
    // cell 5 becomes 2 and cells 2..4 step on to 3..5. Indices outside the range keep their value.
    if (CellPos == FromIndex) {
        CellPos = ToIndex;
        return;
    }
    const int Min = std::min(FromIndex, ToIndex);
    const int Max = std::max(FromIndex, ToIndex);
    if (CellPos < Min || CellPos > Max) return;
    CellPos += FromIndex > ToIndex ? 1 : -1;
}

void CheckExtentsGrowth(const TkivGridExtents& Extents, int NewCount) {
    // Throws only when the table reports Assigned; otherwise the count itself is not limited here.
    if (Extents.Assigned() && NewCount > TkivGridExtents::MaxEntries) InvalidGridOp(SGridTooLarge);
}

} // namespace

// Colours are read from the palette before ApplyDrawingStyle, which copies FColor. Passing the
// current options to SetOptions applies only scroll bar tracking, because Old equals Value and it
// returns before the editor code. UpdateScrollRange runs last so the bars match the size just set.
TkivCustomGrid::TkivCustomGrid(QWidget* Parent) : QAbstractScrollArea(Parent) {
    const QPalette& Pal = palette();
    FFixedColor = Pal.color(QPalette::Button);
    FGradientEndColor = FFixedColor;
    FColor = Pal.color(QPalette::Base);
    FAnchor = FCurrent;
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SetBorderStyle(bsSingle);
    SetScrollBars(ssBoth);
    SetOptions(FOptions);
    ApplyDrawingStyle();
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    UpdateScrollRange();
}

TkivCustomGrid::~TkivCustomGrid() = default;

void TkivCustomGrid::CheckIndex(int Index, int Count) const {
    // Valid indices are 0..Count-1; anything else throws before the caller changes state.
    if (Index < 0 || Index >= Count) InvalidGridOp(SIndexOutOfRange);
}

// ---------------------------------------------------------------------------------------------
// Counts and extents

void TkivCustomGrid::SetColCount(int Value) {
    // Counts below 1 become 1. Growth is checked before any state changes, so a throw leaves the
    // grid as it was. When the new count would leave no scrolling column, fixed columns drop to
    // Value-1, e.g. 3 fixed and new count 3 gives 2 fixed.
    Value = std::max(Value, 1);
    if (Value == FColCount) return;
    CheckExtentsGrowth(FColWidths, Value);
    CheckExtentsGrowth(FTabStops, Value);
    if (Value <= FFixedCols) SetFixedCols(Value - 1);
    ChangeSize(Value, FRowCount);
}

void TkivCustomGrid::SetRowCount(int Value) {
    Value = std::max(Value, 1);
    if (Value == FRowCount) return;
    CheckExtentsGrowth(FRowHeights, Value);
    if (Value <= FFixedRows) SetFixedRows(Value - 1);
    ChangeSize(FColCount, Value);
}

// The editor is hidden before the tables change. Current and anchor are clamped into the new
// bounds, e.g. shrinking to 4 rows moves current row 7 to row 3. Row select keeps the anchor on
// the last column, and the top-left is kept at or past the fixed cells before UpdateScrollRange
// clamps it to the scroll range.
void TkivCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
    HideEditWidget();
    FColWidths.Resize(NewColCount, FDefaultColWidth);
    FTabStops.Resize(NewColCount, 1);
    FRowHeights.Resize(NewRowCount, FDefaultRowHeight);
    FColCount = NewColCount;
    FRowCount = NewRowCount;
    auto Clamp = [this](TkivGridCoord& C) {
        C.X = std::clamp(C.X, 0, FColCount - 1);
        C.Y = std::clamp(C.Y, 0, FRowCount - 1);
    };
    Clamp(FCurrent);
    Clamp(FAnchor);
    if (FOptions.Has(goRowSelect)) FAnchor.X = FColCount - 1;
    FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, FColCount - 1);
    FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, FRowCount - 1);
    UpdateScrollRange();
    InvalidateGrid();
    UpdateEdit();
}

void TkivCustomGrid::SetFixedCols(int Value) {
    // An unchanged value returns before validation, so it never throws.
    if (Value == FFixedCols) return;
    if (Value < 0) InvalidGridOp(SIndexOutOfRange);
    if (Value >= FColCount) InvalidGridOp(SFixedColTooBig);
    FFixedCols = Value;
    // Top-left, current and anchor jump to the first scrolling column; under row select the anchor
    // goes to the last column so the whole row stays selected.
    FTopLeft.X = Value;
    FCurrent.X = Value;
    FAnchor.X = FOptions.Has(goRowSelect) ? FColCount - 1 : Value;
    HideEditWidget();
    UpdateScrollRange();
    InvalidateGrid();
}

void TkivCustomGrid::SetFixedRows(int Value) {
    if (Value == FFixedRows) return;
    if (Value < 0) InvalidGridOp(SIndexOutOfRange);
    if (Value >= FRowCount) InvalidGridOp(SFixedRowTooBig);
    FFixedRows = Value;
    FTopLeft.Y = Value;
    FCurrent.Y = Value;
    FAnchor.Y = Value;
    HideEditWidget();
    UpdateScrollRange();
    InvalidateGrid();
}

void TkivCustomGrid::SetDefaultColWidth(int Value) {
    FColWidths.Reset();
    // Negative widths become 0; ColWidthsChanged then recomputes the scroll range, repaints and
    // repositions the editor.
    FDefaultColWidth = std::max(Value, 0);
    ColWidthsChanged();
}

void TkivCustomGrid::SetDefaultRowHeight(int Value) {
    FRowHeights.Reset();
    FDefaultRowHeight = std::max(Value, 0);
    RowHeightsChanged();
}

int TkivCustomGrid::ColWidths(int Index) const {
    CheckIndex(Index, FColCount);
    // Get falls back to FDefaultColWidth, so a column without its own entry follows the default
    // width.
    return FColWidths.Get(Index, FDefaultColWidth);
}

void TkivCustomGrid::SetColWidths(int Index, int Value) {
    CheckIndex(Index, FColCount);
    Value = std::max(Value, 0);
    // Unchanged widths return early and skip the recompute and repaint.
    if (Value == ColWidths(Index)) return;
    FColWidths.Set(Index, Value, FColCount, FDefaultColWidth);
    ColWidthsChanged();
}

int TkivCustomGrid::RowHeights(int Index) const {
    CheckIndex(Index, FRowCount);
    return FRowHeights.Get(Index, FDefaultRowHeight);
}

void TkivCustomGrid::SetRowHeights(int Index, int Value) {
    CheckIndex(Index, FRowCount);
    Value = std::max(Value, 0);
    if (Value == RowHeights(Index)) return;
    FRowHeights.Set(Index, Value, FRowCount, FDefaultRowHeight);
    RowHeightsChanged();
}

bool TkivCustomGrid::TabStops(int Index) const {
    CheckIndex(Index, FColCount);
    // Stored as 1 or 0 with 1 as the fallback, so each column is a tab stop until SetTabStops
    // clears it.
    return FTabStops.Get(Index, 1) != 0;
}

void TkivCustomGrid::SetTabStops(int Index, bool Value) {
    CheckIndex(Index, FColCount);
    // No repaint or layout change follows, since tab stops do not affect drawing.
    FTabStops.Set(Index, Value ? 1 : 0, FColCount, 1);
}

void TkivCustomGrid::SetGridLineWidth(int Value) {
    Value = std::max(Value, 0);
    if (Value == FGridLineWidth) return;
    FGridLineWidth = Value;
    // Goes through ColWidthsChanged, so the scroll range, painting and editor position are all
    // refreshed.
    ColWidthsChanged();
}

void TkivCustomGrid::ColWidthsChanged() {
    // The scroll range is recomputed first, so the top-left is clamped before the repaint and the
    // editor move.
    UpdateScrollRange();
    InvalidateGrid();
    UpdateEdit();
}

void TkivCustomGrid::RowHeightsChanged() {
    UpdateScrollRange();
    InvalidateGrid();
    UpdateEdit();
}

// ---------------------------------------------------------------------------------------------
// Geometry

namespace {

void CalcAxis(TkivCustomGrid::TAxisInfo& A, int FixedCount, int FirstCell, int CellCount,
              int ClientExtent) {
    A.FixedCellCount = FixedCount;
    A.FirstGridCell = FirstCell;
    A.GridCellCount = CellCount;
    A.GridExtent = ClientExtent;
    A.FixedBoundary = 0;
    for (int I = 0; I < FixedCount; ++I)
        A.FixedBoundary += A.Extent(I) + A.EffectiveLineWidth;
    A.GridBoundary = A.FixedBoundary;
    A.FullVisBoundary = A.FixedBoundary;
    // Seeded with FirstCell, so even a first cell wider than the view counts as fully visible.
    A.LastFullVisibleCell = FirstCell;
    A.LastVisibleCell = FirstCell - 1;
    for (int I = FirstCell; I < CellCount; ++I) {
        // A cell counts as visible when it starts before the client edge, even if it is cut off.
        if (A.GridBoundary < ClientExtent) A.LastVisibleCell = I;
        A.GridBoundary += A.Extent(I) + A.EffectiveLineWidth;
        // The trailing line may be cut: a cell still counts as fully visible when only its line
        // overruns the edge.
        if (A.GridBoundary > ClientExtent + A.EffectiveLineWidth) {
            A.GridBoundary = ClientExtent;
            break;
        }
        A.LastFullVisibleCell = I;
        A.FullVisBoundary = A.GridBoundary;
    }
}

// Smallest first scrolling cell that still shows cell Start completely.
int CalcMaxCell(const TkivCustomGrid::TAxisInfo& A, int Start) {
    int Result = Start;
    int Line = A.GridExtent + A.EffectiveLineWidth;
    for (int I = Start; I >= A.FixedCellCount; --I) {
        Line -= A.Extent(I) + A.EffectiveLineWidth;
        if (Line < A.FixedBoundary) break;
        Result = I;
    }
    return std::max(Result, A.FixedCellCount);
}

// Cell of the axis under pixel N, -1 outside the cells.
int CoordFromPoint(const TkivCustomGrid::TAxisInfo& A, int N) {
    if (N < 0 || N >= A.GridExtent) return -1;
    int Start = A.FirstGridCell;
    int Stop = A.GridCellCount - 1;
    int Line = A.FixedBoundary;
    // A pixel inside the fixed area is searched among fixed cells from pixel 0; cells scrolled out
    // of view are never returned.
    if (N < A.FixedBoundary) {
        Start = 0;
        Stop = A.FixedCellCount - 1;
        Line = 0;
    }
    for (int I = Start; I <= Stop && Line <= N; ++I) {
        // The line after a cell belongs to that cell: with FixedBoundary 65, pixel 64 gives cell 0
        // and pixel 65 gives FirstGridCell.
        Line += A.Extent(I) + A.EffectiveLineWidth;
        if (N < Line) return I;
    }
    return -1;
}

// Pixel where cell Cell starts, 0 when it lies beyond the client extent or out of view.
int LinePos(const TkivCustomGrid::TAxisInfo& A, int Cell) {
    int Result = 0;
    int Start = 0;
    // A scrolling cell before FirstGridCell skips the loop and yields 0. Example: cell 3 with
    // FirstGridCell 1 and 65-pixel steps gives 65 + 65 + 65 = 195.
    if (Cell >= A.FixedCellCount) {
        if (Cell >= A.FirstGridCell) Result = A.FixedBoundary;
        Start = A.FirstGridCell;
    }
    for (int I = Start; I < Cell; ++I) {
        Result += A.Extent(I) + A.EffectiveLineWidth;
        // 0 doubles as the result for a cell past the client extent, which ScreenSpan relies on.
        if (Result > A.GridExtent) return 0;
    }
    return Result;
}

// Screen span of cells Min..Max along one axis; false when none of it is visible.
bool ScreenSpan(const TkivCustomGrid::TAxisInfo& A, int Min, int Max, int& ScreenMin,
                int& ScreenMax) {
    // A range starting in the scrolled-off part is clipped to FirstGridCell, and ranges wholly
    // hidden there give no span.
    if (Min >= A.FixedCellCount && Min < A.FirstGridCell) {
        if (Max < A.FirstGridCell) return false;
        Min = A.FirstGridCell;
    }
    if (Max > A.LastVisibleCell) {
        Max = A.LastVisibleCell;
        if (Min > A.LastVisibleCell) return false;
    }
    if (Max < Min) return false;
    ScreenMin = LinePos(A, Min);
    ScreenMax = LinePos(A, Max);
    // When Max's start lies past the extent, LinePos gave 0 and the end is taken from Min instead.
    // Example: cells 1..3 give 65 and 195 + 64 = 259, then the cap trims it to 200.
    ScreenMax = ScreenMax == 0 ? ScreenMin + A.Extent(Min) : ScreenMax + A.Extent(Max);
    ScreenMax = std::min(ScreenMax, A.GridExtent);
    return ScreenMax > ScreenMin;
}

} // namespace

// Rebuilt from the current state on each call rather than cached. Extents point at the grid's own
// tables, so the result is only valid while those tables and the grid live.
TkivCustomGrid::TDrawInfo TkivCustomGrid::CalcDrawInfo() const {
    TDrawInfo DI;
    const QSize Client = viewport()->size();
    DI.Horz.Extents = &FColWidths;
    DI.Horz.DefaultExtent = FDefaultColWidth;
    DI.Horz.EffectiveLineWidth = HorzLineWidth();
    CalcAxis(DI.Horz, FFixedCols, FTopLeft.X, FColCount, Client.width());
    DI.Vert.Extents = &FRowHeights;
    DI.Vert.DefaultExtent = FDefaultRowHeight;
    DI.Vert.EffectiveLineWidth = VertLineWidth();
    CalcAxis(DI.Vert, FFixedRows, FTopLeft.Y, FRowCount, Client.height());
    return DI;
}

TkivGridCoord TkivCustomGrid::CalcMaxTopLeft(const TDrawInfo& DI) const {
    // The last column and row are the cells that must stay fully visible at maximum scroll.
    return {CalcMaxCell(DI.Horz, FColCount - 1), CalcMaxCell(DI.Vert, FRowCount - 1)};
}

TkivGridCoord TkivCustomGrid::MouseCoord(int X, int Y) const {
    const TDrawInfo DI = CalcDrawInfo();
    const TkivGridCoord Cell{CoordFromPoint(DI.Horz, X), CoordFromPoint(DI.Vert, Y)};
    // Both axes must hit a cell; a point past the last column but inside a row still gives
    // (-1,-1).
    if (Cell.X < 0 || Cell.Y < 0) return {-1, -1};
    return Cell;
}

void TkivCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    const TkivGridCoord Cell = MouseCoord(X, Y);
    ACol = Cell.X;
    ARow = Cell.Y;
}

QRect TkivCustomGrid::BoxRect(int ALeft, int ATop, int ARight, int ABottom) const {
    const TDrawInfo DI = CalcDrawInfo();
    int L = 0, R = 0, T = 0, B = 0;
    // Corners may come in either order; an axis with nothing visible yields an empty rect.
    if (!ScreenSpan(DI.Horz, std::min(ALeft, ARight), std::max(ALeft, ARight), L, R)) return {};
    if (!ScreenSpan(DI.Vert, std::min(ATop, ABottom), std::max(ATop, ABottom), T, B)) return {};
    return QRect(L, T, R - L, B - T);
}

int TkivCustomGrid::GridWidth() const {
    // The right end of the drawn cells, capped at the client width when the cells overflow it.
    return CalcDrawInfo().Horz.GridBoundary;
}

int TkivCustomGrid::GridHeight() const {
    return CalcDrawInfo().Vert.GridBoundary;
}

int TkivCustomGrid::VisibleColCount() const {
    return CalcDrawInfo().Horz.LastFullVisibleCell - LeftCol() + 1;
}

int TkivCustomGrid::VisibleRowCount() const {
    return CalcDrawInfo().Vert.LastFullVisibleCell - TopRow() + 1;
}

// ---------------------------------------------------------------------------------------------
// Current cell, selection, view

void TkivCustomGrid::SetCol(int Value) {
    // Goes through FocusCell only when the column changes; setting the same column does nothing.
    if (Value != Col()) FocusCell(Value, Row(), true);
}

void TkivCustomGrid::SetRow(int Value) {
    if (Value != Row()) FocusCell(Col(), Value, true);
}

void TkivCustomGrid::SetLeftCol(int Value) {
    // The index is checked against the whole column count, then clamped into the scroll range,
    // e.g. 10 columns laid out as above turn 9 into 8.
    CheckIndex(Value, FColCount);
    const TkivGridCoord Max = CalcMaxTopLeft(CalcDrawInfo());
    MoveTopLeft(std::clamp(Value, FFixedCols, Max.X), TopRow());
}

void TkivCustomGrid::SetTopRow(int Value) {
    CheckIndex(Value, FRowCount);
    const TkivGridCoord Max = CalcMaxTopLeft(CalcDrawInfo());
    MoveTopLeft(LeftCol(), std::clamp(Value, FFixedRows, Max.Y));
}

TkivGridRect TkivCustomGrid::Selection() const {
    return TkivGridRect::Span(FCurrent, FAnchor);
}

void TkivCustomGrid::SetSelection(const TkivGridRect& Value) {
    CheckIndex(Value.Left, FColCount);
    CheckIndex(Value.Right, FColCount);
    CheckIndex(Value.Top, FRowCount);
    CheckIndex(Value.Bottom, FRowCount);
    const TkivGridRect OldSel = Selection();
    // The anchor takes the top-left corner and the current cell the bottom-right, so the focus
    // ends at the bottom-right; the previous selection is passed to SelectionMoved.
    FAnchor = Value.TopLeft();
    FCurrent = Value.BottomRight();
    SelectionMoved(OldSel);
}

void TkivCustomGrid::MoveTopLeft(int ALeft, int ATop) {
    // The equality test also ends re-entry: UpdateScrollRange calls back here with clamped values,
    // and that call returns at once when nothing changed.
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y) return;
    const TkivGridCoord Old = FTopLeft;
    FTopLeft = {ALeft, ATop};
    // Scrolling compares against the old top-left, so it has to run after FTopLeft is updated and
    // before anything else repaints.
    ScrollViewport(Old);
    UpdateScrollRange();
    UpdateEdit();
    TopLeftChanged();
}

// Moves what is already painted and repaints only the uncovered strip; anything drawn across
// the scrolling boundary (drag feedback, the row-select frame) needs a full repaint instead.
void TkivCustomGrid::ScrollViewport(TkivGridCoord OldTopLeft) {
    const bool Both = OldTopLeft.X != FTopLeft.X && OldTopLeft.Y != FTopLeft.Y;
    if (Both || FGridState != gsNormal || FOptions.Has(goRowSelect)) {
        InvalidateGrid();
        return;
    }
    const TDrawInfo DI = CalcDrawInfo();
    const bool Horizontal = OldTopLeft.X != FTopLeft.X;
    const TAxisInfo& A = Horizontal ? DI.Horz : DI.Vert;
    const int From = Horizontal ? OldTopLeft.X : OldTopLeft.Y;
    const int To = Horizontal ? FTopLeft.X : FTopLeft.Y;
    // Delta sums the cells passed between the old and new first cells. Once it reaches the
    // scrolling span, nothing painted can be reused, so the loop stops there.
    const int Span = A.GridExtent - A.FixedBoundary;
    int Delta = 0;
    for (int I = std::min(From, To); I < std::max(From, To) && Delta < Span; ++I)
        Delta += A.Extent(I) + A.EffectiveLineWidth;
    if (Delta >= Span) {
        InvalidateGrid();
        return;
    }
    // Moving to later cells shifts the picture left or up, e.g. from column 1 to 2 with 65-pixel
    // steps gives -65.
    if (To > From) Delta = -Delta;
    const QSize Client = viewport()->size();
    // The scroll rect starts at FixedBoundary so the fixed cells stay in place.
    if (Horizontal)
        viewport()->scroll(Delta, 0, QRect(A.FixedBoundary, 0, Span, Client.height()));
    else
        viewport()->scroll(0, Delta, QRect(0, A.FixedBoundary, Client.width(), Span));
}

void TkivCustomGrid::UpdateScrollRange() {
    // Setting the bars makes QAbstractScrollArea call scrollContentsBy, and MoveTopLeft calls back
    // here; the flag stops both from acting on half-set values.
    if (FSyncingScrollBars) return;
    const TDrawInfo DI = CalcDrawInfo();
    const TkivGridCoord Max = CalcMaxTopLeft(DI);
    const TkivGridCoord Clamped{std::clamp(FTopLeft.X, FFixedCols, Max.X),
                                std::clamp(FTopLeft.Y, FFixedRows, Max.Y)};
    FSyncingScrollBars = true;
    QScrollBar* H = horizontalScrollBar();
    H->setRange(FFixedCols, Max.X);
    // The page step is the number of fully visible cells, at least 1, so paging moves about one
    // screen.
    H->setPageStep(std::max(1, DI.Horz.LastFullVisibleCell - FTopLeft.X + 1));
    H->setValue(Clamped.X);
    QScrollBar* V = verticalScrollBar();
    V->setRange(FFixedRows, Max.Y);
    V->setPageStep(std::max(1, DI.Vert.LastFullVisibleCell - FTopLeft.Y + 1));
    V->setValue(Clamped.Y);
    // Cleared before MoveTopLeft so that its own call to UpdateScrollRange can run.
    FSyncingScrollBars = false;
    MoveTopLeft(Clamped.X, Clamped.Y);
}

void TkivCustomGrid::scrollContentsBy(int, int) {
    if (FSyncingScrollBars) return;
    // The pixel deltas are ignored: the bar ranges are in cells, so their values are used directly
    // as the new top-left.
    MoveTopLeft(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TkivCustomGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollRange();
    UpdateEdit();
}

// ---------------------------------------------------------------------------------------------
// Look

void TkivCustomGrid::SetOptions(TkivGridOptions Value) {
    const TkivGridOptions Old = FOptions;
    FOptions = Value;
    const bool Tracking = Value.Has(goThumbTracking);
    // With tracking on, the bars report values while the thumb is dragged, so the grid scrolls
    // live; otherwise they report only on release.
    horizontalScrollBar()->setTracking(Tracking);
    verticalScrollBar()->setTracking(Tracking);
    // Turning row select on moves the current cell to the first scrolling column and the anchor to
    // the last column of the same row, so the full row is selected.
    if (Value.Has(goRowSelect) && !Old.Has(goRowSelect)) {
        FCurrent.X = FFixedCols;
        FAnchor = {FColCount - 1, FCurrent.Y};
    }
    if (Old == Value) return;
    // Always-show-editor takes priority; otherwise the editor is hidden when editing is off or row
    // select is on.
    if (Value.Has(goAlwaysShowEditor))
        ShowEditor();
    else if (!Value.Has(goEditing) || Value.Has(goRowSelect))
        HideEditor();
    UpdateScrollRange();
    InvalidateGrid();
}

void TkivCustomGrid::SetDrawingStyle(TkivGridDrawingStyle Value) {
    if (Value == FDrawingStyle) return;
    FDrawingStyle = Value;
    ApplyDrawingStyle();
    InvalidateGrid();
}

// Qt always offers a style to draw header sections with, so the themed style stays themed.
void TkivCustomGrid::ApplyDrawingStyle() {
    FInternalDrawingStyle = FDrawingStyle;
    // Themed drawing takes its background from the palette and ignores FColor.
    FInternalColor = FInternalDrawingStyle == gdsThemed ? palette().color(QPalette::Base) : FColor;
}

void TkivCustomGrid::SetDefaultDrawing(bool Value) {
    if (Value == FDefaultDrawing) return;
    FDefaultDrawing = Value;
    InvalidateGrid();
}

void TkivCustomGrid::SetColor(const QColor& Value) {
    FColor = Value;
    ApplyDrawingStyle();
    InvalidateGrid();
}

void TkivCustomGrid::SetFixedColor(const QColor& Value) {
    FFixedColor = Value;
    InvalidateGrid();
}

void TkivCustomGrid::SetGradientStartColor(const QColor& Value) {
    FGradientStartColor = Value;
    InvalidateGrid();
}

void TkivCustomGrid::SetGradientEndColor(const QColor& Value) {
    FGradientEndColor = Value;
    InvalidateGrid();
}

void TkivCustomGrid::SetFlat(bool Value) {
    if (Value == FFlat) return;
    FFlat = Value;
    InvalidateGrid();
}

void TkivCustomGrid::SetScrollBars(TkivScrollStyle Value) {
    FScrollBars = Value;
    const bool H = Value == ssHorizontal || Value == ssBoth;
    const bool V = Value == ssVertical || Value == ssBoth;
    // Enabled bars appear only when needed; disabled bars never appear.
    setHorizontalScrollBarPolicy(H ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(V ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TkivCustomGrid::SetBorderStyle(TkivBorderStyle Value) {
    FBorderStyle = Value;
    setFrameStyle(Value == bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TkivCustomGrid::SetTabStop(bool Value) {
    // StrongFocus takes focus by tab and click; ClickFocus leaves the grid out of tab order.
    setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

QColor TkivCustomGrid::FontColor() const {
    return palette().color(QPalette::Text);
}

void TkivCustomGrid::changeEvent(QEvent* Event) {
    QAbstractScrollArea::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        // The themed colour comes from the palette, so palette and style changes must recompute
        // it.
        ApplyDrawingStyle();
        InvalidateGrid();
        break;
    case QEvent::FontChange:
        // The in-place editor does not follow the grid's font on its own, so it is set here.
        if (FInplaceEdit) FInplaceEdit->setFont(font());
        InvalidateGrid();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Moving and deleting rows and columns

void TkivCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
    if (FromIndex == ToIndex) return;
    // Both indices are checked before any table moves, so a bad index leaves every table
    // untouched.
    CheckIndex(FromIndex, FColCount);
    CheckIndex(ToIndex, FColCount);
    FColWidths.Move(FromIndex, ToIndex);
    FTabStops.Move(FromIndex, ToIndex);
    // The current cell, anchor and editor column follow the moved column.
    MoveAdjust(FCurrent.X, FromIndex, ToIndex);
    MoveAdjust(FAnchor.X, FromIndex, ToIndex);
    MoveAdjust(FInplaceCol, FromIndex, ToIndex);
    InvalidateGrid();
    ColumnMoved(FromIndex, ToIndex);
    // Widths are recomputed only when the table reports Assigned.
    if (FColWidths.Assigned()) ColWidthsChanged();
    UpdateEdit();
}

void TkivCustomGrid::MoveRow(int FromIndex, int ToIndex) {
    if (FromIndex == ToIndex) return;
    CheckIndex(FromIndex, FRowCount);
    CheckIndex(ToIndex, FRowCount);
    FRowHeights.Move(FromIndex, ToIndex);
    MoveAdjust(FCurrent.Y, FromIndex, ToIndex);
    MoveAdjust(FAnchor.Y, FromIndex, ToIndex);
    MoveAdjust(FInplaceRow, FromIndex, ToIndex);
    InvalidateGrid();
    RowMoved(FromIndex, ToIndex);
    if (FRowHeights.Assigned()) RowHeightsChanged();
    UpdateEdit();
}

void TkivCustomGrid::DeleteColumn(int ACol) {
    // Moves the column to the end, then drops it. With a single column nothing changes, because
    // the count never falls below 1.
    MoveColumn(ACol, FColCount - 1);
    SetColCount(FColCount - 1);
}

void TkivCustomGrid::DeleteRow(int ARow) {
    MoveRow(ARow, FRowCount - 1);
    SetRowCount(FRowCount - 1);
}

// Empty hooks, called after a move has been applied and after the top-left changes.
void TkivCustomGrid::ColumnMoved(int, int) {}
void TkivCustomGrid::RowMoved(int, int) {}
void TkivCustomGrid::TopLeftChanged() {}

// ---------------------------------------------------------------------------------------------
// Repainting

void TkivCustomGrid::InvalidateGridRect(const TkivGridRect& R) {
    const QRect Box = BoxRect(R.Left, R.Top, R.Right, R.Bottom);
    // A range with no visible part repaints nothing.
    if (Box.isEmpty()) return;
    // The line after the range belongs to it when it comes to repainting.
    viewport()->update(Box.adjusted(0, 0, HorzLineWidth(), VertLineWidth()));
}

void TkivCustomGrid::InvalidateGrid() {
    // Schedules a repaint of the whole viewport; Qt merges repeated update calls into one paint.
    viewport()->update();
}
