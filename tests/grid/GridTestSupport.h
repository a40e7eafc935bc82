#pragma once
// Helpers for driving real grid widgets in tests: showing them active, mouse presses at cell
// centres, and pixels of what they painted.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "CkivGrids.h"

namespace gridtest {

// Shows the grid as the active window with the focus on it.
inline void ShowActive(QWidget& W) {
    W.show();
    W.activateWindow();
    (void)QTest::qWaitForWindowActive(&W);
    W.setFocus();
    QApplication::processEvents();
}

inline QPoint CellCentre(const TkivCustomGrid& G, int ACol, int ARow) {
    return G.CellRect(ACol, ARow).center();
}

// A mouse event delivered to the viewport, as the platform would.
inline void Mouse(TkivCustomGrid& G, QEvent::Type Type, QPoint Pos,
                  Qt::MouseButton Button = Qt::LeftButton,
                  Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    const Qt::MouseButtons Held =
        Type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Button);
    QWidget* VP = G.viewport();
    QMouseEvent E(Type, QPointF(Pos), VP->mapToGlobal(QPointF(Pos)),
                  Type == QEvent::MouseMove ? Qt::NoButton : Button,
                  Type == QEvent::MouseMove ? Held : Held | Button, Mods);
    QApplication::sendEvent(VP, &E);
}

inline void Click(TkivCustomGrid& G, QPoint Pos, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    Mouse(G, QEvent::MouseButtonPress, Pos, Qt::LeftButton, Mods);
    Mouse(G, QEvent::MouseButtonRelease, Pos, Qt::LeftButton, Mods);
}

inline void Drag(TkivCustomGrid& G, QPoint From, QPoint To) {
    Mouse(G, QEvent::MouseButtonPress, From);
    Mouse(G, QEvent::MouseMove, (From + To) / 2);
    Mouse(G, QEvent::MouseMove, To);
    Mouse(G, QEvent::MouseButtonRelease, To);
}

// What the viewport paints, one image pixel per logical pixel.
inline QImage Paint(TkivCustomGrid& G) {
    QImage Image(G.viewport()->size(), QImage::Format_RGB32);
    Image.fill(Qt::magenta);
    G.viewport()->render(&Image);
    return Image;
}

inline QColor PixelAt(const QImage& Image, QPoint P) {
    return QColor(Image.pixel(P));
}

} // namespace gridtest
