#pragma once
// Page 3: one-stage cycle with two-phase ejector and separator.
#include "CRefrigerant.h"
#include "CyclePages.h"
#include "PageControls.h"
#include "SeparatorPressure.h"

/// Fills the twelve state points, P_interm, FTimEjector, h2w, the COPs, the liquid warning, X5
/// and the suction flow m. The separator pressure follows from the ejector efficiency
/// (SolveSeparatorPressure); its trace and the energy check go to the cycle log. A fault of the
/// model, or an efficiency the ejector cannot reach, leaves the reason in FFailure.
void CalcEjector(TEjectorPage& page, const TRefrigerant& r);

/// The page's computation: the optimal-pressure step while "Controlled" is ticked, then the cycle.
void CalcEjector(TEjectorPage& page, TEjectorControls& controls, const TRefrigerant& r,
                 const TTranslate& tr);
