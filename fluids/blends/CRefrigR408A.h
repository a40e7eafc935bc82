#pragma once
// R408A (R22/143a/125), Redlich-Kwong-Soave, with fitted bubble and dew pressures
// and saturated-liquid density.
#include "CRedlichKwongSoave.h"

class TRefrigR408A : public TRedlichKwongSoave {
public:
    TRefrigR408A();

    double PBubT(double T) const override; ///< Pa, fitted; compositions unchanged
    double PDewT(double T) const override; ///< Pa, fitted; compositions unchanged
    double VBubT(double T) const override; ///< m3/kg, fitted
};
