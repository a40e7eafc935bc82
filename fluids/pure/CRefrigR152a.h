#pragma once
// R152a: a molar virial equation with its own vapour pressure and liquid density, all constants
// of the class.
#include "CRefrigerant.h"

class TRefrigR152a : public TRefrigerant {
public:
    TRefrigR152a();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double VBubT(double T) const override;
    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
