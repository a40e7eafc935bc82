#pragma once
// The R12/R152a azeotrope R500 on the English-unit Martin–Hou equation.
#include "CMartinHouUK.h"

class TRefrigR500 : public TMartinHouUK {
public:
    TRefrigR500();

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
