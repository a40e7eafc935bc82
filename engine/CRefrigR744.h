#pragma once
// Carbon dioxide on the Reynolds P-3 family, with fitted transport and surface tension.
#include "CReynoldsEquationPTV3.h"
#include "IdealGasForms.h"

class TRefrigR744 : public TReynoldsEquationPTV3 {
public:
    TRefrigR744();

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double IdealGasIntegral(Byte Mode, double T) const override;
    void SetTRef(double value) override; ///< also renews the ideal-gas constants

    /// Surface tension of the saturated liquid, N/m.
    double SigmaBubT(double T) const;

private:
    void PrepareIdealGas(); // the constants of the ideal-gas integrals for G and TRef
    kiv::TInverseTPolynomial FIdealGas;
};
