#pragma once
// Dichlorotrifluoroethane on the SI Martin–Hou equation (coefficients stored in kPa and kJ with
// an ideal-gas cv), with its own vapour pressure and saturated-liquid volume.
#include "CMartinHou.h"

class TRefrigR123 : public TMartinHou {
public:
    TRefrigR123();

    double PDewT(double T) const override;   ///< Pa
    double DPDewDT(double T) const override; ///< Pa/K, central difference
    double VBubT(double T) const override;   ///< m3/kg
    /// m3/kg, vapour volume of (T, S) by bisection (50 halvings); flag and guess ignored
    double VTS(double T, double S, Byte xLiqGas, double VGuess) const override;
    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondBubT(double T) const override;            ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
};
