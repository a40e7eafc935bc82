/*
 * Computes the three specific energies of each page from its enthalpy slots; the work uses the
 * page's h2w rather than slot 2.
 */
#include "CycleEnergies.h"

TCycleEnergies CycleEnergies(const TOneStagePage& page) {
    const auto& H = page.H;
    return {H[6] - H[5], page.h2w - H[1], H[2] - H[3]};
}

TCycleEnergies CycleEnergies(const TGasBypassPage& page) {
    const auto& H = page.FH;
    // Example: X5 = 0.3 and H8 - H7 = 200 kJ/kg give Qe = 140 kJ/kg.
    return {(1.0 - page.X5) * (H[8] - H[7]), page.h2wGasBypass - H[1], H[2] - H[3]};
}

TCycleEnergies CycleEnergies(const TEjectorPage& page) {
    const auto& H = page.EH;
    return {(H[8] - H[7]) * page.FmEjector, page.h2wEjector - H[1], H[2] - H[3]};
}
