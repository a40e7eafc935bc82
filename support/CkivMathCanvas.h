#pragma once

#include <QColor>
#include <QFlags>
#include <QPoint>
#include <QString>

enum class TkivFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TkivFontStyles, TkivFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TkivFontStyles)

// Space before a glyph (A), the glyph (B) and space after it (C), in pixels.
struct TkivABCWidths {
    int A = 0;
    int B = 0;
    int C = 0;
};

// The font's own recommendation for subscripts and superscripts, in pixels.
struct TkivOutlineTextMetrics {
    QPoint SubscriptSize;
    QPoint SubscriptOffset;
    QPoint SuperscriptSize;
    QPoint SuperscriptOffset;
};

// What the math renderer needs of a drawing surface. Coordinates are pixels of the surface;
// text is placed by its top-left corner.
class TkivMathCanvas {
public:
    virtual ~TkivMathCanvas() = default;

    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;

    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    // Point size.
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int points) = 0;
    virtual TkivFontStyles FontStyle() const = 0;
    virtual void SetFontStyle(TkivFontStyles style) = 0;
    virtual QColor FontColor() const = 0;
    virtual void SetFontColor(const QColor& color) = 0;
    // Keeps the whole current font on a stack, and puts the last one kept back.
    virtual void SaveFont() = 0;
    virtual void RestoreFont() = 0;

    virtual QColor BrushColor() const = 0;
    virtual Qt::BrushStyle BrushStyle() const = 0;
    virtual void SetBrush(const QColor& color, Qt::BrushStyle style) = 0;
    virtual QColor PenColor() const = 0;
    virtual void SetPenColor(const QColor& color) = 0;
    // An ellipse in the box from (x1, y1) to (x2, y2), right and bottom edge excluded,
    // filled with the brush and outlined with the pen.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

    // Optional font queries; false when the surface cannot answer.
    virtual bool CharABCWidths(QChar c, TkivABCWidths& widths) {
        Q_UNUSED(c);
        Q_UNUSED(widths);
        return false;
    }
    virtual bool OutlineTextMetrics(TkivOutlineTextMetrics& metrics) {
        Q_UNUSED(metrics);
        return false;
    }
};
