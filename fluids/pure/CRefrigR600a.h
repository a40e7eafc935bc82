#pragma once
// Isobutane on the Reynolds P-2 family, with fitted transport.
#include "CReynoldsEquationPTV2.h"

class TRefrigR600a : public TReynoldsEquationPTV2 {
public:
    TRefrigR600a();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
