#pragma once
// Dichlorotetrafluoroethane on the English-unit Martin–Hou equation.
#include "CMartinHouUK.h"

class TRefrigR114 : public TMartinHouUK {
public:
    TRefrigR114();

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
