#pragma once
// Propylene on the Reynolds P-3 family, with a fitted liquid viscosity.
#include "CReynoldsEquationPTV3.h"

class TRefrigR1270 : public TReynoldsEquationPTV3 {
public:
    TRefrigR1270();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
