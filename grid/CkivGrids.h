#pragma once
// The grid control base: ColCount x RowCount cells on a scroll area, leading fixed rows and
// columns that stay in place while the rest scrolls, grid lines, a current cell and a
// rectangular selection, sizing and moving of rows and columns with the mouse, keyboard
// navigation and an in-place editor. It paints backgrounds, lines, edges and the focus frame;
// cell contents are left to subclasses.
//
// One geometry source (CalcDrawInfo, BoxRect, MouseCoord) serves painting, hit testing,
// scrolling and the editor's placement. The scroll bars count cells, not pixels.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QPoint>
#include <functional>

#include "CkivGridExtents.h"
#include "CkivGridTypes.h"

class QPainter;
class TkivInplaceEdit;

class TkivCustomGrid : public QAbstractScrollArea {
    Q_OBJECT
    friend class TkivInplaceEdit;

public:
    using TFixedCellClickEvent = std::function<void(QObject* Sender, int ACol, int ARow)>;

    // Pixel layout of one axis for the current view.
    struct TAxisInfo {
        int EffectiveLineWidth = 0;
        int FixedBoundary = 0; // end of the fixed cells, lines included
        int GridBoundary = 0;  // end of the last visible cell, clipped to GridExtent
        int GridExtent = 0;    // client width or height
        int LastFullVisibleCell = 0;
        int LastVisibleCell = 0; // last cell of which anything shows
        int FullVisBoundary = 0;
        int FixedCellCount = 0;
        int FirstGridCell = 0;
        int GridCellCount = 0;
        const TkivGridExtents* Extents = nullptr;
        int DefaultExtent = 0;
        int Extent(int Index) const { return Extents->Get(Index, DefaultExtent); }
    };
    struct TDrawInfo {
        TAxisInfo Horz;
        TAxisInfo Vert;
    };

    explicit TkivCustomGrid(QWidget* Parent = nullptr);
    ~TkivCustomGrid() override;

    /// @name Cells and their extents
    /// @{
    int ColCount() const { return FColCount; }
    // Below 1 becomes 1; FixedCols is lowered to stay below it.
    void SetColCount(int Value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    // Also puts every column back to the new default.
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    bool TabStops(int Index) const;
    void SetTabStops(int Index, bool Value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    /// @}

    /// @name Geometry, in client (viewport) pixels
    /// @{
    // The cell under a client point; (-1, -1) outside the cells.
    TkivGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Client rectangle covering a cell range, clipped to its visible part; empty when none of
    // it is visible. Lines inside the range are covered, the one after it is not.
    QRect BoxRect(int ALeft, int ATop, int ARight, int ABottom) const;
    QRect CellRect(int ACol, int ARow) const { return BoxRect(ACol, ARow, ACol, ARow); }
    // Pixel extent of the visible cells.
    int GridWidth() const;
    int GridHeight() const;
    // Fully visible scrolling columns and rows.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    /// @}

    /// @name Current cell, selection and view
    /// @{
    int Col() const { return FCurrent.X; }
    void SetCol(int Value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int Value);
    int LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int Value);
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int Value);
    TkivGridRect Selection() const;
    void SetSelection(const TkivGridRect& Value);
    /// @}

    /// @name Look
    /// @{
    TkivGridOptions Options() const { return FOptions; }
    void SetOptions(TkivGridOptions Value);
    TkivGridDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TkivGridDrawingStyle Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& Value);
    QColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(const QColor& Value);
    QColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(const QColor& Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TkivScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TkivScrollStyle Value);
    TkivBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TkivBorderStyle Value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool Value);
    // Colour of the text drawn by default (the font colour).
    QColor FontColor() const;
    /// @}

    /// @name Editing
    /// @{
    // Whether the in-place editor is showing.
    bool EditorMode() const { return FEditorMode; }
    void SetEditorMode(bool Value);
    bool CanEditModify() const { return FCanEditModify; }
    void SetCanEditModify(bool Value);
    // The editor, once created.
    TkivInplaceEdit* InplaceEditor() const { return FInplaceEdit; }
    /// @}

    TkivGridState GridState() const { return FGridState; }
    TkivHotTrackCellInfo HotTrackCell() const { return FHotTrackCell; }
    // The painter while a paint is under way, for cell-drawing handlers; nullptr otherwise.
    QPainter* Canvas() const { return FCanvas; }

    const TFixedCellClickEvent& OnFixedCellClick() const { return FOnFixedCellClick; }
    void SetOnFixedCellClick(TFixedCellClickEvent Handler) {
        FOnFixedCellClick = std::move(Handler);
    }

protected:
    TDrawInfo CalcDrawInfo() const;
    // The last useful first scrolling column and row: the view that shows the last column and
    // the last row completely.
    TkivGridCoord CalcMaxTopLeft(const TDrawInfo& DI) const;

    /// @name Overridable steps
    /// @{
    // Sizing-zone hit test: a state other than gsNormal starts sizing row or column Index.
    virtual void CalcSizingState(int X, int Y, TkivGridState& State, int& Index, int& SizingPos,
                                 int& SizingOfs, const TDrawInfo& DI) const;
    virtual TkivInplaceEdit* CreateEditor();
    virtual bool CanEditShow() const;
    // Cell content; the base draws none.
    virtual void DrawCell(int ACol, int ARow, const QRect& ARect, TkivGridDrawState AState);
    virtual void DrawCellBackground(const QRect& ARect, const QColor& AColor,
                                    TkivGridDrawState AState, int ACol, int ARow);
    virtual void DrawCellHighlight(const QRect& ARect, TkivGridDrawState AState, int ACol,
                                   int ARow);
    virtual bool SelectCell(int ACol, int ARow);
    virtual void DeleteColumn(int ACol);
    virtual void DeleteRow(int ARow);
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void TopLeftChanged();
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    virtual QString GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const QString& Value);
    virtual QString GetEditMask(int ACol, int ARow);
    virtual bool CanEditAcceptKey(QChar Key) const;
    virtual void FixedCellClick(int ACol, int ARow);
    // Schedules the repaint of a cell range; the string grid widens it over merged ranges.
    virtual void InvalidateGridRect(const TkivGridRect& R);
    // Mouse button pressed at a client point (also for the second press of a double click).
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                           bool DoubleClick);
    virtual void KeyDown(int Key, Qt::KeyboardModifiers Shift);
    /// @}

    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);
    void InvalidateCell(int ACol, int ARow) { InvalidateGridRect({ACol, ARow, ACol, ARow}); }
    void InvalidateGrid();
    // Reloads the editor's text and mask when it shows.
    void InvalidateEditor();
    void ShowEditor();
    void HideEditor();
    void UpdateEdit();
    void FocusCell(int ACol, int ARow, bool MoveAnchor);
    TkivGridDrawingStyle InternalDrawingStyle() const { return FInternalDrawingStyle; }
    bool IsActiveControl() const;
    // Width of the line slot after each column and after each row (0 when no lines are drawn
    // along that axis).
    int HorzLineWidth() const {
        return FOptions.HasAny({goFixedVertLine, goVertLine}) ? FGridLineWidth : 0;
    }
    int VertLineWidth() const {
        return FOptions.HasAny({goFixedHorzLine, goHorzLine}) ? FGridLineWidth : 0;
    }

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void timerEvent(QTimerEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void scrollContentsBy(int DX, int DY) override;
    bool focusNextPrevChild(bool Next) override;

private:
    /// @name Painting steps (CkivGridPaint.cpp)
    /// @{
    struct TLineColors {
        QColor Fixed;
        QColor Scrolling;
    };
    TLineColors LineColors() const;
    void PaintLines(QPainter& P, const TDrawInfo& DI, const TLineColors& Colors) const;
    void PaintCells(QPainter& P, const TDrawInfo& DI, const QRect& Dirty);
    void PaintOneCell(QPainter& P, const TDrawInfo& DI, int ACol, int ARow, const QRect& Where);
    void PaintFixedEdges(QPainter& P, const TDrawInfo& DI, QRect Where);
    void PaintRowSelectFocus(QPainter& P) const;
    void PaintDragFeedback(QPainter& P, const TDrawInfo& DI) const;
    TkivGridDrawState CellDrawState(int ACol, int ARow) const;
    /// @}

    /// @name Mouse and keyboard steps (CkivGridInput.cpp)
    /// @{
    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
    void MoveAnchor(TkivGridCoord NewAnchor);
    void ClampInView(TkivGridCoord Coord);
    void SelectionMoved(const TkivGridRect& OldSel);
    void MoveAndScroll(int Mouse, int CellHit, bool Horizontal);
    void TimedScroll(bool Left, bool Right, bool Up, bool Down);
    void EndDrag();
    void UpdateHotTrack(int X, int Y);
    void SetHotTrackCell(TkivGridCoord Cell);
    bool IsClickableFixed(TkivGridCoord Cell) const;
    void UpdateSizingCursor(int X, int Y);
    void TabToNextCell(TkivGridCoord& NewCurrent, bool Backwards) const;
    void HideEditWidget();
    void SendKeyToEditor(QKeyEvent* Event);
    /// @}

    void ChangeSize(int NewColCount, int NewRowCount);
    void MoveTopLeft(int ALeft, int ATop);
    void ScrollViewport(TkivGridCoord OldTopLeft);
    void UpdateScrollRange();
    void ApplyDrawingStyle();
    void CheckIndex(int Index, int Count) const;

    TkivGridCoord FAnchor;
    TkivBorderStyle FBorderStyle = bsSingle;
    bool FCanEditModify = true;
    int FColCount = 5;
    TkivGridExtents FColWidths;
    TkivGridExtents FTabStops;
    TkivGridCoord FCurrent{1, 1};
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 19;
    TkivGridDrawingStyle FDrawingStyle = gdsGradient;
    int FFixedCols = 1;
    int FFixedRows = 1;
    QColor FFixedColor;
    QColor FGradientEndColor;
    QColor FGradientStartColor{Qt::white};
    int FGridLineWidth = 1;
    TkivGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                             goRangeSelect};
    int FRowCount = 5;
    TkivGridExtents FRowHeights;
    TkivScrollStyle FScrollBars = ssBoth;
    TkivGridCoord FTopLeft{1, 1};
    int FSizingIndex = -1;
    int FSizingPos = 0;
    int FSizingOfs = 0;
    int FMoveIndex = -1;
    int FMovePos = -1;
    TkivInplaceEdit* FInplaceEdit = nullptr;
    int FInplaceCol = -1;
    int FInplaceRow = -1;
    bool FDefaultDrawing = true;
    bool FEditorMode = false;
    bool FFlat = false;
    TFixedCellClickEvent FOnFixedCellClick;
    TkivGridState FGridState = gsNormal;
    QColor FColor;
    QColor FInternalColor;
    TkivGridDrawingStyle FInternalDrawingStyle = gdsGradient;
    TkivHotTrackCellInfo FHotTrackCell;

    QPainter* FCanvas = nullptr;
    QBasicTimer FScrollTimer; // the 60 ms auto-scroll timer
    QPoint FLastMouse;        // where the timer looks for the mouse
    int FWheelDelta = 0;      // wheel angle not yet turned into row moves
    bool FSyncingScrollBars = false;
    bool FHidingEditor = false; // the focus returns from the editor as it closes
};
