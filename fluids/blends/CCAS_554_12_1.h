#pragma once
// Methyl propanoate, a pure substance handled as a one-component blend on the
// Redlich-Kwong-Soave model, with a fitted vapour pressure.
#include "CRedlichKwongSoave.h"

class TCAS_554_12_1 : public TRedlichKwongSoave {
public:
    TCAS_554_12_1();

    double PDewT(double T) const override; ///< Pa, fitted; compositions unchanged
};
