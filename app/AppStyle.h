#pragma once
// Fonts and colours of the main window: the platform sans-serif at the pixel sizes the
// windows were laid out for.
#include <QColor>
#include <QFont>

inline QFont AppFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

inline const QColor Navy{0, 0, 128};
