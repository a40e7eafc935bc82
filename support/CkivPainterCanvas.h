/*
 * Declares the math canvas drawn through a QPainter. Font, font colour, brush and pen are kept as
 * plain fields, so the base class's getters return these fields, and SetFontColor and SetPenColor
 * only store a value.
 */
#pragma once

#include "CkivMathCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

// The math surface on a QPainter. Without a painter it only measures, with the metrics of
// the given device (or of a plain 96-dpi image).
class TkivPainterCanvas : public TkivMathCanvas {
public:
    TkivPainterCanvas(QPainter* painter, const QFont& font, const QColor& fontColor);
    TkivPainterCanvas(const QPaintDevice* device, const QFont& font);

    const QFont& Font() const { return FFont; }
    // Replaces the whole QFont (name, size and style at once), unlike the single-property setters
    // below.
    void SetFont(const QFont& font) { FFont = font; }

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;

    QString FontName() const override;
    void SetFontName(const QString& name) override;
    int FontSize() const override;
    void SetFontSize(int points) override;
    TkivFontStyles FontStyle() const override;
    void SetFontStyle(TkivFontStyles style) override;
    QColor FontColor() const override { return FFontColor; }
    void SetFontColor(const QColor& color) override { FFontColor = color; }
    void SaveFont() override;
    void RestoreFont() override;

    QColor BrushColor() const override { return FBrushColor; }
    Qt::BrushStyle BrushStyle() const override { return FBrushStyle; }
    void SetBrush(const QColor& color, Qt::BrushStyle style) override;
    QColor PenColor() const override { return FPenColor; }
    void SetPenColor(const QColor& color) override { FPenColor = color; }
    void Ellipse(int x1, int y1, int x2, int y2) override;

    bool CharABCWidths(QChar c, TkivABCWidths& widths) override;

private:
    QFontMetrics Metrics() const;

    // Null in a measuring canvas.
    QPainter* FPainter = nullptr;
    const QPaintDevice* FDevice = nullptr;
    // Kept as a member so the fallback device lives as long as the canvas does.
    QImage FDefaultDevice;
    QFont FFont;
    // Defaults are black text and pen, a white brush colour and Qt::NoBrush, which in Qt means no
    // fill.
    QColor FFontColor = Qt::black;
    QColor FBrushColor = Qt::white;
    Qt::BrushStyle FBrushStyle = Qt::NoBrush;
    QColor FPenColor = Qt::black;
    // Each saved entry pairs a font with its font colour, so both can be brought back together.
    std::vector<std::pair<QFont, QColor>> FSavedFonts;
};
