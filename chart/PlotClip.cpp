/*
 * Cuts segments and polylines to a rectangle. ClipSegment narrows the parameter range [0, 1] of a
 * segment edge by edge. ClipPolyline runs it over each pair of neighbouring points, joins the
 * clipped pieces while they stay continuous, and starts a new part wherever the line leaves the
 * rectangle.
 */
#include "PlotClip.h"

#include <cmath>

QRectF PlotRectOf(const TPhChartMapping& m) {
    return QRectF(QPointF(m.PlotLeft(), m.PlotTop()), QPointF(m.PlotRight(), m.PlotBottom()));
}

bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Rect) {
    // A NaN or infinite coordinate would poison every ratio below, so such a segment counts as
    // wholly outside.
    if (!std::isfinite(A.x()) || !std::isfinite(A.y()) || !std::isfinite(B.x()) ||
        !std::isfinite(B.y()))
        return false;
    const double dx = B.x() - A.x(), dy = B.y() - A.y();
    double t0 = 0, t1 = 1;
    // Each edge: p * t <= q keeps the point inside.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {A.x() - Rect.left(), Rect.right() - A.x(), A.y() - Rect.top(),
                        Rect.bottom() - A.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false; // parallel to the edge and outside it
            continue;
        }
        // Example: A=(-5,0), B=(5,0) and a rectangle from x=0 to 10. On the left edge p=-10 and
        // q=-5, so t=0.5 raises t0 and A moves to (0,0).
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF a = A;
    A = a + t0 * QPointF(dx, dy);
    B = a + t1 * QPointF(dx, dy);
    return true;
}

std::vector<QPolygonF> ClipPolyline(const QPolygonF& Line, const QRectF& Rect) {
    std::vector<QPolygonF> parts;
    QPolygonF current;
    // A polyline of fewer than two points has no segment and yields no parts.
    for (qsizetype i = 1; i < Line.size(); ++i) {
        QPointF a = Line[i - 1], b = Line[i];
        if (!ClipSegment(a, b, Rect)) {
            if (current.size() > 1) parts.push_back(current);
            current.clear();
            continue;
        }
        if (!current.isEmpty() && current.last() != a) {
            parts.push_back(current); // the line left the rectangle and came back
            current.clear();
        }
        if (current.isEmpty()) current << a;
        current << b;
        if (b != Line[i]) { // it leaves here
            parts.push_back(current);
            current.clear();
        }
    }
    if (current.size() > 1) parts.push_back(current);
    return parts;
}
