#pragma once
// Ethane on the Reynolds P-2 family, with a fitted liquid viscosity.
#include "CReynoldsEquationPTV2.h"

class TRefrigR170 : public TReynoldsEquationPTV2 {
public:
    TRefrigR170();

    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< ErrorValue
};
