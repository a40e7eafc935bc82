// Mouse, keyboard and in-place editor handling of the grid control base.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "CkivGrids.h"
#include "CkivInplaceEdit.h"

using namespace kivGridMessages;

namespace {

constexpr int AutoScrollInterval = 60; // ms, while the mouse is held beyond an edge
constexpr int SizingZone = 7;          // px, width of the hit zone around a line
constexpr int WheelStep = 120;         // angle of one wheel notch

// Which fixed area a cell lies in: 1 fixed row, 2 fixed column, 3 the corner.
int FixedKind(TkivGridCoord Cell, int FixedCols, int FixedRows) {
    // The kinds combine as bits, so a cell in both a fixed row and a fixed column gives 1 | 2 = 3.
    // With one fixed column and one fixed row, cell (0,0) gives 3, cell (0,5) gives 2 and cell
    // (4,0) gives 1.
    return (Cell.Y < FixedRows ? 1 : 0) | (Cell.X < FixedCols ? 2 : 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Current cell and selection

bool TkivCustomGrid::SelectCell(int, int) {
    // The base accepts every cell. MoveCurrent stops without changing anything when this returns
    // false.
    return true;
}

void TkivCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    // Show is true, so the new cell is scrolled into view. UpdateEdit then puts the editor on the
    // new cell when the editor is active, reloading its text because the cell differs from the one
    // it last showed.
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    UpdateEdit();
}

void TkivCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        InvalidGridOp(SIndexOutOfRange);
    // A refused cell leaves the current cell, the anchor, the editor and the view untouched.
    if (!SelectCell(ACol, ARow)) return;
    // The old selection is taken before anything moves, so SelectionMoved can repaint both the
    // area that lost the selection and the area that gained it.
    const TkivGridRect OldSel = Selection();
    FCurrent = {ACol, ARow};
    // With goAlwaysShowEditor the editor stays up and is moved and reloaded by the caller's
    // UpdateEdit instead.
    if (!FOptions.Has(goAlwaysShowEditor)) HideEditor();
    // Without goRangeSelect the anchor always follows the current cell, so the selection is a
    // single cell or a single row.
    if (MoveAnchor || !FOptions.Has(goRangeSelect)) {
        FAnchor = FCurrent;
        // In row select the anchor sits on the last column and the current cell on the first
        // scrolling column (next step), so the selection spans the full row from FFixedCols to
        // FColCount - 1.
        if (FOptions.Has(goRowSelect)) FAnchor.X = FColCount - 1;
    }
    if (FOptions.Has(goRowSelect)) FCurrent.X = FFixedCols;
    // A false Show leaves the view where it is.
    if (Show) ClampInView(FCurrent);
    SelectionMoved(OldSel);
}

// Moves the far corner of the selection; the current cell stays.
void TkivCustomGrid::MoveAnchor(TkivGridCoord NewAnchor) {
    // Without range selection there is no separate far corner, so moving it means moving the
    // current cell and the anchor together.
    if (!FOptions.Has(goRangeSelect)) {
        MoveCurrent(NewAnchor.X, NewAnchor.Y, true, true);
        return;
    }
    const TkivGridRect OldSel = Selection();
    FAnchor = NewAnchor;
    if (FOptions.Has(goRowSelect)) FAnchor.X = FColCount - 1;
    // NewAnchor is passed rather than FAnchor. In row select this scrolls towards the column the
    // mouse or key reached, not towards the last column.
    ClampInView(NewAnchor);
    SelectionMoved(OldSel);
}

void TkivCustomGrid::ClampInView(TkivGridCoord Coord) {
    const TDrawInfo DI = CalcDrawInfo();
    TkivGridCoord NewTopLeft = FTopLeft;
    auto ClampAxis = [](const TAxisInfo& A, int Cell, int& First) {
        // Fixed cells never scroll, so they never change the first scrolling cell.
        if (Cell < A.FixedCellCount) return;
        if (Cell < First) {
            First = Cell;
            return;
        }
        // A cell already fully visible needs no scrolling on this axis.
        if (Cell <= A.LastFullVisibleCell) return;
        // The first cell that shows Cell completely as the last one.
        int Line = A.GridExtent + A.EffectiveLineWidth;
        int Result = Cell;
        for (int I = Cell; I >= A.FixedCellCount; --I) {
            Line -= A.Extent(I) + A.EffectiveLineWidth;
            if (Line < A.FixedBoundary) break;
            Result = I;
        }
        // max keeps this step from scrolling backwards. A cell wider than the area stops the loop
        // at once, leaving Result = Cell, so that cell becomes the first.
        First = std::max(Result, First);
    };
    ClampAxis(DI.Horz, Coord.X, NewTopLeft.X);
    ClampAxis(DI.Vert, Coord.Y, NewTopLeft.Y);
    // Both axes are applied in one call.
    MoveTopLeft(NewTopLeft.X, NewTopLeft.Y);
}

void TkivCustomGrid::SelectionMoved(const TkivGridRect& OldSel) {
    // Both rectangles are repainted because either one may hold cells the other lacks.
    InvalidateGridRect(OldSel);
    InvalidateGridRect(Selection());
}

// ---------------------------------------------------------------------------------------------
// Keyboard

bool TkivCustomGrid::focusNextPrevChild(bool Next) {
    // With goTabs, Tab and Shift+Tab move between cells instead of leaving the grid.
    if (FOptions.Has(goTabs)) return false;
    return QAbstractScrollArea::focusNextPrevChild(Next);
}

void TkivCustomGrid::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without editing, or with the editor always shown, Enter falls through. Its text "\r" is
        // not printable, so the event is ignored below.
        if (!FOptions.Has(goEditing) || FOptions.Has(goAlwaysShowEditor)) break;
        if (FEditorMode)
            HideEditor();
        else
            ShowEditor();
        // Enter toggles the editor and stays with the grid.
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F2:
    case Qt::Key_Escape:
        // KeyDown reads the modifiers itself. Returning without ignore leaves the event accepted,
        // so none of these keys reach the parent.
        KeyDown(Event->key(), Event->modifiers());
        return;
    default:
        break;
    }
    // Typing on a cell starts editing it with the typed character.
    const QString Text = Event->text();
    // Backspace counts as typing even though its text is not printable, so it too opens the
    // editor.
    const bool Typed =
        !Text.isEmpty() && (Text.at(0).isPrint() || Event->key() == Qt::Key_Backspace);
    // A key the editor itself let pass (read-only, refused) comes back here: leave it.
    const bool FromEditor = FInplaceEdit && FInplaceEdit->hasFocus();
    // Ctrl combinations are left as shortcuts rather than typed into a cell.
    if (Typed && !FromEditor && FOptions.Has(goEditing) &&
        !(Event->modifiers() & Qt::ControlModifier)) {
        ShowEditor();
        // ShowEditor may not produce a visible editor, for instance in row select. The key is then
        // ignored instead of being lost.
        if (FInplaceEdit && FInplaceEdit->isVisible()) {
            SendKeyToEditor(Event);
            return;
        }
    }
    // An ignored key goes on to the parent widget.
    Event->ignore();
}

void TkivCustomGrid::SendKeyToEditor(QKeyEvent* Event) {
    // The editor gets its own event with the same key, modifiers, text, repeat flag and count.
    // sendEvent delivers it at once, before this handler returns.
    QKeyEvent Copy(Event->type(), Event->key(), Event->modifiers(), Event->text(),
                   Event->isAutoRepeat(), static_cast<ushort>(Event->count()));
    QApplication::sendEvent(FInplaceEdit, &Copy);
}

void TkivCustomGrid::TabToNextCell(TkivGridCoord& NewCurrent, bool Backwards) const {
    // Moves one cell per step, wrapping from the end of a row to the first scrolling column of the
    // next row, and from the last row back to the first scrolling row. It takes at most FColCount
    // steps. For example, with one fixed column and four columns, forward from (3,2) lands on
    // (1,3).
    for (int Step = 0; Step < FColCount; ++Step) {
        if (Backwards) {
            if (--NewCurrent.X < FFixedCols) {
                NewCurrent.X = FColCount - 1;
                if (--NewCurrent.Y < FFixedRows) NewCurrent.Y = FRowCount - 1;
            }
        } else if (++NewCurrent.X >= FColCount) {
            NewCurrent.X = FFixedCols;
            if (++NewCurrent.Y >= FRowCount) NewCurrent.Y = FFixedRows;
        }
        // Reaching the starting column again also ends the walk. With no tab stops at all, Tab
        // therefore moves to the same column one row further on.
        if (TabStops(NewCurrent.X) || NewCurrent.X == FCurrent.X) return;
    }
}

void TkivCustomGrid::KeyDown(int Key, Qt::KeyboardModifiers Shift) {
    const TDrawInfo DI = CalcDrawInfo();
    // A page is the number of fully visible columns right of the left column, at least 1. With
    // LeftCol 2 and last fully visible column 6, Ctrl+Left and Ctrl+Right move 4 columns.
    const int PageWidth = std::max(1, DI.Horz.LastFullVisibleCell - LeftCol());
    const int PageHeight = std::max(1, DI.Vert.LastFullVisibleCell - TopRow());
    const bool RowSelect = FOptions.Has(goRowSelect);
    // Shift keeps the anchor where it is (FocusCell gets MoveAnchor false), so the selection grows
    // from it.
    bool Extend = Shift & Qt::ShiftModifier;
    TkivGridCoord NewCurrent = FCurrent;
    TkivGridCoord NewTopLeft = FTopLeft;

    if (Shift & Qt::ControlModifier) {
        switch (Key) {
        case Qt::Key_Up:
            // Ctrl+Up and Ctrl+Down scroll the view by one row without moving the current cell. If
            // the scrolled view leaves the current cell unchanged, FocusCell is never called.
            --NewTopLeft.Y;
            break;
        case Qt::Key_Down:
            ++NewTopLeft.Y;
            break;
        case Qt::Key_Left:
            // In row select, columns are not paged, since the whole row is already selected.
            if (RowSelect) break;
            NewCurrent.X -= PageWidth;
            NewTopLeft.X -= PageWidth;
            break;
        case Qt::Key_Right:
            if (RowSelect) break;
            NewCurrent.X += PageWidth;
            NewTopLeft.X += PageWidth;
            break;
        case Qt::Key_PageUp:
            // Ctrl+PageUp and Ctrl+PageDown jump to the top or bottom row that is fully visible,
            // without scrolling.
            NewCurrent.Y = TopRow();
            break;
        case Qt::Key_PageDown:
            NewCurrent.Y = DI.Vert.LastFullVisibleCell;
            break;
        case Qt::Key_Home:
            NewCurrent = {FFixedCols, FFixedRows};
            break;
        case Qt::Key_End:
            NewCurrent = {FColCount - 1, FRowCount - 1};
            break;
        default:
            return;
        }
    } else {
        switch (Key) {
        case Qt::Key_Up:
            --NewCurrent.Y;
            break;
        case Qt::Key_Down:
            ++NewCurrent.Y;
            break;
        case Qt::Key_Left:
            // In row select, Left and Right step between rows like Up and Down.
            RowSelect ? --NewCurrent.Y : --NewCurrent.X;
            break;
        case Qt::Key_Right:
            RowSelect ? ++NewCurrent.Y : ++NewCurrent.X;
            break;
        case Qt::Key_PageDown:
            // View and current cell move together, so the current cell keeps its place on screen
            // unless a clamp below stops one of them.
            NewCurrent.Y += PageHeight;
            NewTopLeft.Y += PageHeight;
            break;
        case Qt::Key_PageUp:
            NewCurrent.Y -= PageHeight;
            NewTopLeft.Y -= PageHeight;
            break;
        case Qt::Key_Home:
            if (RowSelect)
                NewCurrent.Y = FFixedRows;
            else
                NewCurrent.X = FFixedCols;
            break;
        case Qt::Key_End:
            if (RowSelect)
                NewCurrent.Y = FRowCount - 1;
            else
                NewCurrent.X = FColCount - 1;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Without goTabs, or with Alt, Tab does nothing here. keyPressEvent still returns
            // without ignoring the event.
            if (!FOptions.Has(goTabs) || (Shift & Qt::AltModifier)) return;
            // Shift+Tab also walks backwards. Extend is then cleared, so tabbing never grows the
            // selection.
            TabToNextCell(NewCurrent, Key == Qt::Key_Backtab || Extend);
            Extend = false;
            break;
        case Qt::Key_F2:
            // F2 opens the editor with its text deselected.
            SetEditorMode(true);
            return;
        case Qt::Key_Escape:
            HideEditor();
            return;
        default:
            return;
        }
    }
    // The top-left is clamped between the fixed cells and the largest top-left the content allows.
    // The current cell is clamped to the scrolling cells. FocusCell then scrolls once more if the
    // current cell is still out of view.
    const TkivGridCoord Max = CalcMaxTopLeft(DI);
    NewTopLeft.X = std::clamp(NewTopLeft.X, FFixedCols, Max.X);
    NewTopLeft.Y = std::clamp(NewTopLeft.Y, FFixedRows, Max.Y);
    MoveTopLeft(NewTopLeft.X, NewTopLeft.Y);
    NewCurrent.X = std::clamp(NewCurrent.X, FFixedCols, FColCount - 1);
    NewCurrent.Y = std::clamp(NewCurrent.Y, FFixedRows, FRowCount - 1);
    // A key that changes nothing, such as Down on the last row, repaints nothing.
    if (NewCurrent != FCurrent) FocusCell(NewCurrent.X, NewCurrent.Y, !Extend);
}

void TkivCustomGrid::wheelEvent(QWheelEvent* Event) {
    // angleDelta is summed, and each full 120 moves the current cell one row: up for a positive
    // delta, down for a negative one. The remainder carries over to the next event, so two 60
    // deltas make one step. At the first or last row a step is used up without moving.
    FWheelDelta += Event->angleDelta().y();
    for (; FWheelDelta >= WheelStep; FWheelDelta -= WheelStep)
        if (Row() > FFixedRows) FocusCell(Col(), Row() - 1, true);
    for (; FWheelDelta <= -WheelStep; FWheelDelta += WheelStep)
        if (Row() < FRowCount - 1) FocusCell(Col(), Row() + 1, true);
    Event->accept();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TkivCustomGrid::CalcSizingState(int X, int Y, TkivGridState& State, int& Index, int& SizingPos,
                                     int& SizingOfs, const TDrawInfo& DI) const {
    State = gsNormal;
    Index = -1;
    // Lines of the given cells of one axis; the first whose zone holds Pos wins.
    auto Hit = [&](const TAxisInfo& A, int Pos, TkivGridState NewState) {
        // The zone is at least as wide as the line, and Back centres the zone on it. With line
        // width 1 and SizingZone 7, Range is 7 and Back is 3, so a line starting at pixel 50 is
        // hit for Pos 47 to 53.
        const int Range = std::max(A.EffectiveLineWidth, SizingZone);
        const int Back = (Range - A.EffectiveLineWidth) / 2;
        auto Scan = [&](int First, int Last, int Line) {
            for (int I = First; I <= Last; ++I) {
                Line += A.Extent(I);
                // Lines past the drawn grid are never hit.
                if (Line > A.GridBoundary) return false;
                if (Pos >= Line - Back && Pos < Line - Back + Range) {
                    State = NewState;
                    SizingPos = Line;
                    // SizingOfs is the distance from the mouse to the line. Keeping it stops the
                    // dragged line from jumping onto the mouse.
                    SizingOfs = Line - Pos;
                    Index = I;
                    return true;
                }
                Line += A.EffectiveLineWidth;
            }
            return false;
        };
        // Fixed cells are counted from pixel 0 and scrolling cells from FixedBoundary, so only
        // on-screen lines can be hit.
        return Scan(0, A.FixedCellCount - 1, 0) ||
               Scan(A.FirstGridCell, A.LastVisibleCell, A.FixedBoundary);
    };
    // Column lines are only hit within the fixed rows, and row lines only within the fixed
    // columns. Column lines are tested first, so in the corner a column line wins.
    if (FOptions.Has(goColSizing) && Y >= 0 && Y < DI.Vert.FixedBoundary &&
        Hit(DI.Horz, X, gsColSizing))
        return;
    if (FOptions.Has(goRowSizing) && X >= 0 && X < DI.Horz.FixedBoundary)
        Hit(DI.Vert, Y, gsRowSizing);
}

bool TkivCustomGrid::IsClickableFixed(TkivGridCoord Cell) const {
    // A negative coordinate means no cell. The corner is clickable when either option is set.
    if (Cell.X < 0 || Cell.Y < 0) return false;
    return (Cell.X < FFixedCols && FOptions.Has(goFixedColClick)) ||
           (Cell.Y < FFixedRows && FOptions.Has(goFixedRowClick));
}

void TkivCustomGrid::mousePressEvent(QMouseEvent* Event) {
    // Focus is taken only when neither the grid nor its editor has it, so clicking while the
    // editor is focused leaves the focus there.
    if ((focusPolicy() & Qt::ClickFocus) && !IsActiveControl()) setFocus(Qt::MouseFocusReason);
    // The timer reads this last mouse position for auto-scrolling.
    FLastMouse = Event->position().toPoint();
    MouseDown(Event->button(), Event->modifiers(), FLastMouse.x(), FLastMouse.y(), false);
}

void TkivCustomGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    FLastMouse = Event->position().toPoint();
    MouseDown(Event->button(), Event->modifiers(), FLastMouse.x(), FLastMouse.y(), true);
}

void TkivCustomGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                               bool DoubleClick) {
    if (Button != Qt::LeftButton) return;
    if (DoubleClick) return; // the first press has already placed the selection
    const TDrawInfo DI = CalcDrawInfo();
    TkivGridState Sizing = gsNormal;
    // Line zones are tested before cells, so a press near a line starts sizing even over a cell.
    // Index, position and offset are kept in the members for the move and release handlers.
    CalcSizingState(X, Y, Sizing, FSizingIndex, FSizingPos, FSizingOfs, DI);
    if (Sizing != gsNormal) {
        FGridState = Sizing;
        InvalidateGrid();
        return;
    }
    const TkivGridCoord Cell = MouseCoord(X, Y);
    // A press off the cells does nothing.
    if (Cell.X < 0) return;
    if (Cell.X >= FFixedCols && Cell.Y >= FFixedRows) {
        // With editing on, a press either opens the editor on the current cell or only makes the
        // pressed cell current. No drag selection starts.
        if (FOptions.Has(goEditing)) {
            if (Cell == FCurrent)
                ShowEditor();
            else
                FocusCell(Cell.X, Cell.Y, true);
            return;
        }
        // The timer keeps extending the selection while the mouse is held beyond an edge. Shift
        // extends from the existing anchor instead of starting a new selection.
        FGridState = gsSelecting;
        FScrollTimer.start(AutoScrollInterval, this);
        if (Shift & Qt::ShiftModifier)
            MoveAnchor(Cell);
        else
            MoveCurrent(Cell.X, Cell.Y, true, true);
        return;
    }
    // Rows are dragged by their fixed-column cell and columns by their fixed-row cell. The two
    // cases cannot overlap, and the corner starts neither.
    if (FOptions.Has(goRowMoving) && Cell.X < FFixedCols && Cell.Y >= FFixedRows) {
        FGridState = gsRowMoving;
        // FMoveIndex keeps the origin and FMovePos follows the landing place. Both start on the
        // pressed cell.
        FMoveIndex = FMovePos = Cell.Y;
    } else if (FOptions.Has(goColMoving) && Cell.Y < FFixedRows && Cell.X >= FFixedCols) {
        FGridState = gsColMoving;
        FMoveIndex = FMovePos = Cell.X;
    }
    // Only a move drag set a state in the steps just above.
    if (FGridState != gsNormal) {
        FScrollTimer.start(AutoScrollInterval, this);
        InvalidateGrid();
        return;
    }
    // The fixed cell shows as pressed until release. The click event itself fires in
    // mouseReleaseEvent.
    if (IsClickableFixed(Cell)) {
        FHotTrackCell = {Cell, true, Button};
        InvalidateCell(Cell.X, Cell.Y);
    }
}

void TkivCustomGrid::mouseMoveEvent(QMouseEvent* Event) {
    FLastMouse = Event->position().toPoint();
    const int X = FLastMouse.x();
    const int Y = FLastMouse.y();
    switch (FGridState) {
    case gsSelecting: {
        const TkivGridCoord Cell = MouseCoord(X, Y);
        // Fixed cells under the mouse are ignored, so the anchor stays on the last scrolling cell
        // reached.
        if (Cell.X >= FFixedCols && Cell.Y >= FFixedRows) MoveAnchor(Cell);
        return;
    }
    case gsColSizing:
        // The line follows the mouse at the offset taken when the drag started.
        FSizingPos = X + FSizingOfs;
        InvalidateGrid();
        return;
    case gsRowSizing:
        FSizingPos = Y + FSizingOfs;
        InvalidateGrid();
        return;
    case gsColMoving:
        MoveAndScroll(X, MouseCoord(X, Y).X, true);
        return;
    case gsRowMoving:
        MoveAndScroll(Y, MouseCoord(X, Y).Y, false);
        return;
    case gsNormal:
        break;
    }
    // While a fixed cell is pressed the hot cell stays on it, wherever the mouse goes.
    if (!FHotTrackCell.Pressed) UpdateHotTrack(X, Y);
    // The cursor changes shape over sizing zones on every plain move.
    UpdateSizingCursor(X, Y);
}

// Follows the mouse with the landing place of a moved row or column, scrolling one cell when
// the mouse is beyond the scrolling area.
void TkivCustomGrid::MoveAndScroll(int Mouse, int CellHit, bool Horizontal) {
    TDrawInfo DI = CalcDrawInfo();
    const TAxisInfo* A = Horizontal ? &DI.Horz : &DI.Vert;
    const int Last = A->GridCellCount - 1;
    // The same landing cell, with the mouse inside the scrolling area, needs no repaint.
    if (CellHit == FMovePos && Mouse >= A->FixedBoundary && Mouse < A->FullVisBoundary) return;
    if (Mouse < A->FixedBoundary) {
        // The view scrolls back one cell only when the landing place is past the first scrolling
        // cell and the view is not already at its start.
        if (FMovePos > A->FixedCellCount && A->FirstGridCell > A->FixedCellCount) {
            if (Horizontal)
                MoveTopLeft(LeftCol() - 1, TopRow());
            else
                MoveTopLeft(LeftCol(), TopRow() - 1);
            // A points into DI, so both are taken again after the scroll.
            DI = CalcDrawInfo();
            A = Horizontal ? &DI.Horz : &DI.Vert;
        }
        // Beyond the leading edge the landing place is the first visible scrolling cell.
        CellHit = A->FirstGridCell;
    } else if (Mouse >= A->FullVisBoundary) {
        // The view scrolls forward only when the landing place is at or past the last fully
        // visible cell, is not the last cell, and the view is not at its largest top-left.
        if (FMovePos >= A->LastFullVisibleCell && FMovePos < Last &&
            A->FirstGridCell < (Horizontal ? CalcMaxTopLeft(DI).X : CalcMaxTopLeft(DI).Y)) {
            if (Horizontal)
                MoveTopLeft(LeftCol() + 1, TopRow());
            else
                MoveTopLeft(LeftCol(), TopRow() + 1);
            DI = CalcDrawInfo();
            A = Horizontal ? &DI.Horz : &DI.Vert;
        }
        CellHit = std::min(A->LastFullVisibleCell, Last);
    } else if (CellHit < 0) {
        // A miss inside the area, such as past the last cell, keeps the previous landing place.
        CellHit = FMovePos;
    }
    if (CellHit == FMovePos) return;
    FMovePos = CellHit;
    InvalidateGrid();
}

void TkivCustomGrid::mouseReleaseEvent(QMouseEvent* Event) {
    FLastMouse = Event->position().toPoint();
    const int X = FLastMouse.x();
    const int Y = FLastMouse.y();
    // The state is taken before EndDrag resets it to gsNormal.
    const TkivGridState State = FGridState;
    // A last move puts the anchor on the cell under the release point.
    if (State == gsSelecting) mouseMoveEvent(Event);
    if (State == gsColSizing || State == gsRowSizing) {
        // The new extent runs from the start of the sized cell to the line.
        const TDrawInfo DI = CalcDrawInfo();
        const TAxisInfo& A = State == gsColSizing ? DI.Horz : DI.Vert;
        // Line becomes the start pixel of the sized cell. For example: one fixed cell 64 wide,
        // line width 1, FixedBoundary 65, FirstGridCell 2, cells 64 wide, FSizingIndex 3. Then
        // Line = 65 + 65 = 130, and a line dragged to 180 gives NewSize 50.
        int Line = 0;
        int Start = 0;
        if (FSizingIndex >= A.FixedCellCount) {
            Line = A.FixedBoundary;
            Start = A.FirstGridCell;
        }
        for (int I = Start; I < FSizingIndex; ++I)
            Line += A.Extent(I) + A.EffectiveLineWidth;
        const int NewSize = FSizingPos - Line;
        EndDrag();
        // A size of 1 pixel or less is dropped, and the extent stays as it was.
        if (NewSize > 1) {
            if (State == gsColSizing)
                SetColWidths(FSizingIndex, NewSize);
            else
                SetRowHeights(FSizingIndex, NewSize);
        }
        return;
    }
    if (State == gsColMoving || State == gsRowMoving) {
        EndDrag();
        // Dropping a row or column on its origin changes nothing.
        if (FMoveIndex == FMovePos) return;
        if (State == gsColMoving)
            MoveColumn(FMoveIndex, FMovePos);
        else
            MoveRow(FMoveIndex, FMovePos);
        return;
    }
    // The pressed cell is read before EndDrag clears Pressed.
    const bool WasPressed = FHotTrackCell.Pressed;
    const TkivGridCoord Pressed = FHotTrackCell.Coord;
    EndDrag();
    // After a selecting drag the editor follows the final current cell.
    if (State == gsSelecting) UpdateEdit();
    if (!WasPressed) return;
    const TkivGridCoord Cell = MouseCoord(X, Y);
    UpdateHotTrack(X, Y);
    // The click fires only for a left release over a clickable fixed cell of the same kind as the
    // pressed one. A press in a fixed row and a release on another fixed-row cell counts. A
    // release in a fixed column does not.
    if (Event->button() == Qt::LeftButton && IsClickableFixed(Cell) &&
        FixedKind(Cell, FFixedCols, FFixedRows) == FixedKind(Pressed, FFixedCols, FFixedRows))
        FixedCellClick(Cell.X, Cell.Y);
}

void TkivCustomGrid::FixedCellClick(int ACol, int ARow) {
    // With no handler set, a click does nothing.
    if (FOnFixedCellClick) FOnFixedCellClick(this, ACol, ARow);
}

// Ends a press: on release, a cancel or the loss of the mouse.
void TkivCustomGrid::EndDrag() {
    // Only sizing and moving draw feedback across the grid, so only they need a full repaint when
    // the drag ends.
    const bool Feedback = FGridState != gsNormal && FGridState != gsSelecting;
    FGridState = gsNormal;
    FScrollTimer.stop();
    if (FHotTrackCell.Pressed) {
        FHotTrackCell.Pressed = false;
        InvalidateCell(FHotTrackCell.Coord.X, FHotTrackCell.Coord.Y);
    }
    if (Feedback) InvalidateGrid();
}

void TkivCustomGrid::timerEvent(QTimerEvent* Event) {
    // Other timers go to the base class.
    if (Event->timerId() != FScrollTimer.timerId()) {
        QAbstractScrollArea::timerEvent(Event);
        return;
    }
    const int X = FLastMouse.x();
    const int Y = FLastMouse.y();
    const TDrawInfo DI = CalcDrawInfo();
    switch (FGridState) {
    case gsColMoving:
        MoveAndScroll(X, MouseCoord(X, Y).X, true);
        break;
    case gsRowMoving:
        MoveAndScroll(Y, MouseCoord(X, Y).Y, false);
        break;
    case gsSelecting:
        // Each flag says the mouse is beyond that side of the visible scrolling cells. Two may
        // hold at once, which extends diagonally.
        TimedScroll(X<DI.Horz.FixedBoundary, X> DI.Horz.FullVisBoundary,
                    Y<DI.Vert.FixedBoundary, Y> DI.Vert.FullVisBoundary);
        break;
    default:
        // The timer stops itself in any other state.
        FScrollTimer.stop();
        break;
    }
}

// One step of a selecting drag held beyond the visible cells: extend the selection by one
// cell that way, which scrolls it into view.
void TkivCustomGrid::TimedScroll(bool Left, bool Right, bool Up, bool Down) {
    TkivGridCoord NewAnchor = FAnchor;
    // In row select the anchor holds the last column, so it is never moved sideways.
    if (!FOptions.Has(goRowSelect)) {
        if (Left && NewAnchor.X > FFixedCols) --NewAnchor.X;
        if (Right && NewAnchor.X < FColCount - 1) ++NewAnchor.X;
    }
    if (Up && NewAnchor.Y > FFixedRows) --NewAnchor.Y;
    if (Down && NewAnchor.Y < FRowCount - 1) ++NewAnchor.Y;
    // MoveAnchor scrolls the new corner into view, which is what makes the drag auto-scroll.
    if (NewAnchor != FAnchor) MoveAnchor(NewAnchor);
}

void TkivCustomGrid::SetHotTrackCell(TkivGridCoord Cell) {
    // {-1, -1} means no hot cell. Both the old and the new cell are repainted, and an unchanged
    // cell repaints nothing.
    if (Cell == FHotTrackCell.Coord) return;
    const TkivGridCoord Old = FHotTrackCell.Coord;
    FHotTrackCell.Coord = Cell;
    if (Old.X >= 0) InvalidateCell(Old.X, Old.Y);
    if (Cell.X >= 0) InvalidateCell(Cell.X, Cell.Y);
}

void TkivCustomGrid::UpdateHotTrack(int X, int Y) {
    const TkivGridCoord Cell = MouseCoord(X, Y);
    // Only clickable fixed cells become hot.
    SetHotTrackCell(IsClickableFixed(Cell) ? Cell : TkivGridCoord{-1, -1});
}

void TkivCustomGrid::UpdateSizingCursor(int X, int Y) {
    TkivGridState State = gsNormal;
    int Index = 0, Pos = 0, Ofs = 0;
    CalcSizingState(X, Y, State, Index, Pos, Ofs, CalcDrawInfo());
    if (State == gsColSizing)
        viewport()->setCursor(Qt::SplitHCursor);
    else if (State == gsRowSizing)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
}

bool TkivCustomGrid::viewportEvent(QEvent* Event) {
    // Leaving the viewport clears the hot cell, except while it is pressed.
    if (Event->type() == QEvent::Leave && !FHotTrackCell.Pressed) SetHotTrackCell({-1, -1});
    return QAbstractScrollArea::viewportEvent(Event);
}

// ---------------------------------------------------------------------------------------------
// Focus

bool TkivCustomGrid::IsActiveControl() const {
    // The editor's focus counts as the grid's, so the focused look and the editor stay while the
    // user types.
    return hasFocus() || (FInplaceEdit && FInplaceEdit->hasFocus());
}

void TkivCustomGrid::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    InvalidateGridRect(Selection());
    // FHidingEditor is set while HideEditWidget hands the focus back. Skipping UpdateEdit then
    // keeps the editor that is being hidden from being shown again.
    if (!FHidingEditor) UpdateEdit();
}

void TkivCustomGrid::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    InvalidateGridRect(Selection());
    // Losing the focus cancels a press, except to the editor or a pop-up.
    const bool ToEditor = FInplaceEdit && QApplication::focusWidget() == FInplaceEdit;
    // A drag survives the focus moving to the editor or to a pop-up. Any other loss ends it.
    if (!ToEditor && Event->reason() != Qt::PopupFocusReason && FGridState != gsNormal) EndDrag();
}

void TkivCustomGrid::hideEvent(QHideEvent* Event) {
    EndDrag();
    QAbstractScrollArea::hideEvent(Event);
}

// ---------------------------------------------------------------------------------------------
// In-place editor

TkivInplaceEdit* TkivCustomGrid::CreateEditor() {
    return new TkivInplaceEdit(this);
}

bool TkivCustomGrid::CanEditShow() const {
    // Row select never shows an editor. Without goAlwaysShowEditor the grid or its editor must
    // have the focus.
    return FOptions.Has(goEditing) && !FOptions.Has(goRowSelect) &&
           (FOptions.Has(goAlwaysShowEditor) || IsActiveControl());
}

QString TkivCustomGrid::GetEditText(int, int) {
    // The base has no text, stores nothing, has no mask and accepts every key.
    return {};
}

void TkivCustomGrid::SetEditText(int, int, const QString&) {}

QString TkivCustomGrid::GetEditMask(int, int) {
    return {};
}

bool TkivCustomGrid::CanEditAcceptKey(QChar) const {
    return true;
}

void TkivCustomGrid::SetCanEditModify(bool Value) {
    FCanEditModify = Value;
    // An editor that already exists follows the new setting at once.
    if (FInplaceEdit) FInplaceEdit->setReadOnly(!Value);
}

void TkivCustomGrid::SetEditorMode(bool Value) {
    if (!Value) {
        HideEditor();
        return;
    }
    ShowEditor();
    // The editor's text is deselected after showing, which is what F2 relies on.
    if (FInplaceEdit) FInplaceEdit->Deselect();
}

void TkivCustomGrid::ShowEditor() {
    FEditorMode = true;
    UpdateEdit();
}

void TkivCustomGrid::HideEditor() {
    FEditorMode = false;
    HideEditWidget();
}

void TkivCustomGrid::HideEditWidget() {
    if (!FInplaceEdit || !FInplaceEdit->isVisible()) return;
    // The focus goes back to the grid first, so hiding does not pass it on to another widget.
    if (FInplaceEdit->hasFocus()) {
        // The flag makes focusInEvent skip UpdateEdit while the focus comes back.
        FHidingEditor = true;
        setFocus(Qt::OtherFocusReason);
        FHidingEditor = false;
    }
    FInplaceEdit->hide();
}

void TkivCustomGrid::InvalidateEditor() {
    // No cell has -1 coordinates, so the next UpdateEdit always reloads the editor's contents.
    FInplaceCol = -1;
    FInplaceRow = -1;
    UpdateEdit();
}

// Puts the editor over the current cell when it should show, loading the cell's text when the
// current cell changed since it last showed.
void TkivCustomGrid::UpdateEdit() {
    // With the editor neither requested nor always shown, nothing happens.
    if (!FEditorMode && !FOptions.Has(goAlwaysShowEditor)) return;
    if (!CanEditShow()) {
        // The mode is cleared too, so the editor does not come back on its own once showing is
        // allowed again.
        FEditorMode = false;
        HideEditWidget();
        return;
    }
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        // The -1 coordinates make the new editor load the current cell's contents below.
        FInplaceCol = FInplaceRow = -1;
    }
    if (Col() != FInplaceCol || Row() != FInplaceRow) {
        FInplaceCol = Col();
        FInplaceRow = Row();
        FInplaceEdit->UpdateContents();
    }
    FEditorMode = true;
    // The editor is placed on every call, so it follows scrolling and size changes as well as
    // moves.
    FInplaceEdit->Move(CellRect(Col(), Row()));
}
