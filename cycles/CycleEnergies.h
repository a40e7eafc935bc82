#pragma once
// Specific energies of a computed cycle, per kg of compressor flow, in J/kg. Read from the SI
// state of a fresh computation (before the paint handler converts it for drawing).
#include "CyclePages.h"

struct TCycleEnergies {
    double Qe = 0; ///< taken up in the evaporator
    double W = 0;  ///< compressor work h2w - h1, before the heat loss
    double Qc = 0; ///< given off in the gas cooler, h2 - h3
};

TCycleEnergies CycleEnergies(const TOneStagePage& page);
/// Qe of the evaporator flow 1 - X5 (the flash gas bypasses it).
TCycleEnergies CycleEnergies(const TGasBypassPage& page);
/// Qe of the suction flow m per kg of motive flow.
TCycleEnergies CycleEnergies(const TEjectorPage& page);
