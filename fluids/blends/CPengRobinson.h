#pragma once
// The mixture model with the Peng-Robinson-Stryjek-Vera attraction term: c = b, and
//     alpha = (1 + kappa (1 - sqrt(Tr)))^2,
//     kappa = kappa0(omega) + kappa1 (1 + sqrt(Tr)) (0.7 - Tr) below Tr = 0.7, kappa0 above.
// Each component has its own ideal-gas cp polynomial c1 + c2 T + ... + c6 T^5.
#include "CMixture.h"

class TPengRobinson : public TMixture {
public:
    void SetMixParameters(const TConcentrationVector& x, int n, double T,
                          TMixParameters& Mix) const override;
    double IdealGasEnergy(const TConcentrationVector& x, int n, double T) const override;
    double AlphaOfT(int i, double T) const override;
    double DAlphaDT(int i, double T) const override;
    double IdealGasEntropy(const TConcentrationVector& x, int n, double T) const override;

protected:
    /// Component i: its constants, AC, BC and CC from Tc and Pc, its cp0 row converted from
    /// kcal to kJ, and its reference constants (kJ/kmol, kJ/(kmol K)); TRefi = 273.15 K.
    void SetComponent(int i, const TBlendComponent& C, double HRef, double SRef);

    TConcentrationVector Kappa1;
    /// Row i-1: c1..c6 of component i's ideal-gas cp in kJ/(kmol K); the 7th is never read.
    std::array<std::array<double, 7>, 6> Cv0{};
};
