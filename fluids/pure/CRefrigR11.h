#pragma once
// Trichlorofluoromethane on the English-unit Martin–Hou equation.
#include "CMartinHouUK.h"

class TRefrigR11 : public TMartinHouUK {
public:
    TRefrigR11();

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
