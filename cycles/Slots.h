#pragma once
// Per-slot storage of a page: the state points and their isotherms are numbered from slot 1,
// as the scheme tables, the diagram and the Detailed window count them.
#include "kivUnitConv.h"

#include <array>
#include <cstddef>
#include <limits>

template <typename TValue, int N> struct TSlots {
    static constexpr int Count = N;
    std::array<TValue, N> Values{};

    TValue& operator[](int slot) { return Values.at(static_cast<std::size_t>(slot - 1)); }
    const TValue& operator[](int slot) const {
        return Values.at(static_cast<std::size_t>(slot - 1));
    }
};

/// One quantity (T, P, V, H or S) at the state points of a page.
template <int N> using TSlotArray = TSlots<double, N>;

/// NaN in every slot: what a computation has not written cannot pass for a value.
template <int N> void ClearSlots(TSlotArray<N>& a) {
    a.Values.fill(std::numeric_limits<double>::quiet_NaN());
}

/// The paint handler's in-place conversion before drawing: Pa -> bar, J/kg -> kJ/kg.
/// Temperatures, volumes, entropies and h2w stay in SI.
template <int N> void ConvertToDrawingUnits(TSlotArray<N>& P, TSlotArray<N>& H) {
    for (int slot = 1; slot <= N; ++slot) {
        P[slot] /= kiv::PaPerBar;
        H[slot] /= 1000.0;
    }
}
