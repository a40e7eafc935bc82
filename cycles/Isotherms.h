#pragma once
// Isotherms through the state points for the log(p)-h chart: 201 points (kJ/kg, bar) from
// 5.2 to 200 bar, kept inside the chart's enthalpy range of 60 to 620 kJ/kg.
#include "CRefrigWrapper.h"
#include "IsothermCurve.h"
#include "Slots.h"

/// Computes the isotherm of temperature T (K) into curve and enables it. Calls go through the
/// wrapper; its error values are stored like any other result.
void ComputeIsotherm(const TRefrigerantWrapper& refrig, double T, TIsothermCurve& curve);

/// For every slot of a page: the isotherm of the slot's temperature where wanted(slot) is true
/// (its point label is switched on), otherwise the curve is disabled and keeps its points.
template <int N, typename TWanted>
void UpdateIsotherms(const TRefrigerantWrapper& refrig, const TSlotArray<N>& T,
                     TIsothermArray<N>& curves, TWanted wanted) {
    for (int slot = 1; slot <= N; ++slot) {
        if (wanted(slot))
            ComputeIsotherm(refrig, T[slot], curves[slot]);
        else
            curves[slot].Enabled = false;
    }
}
