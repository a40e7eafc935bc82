#pragma once
// A slider's position held as a plain value, so the limit checks and the optimal-pressure step
// run without a window; the main window binds its widget to it through OnChange.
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
    int Position;
    /// Called when the program moved the position to a different value.
    std::function<void(int)> OnChange;

    /// Moves to a whole number, clamped to the range as the slider itself does.
    void MoveTo(double wholeNumber) {
        const int p = static_cast<int>(std::clamp(wholeNumber, double(Min), double(Max)));
        if (p == Position) return;
        Position = p;
        if (OnChange) OnChange(p);
    }
};

/// Nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double x) {
    return x - std::remainder(x, 1.0);
}
