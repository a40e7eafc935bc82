#pragma once
// Argon on the Reynolds P-3 family, with a constant ideal-gas heat capacity and a fitted liquid
// viscosity.
#include "CReynoldsEquationPTV3.h"

class TRefrigR740 : public TReynoldsEquationPTV3 {
public:
    TRefrigR740();

    /// cv0 = 312.192 J/(kg K): mode 1 the integral of cv0 dT from TRef (J/kg), other modes of
    /// cv0/T dT (J/(kg K)).
    double IdealGasIntegral(Byte Mode, double T) const override;

    /// The same integrals from Tr for any constant cv0, J/kg or J/(kg K).
    static double ConstantCvIntegral(double Cv, double Tr, Byte Mode, double T);
    static constexpr double IdealGasCv = 312.192; ///< J/(kg K), monatomic

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
