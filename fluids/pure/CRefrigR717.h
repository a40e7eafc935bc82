#pragma once
// Ammonia: a reduced equation of state with its own vapour pressure and liquid density, all
// constants of the class.
#include "CRefrigerant.h"

class TRefrigR717 : public TRefrigerant {
public:
    TRefrigR717();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double VBubT(double T) const override;
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
