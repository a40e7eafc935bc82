#pragma once
// Ethylene on the Reynolds P-3 family, with a liquid viscosity by corresponding states.
#include "CReynoldsEquationPTV3.h"

class TRefrigR1150 : public TReynoldsEquationPTV3 {
public:
    TRefrigR1150();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
