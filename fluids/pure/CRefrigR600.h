#pragma once
// Butane on the Reynolds P-2 family, with fitted transport.
#include "CReynoldsEquationPTV2.h"

/// The coefficient set of butane, which pentane shares.
extern const TPTV2Coefficients ButaneCoefficients;

class TRefrigR600 : public TReynoldsEquationPTV2 {
public:
    TRefrigR600();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
