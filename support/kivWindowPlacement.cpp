#include "kivWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void kivCentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is not known before the window is shown; centre what is known of it.
    const QRect frame = window->frameGeometry();
    QRect target = frame;
    target.moveCenter(screen->availableGeometry().center());
    window->move(target.topLeft());
}
