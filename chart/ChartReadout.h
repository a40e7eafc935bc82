#pragma once
// The readout of a log(p)-h chart under the mouse: the pressure and enthalpy at the pointer and
// the state of CO2 there, for a status line.
#include "PhChartMapping.h"

#include <QPointF>
#include <QString>

/// "p = 35.00 bar   h = 420.0 kJ/kg   T = 12.3 °C   s = 1.850 kJ/(kg K)   v = 0.01234 m³/kg",
/// with "x = 0.45" under the dome, in the current language's number format; At is in the
/// mapping's own pixels. Empty outside the plot area; only p and h where CO2 has no state.
QString ChartReadout(const TPhChartMapping& Mapping, QPointF At);
