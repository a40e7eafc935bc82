#pragma once
// Page 3: one-stage cycle with two-phase ejector and separator.
#include "CRefrigerant.h"
#include "CyclePages.h"
#include "PageControls.h"

/// Passes of the separator-pressure iteration: it stops when the relative change falls below
/// EjectorTolerance or after EjectorMaxPasses passes, converged or not.
inline constexpr int EjectorMaxPasses = 26;
inline constexpr double EjectorTolerance = 1e-8;

/// Fills the twelve state points, P_interm, FTimEjector, h2w, the COPs, the liquid warning, X5
/// and the suction flow m. The separator pressure follows from the ejector efficiency by a
/// fixed-point iteration; its trace and the energy check go to the cycle log. Errors of the
/// model propagate.
void CalcEjector(TEjectorPage& page, const TRefrigerant& r);

/// The page's computation: the optimal-pressure step while "Controlled" is ticked, then the cycle.
void CalcEjector(TEjectorPage& page, TEjectorControls& controls, const TRefrigerant& r,
                 const TTranslate& tr);

/// Next separator pressure (Pa) of the iteration: the lift above the evaporation pressure Pe
/// scaled by etaEj / r, so that the fixed point has the work ratio r equal to etaEj. A lift
/// that is already zero stays zero (r is then zero as well and the ratio is meaningless).
double NextSeparatorPressure(double Pe, double Pinterm, double etaEj, double r);
