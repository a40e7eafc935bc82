#pragma once
// Page 2: one-stage cycle with receiver at intermediate pressure and flash-gas bypass.
#include "CRefrigerant.h"
#include "CyclePages.h"
#include "PageControls.h"

/// Fills the twelve state points, h2w, the COPs, the liquid warning and X5 (flash gas per kg of
/// compressor flow). Errors of the model propagate.
void CalcGasBypass(TGasBypassPage& page, const TRefrigerant& r);

/// The page's computation: the optimal-pressure step while "Controlled" is ticked, then the cycle.
void CalcGasBypass(TGasBypassPage& page, TGasBypassControls& controls, const TRefrigerant& r,
                   const TTranslate& tr);
