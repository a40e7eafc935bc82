#pragma once
// The R125/R143a azeotrope R507 on the SI Martin–Hou equation, with its own vapour pressure,
// saturated-liquid volume and heat capacity.
#include "CMartinHou.h"

class TRefrigR507 : public TMartinHou {
public:
    TRefrigR507();

    double PDewT(double T) const override;                 ///< Pa
    double DPDewDT(double T) const override;               ///< Pa/K
    double VBubT(double T) const override;                 ///< m3/kg
    double CpBubT(double T, double VGuess) const override; ///< J/(kg K), guess ignored
    double MuBubT(double T) const override;                ///< Pa s
    double MuGasTP(double T, double P) const override;     ///< ErrorValue
    double CondBubT(double T) const override;              ///< W/(m K), 224.15..334.15 K
    double CondGasTP(double T, double P) const override;   ///< W/(m K), saturated vapour only

private:
    double Exponent(double tau) const; ///< q of p = PCK exp(q/Tr)
};
