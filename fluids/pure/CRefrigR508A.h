#pragma once
// The R23/R116 azeotrope R508A on the SI Martin–Hou equation (coefficients stored reduced by
// the critical point), with saturation temperatures explicit in ln p and its own latent heat.
#include "CMartinHou.h"

class TRefrigR508A : public TMartinHou {
public:
    TRefrigR508A();

    double PDewT(double T) const override;                ///< Pa, the dew cubic inverted
    double PBubT(double T) const override;                ///< Pa, the bubble cubic inverted
    double TDewP(double P, double TGuess) const override; ///< K, guess ignored
    double TBubP(double P, double TGuess) const override; ///< K, guess ignored
    double DPDewDT(double T) const override;              ///< ErrorValue: RT is the fluid's own
    double RT(double T) const override;                   ///< J/kg
    double VBubT(double T) const override;                ///< m3/kg
    double MuBubT(double T) const override;               ///< Pa s
    double MuGasTP(double T, double P) const override;    ///< Pa s, no pressure dependence
    double CondBubT(double T) const override;             ///< W/(m K)
    double CondGasTP(double T, double P) const override;  ///< W/(m K), no pressure dependence
};
