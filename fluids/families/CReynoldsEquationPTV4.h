#pragma once
// Reynolds P-4 equation of state (the 32-coefficient modified Benedict-Webb-Rubin form) with a
// nine-coefficient vapour-pressure equation, the D-2 liquid density and an ideal-gas heat
// capacity with a Planck-Einstein term.
#include "ReynoldsSaturation.h"

class TReynoldsEquationPTV4 : public TReynoldsD2Liquid {
public:
    TReynoldsEquationPTV4();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double PTV(double T, double V, Byte xLiqGas) const override; // P-4
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;

    /// Mode 1: integral of cv0 dT from TRef to T (J/kg); other modes: of cv0/T dT (J/(kg K)).
    virtual double IdealGasIntegral(Byte Mode, double T) const;

    /// The family's ideal-gas integral from Tr to T for cv0 = G1/T^3 + G2/T^2 + G3/T + G4 + G5 T
    /// + G6 T^2 + G7 T^3 + G8 (b/T)^2 e^(b/T)/(e^(b/T) - 1)^2 with G[1..8] and b = Beta (K).
    static double PlanckPolynomialIntegral(const std::array<double, 9>& G, double Beta, double Tr,
                                           Byte Mode, double T);

protected:
    std::array<double, 33> A{};  ///< A[1..32], P in Pa with rho in kg/m3 and T in K
    double Gamma = 0;            ///< m6/kg2
    double RGas = 0;             ///< J/(kg K)
    std::array<double, 10> FS{}; ///< FS[1..9], vapour-pressure coefficients
    double Alpha = 0;            ///< exponent of (TCK - T) in the vapour-pressure equation
    std::array<double, 9> G{};   ///< G[1..8], ideal-gas heat capacity
    double Beta = 0;             ///< K, characteristic temperature of the Planck-Einstein term

private:
    /// The density-dependent parts of u (Mode 1, J/kg) or s (other modes, J/(kg K)) of the
    /// equation of state: the integrals over density of its departure from the ideal gas.
    double Residual(Byte Mode, double T, double rho) const;
};
