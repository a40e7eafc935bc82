#pragma once
// n-Pentane on the Reynolds P-2 family, with a coefficient set of its own fitted to the
// reference table of n-pentane, and a fitted liquid viscosity.
#include "CReynoldsEquationPTV2.h"

class TRefrigR601 : public TReynoldsEquationPTV2 {
public:
    TRefrigR601();

    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< ErrorValue
};
