#pragma once
// R410B: the DuPont Martin-Hou form in kPa and kJ with separate bubble and dew pressures and a
// saturated-liquid enthalpy, all constants of the class.
#include "CRefrigerant.h"

class TRefrigR410B : public TRefrigerant {
public:
    TRefrigR410B();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override; ///< ErrorValue
    double PBubT(double T) const override;
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double VBubT(double T) const override;
    double HBubT(double T, double VGuess) const override; ///< the guess is ignored
    double RT(double T) const override;
    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< ErrorValue
};
