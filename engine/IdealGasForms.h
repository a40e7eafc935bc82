#pragma once
// Ideal-gas integrals shared by several fluid models, from the lower limit Tr to T.
#include "EngineMath.h"

#include <span>

namespace kiv {

/// cv0 = G1/T + G2 + G3 T + G4 T^2 + G5 T^3 + G6 T^4 (J/(kg K)), G = {G1 .. G6}. Mode 1 returns
/// the integral of cv0 dT (J/kg), any other mode that of cv0/T dT (J/(kg K)).
inline double InverseTPolynomialIntegral(std::span<const double, 6> G, double Tr, int Mode,
                                         double T) {
    double Ti = 1.0, Tri = 1.0;
    if (Mode == 1) {
        double sum = G[0] * Ln(Div(T, Tr));
        for (int i = 2; i <= 6; ++i) {
            Ti *= T;
            Tri *= Tr;
            sum += G[i - 1] / (i - 1) * (Ti - Tri);
        }
        return Finite(sum);
    }
    double sum = G[0] * (1.0 / Tr - Div(1.0, T)) + G[1] * Ln(Div(T, Tr));
    for (int i = 3; i <= 6; ++i) {
        Ti *= T;
        Tri *= Tr;
        sum += G[i - 1] / (i - 2) * (Ti - Tri);
    }
    return Finite(sum);
}

} // namespace kiv
