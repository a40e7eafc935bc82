#pragma once
// The three cycles on the main window's chart: markers, lines and point numbers in the order
// the drawing makes them (pressures in bar, enthalpies in kJ/kg, h2w in J/kg).
#include "CyclePages.h"
#include "CyclePlot.h"

void DrawOneStageCycle(TCyclePlot& plot, const TOneStagePage& page);
void DrawGasBypassCycle(TCyclePlot& plot, const TGasBypassPage& page);
void DrawEjectorCycle(TCyclePlot& plot, const TEjectorPage& page);

/// The pen colour of the dotted compressor line, fixed here.
inline const QColor DottedPenColour{0, 0, 128};
