#pragma once
// The R23/R116 azeotrope R508B on the SI Martin–Hou equation, with its own bubble and dew
// pressures, saturated-liquid enthalpy and volume.
#include "CMartinHou.h"

class TRefrigR508B : public TMartinHou {
public:
    TRefrigR508B();

    double PDewT(double T) const override;                ///< Pa
    double PBubT(double T) const override;                ///< Pa
    double TBubP(double P, double TGuess) const override; ///< K, Newton on PBubT
    double DPDewDT(double T) const override;              ///< ErrorValue: RT is the fluid's own
    double HBubT(double T, double VGuess) const override; ///< J/kg, no HRef
    double RT(double T) const override;                   ///< J/kg, HDewT - HBubT
    double VBubT(double T) const override;                ///< m3/kg
    /// m3/kg, vapour volume of (T, S) by bisection (150 halvings); flag and guess ignored
    double VTS(double T, double S, Byte xLiqGas, double VGuess) const override;
    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondBubT(double T) const override;            ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
};
