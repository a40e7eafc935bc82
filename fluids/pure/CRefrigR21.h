#pragma once
// Dichlorofluoromethane on the reduced English-unit Martin–Hou equation, with a liquid density
// quadratic in temperature.
#include "CMartinHouUK.h"

class TRefrigR21 : public TMartinHouUK {
public:
    TRefrigR21();

    double VBubT(double T) const override;               ///< m3/kg
    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
