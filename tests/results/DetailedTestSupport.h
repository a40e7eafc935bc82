#pragma once
// The three pages computed at their start values and converted for drawing, as the main
// window hands them to the Detailed window, and a window loaded with one of them.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CyclePlausibility.h"
#include "DDetailed.h"
#include "Isotherms.h"

#include <memory>

namespace detailed_test {

inline const TRefrigerantWrapper& Refrig() {
    static const TRefrigerantWrapper refrig("R744", false, "", "");
    return refrig;
}

/// The state of a page's last repaint: computed, judged by the rule (into verdict when given),
/// then P in bar and H in kJ/kg.
template <typename TPage>
TPage Repainted(void (*calc)(TPage&, const TRefrigerant&), TCycleVerdict* verdict) {
    TPage page;
    calc(page, *Refrig().Refrigerant);
    if (verdict) *verdict = CycleVerdict(page);
    return page;
}

inline TOneStagePage OneStage(TCycleVerdict* verdict = nullptr) {
    auto page = Repainted<TOneStagePage>(CalcOneStage, verdict);
    ConvertToDrawingUnits(page.P, page.H);
    return page;
}

inline TGasBypassPage GasBypass(TCycleVerdict* verdict = nullptr) {
    auto page = Repainted<TGasBypassPage>(CalcGasBypass, verdict);
    ConvertToDrawingUnits(page.FP, page.FH);
    return page;
}

inline TEjectorPage Ejector(TCycleVerdict* verdict = nullptr) {
    auto page = Repainted<TEjectorPage>(CalcEjector, verdict);
    ConvertToDrawingUnits(page.EP, page.EH);
    return page;
}

/// A verdict that refuses the cycle for reason (an untranslated text without numbers).
inline TCycleVerdict Refused(const std::string& reason) {
    TCycleVerdict v;
    v.Reason = {reason, {}};
    return v;
}

/// The states of one page in the loaders' terms, slot 1 at element 0.
struct TLoaded {
    TCycleVariant Variant;
    std::vector<double> T, P, V, H, S;
    double h2w;
    bool LiqWarn;
    double X5;
    TIsothermCurve Isotherm; ///< the enabled curve, if any
    double COPc = 0;
    double M = 0; ///< evaporator mass flow per kg of compressor flow (pages 2 and 3)
};

/// A window loaded with the page of variant; liqWarn and isotherm (slot whose curve is
/// enabled, 0 for none) change the page before it is handed over, refused (when given) stands
/// for the plausibility rule's verdict, which is otherwise the rule's own on the page.
inline std::unique_ptr<TDetailedDlg> Load(TCycleVariant variant, TLoaded* loaded = nullptr,
                                          bool liqWarn = false, int isotherm = 0,
                                          const TCycleVerdict* refused = nullptr) {
    auto dlg = std::make_unique<TDetailedDlg>();
    TCycleVerdict own;
    auto keep = [&](const auto& T, const auto& P, const auto& V, const auto& H, const auto& S,
                    double h2w, double X5, double copc, double m) {
        if (!loaded) return;
        auto copy = [](const auto& a) {
            return std::vector<double>(a.Values.begin(), a.Values.end());
        };
        *loaded = {variant, copy(T), copy(P), copy(V), copy(H), copy(S),
                   h2w,     liqWarn, X5,      {},      copc,    m};
    };
    auto verdict = [&]() -> const TCycleVerdict& { return refused ? *refused : own; };
    switch (variant) {
    case TCycleVariant::OneStage: {
        auto p = OneStage(&own);
        if (isotherm) ComputeIsotherm(Refrig(), p.T[isotherm], p.Isotherm[isotherm]);
        keep(p.T, p.P, p.V, p.H, p.S, p.h2w, p.X5, p.FCOPc, 0);
        if (loaded && isotherm) loaded->Isotherm = p.Isotherm[isotherm];
        dlg->SetValues1(p.T, p.P, p.V, p.H, p.S, p.h2w, liqWarn, p.X5, p.Isotherm, verdict());
        break;
    }
    case TCycleVariant::GasBypass: {
        auto p = GasBypass(&own);
        if (isotherm) ComputeIsotherm(Refrig(), p.FT[isotherm], p.FIsotherm[isotherm]);
        keep(p.FT, p.FP, p.FV, p.FH, p.FS, p.h2wGasBypass, p.X5, p.FCOPGasBypassC, 1 - p.X5);
        if (loaded && isotherm) loaded->Isotherm = p.FIsotherm[isotherm];
        dlg->SetValues2(p.FT, p.FP, p.FV, p.FH, p.FS, p.h2wGasBypass, liqWarn, p.X5, p.FIsotherm,
                        verdict());
        break;
    }
    case TCycleVariant::Ejector: {
        auto p = Ejector(&own);
        if (isotherm) ComputeIsotherm(Refrig(), p.ET[isotherm], p.EIsotherm[isotherm]);
        keep(p.ET, p.EP, p.EV, p.EH, p.ES, p.h2wEjector, p.X5, p.FCOPEjectorC, p.FmEjector);
        if (loaded && isotherm) loaded->Isotherm = p.EIsotherm[isotherm];
        dlg->SetValues3(p.ET, p.EP, p.EV, p.EH, p.ES, p.h2wEjector, liqWarn, p.X5, p.EIsotherm,
                        verdict());
        break;
    }
    }
    return dlg;
}

inline const TCycleVariant AllVariants[] = {TCycleVariant::OneStage, TCycleVariant::GasBypass,
                                            TCycleVariant::Ejector};

} // namespace detailed_test
