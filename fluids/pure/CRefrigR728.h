#pragma once
// Nitrogen on the Reynolds P-4 family, with a fitted liquid viscosity.
#include "CReynoldsEquationPTV4.h"

class TRefrigR728 : public TReynoldsEquationPTV4 {
public:
    TRefrigR728();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)

    /// The ideal-gas heat capacity of nitrogen: G[1..8] and the Planck-Einstein temperature, K.
    static const std::array<double, 9> IdealGasG;
    static constexpr double IdealGasBeta = 3353.4061;
};
