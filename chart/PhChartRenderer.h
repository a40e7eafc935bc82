#pragma once
// Draws the log(p)-h chart picture of CO2 for a mapping: grid, saturation dome, isotherms,
// isentropes, isochores, lines of constant quality, axes, labels and legend. The picture is
// made once per mapping and scale and then reused; a few scales are kept, so resizing a window
// does not pile pictures up.
#include "PhChartMapping.h"

#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;
struct TPhChartCurves;

class TPhChartRenderer {
public:
    /// The chart picture at the given scale, device pixels per logical pixel (logical size
    /// Width x Height).
    static QImage Picture(const TPhChartMapping& mapping, qreal scale);

    /// Paints the chart onto any painter whose coordinates are the picture's pixels.
    static void Paint(QPainter& painter, const TPhChartMapping& mapping);

    /// The enthalpy and entropy reference state, small, below the plot on the left; in the
    /// current language, so it is painted over the picture rather than into it.
    static void PaintReferenceNote(QPainter& painter, const TPhChartMapping& mapping);

    /// The boxes the labels of the chart's lines cover, in the picture's pixels.
    static const std::vector<QRectF>& LabelBoxes(const TPhChartMapping& mapping);

    /// The lines of CO2 in chart units, computed once.
    static const TPhChartCurves& Curves();
};
