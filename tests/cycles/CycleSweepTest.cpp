// Dragging every slider of every page over its whole range, up and down, the way the slider
// handlers drive the pages: write the field, run the page's limit check where the handler
// does, then recompute as the repaint does. Every step is a valid cycle, every state of it a
// number, or the rule names a physical reason; no step ends in a fault of the model.
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CheckEjectorLimits.h"
#include "CheckGasBypassLimits.h"
#include "CyclePlausibility.h"
#include "CycleSteps.h"
#include "CycleTestSupport.h"

#include <cstdlib>
#include <functional>

namespace {

template <typename TPage, typename TControls> struct TSlider {
    const char* Name;
    int Min;
    int Max;
    /// Writes the position to the page (and to the controls where the program reads it back).
    std::function<void(TPage&, TControls&, int)> Set;
    bool Checked; ///< the handler runs the page's limit check
};

/// A step the model could not compute, rather than a reason of the cycle itself.
bool IsModelFault(const TCycleMessage& reason) {
    return reason.Text.find("cannot compute") != std::string::npos;
}

/// Valid with every state a number and COPc within the Carnot limit, or refused for a reason
/// that is no fault of the model.
template <class TPage, int N>
::testing::AssertionResult PhysicalOrRefused(const TPage& page, const TSlotArray<N>& T,
                                             const TSlotArray<N>& P, const TSlotArray<N>& V,
                                             const TSlotArray<N>& H, const TSlotArray<N>& S,
                                             double copc) {
    const TCycleVerdict v = CycleVerdict(page);
    if (!v.Valid()) {
        if (IsModelFault(v.Reason)) return ::testing::AssertionFailure() << v.Reason.Text;
        return ::testing::AssertionSuccess();
    }
    if (auto states = StatesValid(T, P, V, H, S); !states) return states;
    if (!(copc <= v.CarnotCOP)) return ::testing::AssertionFailure() << "COPc " << copc;
    return ::testing::AssertionSuccess();
}

/// Positions from Min to Max and back down.
template <typename F> void Drag(int min, int max, F f) {
    for (int p = min; p <= max; ++p)
        f(p);
    for (int p = max; p >= min; --p)
        f(p);
}

TEST(CycleSweep, OneStageSliders) {
    using S = TSlider<TOneStagePage, TOneStageControls>;
    const S sliders[] = {
        {"Te", -50, 15, [](auto& p, auto&, int v) { p.FTe = v + ZeroCelsius; }, false},
        {"Eo", -30, 15, [](auto& p, auto&, int v) { p.FEo = v; }, false},
        {"EpsT", 0, 100, [](auto& p, auto&, int v) { p.FepsT = v / 100.0; }, false},
        {"Pg", 50, 200,
         [](auto& p, auto& c, int v) {
             c.TBPg.Position = v;
             p.FPg = v * 1e5;
         },
         false},
        {"Tgo", 0, 50,
         [](auto& p, auto& c, int v) {
             c.TBTgo.Position = v;
             p.FTgO = v + ZeroCelsius;
         },
         false},
        {"EtaIs", 10, 100, [](auto& p, auto&, int v) { p.FEtaIs = v / 100.0; }, false},
        {"fQ", 0, 100, [](auto& p, auto&, int v) { p.FfQ = std::abs(v); }, false},
    };
    for (bool controlled : {false, true})
        for (const S& s : sliders) {
            TOneStagePage page;
            TOneStageControls controls;
            controls.CBControlled = controlled;
            Drag(s.Min, s.Max, [&](int v) {
                s.Set(page, controls, v);
                ASSERT_NO_THROW(CalcOneStage(page, controls, CO2(), Untranslated)) << s.Name << v;
                ASSERT_TRUE(
                    PhysicalOrRefused(page, page.T, page.P, page.V, page.H, page.S, page.FCOPc))
                    << s.Name << v;
            });
        }
}

TEST(CycleSweep, GasBypassSliders) {
    using S = TSlider<TGasBypassPage, TGasBypassControls>;
    const S sliders[] = {
        {"Te", -50, 15,
         [](auto& p, auto& c, int v) {
             c.TBTe.Position = v;
             p.FTeGasBypass = v + ZeroCelsius;
         },
         true},
        {"Eo", -30, 15, [](auto& p, auto&, int v) { p.FEoGasBypass = v; }, false},
        {"EpsT", 0, 100, [](auto& p, auto&, int v) { p.FepsTGasBypass = v / 100.0; }, false},
        {"Pg", 50, 200,
         [](auto& p, auto& c, int v) {
             c.TBPg.Position = v;
             p.FPgGasBypass = v * 1e5;
         },
         true},
        {"Tgo", 0, 50,
         [](auto& p, auto& c, int v) {
             c.TBTgo.Position = v;
             p.FTgOGasBypass = v + ZeroCelsius;
         },
         true},
        {"Tim", -40, 25, [](auto&, auto& c, int v) { c.TBTim.Position = v; }, true},
        {"EtaIs", 10, 100, [](auto& p, auto&, int v) { p.FEtaIsGasBypass = v / 100.0; }, false},
        {"fQ", 0, 100, [](auto& p, auto&, int v) { p.FfQGasBypass = std::abs(v); }, false},
    };
    for (const S& s : sliders) {
        TGasBypassPage page;
        TGasBypassControls controls;
        Drag(s.Min, s.Max, [&](int v) {
            s.Set(page, controls, v);
            if (s.Checked) CheckGasBypassLimits(page, controls, Refrig(), Untranslated);
            ASSERT_NO_THROW(CalcGasBypass(page, controls, CO2(), Untranslated)) << s.Name << v;
            ASSERT_TRUE(PhysicalOrRefused(page, page.FT, page.FP, page.FV, page.FH, page.FS,
                                          page.FCOPGasBypassC))
                << s.Name << v;
        });
    }
}

TEST(CycleSweep, EjectorSliders) {
    using S = TSlider<TEjectorPage, TEjectorControls>;
    const S sliders[] = {
        {"Te", -50, 15, [](auto& p, auto&, int v) { p.FTeEjector = v + ZeroCelsius; }, true},
        {"Eo", -30, 15, [](auto& p, auto&, int v) { p.FEoEjector = v; }, false},
        {"EpsT", 0, 100, [](auto& p, auto&, int v) { p.FepsTEjector = v / 100.0; }, true},
        {"Pg", 50, 200,
         [](auto& p, auto& c, int v) {
             c.TBPg.Position = v;
             p.FPgEjector = v * 1e5;
         },
         true},
        {"Tgo", 0, 50,
         [](auto& p, auto& c, int v) {
             c.TBTgo.Position = v;
             p.FTgOEjector = v + ZeroCelsius;
         },
         true},
        {"EpsEj", 0, 100, [](auto& p, auto&, int v) { p.FEpsEjector = v / 100.0; }, true},
        {"EtaIs", 10, 100, [](auto& p, auto&, int v) { p.FEtaIsEjector = v / 100.0; }, false},
        {"fQ", 0, 100, [](auto& p, auto&, int v) { p.FfQEjector = std::abs(v); }, false},
    };
    for (const S& s : sliders) {
        TEjectorPage page;
        TEjectorControls controls;
        CalcEjector(page, controls, CO2(), Untranslated); // the first repaint
        Drag(s.Min, s.Max, [&](int v) {
            s.Set(page, controls, v);
            if (s.Checked) CheckEjectorLimits(page, controls, Refrig(), Untranslated);
            ASSERT_NO_THROW(CalcEjector(page, controls, CO2(), Untranslated)) << s.Name << v;
            ASSERT_TRUE(PhysicalOrRefused(page, page.ET, page.EP, page.EV, page.EH, page.ES,
                                          page.FCOPEjectorC))
                << s.Name << v;
            if (!CycleVerdict(page).Valid()) return;
            EXPECT_GT(page.FmEjector, 0) << s.Name << v;
            EXPECT_LT(std::abs(page.FEnergyResidual), 1e-6 * (page.EH[2] - page.EH[3]))
                << s.Name << v;
        });
    }
}

} // namespace
