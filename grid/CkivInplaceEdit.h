#pragma once
// The grid's cell editor: a frameless single-line edit over the current cell. Movement keys
// that leave the text go back to the grid; every change is passed to the grid's set-text hook.
// The input mask uses Qt's mask syntax (QLineEdit::inputMask).
#include <QLineEdit>

class TkivCustomGrid;

class TkivInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TkivInplaceEdit(TkivCustomGrid* AGrid);

    TkivCustomGrid* Grid() const { return FGrid; }
    // Text and mask of the grid's current cell; all of it selected.
    void UpdateContents();
    // Places the editor over a cell rectangle (viewport pixels) and shows it; hides it when the
    // rectangle is empty.
    void Move(const QRect& Loc);
    void Deselect();

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    bool AtStart() const;
    bool AtEnd() const;
    void SendToGrid(QKeyEvent* Event);
    void TextChanged(const QString& Text);

    TkivCustomGrid* FGrid;
    bool FLoading = false;
};
