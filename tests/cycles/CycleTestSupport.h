#pragma once
// Shared by the cycle tests: one wrapper with CO2 selected, as the main window holds it.
#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "PageControls.h"
#include "Slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

inline constexpr double ZeroCelsius = kiv::CelsiusOffset;

inline const TRefrigerantWrapper& Refrig() {
    static const TRefrigerantWrapper refrig("R744", false, "", "");
    return refrig;
}

inline const TRefrigerant& CO2() {
    return *Refrig().Refrigerant;
}

inline const TTranslate Untranslated = [](const std::string& text) { return text; };

/// Slider settings of a page as the window gives them: degC, K of superheat, %, bar.
struct TPageSettings {
    double te = 0, eo = 0, eps = 30, pg = 90, tgo = 25, eta = 67, fq = 15, tim = 10, ej = 30;
};

inline TOneStagePage OneStageAt(const TPageSettings& s) {
    TOneStagePage page;
    page.FTe = s.te + ZeroCelsius;
    page.FEo = s.eo;
    page.FepsT = s.eps / 100;
    page.FPg = s.pg * 1e5;
    page.FTgO = s.tgo + ZeroCelsius;
    page.FEtaIs = s.eta / 100;
    page.FfQ = s.fq;
    CalcOneStage(page, CO2());
    return page;
}

inline TGasBypassPage GasBypassAt(const TPageSettings& s) {
    TGasBypassPage page;
    page.FTeGasBypass = s.te + ZeroCelsius;
    page.FEoGasBypass = s.eo;
    page.FepsTGasBypass = s.eps / 100;
    page.FPgGasBypass = s.pg * 1e5;
    page.FTgOGasBypass = s.tgo + ZeroCelsius;
    page.FEtaIsGasBypass = s.eta / 100;
    page.FfQGasBypass = s.fq;
    page.FTimGasBypass = s.tim + ZeroCelsius;
    CalcGasBypass(page, CO2());
    return page;
}

inline TEjectorPage EjectorAt(const TPageSettings& s) {
    TEjectorPage page;
    page.FTeEjector = s.te + ZeroCelsius;
    page.FEoEjector = s.eo;
    page.FepsTEjector = s.eps / 100;
    page.FPgEjector = s.pg * 1e5;
    page.FTgOEjector = s.tgo + ZeroCelsius;
    page.FEtaIsEjector = s.eta / 100;
    page.FfQEjector = s.fq;
    page.FEpsEjector = s.ej / 100;
    CalcEjector(page, CO2());
    return page;
}

/// Every value of a page's state arrays is a finite number and no engine error value.
template <int N>
::testing::AssertionResult StatesValid(const TSlotArray<N>& T, const TSlotArray<N>& P,
                                       const TSlotArray<N>& V, const TSlotArray<N>& H,
                                       const TSlotArray<N>& S) {
    const TSlotArray<N>* arrays[] = {&T, &P, &V, &H, &S};
    const char* names = "TPVHS";
    for (int a = 0; a < 5; ++a)
        for (int slot = 1; slot <= N; ++slot) {
            const double v = (*arrays[a])[slot];
            if (!std::isfinite(v) || IsErrorValue(v))
                return ::testing::AssertionFailure() << names[a] << "[" << slot << "] = " << v;
        }
    return ::testing::AssertionSuccess();
}

/// A single-phase state point agrees with the equation of state: P and H from (T, V).
inline void ExpectOnEquationOfState(double T, double P, double V, double H, double S, int slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_NEAR(CO2().PTV(T, V, 1), P, P * 1e-5);
    EXPECT_NEAR(CO2().HTV(T, V, 1), H, 2.0);
    EXPECT_NEAR(CO2().STV(T, V, 1), S, 0.01);
}

/// A two-phase state point sits at the saturation temperature of its pressure, between the
/// saturated liquid and vapour.
inline void ExpectTwoPhase(double T, double P, double V, double H, int slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const TRefrigerant& r = CO2();
    EXPECT_NEAR(T, r.TDewP(P, -1), 0.01);
    EXPECT_GT(H, r.HBubP(P, -1, -1));
    EXPECT_LT(H, r.HDewP(P, -1, -1));
    EXPECT_GT(V, r.VBubP(P, -1));
    EXPECT_LT(V, r.VDewP(P, -1, -1));
}
