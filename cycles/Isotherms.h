#pragma once
// Isotherms through the state points for the log(p)-h chart: 201 points (kJ/kg, bar) from
// 5.2 to 200 bar, kept inside the chart's enthalpy range of 60 to 620 kJ/kg.
#include "CRefrigWrapper.h"
#include "IsothermCurve.h"
#include "Slots.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

/// Computes the isotherm of temperature T (K) into curve and enables it. Calls go through the
/// wrapper; its error values are stored like any other result.
void ComputeIsotherm(const TRefrigerantWrapper& refrig, double T, TIsothermCurve& curve);

/// Isotherm curves by temperature. A curve depends on its temperature and the fluid alone, not
/// on the cycle, so each is computed once and handed out again as the very same points. Another
/// fluid, reference state or unit system empties the cache. When it is full, the curve asked
/// for least recently makes room.
class TIsothermCache {
public:
    /// About 13 MB: several thousand slider positions of a page with every isotherm on.
    static constexpr std::size_t DefaultCapacity = 4096;

    explicit TIsothermCache(std::size_t capacity = DefaultCapacity)
        : FCapacity(capacity > 0 ? capacity : 1) {}

    /// The enabled curve of temperature T (K), as ComputeIsotherm gives it.
    TIsothermCurve Curve(const TRefrigerantWrapper& refrig, double T);

    std::size_t Size() const { return FCurves.size(); }
    /// Curves computed so far (the others were handed out again).
    std::size_t Computed() const { return FComputed; }

private:
    struct TFluidKey {
        const TRefrigerant* Model = nullptr;
        std::string RNumber;
        double H0 = 0, HRef = 0, TRef = 0;
        int MaxIter = 0;
        int Units = 0;
        bool operator==(const TFluidKey&) const = default;
    };
    struct TEntry {
        std::uint64_t TBits;
        TIsothermCurve Curve;
    };
    static TFluidKey KeyOf(const TRefrigerantWrapper& refrig);

    std::size_t FCapacity;
    std::size_t FComputed = 0;
    TFluidKey FFluid;
    std::list<TEntry> FCurves; // most recently asked first
    std::unordered_map<std::uint64_t, std::list<TEntry>::iterator> FByT;
};

/// The program's isotherm cache, used by UpdateIsotherms (user-interface thread only).
TIsothermCache& IsothermCache();

/// For every slot of a page: the isotherm of the slot's temperature where wanted(slot) is true
/// (its point label is switched on), otherwise the curve is disabled and keeps its points.
template <int N, typename TWanted>
void UpdateIsotherms(const TRefrigerantWrapper& refrig, const TSlotArray<N>& T,
                     TIsothermArray<N>& curves, TWanted wanted) {
    for (int slot = 1; slot <= N; ++slot) {
        if (wanted(slot))
            curves[slot] = IsothermCache().Curve(refrig, T[slot]);
        else
            curves[slot].Enabled = false;
    }
}
