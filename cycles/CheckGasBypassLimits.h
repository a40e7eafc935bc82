#pragma once
// Page 2: keeps the receiver temperature consistent with the slider settings before a repaint.
#include "CRefrigWrapper.h"
#include "CyclePages.h"
#include "PageControls.h"

/// Pulls the intermediate slider up to the evaporation temperature, runs the page's
/// computation and pulls the receiver temperature down to one whole degree below the
/// temperature at which the expansion into the receiver would give no vapour. Errors of the
/// computation are ignored here (the repaint that follows meets them again). Writes
/// FTimGasBypass and the caption LblTim; the caller then repaints the page.
void CheckGasBypassLimits(TGasBypassPage& page, TGasBypassControls& controls,
                          const TRefrigerantWrapper& refrig, const TTranslate& tr);
