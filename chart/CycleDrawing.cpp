/*
 * Draws the three cycle variants on a TCyclePlot as one pen path. Each step draws a line from the
 * current pen position to the next slot, puts a marker and its number there, and moves the pen on.
 * Slots index the P and H arrays, and in the bypass and ejector cycles a slot's index differs from
 * its printed number. The plot keeps its pen and brush between calls, so the order of SetPen and
 * SetBrush calls decides the colours of everything drawn after them.
 */
#include "CycleDrawing.h"

#include "kivStyle.h"

#include <cmath>

namespace {

const QColor InvalidLine(150, 150, 150);
const QColor InvalidFill(120, 120, 120);

QColor LineColour(const TCycleDrawing& c) {
    return c.Valid ? kivNavy : InvalidLine;
}

QColor FillColour(const TCycleDrawing& c) {
    return c.Valid ? QColor(Qt::black) : InvalidFill;
}

// c.H is in kJ/kg and c.P in bar, the units TCyclePlot::At expects.
TPixel At(const TCyclePlot& plot, const TCycleDrawing& c, int slot) {
    return plot.At(c.H[slot], c.P[slot]);
}

// A liquid warning turns both pen and brush red for the marker. The pen then goes back to the line
// colour, so the lines drawn afterwards are not red.
void PointOneMarker(TCyclePlot& plot, const TCycleDrawing& c, int code) {
    const TPixel p1 = At(plot, c, 1);
    if (c.LiqWarn) {
        plot.SetPenColor(Qt::red);
        plot.SetBrush(Qt::red);
    } else {
        plot.SetBrush(FillColour(c));
    }
    plot.Marker(p1);
    plot.SetPenColor(LineColour(c));
    plot.DrawPointNumber(p1.X, p1.Y, code, QStringLiteral("1"));
}

// The compressor outlet before the heat loss (2w), dotted, then the start at point 1.
void DrawStart(TCyclePlot& plot, const TCycleDrawing& c, int pointOneCode) {
    plot.SetPen(c.Valid ? c.DottedPen : InvalidLine, 1, Qt::DotLine);
    plot.MoveTo(At(plot, c, 1));
    // h2w is stored in J/kg, so dividing by 1000 gives kJ/kg; 2w takes point 2's pressure.
    const TPixel w = plot.At(c.h2w / 1000, c.P[2]);
    plot.LineTo(w);
    plot.Marker(w);
    plot.DrawPointNumber(w.X, w.Y, pnE, QStringLiteral("2w"));
    // The dotted line to point 2 starts at the left edge of the 2w marker, which reaches 5 pixels
    // to each side of its centre.
    plot.MoveTo({w.X - 5, w.Y});
    plot.LineTo(At(plot, c, 2));
    plot.SetPen(LineColour(c), 2, Qt::SolidLine);
    plot.MoveTo(At(plot, c, 1));
    PointOneMarker(plot, c, pointOneCode);
    // The next Numbered call draws its line from here, so the pen is put back on point 1.
    plot.MoveTo(At(plot, c, 1));
}

void Numbered(TCyclePlot& plot, const TCycleDrawing& c, int number, int slot, int code) {
    const TPixel p = At(plot, c, slot);
    plot.LineTo(p);
    plot.SetBrush(FillColour(c));
    plot.Marker(p);
    plot.DrawPointNumber(p.X, p.Y, code, QString::number(number));
    plot.MoveTo(p);
}

// Points 2 up to the evaporator outlet, common to the two plants with an intermediate level.
void HighSideAndEvaporator(TCyclePlot& plot, const TCycleDrawing& c, int outletCode) {
    Numbered(plot, c, 2, 2, pnN);
    Numbered(plot, c, 3, 3, pnN);
    Numbered(plot, c, 4, 4, pnNW);
    Numbered(plot, c, 5, 5, pnNE);
    Numbered(plot, c, 6, 6, pnW);
    Numbered(plot, c, 7, 7, pnS);
    Numbered(plot, c, 8, 8, outletCode);
}

} // namespace

void DrawOneStageCycle(TCyclePlot& plot, const TCycleDrawing& c) {
    DrawStart(plot, c, pnSE);
    Numbered(plot, c, 2, 2, pnN);
    Numbered(plot, c, 3, 3, pnN);
    Numbered(plot, c, 4, 4, pnNW);
    Numbered(plot, c, 5, 5, pnS);
    Numbered(plot, c, 6, 6, pnSW);
    plot.LineTo(At(plot, c, 1));
    PointOneMarker(plot, c, pnSE);
}

void DrawGasBypassCycle(TCyclePlot& plot, const TCycleDrawing& c) {
    DrawStart(plot, c, pnSE);
    HighSideAndEvaporator(plot, c, pnN);
    plot.LineTo(At(plot, c, 1));
    // The flash gas: receiver vapour, bypass valve, mixing with the evaporator outlet.
    plot.MoveTo(At(plot, c, 5));
    // Scheme numbers 9 to 11 are drawn at slots 10 to 12, and slot 9 is not drawn here.
    Numbered(plot, c, 9, 10, pnNE);
    Numbered(plot, c, 10, 11, pnSW);
    Numbered(plot, c, 11, 12, pnS);
    plot.MoveTo(At(plot, c, 1));
    PointOneMarker(plot, c, pnSE);
}

void DrawEjectorCycle(TCyclePlot& plot, const TCycleDrawing& c) {
    DrawStart(plot, c, pnE);
    HighSideAndEvaporator(plot, c, pnS);
    // The suction flow joins the motive flow at the ejector outlet.
    plot.LineTo(At(plot, c, 5));
    plot.MoveTo(At(plot, c, 5));
    Numbered(plot, c, 9, 10, pnN);
    plot.LineTo(At(plot, c, 1));
    plot.MoveTo(At(plot, c, 1));
}

void DrawStatePoints(TCyclePlot& plot, const TCycleDrawing& c, TCycleVariant variant) {
    plot.SetPen(InvalidLine, 2, Qt::SolidLine);
    const auto table = SlotTable(variant);
    // Slots count from 1 and the table from 0, hence the slot - 1. Entries whose SchemeNumber is 0
    // are skipped, and so are slots without a finite pressure and enthalpy.
    for (int slot = 1; slot <= static_cast<int>(table.size()); ++slot) {
        const int number = table[static_cast<std::size_t>(slot - 1)].SchemeNumber;
        if (number == 0 || !std::isfinite(c.P[slot]) || !std::isfinite(c.H[slot])) continue;
        const TPixel p = At(plot, c, slot);
        plot.SetBrush(InvalidFill);
        plot.Marker(p);
        plot.DrawPointNumber(p.X, p.Y, pnN, QString::number(number));
    }
}

void DrawIsotherms(TCyclePlot& plot, std::span<const TIsothermCurve> curves) {
    for (const TIsothermCurve& curve : curves)
        if (curve.Enabled) plot.DrawIsotherm(curve);
}
