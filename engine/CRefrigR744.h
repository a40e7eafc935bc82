#pragma once
// Carbon dioxide on the Reynolds P-3 family, with fitted transport and surface tension.
#include "CReynoldsEquationPTV3.h"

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
    /// What the ideal-gas integrals take of G and TRef alone.
    struct TIdealGasConstants {
        double InvTr = 0;              ///< 1/K
        std::array<double, 6> TrPow{}; ///< TRef^1 .. TRef^5
        std::array<double, 7> U{};     ///< G(i) / (i - 1), i = 2..6
        std::array<double, 7> S{};     ///< G(i) / (i - 2), i = 3..6
    };
    void PrepareIdealGas();
    TIdealGasConstants FIdealGas;
};
