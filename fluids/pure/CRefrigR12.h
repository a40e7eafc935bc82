#pragma once
// Dichlorodifluoromethane on the English-unit Martin–Hou equation.
#include "CMartinHouUK.h"

class TRefrigR12 : public TMartinHouUK {
public:
    TRefrigR12();

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
