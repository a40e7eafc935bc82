#pragma once
// Page 1: one-stage cycle with internal heat exchanger.
#include "CRefrigerant.h"
#include "CyclePages.h"
#include "PageControls.h"

/// Fills the six state points, h2w, the COPs, the liquid warning and X5 from the parameters.
/// Errors of the model propagate; fields written before the failing call keep their new values.
void CalcOneStage(TOneStagePage& page, const TRefrigerant& r);

/// The page's computation: the optimal-pressure step while "Controlled" is ticked, then the cycle.
void CalcOneStage(TOneStagePage& page, TOneStageControls& controls, const TRefrigerant& r,
                  const TTranslate& tr);
