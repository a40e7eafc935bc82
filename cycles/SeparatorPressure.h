#pragma once
// Page 3: the separator pressure P_interm at which the ejector works at its efficiency, i.e. at
// which the work ratio r of suction compression and motive expansion equals etaEj.
#include "CRefrigerant.h"
#include "CyclePages.h"

/// Passes of the separator-pressure iteration: it stops when the relative change falls below
/// EjectorTolerance or after EjectorMaxPasses passes, converged or not.
inline constexpr int EjectorMaxPasses = 26;
inline constexpr double EjectorTolerance = 1e-8;

/// Next separator pressure (Pa) of the iteration: the lift above the evaporation pressure Pe
/// scaled by etaEj / r, so that the fixed point has the work ratio r equal to etaEj. A lift
/// that is already zero stays zero (r is then zero as well and the ratio is meaningless).
double NextSeparatorPressure(double Pe, double Pinterm, double etaEj, double r);

/// One pass at page.P_interm: internal heat exchanger, mass balance of ejector and separator
/// (FmEjector, EH 1, 4, 5, 6, 10, the state of slot 4), isentropic motive expansion and suction
/// compression. Returns the work ratio r. Reads slots 3 and 8 and the settings.
double EjectorPass(TEjectorPage& page, const TRefrigerant& r);

/// Finds P_interm. First the fixed-point iteration from 5 K above the evaporation temperature,
/// whose result stands wherever it converges below Pmax with a positive suction flow. Where it
/// fails (a fault of the model, no convergence, P_interm held at Pmax, m <= 0) a bisection on
/// r - etaEj between the evaporation pressure and Pmax (or the high pressure, where that is
/// lower) takes over, through states with a
/// positive suction flow only, and sets FBracketed. Afterwards the page holds the pass at the
/// solution. When no separator pressure reaches the efficiency, returns the reason and leaves
/// P_interm and what a pass writes NaN.
TCycleMessage SolveSeparatorPressure(TEjectorPage& page, const TRefrigerant& r);
