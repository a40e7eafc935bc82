#pragma once
// Draws the log(p)-h chart picture of CO2 for a mapping: grid, saturation dome, isotherms,
// isentropes, isochores, lines of constant quality, axes, labels and legend. The picture is
// made once per mapping and device pixel ratio and then reused.
#include "PhChartMapping.h"

#include <QImage>

class QPainter;
struct TPhChartCurves;

class TPhChartRenderer {
public:
    /// The chart picture at the given device pixel ratio (logical size Width x Height).
    static const QImage& Picture(const TPhChartMapping& mapping, qreal devicePixelRatio);

    /// Paints the chart onto any painter whose coordinates are the picture's pixels.
    static void Paint(QPainter& painter, const TPhChartMapping& mapping);

    /// The lines of CO2 in chart units, computed once.
    static const TPhChartCurves& Curves();
};
