#include "CyclePlot.h"

#include "kivStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

// Point numbers are written in this font. The pictures are device-independent: a point is
// 96/72 pixels, as on the screens the layout was made for.
QFont PointNumberFont(int pointSize) {
    return kivFont(qRound(pointSize * 96.0 / 72.0));
}

} // namespace

QPoint PointNumberOrigin(int x, int y, int code, int w, int h, int n) {
    const int h2 = h / 2, w2 = w / 2;
    switch (code) {
    case pnN:
        return {x - w2, y - h - n - 2};
    case pnNE:
        return {x + n, y - n - h2 - 2};
    case pnE:
        return {x + n, y - h2};
    case pnSE:
        return {x + n, y + n - h2 + 2};
    case pnS:
        return {x - w2, y + n + 1};
    case pnSW:
        return {x - w - n, y + n - h2 + 2};
    case pnW:
        return {x - w - n, y - h2};
    case pnNW:
        return {x - w - n, y - n - h2 - 2};
    default:
        return {x, y};
    }
}

TCyclePlot::TCyclePlot(QPainter& painter, const TPhChartMapping& mapping, TCanvasState& state)
    : FPainter(painter), FMapping(mapping), FState(state) {
    ApplyPen();
    ApplyBrush();
}

void TCyclePlot::SetPen(const QColor& colour, int width, Qt::PenStyle style) {
    FState.PenColor = colour;
    FState.PenWidth = width;
    FState.PenStyle = style;
    ApplyPen();
}

void TCyclePlot::SetPenColor(const QColor& colour) {
    FState.PenColor = colour;
    ApplyPen();
}

void TCyclePlot::SetBrush(const QColor& colour, Qt::BrushStyle style) {
    FState.BrushColor = colour;
    FState.BrushStyle = style;
    ApplyBrush();
}

void TCyclePlot::ApplyPen() {
    QPen pen(FState.PenColor, FState.PenWidth, FState.PenStyle, Qt::RoundCap, Qt::RoundJoin);
    FPainter.setPen(pen);
}

void TCyclePlot::ApplyBrush() {
    FPainter.setBrush(QBrush(FState.BrushColor, FState.BrushStyle));
}

void TCyclePlot::LineTo(TPixel to) {
    FPainter.drawLine(QPoint(FPenPos.X, FPenPos.Y), QPoint(to.X, to.Y));
    FPenPos = to;
}

void TCyclePlot::Marker(TPixel c) {
    FPainter.drawEllipse(QRect(c.X - 5, c.Y - 5, 10, 10));
}

void TCyclePlot::DrawPointNumber(int x, int y, int code, const QString& text) {
    const Qt::BrushStyle style = FState.BrushStyle;
    SetBrush(Qt::white, Qt::SolidPattern);
    FState.FontPointSize = 10;
    FPainter.setFont(PointNumberFont(FState.FontPointSize));
    const QFontMetrics fm(FPainter.font());
    const int w = fm.horizontalAdvance(text), h = fm.height(),
              n = fm.horizontalAdvance(QLatin1Char('n'));
    const QPoint origin = PointNumberOrigin(x, y, code, w, h, n);
    const QRect box(origin, QSize(w, h));
    FPainter.fillRect(box, Qt::white);
    FPainter.save();
    FPainter.setPen(Qt::black); // the canvas's font colour, never set by the drawing
    FPainter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    FPainter.restore();
    SetBrush(Qt::white, style);
}

// One polyline per curve: far cheaper to stroke than 200 separate lines.
void TCyclePlot::DrawIsotherm(const TIsothermCurve& curve) {
    SetPen(Qt::red, 2, Qt::SolidLine);
    QPolygon line;
    line.reserve(IsothermPointCount);
    for (const TIsothermPoint& point : curve.Curve) {
        const TPixel p = At(point.H, point.P);
        line << QPoint(p.X, p.Y);
    }
    FPainter.drawPolyline(line);
    FPenPos = {line.last().x(), line.last().y()};
}
