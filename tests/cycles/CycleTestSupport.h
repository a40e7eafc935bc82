#pragma once
// Shared by the cycle tests: one wrapper with CO2 selected, as the main window holds it.
#include "CRefrigWrapper.h"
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
