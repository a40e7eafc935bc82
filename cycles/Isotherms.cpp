#include "Isotherms.h"

#include "CycleSteps.h"
#include "kivUnitConv.h"

#include <bit>
#include <exception>

using steps::NoGuess;
using steps::VapourBranch;

namespace {

constexpr double PBottom = 520000.0; // Pa, 5.2 bar: bottom of the chart
constexpr double PTop = 20000000.0;  // Pa, 200 bar: top of the chart
constexpr double HLeft = 60000.0;    // J/kg, left edge of the chart
constexpr double HRight = 620000.0;  // J/kg, right edge of the chart
constexpr double THotEdge = 488.15;  // K; hotter isotherms leave the chart at its top right
constexpr int VapourPoints = 100;    // points 0..99 below the saturation pressure
constexpr int LastPoint = IsothermPointCount - 1;

class TIsothermBuilder {
public:
    TIsothermBuilder(const TRefrigerantWrapper& refrig, double T, TIsothermCurve& curve)
        : FRefrig(refrig), FT(T), FCurve(curve) {}

    void Supercritical() {
        const double step = (PTop - PBottom) / LastPoint;
        for (int k = 0; k <= LastPoint; ++k)
            StoreHTP(k, PBottom + k * step);
    }

    void Subcritical() {
        const double ps = FRefrig.PDewT(FT) / kiv::PaPerBar; // bar
        const double vapourStep = (ps - 5.2) * kiv::PaPerBar / 100.0;
        for (int k = 0; k < VapourPoints; ++k)
            StoreHTP(k, PBottom + k * vapourStep);

        const double hDew = FRefrig.HDewT(FT, NoGuess);
        const double hBub = FRefrig.HBubT(FT, NoGuess);
        StoreIsothermPoint(VapourPoints, hDew, ps * kiv::PaPerBar);
        StoreIsothermPoint(VapourPoints + 1, hBub, ps * kiv::PaPerBar);

        // The vapour-branch answer above the saturation pressure is kept only on the liquid
        // side of the dome's middle; where the solver gives no answer at all the saturated
        // liquid stands in as well, rather than an error value drawn as a point.
        const double hmid = (hBub + hDew) / 2.0;
        const double liquidStep = (200.0 - ps) * kiv::PaPerBar / 99.0;
        for (int k = VapourPoints + 2; k <= LastPoint; ++k) {
            const double p = ps * kiv::PaPerBar + (k - (VapourPoints + 1)) * liquidStep;
            double h = FRefrig.HTP(FT, p, VapourBranch, NoGuess);
            if (h > hmid || IsErrorValue(h)) h = hBub;
            StoreIsothermPoint(k, h, p);
        }
    }

private:
    void StoreHTP(int k, double p) {
        StoreIsothermPoint(k, FRefrig.HTP(FT, p, VapourBranch, NoGuess), p);
    }

    /// Points beyond the left or right edge move onto it, at the pressure where the isotherm
    /// crosses that edge.
    void StoreIsothermPoint(int k, double h, double p) {
        if (h > HRight) {
            h = HRight;
            p = FT < THotEdge ? EdgePressureShielded(HRight, p) : PTop;
        }
        if (h < HLeft) {
            h = HLeft;
            p = FRefrig.PHT(HLeft, FT, VapourBranch, NoGuess);
        }
        FCurve.Curve[static_cast<std::size_t>(k)] = {h / 1000.0, p / kiv::PaPerBar};
    }

    /// The right-edge pressure; should it fail with an error, the point keeps its pressure.
    double EdgePressureShielded(double h, double p) const {
        try {
            return FRefrig.PHT(h, FT, VapourBranch, NoGuess);
        } catch (const std::exception&) {
            return p;
        }
    }

    const TRefrigerantWrapper& FRefrig;
    double FT;
    TIsothermCurve& FCurve;
};

} // namespace

void ComputeIsotherm(const TRefrigerantWrapper& refrig, double T, TIsothermCurve& curve) {
    curve.Enabled = true;
    TIsothermBuilder builder(refrig, T, curve);
    if (refrig.TCK() < T)
        builder.Supercritical();
    else
        builder.Subcritical();
}

TIsothermCache::TFluidKey TIsothermCache::KeyOf(const TRefrigerantWrapper& refrig) {
    TFluidKey key;
    const TRefrigerant* m = refrig.Refrigerant.get();
    if (!m) return key;
    key.Model = m;
    key.RNumber = m->RNumber();
    key.H0 = m->GetH0();
    key.HRef = m->GetHRef();
    key.TRef = m->GetTRef();
    key.MaxIter = m->MaxIter();
    key.Units = static_cast<int>(refrig.TemperatureUnit()) * 10000 +
                static_cast<int>(refrig.PressureUnit()) * 100 +
                static_cast<int>(refrig.EnthalpyUnit());
    return key;
}

TIsothermCurve TIsothermCache::Curve(const TRefrigerantWrapper& refrig, double T) {
    const TFluidKey fluid = KeyOf(refrig);
    if (!(fluid == FFluid)) {
        FCurves.clear();
        FByT.clear();
        FFluid = fluid;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(T);
    if (const auto found = FByT.find(bits); found != FByT.end()) {
        FCurves.splice(FCurves.begin(), FCurves, found->second);
        return found->second->Curve;
    }
    TEntry entry{bits, {}};
    ComputeIsotherm(refrig, T, entry.Curve);
    ++FComputed;
    if (FCurves.size() >= FCapacity && !FCurves.empty()) {
        FByT.erase(FCurves.back().TBits);
        FCurves.pop_back();
    }
    FCurves.push_front(std::move(entry));
    FByT[bits] = FCurves.begin();
    return FCurves.front().Curve;
}

TIsothermCache& IsothermCache() {
    static TIsothermCache cache;
    return cache;
}
