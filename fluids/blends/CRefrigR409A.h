#pragma once
// R409A (R22/124/142b), Redlich-Kwong-Soave, with a fitted saturated-liquid density.
#include "CRedlichKwongSoave.h"

class TRefrigR409A : public TRedlichKwongSoave {
public:
    TRefrigR409A();

    double VBubT(double T) const override; ///< m3/kg, fitted
};
