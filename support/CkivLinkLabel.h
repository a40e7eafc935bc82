#pragma once

#include <QColor>
#include <QLabel>

// A label that opens an address when clicked: it shows ColorMoveOver (underlined) under the
// mouse and ColorClick while pressed, and opens only when the button comes up on the label.
class TkivLinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor ColorNormal READ ColorNormal WRITE SetColorNormal)
    Q_PROPERTY(QColor ColorMoveOver READ ColorMoveOver WRITE SetColorMoveOver)
    Q_PROPERTY(QColor ColorClick READ ColorClick WRITE SetColorClick)
public:
    const QColor& ColorNormal() const { return FColorNormal; }
    // Also the label's text colour from now on.
    void SetColorNormal(const QColor& color);
    const QColor& ColorMoveOver() const { return FColorMoveOver; }
    void SetColorMoveOver(const QColor& color) { FColorMoveOver = color; }
    const QColor& ColorClick() const { return FColorClick; }
    void SetColorClick(const QColor& color) { FColorClick = color; }

    QColor FontColor() const;

protected:
    explicit TkivLinkLabel(QWidget* parent);

    // Opens the label's address.
    virtual void Open() = 0;
    // Whether the label's ordinary press handling runs after its own.
    virtual bool PassPressOn() const = 0;

    void SetFontColor(const QColor& color);
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QColor FColorNormal;
    QColor FColorMoveOver;
    QColor FColorClick;
    bool Down = false;

private:
    void SetUnderlined(bool underlined);
};
