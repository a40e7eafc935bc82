/*
 * Routes the overridable hooks of the grid base to the handlers stored by the setters. Each hook
 * does nothing, or returns a neutral default, when its handler is empty.
 */
#include "CkivDrawGrid.h"

bool TkivCustomDrawGrid::CanEditShow() const {
    // The base must allow editing first. An empty OnCanEditCell then allows it; a set handler
    // decides for the current Col() and Row(). The const_cast is there because the event takes a
    // non-const sender.
    if (!TkivCustomGrid::CanEditShow()) return false;
    return !FOnCanEditCell || FOnCanEditCell(const_cast<TkivCustomDrawGrid*>(this), Col(), Row());
}

void TkivCustomDrawGrid::DrawCell(int ACol, int ARow, const QRect& ARect,
                                  TkivGridDrawState AState) {
    if (FOnDrawCell) FOnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TkivCustomDrawGrid::SelectCell(int ACol, int ARow) {
    // Selection is allowed unless the handler clears CanSelect.
    bool CanSelect = true;
    if (FOnSelectCell) FOnSelectCell(this, ACol, ARow, CanSelect);
    return CanSelect;
}

void TkivCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex) {
    if (FOnColumnMoved) FOnColumnMoved(this, FromIndex, ToIndex);
}

void TkivCustomDrawGrid::RowMoved(int FromIndex, int ToIndex) {
    if (FOnRowMoved) FOnRowMoved(this, FromIndex, ToIndex);
}

void TkivCustomDrawGrid::TopLeftChanged() {
    if (FOnTopLeftChanged) FOnTopLeftChanged(this);
}

QString TkivCustomDrawGrid::GetEditMask(int ACol, int ARow) {
    // Starts empty, so without OnGetEditMask no mask is applied.
    QString Value;
    if (FOnGetEditMask) FOnGetEditMask(this, ACol, ARow, Value);
    return Value;
}

QString TkivCustomDrawGrid::GetEditText(int ACol, int ARow) {
    // Starts empty, so without OnGetEditText the editor opens with no text.
    QString Value;
    DoGetEditText(ACol, ARow, Value);
    return Value;
}

void TkivCustomDrawGrid::DoGetEditText(int ACol, int ARow, QString& Value) {
    if (FOnGetEditText) FOnGetEditText(this, ACol, ARow, Value);
}

void TkivCustomDrawGrid::SetEditText(int ACol, int ARow, const QString& Value) {
    if (FOnSetEditText) FOnSetEditText(this, ACol, ARow, Value);
}
