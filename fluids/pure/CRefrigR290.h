#pragma once
// Propane on the Reynolds P-2 family, with fitted transport.
#include "CReynoldsEquationPTV2.h"

class TRefrigR290 : public TReynoldsEquationPTV2 {
public:
    TRefrigR290();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
