#pragma once
// Isotherm through a state point, as drawn on the log(p)-h chart.
#include "Slots.h"

#include <array>

inline constexpr int IsothermPointCount = 201;

struct TIsothermPoint {
    double H = 0; ///< kJ/kg
    double P = 0; ///< bar
};

struct TIsothermCurve {
    bool Enabled = false; ///< computed at the last repaint
    std::array<TIsothermPoint, IsothermPointCount> Curve{};
};

/// One curve per slot of a page.
template <int N> using TIsothermArray = TSlots<TIsothermCurve, N>;
