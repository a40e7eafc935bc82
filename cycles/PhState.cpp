/*
 * Finds the fluid's state at a pressure and an enthalpy by comparing the enthalpy with the bubble
 * and dew enthalpies at that pressure. It then solves on the liquid branch, on the vapour branch
 * or under the dome. Every helper returns none as soon as any model call yields no value.
 */
#include "PhState.h"

#include "CycleSteps.h"

#include <cmath>

namespace {

using steps::HasValue;
using steps::LiquidBranch;
using steps::NoGuess;
using steps::VapourBranch;

std::optional<TPhState> TwoPhase(const TRefrigerantWrapper& r, double P, double H) {
    TPhState s;
    double x = 0;
    r.TXPH(P, H, s.T, x, NoGuess);
    // A quality outside 0..1 means the solver ended outside the dome, so the point is rejected.
    if (!HasValue(s.T) || !HasValue(x) || x < 0 || x > 1) return std::nullopt;
    s.S = r.SPX(P, x, NoGuess);
    s.V = r.VPX(P, x, NoGuess);
    if (!HasValue(s.S) || !HasValue(s.V)) return std::nullopt;
    s.Quality = x;
    return s;
}

std::optional<TPhState> OnePhase(const TRefrigerantWrapper& r, double P, double H, Byte branch) {
    TPhState s;
    r.TVHP(H, P, s.T, s.V, branch, NoGuess, NoGuess);
    if (!HasValue(s.T) || !HasValue(s.V)) return std::nullopt;
    s.S = r.STV(s.T, s.V, branch);
    if (!HasValue(s.S)) return std::nullopt;
    return s;
}

} // namespace

std::optional<TPhState> StateAtPH(const TRefrigerantWrapper& r, double P, double H) {
    if (!(P > 0) || !std::isfinite(H)) return std::nullopt;
    // At or above the critical pressure there is no dome, so every enthalpy is taken on the vapour
    // branch.
    if (P >= r.PCK()) return OnePhase(r, P, H, VapourBranch);
    const double hBubble = r.HBubP(P, NoGuess, NoGuess);
    const double hDew = r.HDewP(P, NoGuess, NoGuess);
    if (!HasValue(hBubble) || !HasValue(hDew)) return std::nullopt;
    // A point exactly at the bubble enthalpy counts as liquid and one at the dew enthalpy as
    // vapour. Only points strictly between them reach TwoPhase.
    if (H <= hBubble) return OnePhase(r, P, H, LiquidBranch);
    if (H >= hDew) return OnePhase(r, P, H, VapourBranch);
    return TwoPhase(r, P, H);
}
