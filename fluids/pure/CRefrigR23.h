#pragma once
// Trifluoromethane on the English-unit Martin–Hou equation, with a vapour pressure cubic in
// temperature.
#include "CMartinHouUK.h"

class TRefrigR23 : public TMartinHouUK {
public:
    TRefrigR23();
    double PDewT(double T) const override;   ///< Pa
    double DPDewDT(double T) const override; ///< Pa/K

    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)
};
