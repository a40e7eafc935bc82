#pragma once
// The workbook's second sheet: what the cycle was computed for and what came out of it, the
// settings of the page, the energies, COPs, the Carnot COP and second-law efficiency, the
// plant's flows and powers at its capacity, and any warning or the reason why there is no
// valid cycle. Numbers are written whole; the decimals of the window show.
#include "CyclePlausibility.h"
#include "kivExcelSheet.h"

struct TDetailedPlant;

/// The sheet, in the current language. Plant may be null: then only the rule's results.
/// ReasonText is the translated reason of a refused cycle.
TExcelSheet PlantSheet(const TDetailedPlant* Plant, const TCycleVerdict& Verdict,
                       const QString& ReasonText);
