/*
 * Implements TkivMathCanvas over QPainter. It keeps its own font, font colour, brush and pen, and
 * applies them to the painter only at the moment of drawing. Metrics always come from FFont on
 * FDevice, so measurements are the same with or without a painter. Without a painter, TextOut and
 * Ellipse do nothing and the canvas only measures. SaveFont and RestoreFont keep a stack of font
 * and colour pairs.
 */
#include "CkivPainterCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

TkivPainterCanvas::TkivPainterCanvas(QPainter* painter, const QFont& font, const QColor& fontColor)
    : FPainter(painter), FDevice(painter ? painter->device() : nullptr), FFont(font),
      FFontColor(fontColor) {
    // Without a painter, a 1×1 image owned by the canvas serves as the metrics device, so FDevice
    // is never null.
    if (!FDevice) {
        FDefaultDevice = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        FDevice = &FDefaultDevice;
    }
}

TkivPainterCanvas::TkivPainterCanvas(const QPaintDevice* device, const QFont& font)
    : TkivPainterCanvas(nullptr, font, Qt::black) {
    // A device given here replaces that image, so metrics follow its resolution.
    if (device) FDevice = device;
}

QFontMetrics TkivPainterCanvas::Metrics() const {
    return QFontMetrics(FFont, FDevice);
}

void TkivPainterCanvas::TextOut(int x, int y, const QString& text) {
    if (!FPainter) return;
    const QFontMetrics metrics = Metrics();
    // Text is drawn opaque over a brush, as text output on a canvas does.
    if (FBrushStyle != Qt::NoBrush)
        FPainter->fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                           QBrush(FBrushColor, FBrushStyle));
    FPainter->setFont(FFont);
    FPainter->setPen(FFontColor);
    // drawText takes a baseline, so the ascent is added to turn the top-left y into one.
    FPainter->drawText(x, y + metrics.ascent(), text);
}

int TkivPainterCanvas::TextWidth(const QString& text) {
    return Metrics().horizontalAdvance(text);
}

int TkivPainterCanvas::TextHeight(const QString& text) {
    Q_UNUSED(text);
    return Metrics().height();
}

QString TkivPainterCanvas::FontName() const {
    return FFont.family();
}

void TkivPainterCanvas::SetFontName(const QString& name) {
    FFont.setFamily(name);
}

int TkivPainterCanvas::FontSize() const {
    if (FFont.pointSizeF() > 0) return static_cast<int>(std::nearbyint(FFont.pointSizeF()));
    // A font sized in pixels reports a non-positive point size, so it is converted with the
    // device's vertical DPI: 16 px at 96 dpi gives 12 pt.
    return static_cast<int>(std::nearbyint(FFont.pixelSize() * 72.0 / FDevice->logicalDpiY()));
}

void TkivPainterCanvas::SetFontSize(int points) {
    // Sizes below 1, such as a script size that rounds to 0 for a tiny font, are raised to 1.
    FFont.setPointSize(std::max(points, 1));
}

TkivFontStyles TkivPainterCanvas::FontStyle() const {
    TkivFontStyles style;
    style.setFlag(TkivFontStyle::fsBold, FFont.bold());
    style.setFlag(TkivFontStyle::fsItalic, FFont.italic());
    style.setFlag(TkivFontStyle::fsUnderline, FFont.underline());
    style.setFlag(TkivFontStyle::fsStrikeOut, FFont.strikeOut());
    return style;
}

void TkivPainterCanvas::SetFontStyle(TkivFontStyles style) {
    FFont.setBold(style.testFlag(TkivFontStyle::fsBold));
    FFont.setItalic(style.testFlag(TkivFontStyle::fsItalic));
    FFont.setUnderline(style.testFlag(TkivFontStyle::fsUnderline));
    FFont.setStrikeOut(style.testFlag(TkivFontStyle::fsStrikeOut));
}

void TkivPainterCanvas::SaveFont() {
    FSavedFonts.emplace_back(FFont, FFontColor);
}

void TkivPainterCanvas::RestoreFont() {
    // An unmatched RestoreFont leaves the current font and colour unchanged.
    if (FSavedFonts.empty()) return;
    std::tie(FFont, FFontColor) = FSavedFonts.back();
    FSavedFonts.pop_back();
}

void TkivPainterCanvas::SetBrush(const QColor& color, Qt::BrushStyle style) {
    FBrushColor = color;
    FBrushStyle = style;
}

void TkivPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!FPainter) return;
    FPainter->save();
    FPainter->setRenderHint(QPainter::Antialiasing);
    FPainter->setBrush(QBrush(FBrushColor, FBrushStyle));
    FPainter->setPen(QPen(FPenColor, 1));
    // The box is shifted half a pixel and shrunk by one, keeping the 1-pixel outline inside the
    // excluded right and bottom edges. Radius 2 at (45, 10) gives the rectangle (43.5, 8.5, 3, 3).
    FPainter->drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
    FPainter->restore();
}

bool TkivPainterCanvas::CharABCWidths(QChar c, TkivABCWidths& widths) {
    const QFontMetrics metrics = Metrics();
    widths.A = metrics.leftBearing(c);
    widths.C = metrics.rightBearing(c);
    // B is derived from the advance minus both bearings, so A + B + C always equals the advance,
    // and this surface always answers.
    widths.B = metrics.horizontalAdvance(c) - widths.A - widths.C;
    return true;
}
