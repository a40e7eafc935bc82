#pragma once
// The three cycles drawn on a log(p)-h chart: markers, lines and point numbers in the order the
// drawing makes them. Pressures in bar, enthalpies in kJ/kg, h2w in J/kg. The main window and
// the Detailed window draw the same sequences; only the colour of the dotted compressor line
// differs between them. A cycle that is not a physical one is drawn in grey, its points still
// numbered.
#include "CyclePlot.h"
#include "PointNumbering.h"
#include "Slots.h"

#include <span>

/// What a cycle drawing reads: the slots' pressures and enthalpies and the compressor outlet.
struct TCycleDrawing {
    const TSlotArray<12>& P;
    const TSlotArray<12>& H;
    double h2w;        ///< J/kg, before the heat loss
    bool LiqWarn;      ///< point 1 in red
    QColor DottedPen;  ///< colour of the dotted line to 2w
    bool Valid = true; ///< false: the settings give no physical cycle; drawn in grey
};

void DrawOneStageCycle(TCyclePlot& plot, const TCycleDrawing& cycle);
void DrawGasBypassCycle(TCyclePlot& plot, const TCycleDrawing& cycle);
void DrawEjectorCycle(TCyclePlot& plot, const TCycleDrawing& cycle);

/// Where a step of the computation failed there is no cycle to draw: the points that have a
/// state (a finite pressure and enthalpy) as grey numbered markers, without lines.
void DrawStatePoints(TCyclePlot& plot, const TCycleDrawing& cycle, TCycleVariant variant);

/// The enabled curves, in slot order, on top of the cycle.
void DrawIsotherms(TCyclePlot& plot, std::span<const TIsothermCurve> curves);

/// Slots 1..N of a page widened to twelve slots for the drawing.
template <int N> TSlotArray<12> ToTwelveSlots(const TSlotArray<N>& values) {
    TSlotArray<12> all{};
    for (int slot = 1; slot <= N; ++slot)
        all[slot] = values[slot];
    return all;
}
