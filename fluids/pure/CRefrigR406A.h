#pragma once
// The R22/R142b/R600a blend R406A on the SI Martin–Hou equation, with Antoine-form bubble and
// dew curves and its own saturated-liquid enthalpy, entropy and volume.
#include "CMartinHou.h"

class TRefrigR406A : public TMartinHou {
public:
    TRefrigR406A();

    double PDewT(double T) const override;                ///< Pa
    double PBubT(double T) const override;                ///< Pa
    double TDewP(double P, double TGuess) const override; ///< K, closed form, guess ignored
    double TBubP(double P, double TGuess) const override; ///< K, closed form, guess ignored
    double DPDewDT(double T) const override;              ///< ErrorValue: RT is the fluid's own
    double HBubT(double T, double VGuess) const override; ///< J/kg, no HRef
    double SBubT(double T, double VGuess) const override; ///< J/(kg K), no SRef
    double RT(double T) const override;                   ///< J/kg, at the dew pressure
    double VBubT(double T) const override;                ///< m3/kg
    double MuBubT(double T) const override;               ///< Pa s
    double MuGasTP(double T, double P) const override;    ///< ErrorValue
    double CondBubT(double T) const override;             ///< ErrorValue
    double CondGasTP(double T, double P) const override;  ///< ErrorValue
};
