#pragma once
// Methane on the Reynolds P-4 family, with a vapour pressure and liquid density from its triple
// point, its own ideal-gas heat capacity, and fitted transport.
#include "CReynoldsEquationPTV4.h"

class TRefrigR50 : public TReynoldsEquationPTV4 {
public:
    TRefrigR50();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double VBubT(double T) const override;
    /// cv0 = G1 + G2 T^(1/3) + G3 T^(2/3) + G4 T + G5 Planck-Einstein(Beta/T)
    double IdealGasIntegral(Byte Mode, double T) const override;

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
