#pragma once
// Octafluorocyclobutane on the English-unit Martin–Hou equation.
#include "CMartinHouUK.h"

class TRefrigRC318 : public TMartinHouUK {
public:
    TRefrigRC318();

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
