#include "CyclePlot.h"

#include "PhChartRenderer.h"
#include "PlotClip.h"
#include "kivStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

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
    : FPainter(painter), FMapping(mapping), FPlot(PlotRectOf(mapping)), FState(state) {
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

// A line to a point off the chart ends at the plot's edge.
void TCyclePlot::LineTo(TPixel to) {
    QPointF a(FPenPos.X, FPenPos.Y), b(to.X, to.Y);
    if (ClipSegment(a, b, FPlot)) FPainter.drawLine(a, b);
    FPenPos = to;
}

// The place of the code when it is clear of the chart's line labels and inside the plot; else
// the nearest place around the marker that is, else the code's own.
QRect TCyclePlot::ClearPlace(int x, int y, int code, int w, int h, int n) const {
    const auto& labels = TPhChartRenderer::LabelBoxes(FMapping);
    auto clear = [&](const QRect& box) {
        if (!FPlot.contains(QRectF(box))) return false;
        return std::none_of(labels.begin(), labels.end(),
                            [&](const QRectF& l) { return l.intersects(QRectF(box)); });
    };
    for (int step = 0; step <= 4; ++step)
        for (int side : {1, -1}) {
            const int c = ((code + side * step) % 8 + 8) % 8;
            const QRect box(PointNumberOrigin(x, y, c, w, h, n), QSize(w, h));
            if (clear(box)) return box;
        }
    return {PointNumberOrigin(x, y, code, w, h, n), QSize(w, h)};
}

bool TCyclePlot::InPlot(TPixel p) const {
    return FPlot.contains(QPointF(p.X, p.Y));
}

void TCyclePlot::Marker(TPixel c) {
    if (!InPlot(c)) return;
    FPainter.drawEllipse(QRect(c.X - 5, c.Y - 5, 10, 10));
}

void TCyclePlot::DrawPointNumber(int x, int y, int code, const QString& text) {
    if (!InPlot({x, y})) return;
    const Qt::BrushStyle style = FState.BrushStyle;
    SetBrush(Qt::white, Qt::SolidPattern);
    FState.FontPointSize = 10;
    FPainter.setFont(PointNumberFont(FState.FontPointSize));
    const QFontMetrics fm(FPainter.font());
    const int w = fm.horizontalAdvance(text), h = fm.height(),
              n = fm.horizontalAdvance(QLatin1Char('n'));
    const QRect box = ClearPlace(x, y, code, w, h, n);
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
    QPolygonF line;
    line.reserve(IsothermPointCount);
    for (const TIsothermPoint& point : curve.Curve) {
        const TPixel p = At(point.H, point.P);
        line << QPointF(p.X, p.Y);
    }
    for (const QPolygonF& part : ClipPolyline(line, FPlot))
        FPainter.drawPolyline(part);
    FPenPos = {int(line.last().x()), int(line.last().y())};
}
