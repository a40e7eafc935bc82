#pragma once
// Reynolds P-2 equation of state (Benedict-Webb-Rubin with Starling's terms) with the PS-2
// vapour-pressure, D-2 liquid-density equations and an ideal-gas heat capacity in six terms.
#include "ReynoldsSaturation.h"

/// One fluid's coefficient set of the family, the fields of TReynoldsEquationPTV2 in order.
struct TPTV2Coefficients {
    double RGAS = 0;
    double A0 = 0, B0 = 0, C0 = 0, D0 = 0, E0 = 0, a = 0, b = 0, c = 0, d = 0, Alfa = 0, Gamma = 0;
    std::array<double, 9> FS{};
    double TP = 0;
    std::array<double, 7> DL{};
    std::array<double, 7> G{};
};

class TReynoldsEquationPTV2 : public TReynoldsPS2Saturation {
public:
    TReynoldsEquationPTV2();

    double PTV(double T, double V, Byte xLiqGas) const override; // P-2
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;

protected:
    void SetCoefficients(const TPTV2Coefficients& Set);

    double RGAS = 0; ///< J/(kg K)
    // The eleven constants of the equation of state, SI with rho in kg/m3.
    double A0 = 0, B0 = 0, C0 = 0, D0 = 0, E0 = 0, a = 0, b = 0, c = 0, d = 0, Alfa = 0, Gamma = 0;
    std::array<double, 7> G{}; ///< G[1..6], cv0 = G1/T + G2 + G3 T + ... + G6 T^4, J/(kg K)

private:
    double IdealGas(int Mode, double T) const;
};
