#pragma once
// R401A (R22/152a/124), Peng-Robinson, with fitted bubble and dew pressures and
// saturated-liquid density.
#include "CPengRobinson.h"

class TRefrigR401A : public TPengRobinson {
public:
    TRefrigR401A();

    double PBubT(double T) const override; ///< Pa, fitted; compositions unchanged
    double PDewT(double T) const override; ///< Pa, fitted; compositions unchanged
    double VBubT(double T) const override; ///< m3/kg, fitted
};
