#pragma once
// Air on the Reynolds P-4 family: separate bubble and dew curves, the ideal gas of its nitrogen,
// oxygen and argon, and fitted transport.
#include "CReynoldsEquationPTV4.h"

class TRefrigR729 : public TReynoldsEquationPTV4 {
public:
    TRefrigR729();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double PBubT(double T) const override;
    /// Newton on the bubble curve from 0.7 TCK (the guess is ignored), at most 51 passes.
    double TBubP(double P, double TGuess) const override;
    /// The liquid branch of the equation of state at the bubble pressure.
    double HBubT(double T, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    /// Saturated vapour at T minus saturated liquid at the same (dew) pressure.
    double RT(double T) const override;
    /// 0.7809 nitrogen + 0.2095 oxygen + 0.0096 argon (mass fractions of the ideal gas).
    double IdealGasIntegral(Byte Mode, double T) const override;

    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
