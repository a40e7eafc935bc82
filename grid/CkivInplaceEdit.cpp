/*
 * A frameless QLineEdit placed over the grid's current cell that gets its text, input mask and
 * read-only state from the grid's hooks and writes each user change back through SetEditText.
 * UpdateContents loads a cell and Move positions and shows the editor; the grid calls both.
 * Movement keys that would leave the text (Ctrl, or the cursor already at an edge), and Tab when
 * goTabs is set, go to the grid's KeyDown. Losing focus to anything but the grid, a pop-up or
 * another window asks the grid to hide the editor.
 */
#include "CkivInplaceEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "CkivGrids.h"

// A child of the viewport, so the viewport-pixel rectangles from the grid's BoxRect can be used as
// its geometry unchanged; it stays hidden until Move.
TkivInplaceEdit::TkivInplaceEdit(TkivCustomGrid* AGrid)
    : QLineEdit(AGrid->viewport()), FGrid(AGrid) {
    setFrame(false);
    setFont(AGrid->font());
    hide();
    connect(this, &QLineEdit::textChanged, this, &TkivInplaceEdit::TextChanged);
}

void TkivInplaceEdit::UpdateContents() {
    // setInputMask and setText both emit textChanged, and FLoading stops TextChanged from writing
    // the loaded text back into the cell as if the user had typed it.
    FLoading = true;
    const int ACol = FGrid->Col();
    const int ARow = FGrid->Row();
    // The mask goes in first so the cell's text is then entered under the new mask.
    setInputMask(FGrid->GetEditMask(ACol, ARow));
    setText(FGrid->GetEditText(ACol, ARow));
    setReadOnly(!FGrid->CanEditModify());
    FLoading = false;
    selectAll();
}

void TkivInplaceEdit::Move(const QRect& Loc) {
    if (Loc.isEmpty()) {
        hide();
        return;
    }
    // Read before showing; the editor takes the focus only when the grid had it, so placing it
    // never pulls focus away from another widget.
    const bool GridFocused = FGrid->hasFocus();
    setGeometry(Loc);
    show();
    raise();
    if (GridFocused) setFocus(Qt::OtherFocusReason);
}

void TkivInplaceEdit::Deselect() {
    deselect();
}

void TkivInplaceEdit::TextChanged(const QString& Text) {
    if (FLoading) return;
    FGrid->SetEditText(FGrid->Col(), FGrid->Row(), Text);
}

// Nothing selected or all of it, with the cursor at the start.
bool TkivInplaceEdit::AtStart() const {
    const int Start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int Length = selectedText().length();
    return Start == 0 && (Length == 0 || Length == text().length());
}

// True when the cursor sits after the last character with nothing selected, or when the whole text
// is selected; for "abc", cursor 3 gives 3+0 == 3, but a selection of "bc" (start 1) fails the
// first test.
bool TkivInplaceEdit::AtEnd() const {
    const int Length = selectedText().length();
    const int Start = hasSelectedText() ? selectionStart() : cursorPosition();
    return (Start == 0 || Length == 0) && Start + Length == text().length();
}

void TkivInplaceEdit::SendToGrid(QKeyEvent* Event) {
    FGrid->KeyDown(Event->key(), Event->modifiers());
    Event->accept();
}

bool TkivInplaceEdit::event(QEvent* Event) {
    // Tab would otherwise move the focus before keyPressEvent sees it.
    if (Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        const bool Tab = Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab;
        // Alt+Tab is left to QLineEdit; without goTabs, Tab moves the focus as usual.
        if (Tab && !(Key->modifiers() & Qt::AltModifier) && FGrid->Options().Has(goTabs)) {
            SendToGrid(Key);
            return true;
        }
    }
    return QLineEdit::event(Event);
}

void TkivInplaceEdit::keyPressEvent(QKeyEvent* Event) {
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    const bool Ctrl = Mods & Qt::ControlModifier;
    const bool Shift = Mods & Qt::ShiftModifier;
    switch (Event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        SendToGrid(Event);
        return;
    case Qt::Key_Insert:
        // Shift+Insert stays with the edit as paste; plain Insert goes to the grid.
        if (!Shift) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (Ctrl) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Home:
        if (Ctrl || AtStart()) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_End:
        if (Ctrl || AtEnd()) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter closes the editor unless it always shows; then it toggles the selection.
        if (!FGrid->Options().Has(goAlwaysShowEditor)) {
            FGrid->HideEditor();
            Event->accept();
            return;
        }
        // With the editor always shown, Enter toggles between the whole non-empty text selected
        // and nothing selected.
        if (selectedText().length() == text().length() && !text().isEmpty())
            deselect();
        else
            selectAll();
        Event->accept();
        return;
    case Qt::Key_F2:
        deselect();
        Event->accept();
        return;
    default:
        break;
    }
    const QString Typed = Event->text();
    // A printable character the grid refuses is swallowed with a beep; control keys and keys
    // without text still reach QLineEdit.
    if (!Typed.isEmpty() && Typed.at(0).isPrint() && !FGrid->CanEditAcceptKey(Typed.at(0))) {
        QApplication::beep();
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TkivInplaceEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // Leaving the grid hides the editor; a pop-up menu or another window does not.
    const Qt::FocusReason Reason = Event->reason();
    if (Reason == Qt::PopupFocusReason || Reason == Qt::ActiveWindowFocusReason) return;
    // When the focus moves to the grid itself, hiding the editor is left to the grid.
    if (QApplication::focusWidget() == FGrid) return;
    FGrid->HideEditor();
}
