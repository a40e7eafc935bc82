/*
 * Connects a QLabel to TkivMathText. Each property setter stores its value in the shared FMathText
 * and schedules a repaint. sizeHint, RealWidth and RealHeight measure the caption again through a
 * canvas that only measures. paintEvent measures once more with a painter-backed canvas, shifts
 * the drawing so the extent's top-left lands at the widget origin, resizes the label when AutoSize
 * is on, and then draws. FMathText is mutable because the const size hints run a measurement that
 * rewrites its extent fields. With IsMath off, every path falls back to QLabel.
 */
#include "CkivMathLabel.h"

#include "CkivPainterCanvas.h"

#include <QPainter>

TkivMathLabel::TkivMathLabel(QWidget* parent) : QLabel(parent) {}

TkivMathLabel::TkivMathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TkivMathLabel::SetSepChar(int value) {
    // Only the low 16 bits of the int survive the char16_t cast, so the separator is a single
    // UTF-16 code unit.
    FMathText.SepChar = QChar(char16_t(value));
    update();
}

void TkivMathLabel::SetDefaultSize(bool value) {
    FMathText.DefaultSize = value;
    update();
}

// Sizes and offsets do nothing visible while the font's own metrics are used.
void TkivMathLabel::SetPercent(int& field, int value) {
    field = value;
    if (!FMathText.DefaultSize) update();
}

void TkivMathLabel::SetSuperscriptSize(int value) {
    SetPercent(FMathText.SuperscriptSize, value);
}

void TkivMathLabel::SetSuperscriptOffsetX(int value) {
    SetPercent(FMathText.SuperscriptOffsetX, value);
}

void TkivMathLabel::SetSuperscriptOffsetY(int value) {
    SetPercent(FMathText.SuperscriptOffsetY, value);
}

void TkivMathLabel::SetSubscriptSize(int value) {
    SetPercent(FMathText.SubscriptSize, value);
}

void TkivMathLabel::SetSubscriptOffsetX(int value) {
    SetPercent(FMathText.SubscriptOffsetX, value);
}

void TkivMathLabel::SetSubscriptOffsetY(int value) {
    SetPercent(FMathText.SubscriptOffsetY, value);
}

void TkivMathLabel::SetdSmall(int value) {
    FMathText.dSmall = value;
    update();
}

void TkivMathLabel::SetGreekStyle(TkivFontStyles value) {
    FMathText.GreekStyle = value;
    update();
}

void TkivMathLabel::SetIsMath(bool value) {
    // The size hint switches between QLabel's and the markup extent, so a real change needs
    // updateGeometry as well as a repaint.
    if (value == FIsMath) return;
    FIsMath = value;
    updateGeometry();
    update();
}

void TkivMathLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    update();
}

QString TkivMathLabel::MathCaption() const {
    QString caption = text();
    // The inserted ';' is fixed, whatever SepChar is. Example: "COP:" becomes "COP;:", so with the
    // default separator the colon becomes a separate item.
    if (caption.endsWith(u':')) caption.insert(caption.size() - 1, u';');
    return caption;
}

bool TkivMathLabel::Measure(TkivMathText& mathText) const {
    try {
        // Measuring uses the label as the paint device with no painter, so TextOut draws nothing.
        // Any exception from the markup code becomes false, and callers then fall back to QLabel
        // sizes.
        TkivPainterCanvas canvas(this, font());
        mathText.GetExtent(0, 0, canvas, MathCaption());
        return true;
    } catch (...) {
        return false;
    }
}

int TkivMathLabel::RealWidth() {
    if (!FIsMath || !Measure(FMathText)) return width();
    return FMathText.XMax() - FMathText.XMin();
}

int TkivMathLabel::RealHeight() {
    if (!FIsMath || !Measure(FMathText)) return height();
    return FMathText.YMax() - FMathText.YMin();
}

QSize TkivMathLabel::sizeHint() const {
    if (!FIsMath || !Measure(FMathText)) return QLabel::sizeHint();
    // One pixel is added to each span, as paintEvent does, so the hint matches the size AutoSize
    // resizes to.
    return QSize(FMathText.XMax() - FMathText.XMin() + 1, FMathText.YMax() - FMathText.YMin() + 1);
}

QSize TkivMathLabel::minimumSizeHint() const {
    return FIsMath ? sizeHint() : QLabel::minimumSizeHint();
}

void TkivMathLabel::paintEvent(QPaintEvent* event) {
    if (!FIsMath) {
        QLabel::paintEvent(event);
        return;
    }
    const QString caption = MathCaption();
    QPainter painter(this);
    TkivPainterCanvas canvas(&painter, font(), palette().color(foregroundRole()));
    FMathText.GetExtent(0, 0, canvas, caption);
    // The extent can start left of or above 0, for example when a superscript lowers YMin, so
    // drawing is shifted by its negative. XMin -2 and YMin -5 draw the markup at (2, 5).
    const int dx = -FMathText.XMin();
    const int dy = -FMathText.YMin();
    const QSize extent(FMathText.XMax() - FMathText.XMin() + 1,
                       FMathText.YMax() - FMathText.YMin() + 1);
    // Calling resize inside paintEvent triggers another paint. The size comparison stops this from
    // repeating once the size matches.
    if (FAutoSize && size() != extent) resize(extent);
    if (autoFillBackground()) painter.fillRect(rect(), palette().color(backgroundRole()));
    // NoBrush keeps TextOut from filling a box behind each item. The background is filled only by
    // the autoFillBackground step above.
    canvas.SetBrush(palette().color(backgroundRole()), Qt::NoBrush);
    if (isEnabled()) {
        FMathText.WriteMath(dx, dy, canvas, caption);
        return;
    }
    // For the disabled look, the caption is drawn twice: first in Light, one pixel down and to the
    // right, then in Dark on top.
    canvas.SetFontColor(palette().color(QPalette::Active, QPalette::Light));
    FMathText.WriteMath(dx + 1, dy + 1, canvas, caption);
    canvas.SetFontColor(palette().color(QPalette::Active, QPalette::Dark));
    FMathText.WriteMath(dx, dy, canvas, caption);
}
