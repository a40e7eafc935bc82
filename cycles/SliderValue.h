#pragma once
// A slider's value held as a plain number, so the limit checks and the optimal-pressure step
// run without a window; the main window binds its widget to it through OnChange. The value is
// exact (a typed 92.5 bar stays 92.5); the widget shows the nearest step.
#include "CycleOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>

struct TSliderValue {
    TSliderValue(int min, int max, int position) : Min(min), Max(max), Position(position) {}
    /// The option's slider at its start value.
    explicit TSliderValue(TCycleOption option)
        : TSliderValue(CycleOption(option).Min, CycleOption(option).Max,
                       CycleOption(option).Start) {}

    int Min;
    int Max;
    double Position; ///< in the option's unit
    /// Called when the program moved the position to a different value.
    std::function<void(double)> OnChange;

    /// Moves to a value, clamped to the range as the slider itself does.
    void MoveTo(double value) {
        const double p = std::clamp(value, double(Min), double(Max));
        if (p == Position) return;
        Position = p;
        if (OnChange) OnChange(p);
    }
};

/// Nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double x) {
    return x - std::remainder(x, 1.0);
}
