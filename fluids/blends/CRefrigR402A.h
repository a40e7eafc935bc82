#pragma once
// R402A (R125/290/22), Peng-Robinson, with fitted bubble and dew pressures and
// saturated-liquid density.
#include "CPengRobinson.h"

class TRefrigR402A : public TPengRobinson {
public:
    TRefrigR402A();

    double PBubT(double T) const override; ///< Pa, fitted; compositions unchanged
    double PDewT(double T) const override; ///< Pa, fitted; compositions unchanged
    double VBubT(double T) const override; ///< m3/kg, fitted
};
