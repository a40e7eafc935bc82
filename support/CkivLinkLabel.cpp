#include "CkivLinkLabel.h"

#include <QMouseEvent>

TkivLinkLabel::TkivLinkLabel(QWidget* parent) : QLabel(parent) {}

void TkivLinkLabel::SetColorNormal(const QColor& color) {
    FColorNormal = color;
    SetFontColor(color);
}

QColor TkivLinkLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TkivLinkLabel::SetFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    update();
}

// Hovering shows the label underlined and nothing else; leaving takes every style off.
void TkivLinkLabel::SetUnderlined(bool underlined) {
    QFont f = font();
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(underlined);
    setFont(f);
}

void TkivLinkLabel::enterEvent(QEnterEvent* event) {
    SetFontColor(Down ? FColorClick : FColorMoveOver);
    SetUnderlined(true);
    QLabel::enterEvent(event);
}

void TkivLinkLabel::leaveEvent(QEvent* event) {
    SetFontColor(FColorNormal);
    SetUnderlined(false);
    QLabel::leaveEvent(event);
}

void TkivLinkLabel::mousePressEvent(QMouseEvent* event) {
    Down = true;
    SetFontColor(FColorClick);
    if (PassPressOn()) QLabel::mousePressEvent(event);
    // Accepted in any case, so that the release comes back to this label.
    event->accept();
}

void TkivLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The right and bottom edges still count as on the label.
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height();
    if (!inside) {
        SetFontColor(FColorNormal);
    } else {
        if (Down) Open();
        SetFontColor(FColorMoveOver);
    }
    Down = false;
}
