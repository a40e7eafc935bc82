#pragma once
// Fonts and colours the windows and drawings share: the platform's sans-serif at the pixel
// sizes the windows were laid out for, and the navy of captions, titles and the cycle lines.
#include <QColor>
#include <QFont>

/// The sans-serif at a size in pixels (the windows were designed for pixel sizes).
inline QFont kivFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

inline const QColor kivNavy{0, 0, 128};
