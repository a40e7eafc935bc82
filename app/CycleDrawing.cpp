/*
 * Draws a cycle on the pressure-enthalpy chart. Each page's pressure and enthalpy arrays are
 * wrapped in a TCycleView, and the path is walked point by point. DrawStart draws the dotted
 * compressor leg through 2w and puts the first marker on point 1. Numbered then extends the solid
 * line to each point and labels it. Branch paths restart with MoveTo from a point that has already
 * been drawn.
 */
#include "CycleDrawing.h"

namespace {

const QColor Navy(0, 0, 128);

// Slot s is the point at enthalpy H[s] and pressure P[s]. Slot 0 is never read here.
template <int N>
struct TCycleView {
    const TSlotArray<N>& P;
    const TSlotArray<N>& H;
    TPixel At(const TCyclePlot& plot, int slot) const { return plot.At(H[slot], P[slot]); }
};

template <int N>
void PointOneMarker(TCyclePlot& plot, const TCycleView<N>& v, bool liqWarn, int code)
{
    // With the warning set, point 1 is drawn red in both pen and brush. Without it, only the brush
    // changes, so the pen stays as the caller left it.
    const TPixel p1 = v.At(plot, 1);
    if (liqWarn) {
        plot.SetPenColor(Qt::red);
        plot.SetBrush(Qt::red);
    } else {
        plot.SetBrush(Qt::black);
    }
    plot.Marker(p1);
    plot.SetPenColor(Navy);
    plot.DrawPointNumber(p1.X, p1.Y, code, QStringLiteral("1"));
}

// The compressor outlet before the heat loss (2w), dotted, then the start at point 1.
template <int N>
void DrawStart(TCyclePlot& plot, const TCycleView<N>& v, double h2w, bool liqWarn, int pointOneCode)
{
    plot.SetPen(DottedPenColour, 1, Qt::DotLine);
    plot.MoveTo(v.At(plot, 1));
    // h2w is in J/kg and the chart is in kJ/kg, so 450000 J/kg is plotted at 450.
    const TPixel w = plot.At(h2w / 1000, v.P[2]);
    plot.LineTo(w);
    plot.Marker(w);
    plot.DrawPointNumber(w.X, w.Y, pnE, QStringLiteral("2w"));
    // The dashed link to point 2 starts 5 pixels left of 2w, so it does not run through the 2w
    // marker.
    plot.MoveTo({w.X - 5, w.Y});
    plot.LineTo(v.At(plot, 2));
    plot.SetPen(Navy, 2, Qt::SolidLine);
    // The solid cycle line starts at point 1 with the navy pen, 2 units wide.
    plot.MoveTo(v.At(plot, 1));
    PointOneMarker(plot, v, liqWarn, pointOneCode);
    plot.MoveTo(v.At(plot, 1));
}

// number is the printed label and slot is the array index. They differ on the bypass and ejector
// branches.
template <int N>
void Numbered(TCyclePlot& plot, const TCycleView<N>& v, int number, int slot, int code)
{
    const TPixel p = v.At(plot, slot);
    plot.LineTo(p);
    plot.SetBrush(Qt::black);
    plot.Marker(p);
    plot.DrawPointNumber(p.X, p.Y, code, QString::number(number));
    // Restarts the path at p, so the next LineTo starts from this point.
    plot.MoveTo(p);
}

} // namespace

void DrawOneStageCycle(TCyclePlot& plot, const TOneStagePage& page)
{
    const TCycleView<6> v{page.P, page.H};
    DrawStart(plot, v, page.h2w, page.FLiqWarn, pnSE);
    Numbered(plot, v, 2, 2, pnN);
    Numbered(plot, v, 3, 3, pnN);
    Numbered(plot, v, 4, 4, pnNW);
    Numbered(plot, v, 5, 5, pnS);
    Numbered(plot, v, 6, 6, pnSW);
    plot.LineTo(v.At(plot, 1));
    // Drawn again after the closing line, so the point-1 marker lies on top of it.
    PointOneMarker(plot, v, page.FLiqWarn, pnSE);
}

void DrawGasBypassCycle(TCyclePlot& plot, const TGasBypassPage& page)
{
    const TCycleView<12> v{page.FP, page.FH};
    DrawStart(plot, v, page.h2wGasBypass, page.FLiqWarnGasBypass, pnSE);
    Numbered(plot, v, 2, 2, pnN);
    Numbered(plot, v, 3, 3, pnN);
    Numbered(plot, v, 4, 4, pnNW);
    Numbered(plot, v, 5, 5, pnNE);
    Numbered(plot, v, 6, 6, pnW);
    Numbered(plot, v, 7, 7, pnS);
    Numbered(plot, v, 8, 8, pnN);
    plot.LineTo(v.At(plot, 1));
    // The bypass path: receiver vapour, bypass valve, mixing.
    plot.MoveTo(v.At(plot, 5));
    // Slot 9 is skipped: labels 9 to 11 are taken from slots 10 to 12.
    Numbered(plot, v, 9, 10, pnNE);
    Numbered(plot, v, 10, 11, pnSW);
    Numbered(plot, v, 11, 12, pnS);
    plot.MoveTo(v.At(plot, 1));
    PointOneMarker(plot, v, page.FLiqWarnGasBypass, pnSE);
}

void DrawEjectorCycle(TCyclePlot& plot, const TEjectorPage& page)
{
    const TCycleView<12> v{page.EP, page.EH};
    DrawStart(plot, v, page.h2wEjector, page.FLiqWarnEjector, pnE);
    Numbered(plot, v, 2, 2, pnN);
    Numbered(plot, v, 3, 3, pnN);
    Numbered(plot, v, 4, 4, pnNW);
    Numbered(plot, v, 5, 5, pnNE);
    Numbered(plot, v, 6, 6, pnW);
    Numbered(plot, v, 7, 7, pnS);
    Numbered(plot, v, 8, 8, pnS);
    // Suction flow into the ejector outlet, then the separator vapour to point 1.
    plot.LineTo(v.At(plot, 5));
    plot.MoveTo(v.At(plot, 5));
    Numbered(plot, v, 9, 10, pnN);
    plot.LineTo(v.At(plot, 1));
    // No second point-1 marker here, so point 1 keeps the marker drawn by DrawStart.
    plot.MoveTo(v.At(plot, 1));
}
