#pragma once
// Lines cut at the edges of a chart's plot area before they are drawn. Painters that ignore a
// clip region (the SVG generator writes no clip path) draw the same picture as the screen.
#include "PhChartMapping.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

/// The plot area of a mapping: between its axes.
QRectF PlotRectOf(const TPhChartMapping& Mapping);

/// Cuts the segment a-b to Rect (Liang and Barsky); false when no part of it lies inside.
bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Rect);

/// The parts of a polyline inside Rect, each a polyline of its own, in order.
std::vector<QPolygonF> ClipPolyline(const QPolygonF& Line, const QRectF& Rect);
