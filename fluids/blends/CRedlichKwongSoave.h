#pragma once
// The mixture model with the Soave-Redlich-Kwong attraction term and a polar correction: c = 0,
//     alpha = (1 + m (1 - sqrt(Tr)) - p (1 - Tr)(0.7 - Tr))^2, m = m(omega).
// One ideal-gas polynomial for cv, C0 T^-5 + C1 T^-4 + ... + C10 T^5, serves the whole blend.
#include "CMixture.h"

class TRedlichKwongSoave : public TMixture {
public:
    void SetMixParameters(const TConcentrationVector& x, int n, double T,
                          TMixParameters& Mix) const override;
    double IdealGasEnergy(const TConcentrationVector& x, int n, double T) const override;
    double AlphaOfT(int i, double T) const override;
    double DAlphaDT(int i, double T) const override;
    double IdealGasEntropy(const TConcentrationVector& x, int n, double T) const override;

protected:
    /// Component i: its constants and AC, BC (CC = 0) from Tc and Pc.
    void SetComponent(int i, const TBlendComponent& C);

    TConcentrationVector pi; ///< polar parameter p of each component
    /// C0..C10 of the blend's ideal-gas cv = sum_k C_k T^(k-5), kJ/(kmol K).
    std::array<double, 11> Cv0{};
};
