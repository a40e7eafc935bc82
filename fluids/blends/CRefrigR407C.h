#pragma once
// R407C (R32/125/134a), Peng-Robinson, with fitted bubble and dew pressures,
// saturated-liquid density and transport properties.
#include "CPengRobinson.h"

class TRefrigR407C : public TPengRobinson {
public:
    TRefrigR407C();

    double PBubT(double T) const override;               ///< Pa, fitted; compositions unchanged
    double PDewT(double T) const override;               ///< Pa, fitted; compositions unchanged
    double VBubT(double T) const override;               ///< m3/kg, fitted
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
};
