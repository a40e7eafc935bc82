#pragma once
// Ideal-gas integrals shared by several fluid models, from the lower limit Tr to T.
#include "EngineMath.h"

#include <array>
#include <span>

namespace kiv {

/// cv0 = G1/T + G2 + G3 T + G4 T^2 + G5 T^3 + G6 T^4 (J/(kg K)), G = {G1 .. G6}, integrated
/// from Tr. What depends on G and Tr alone (the factors G(i)/(i-1), G(i)/(i-2) and the powers of
/// Tr) is computed once, as the sums would compute it, so a model that keeps one gets the very
/// numbers of InverseTPolynomialIntegral.
class TInverseTPolynomial {
public:
    TInverseTPolynomial() = default;
    TInverseTPolynomial(std::span<const double, 6> G, double Tr) : FG0(G[0]), FG1(G[1]), FTr(Tr) {
        FInvTr = 1.0 / Tr;
        double Tri = 1.0;
        for (std::size_t i = 1; i <= 5; ++i) {
            Tri *= Tr;
            FTrPow[i] = Tri;
        }
        for (int i = 2; i <= 6; ++i)
            FU[static_cast<std::size_t>(i)] = G[static_cast<std::size_t>(i - 1)] / (i - 1);
        for (int i = 3; i <= 6; ++i)
            FS[static_cast<std::size_t>(i)] = G[static_cast<std::size_t>(i - 1)] / (i - 2);
    }

    /// Mode 1: G1 ln(T/Tr) + sum(i = 2..6) G(i)/(i - 1) (T^(i-1) - Tr^(i-1)), the integral of
    /// cv0 dT (J/kg); any other mode: G1 (1/Tr - 1/T) + G2 ln(T/Tr)
    /// + sum(i = 3..6) G(i)/(i - 2) (T^(i-2) - Tr^(i-2)), that of cv0/T dT (J/(kg K)).
    double Integral(int Mode, double T) const {
        double Ti = 1.0;
        if (Mode == 1) {
            double sum = FG0 * Ln(Div(T, FTr));
            for (std::size_t i = 2; i <= 6; ++i) {
                Ti *= T;
                sum += FU[i] * (Ti - FTrPow[i - 1]);
            }
            return Finite(sum);
        }
        double sum = FG0 * (FInvTr - Div(1.0, T)) + FG1 * Ln(Div(T, FTr));
        for (std::size_t i = 3; i <= 6; ++i) {
            Ti *= T;
            sum += FS[i] * (Ti - FTrPow[i - 2]);
        }
        return Finite(sum);
    }

private:
    double FG0 = 0, FG1 = 0, FTr = 0, FInvTr = 0;
    std::array<double, 6> FTrPow{}; // Tr^1 .. Tr^5
    std::array<double, 7> FU{};     // G(i) / (i - 1), i = 2..6
    std::array<double, 7> FS{};     // G(i) / (i - 2), i = 3..6
};

/// The integral of TInverseTPolynomial for one call.
inline double InverseTPolynomialIntegral(std::span<const double, 6> G, double Tr, int Mode,
                                         double T) {
    return TInverseTPolynomial(G, Tr).Integral(Mode, T);
}

} // namespace kiv
