#pragma once
// Drawing a cycle on a log(p)-h chart picture: a canvas with a pen position and pen, brush and
// font settings that persist from one repaint to the next, round markers, the numbered point
// labels and the isotherm curves. Both the main window and the Detailed window draw with it.
#include "IsothermCurve.h"
#include "PhChartMapping.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

/// Pen, brush and font size of a canvas; kept by the owner between repaints.
struct TCanvasState {
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor BrushColor = Qt::white;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
    int FontPointSize = 8;
};

/// Places of a point number around its marker.
enum TPointNumberPlace {
    pnN = 0,
    pnNE = 1,
    pnE = 2,
    pnSE = 3,
    pnS = 4,
    pnSW = 5,
    pnW = 6,
    pnNW = 7
};

class TCyclePlot {
public:
    TCyclePlot(QPainter& painter, const TPhChartMapping& mapping, TCanvasState& state);

    void SetPen(const QColor& colour, int width, Qt::PenStyle style);
    void SetPenColor(const QColor& colour);
    void SetBrush(const QColor& colour, Qt::BrushStyle style = Qt::SolidPattern);
    const TCanvasState& State() const { return FState; }

    /// Pixel of (h kJ/kg, p bar).
    TPixel At(double h, double p) const { return FMapping.PhToPixel(h, p); }
    void MoveTo(TPixel to) { FPenPos = to; }
    /// Draws the part inside the plot area; the pen moves to To all the same.
    void LineTo(TPixel to);
    TPixel PenPos() const { return FPenPos; }

    /// Circle in the box (x - 5, y - 5) to (x + 5, y + 5), current pen and brush; none for a
    /// point off the plot area (and no number beside it).
    void Marker(TPixel centre);
    /// The text beside (x, y) at the place code 0..7, font size 10 on a white box; the brush
    /// style is restored afterwards, its colour stays white.
    void DrawPointNumber(int x, int y, int code, const QString& text);
    /// Red, 2 pixels: point 0 to 200 of the curve, as one line; the pen ends at point 200.
    void DrawIsotherm(const TIsothermCurve& curve);

private:
    bool InPlot(TPixel p) const;
    QRect ClearPlace(int x, int y, int code, int w, int h, int n) const;
    void ApplyPen();
    void ApplyBrush();

    QPainter& FPainter;
    const TPhChartMapping FMapping; // a copy: callers pass temporaries
    const QRectF FPlot;
    TCanvasState& FState;
    TPixel FPenPos;
};

/// Placement of a point number's top-left corner for text extent (w, h) and letter width n.
QPoint PointNumberOrigin(int x, int y, int code, int w, int h, int n);
