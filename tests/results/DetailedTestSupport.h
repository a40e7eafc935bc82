#pragma once
// The three pages computed at their start values and converted for drawing, as the main
// window hands them to the Detailed window, and a window loaded with one of them.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "DDetailed.h"
#include "Isotherms.h"

#include <memory>

namespace detailed_test {

inline const TRefrigerantWrapper& Refrig() {
    static const TRefrigerantWrapper refrig("R744", false, "", "");
    return refrig;
}

/// The state of a page's last repaint: computed, then P in bar and H in kJ/kg.
template <typename TPage> TPage Repainted(void (*calc)(TPage&, const TRefrigerant&)) {
    TPage page;
    calc(page, *Refrig().Refrigerant);
    return page;
}

inline TOneStagePage OneStage() {
    auto page = Repainted<TOneStagePage>(CalcOneStage);
    ConvertToDrawingUnits(page.P, page.H);
    return page;
}

inline TGasBypassPage GasBypass() {
    auto page = Repainted<TGasBypassPage>(CalcGasBypass);
    ConvertToDrawingUnits(page.FP, page.FH);
    return page;
}

inline TEjectorPage Ejector() {
    auto page = Repainted<TEjectorPage>(CalcEjector);
    ConvertToDrawingUnits(page.EP, page.EH);
    return page;
}

/// The states of one page in the loaders' terms, slot 1 at element 0.
struct TLoaded {
    TCycleVariant Variant;
    std::vector<double> T, P, V, H, S;
    double h2w;
    bool LiqWarn;
    double X5;
    TIsothermCurve Isotherm; ///< the enabled curve, if any
};

/// A window loaded with the page of variant; liqWarn and isotherm (slot whose curve is
/// enabled, 0 for none) change the page before it is handed over, reason is the verdict of
/// the plausibility rule handed over with it.
inline std::unique_ptr<TDetailedDlg> Load(TCycleVariant variant, TLoaded* loaded = nullptr,
                                          bool liqWarn = false, int isotherm = 0,
                                          const std::string& reason = {}) {
    auto dlg = std::make_unique<TDetailedDlg>();
    auto keep = [&](const auto& T, const auto& P, const auto& V, const auto& H, const auto& S,
                    double h2w, double X5) {
        if (!loaded) return;
        auto copy = [](const auto& a) {
            return std::vector<double>(a.Values.begin(), a.Values.end());
        };
        *loaded = {variant, copy(T), copy(P), copy(V), copy(H), copy(S), h2w, liqWarn, X5, {}};
    };
    switch (variant) {
    case TCycleVariant::OneStage: {
        auto p = OneStage();
        if (isotherm) ComputeIsotherm(Refrig(), p.T[isotherm], p.Isotherm[isotherm]);
        keep(p.T, p.P, p.V, p.H, p.S, p.h2w, p.X5);
        if (loaded && isotherm) loaded->Isotherm = p.Isotherm[isotherm];
        dlg->SetValues1(p.T, p.P, p.V, p.H, p.S, p.h2w, liqWarn, p.X5, p.Isotherm, reason);
        break;
    }
    case TCycleVariant::GasBypass: {
        auto p = GasBypass();
        if (isotherm) ComputeIsotherm(Refrig(), p.FT[isotherm], p.FIsotherm[isotherm]);
        keep(p.FT, p.FP, p.FV, p.FH, p.FS, p.h2wGasBypass, p.X5);
        if (loaded && isotherm) loaded->Isotherm = p.FIsotherm[isotherm];
        dlg->SetValues2(p.FT, p.FP, p.FV, p.FH, p.FS, p.h2wGasBypass, liqWarn, p.X5, p.FIsotherm,
                        reason);
        break;
    }
    case TCycleVariant::Ejector: {
        auto p = Ejector();
        if (isotherm) ComputeIsotherm(Refrig(), p.ET[isotherm], p.EIsotherm[isotherm]);
        keep(p.ET, p.EP, p.EV, p.EH, p.ES, p.h2wEjector, p.X5);
        if (loaded && isotherm) loaded->Isotherm = p.EIsotherm[isotherm];
        dlg->SetValues3(p.ET, p.EP, p.EV, p.EH, p.ES, p.h2wEjector, liqWarn, p.X5, p.EIsotherm,
                        reason);
        break;
    }
    }
    return dlg;
}

inline const TCycleVariant AllVariants[] = {TCycleVariant::OneStage, TCycleVariant::GasBypass,
                                            TCycleVariant::Ejector};

} // namespace detailed_test
