#pragma once
// Page 3: keeps the gas cooler outlet temperature inside what the ejector cycle can handle.
#include "CRefrigWrapper.h"
#include "CyclePages.h"
#include "PageControls.h"

/// Unless "Controlled" is ticked: above the critical pressure the gas cooler outlet may not
/// exceed the enthalpy of quality 0.9 at the separator pressure of the previous computation
/// (P_interm, itself kept 5 bar below the critical pressure); below it, the gas cooler outlet
/// may not exceed the bubble temperature of the high pressure. Moves the gas cooler slider down
/// when needed (never on a failed property answer, e.g. before the first computation) and
/// writes FTgOEjector and the caption LblTgo, and what it moved and why in TgoCorrection (empty
/// when it moved nothing); the caller then repaints.
void CheckEjectorLimits(TEjectorPage& page, TEjectorControls& controls,
                        const TRefrigerantWrapper& refrig, const TTranslate& tr);
