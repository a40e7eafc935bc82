/*
 * Provides scalar conversions between each quantity's non-SI units and SI, plus ToSI and FromSI
 * overloads that pick the function for a unit enumeration value and return it as a
 * TConversionFunc. The functions in each pair are inverses: the scale conversions multiply by a
 * named factor in one direction and divide by it in the other, while Celsius and Fahrenheit also
 * shift by an offset. For each quantity's SI unit, and for any value a switch does not name, the
 * overloads return IdentityConv. The wrapper stores the returned functions, so changing a unit
 * costs one lookup here and each later value only a call.
 */
#include "kivUnitConv.h"

namespace kiv {

// Used for every SI unit, so values pass through unchanged.
double IdentityConv(double x) {
    return x;
}

double CToK(double x) {
    return x + CelsiusOffset;
}
double KToC(double y) {
    return y - CelsiusOffset;
}
// Traced: 212 F gives (212 - 32) * 5 / 9 = 100, plus CelsiusOffset, the same kelvin as 100 C
// through CToK.
double FToK(double x) {
    return (x - 32.0) * 5.0 / 9.0 + CelsiusOffset;
}
double KToF(double y) {
    return (y - CelsiusOffset) * 9.0 / 5.0 + 32.0;
}
// Rankine and kelvin share a zero, so only the 5/9 scale applies: 9 R is 5 K.
double RToK(double x) {
    return x * 5.0 / 9.0;
}
double KToR(double y) {
    return y * 9.0 / 5.0;
}

double KPaToPa(double x) {
    return x * PaPerKPa;
}
double PaToKPa(double y) {
    return y / PaPerKPa;
}
double BarToPa(double x) {
    return x * PaPerBar;
}
double PaToBar(double y) {
    return y / PaPerBar;
}
double PsiaToPa(double x) {
    return x * PaPerPsia;
}
double PaToPsia(double y) {
    return y / PaPerPsia;
}

// Each of these divides by the factor where its partner multiplies, so MKgToLKg(LKgToMKg(x))
// returns x up to rounding.
double LKgToMKg(double x) {
    return x / LPerM3;
}
double MKgToLKg(double y) {
    return y * LPerM3;
}
double FtLbToMKg(double x) {
    return x / LbFt3PerKgM3;
}
double MKgToFtLb(double y) {
    return y * LbFt3PerKgM3;
}

double KJKgToJKg(double x) {
    return x * JPerKJ;
}
double JKgToKJKg(double y) {
    return y / JPerKJ;
}
double BtuLbToJKg(double x) {
    return x * JKgPerBtuLb;
}
double JKgToBtuLb(double y) {
    return y / JKgPerBtuLb;
}

double KJKgKToJKgK(double x) {
    return x * JPerKJ;
}
double JKgKToKJKgK(double y) {
    return y / JPerKJ;
}
double BtuLbRToJKgK(double x) {
    return x * JKgKPerBtuLbR;
}
double JKgKToBtuLbR(double y) {
    return y / JKgKPerBtuLbR;
}

// The viscosity factors are named in both directions, so which side multiplies follows each name:
// cP per Pa s is divided out on the way to SI, while Pa s per lb/ft s is multiplied in.
double CPToPaS(double x) {
    return x / CPPerPaS;
}
double PaSToCP(double y) {
    return y * CPPerPaS;
}
double LbFtSToPaS(double x) {
    return x * PaSPerLbFtS;
}
double PaSToLbFtS(double y) {
    return y / PaSPerLbFtS;
}
double LbFtHrToPaS(double x) {
    return x / LbFtHrPerPaS;
}
double PaSToLbFtHr(double y) {
    return y * LbFtHrPerPaS;
}

double BtuHrFtRToWmK(double x) {
    return x * WmKPerBtuHrFtR;
}
double WmKToBtuHrFtR(double y) {
    return y / WmKPerBtuHrFtR;
}

double FtSToMS(double x) {
    return x / FtPerM;
}
double MSToFtS(double y) {
    return y * FtPerM;
}

// Values outside an enumeration cannot be stored through the wrapper; they fall back to SI.

TConversionFunc ToSI(TTemperatureUnit u) {
    // Kelvin falls into the default branch along with any value not listed.
    switch (u) {
    case tuC:
        return CToK;
    case tuF:
        return FToK;
    case tuR:
        return RToK;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TTemperatureUnit u) {
    switch (u) {
    case tuC:
        return KToC;
    case tuF:
        return KToF;
    case tuR:
        return KToR;
    default:
        return IdentityConv;
    }
}

TConversionFunc ToSI(TPressureUnit u) {
    switch (u) {
    case puKPa:
        return KPaToPa;
    case puBar:
        return BarToPa;
    case puPsia:
        return PsiaToPa;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TPressureUnit u) {
    switch (u) {
    case puKPa:
        return PaToKPa;
    case puBar:
        return PaToBar;
    case puPsia:
        return PaToPsia;
    default:
        return IdentityConv;
    }
}

TConversionFunc ToSI(TVolumeUnit u) {
    switch (u) {
    case vuLKg:
        return LKgToMKg;
    case vuFtLb:
        return FtLbToMKg;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TVolumeUnit u) {
    switch (u) {
    case vuLKg:
        return MKgToLKg;
    case vuFtLb:
        return MKgToFtLb;
    default:
        return IdentityConv;
    }
}

TConversionFunc ToSI(TEnthalpyUnit u) {
    switch (u) {
    case euKJKg:
        return KJKgToJKg;
    case euBtuLb:
        return BtuLbToJKg;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TEnthalpyUnit u) {
    switch (u) {
    case euKJKg:
        return JKgToKJKg;
    case euBtuLb:
        return JKgToBtuLb;
    default:
        return IdentityConv;
    }
}

TConversionFunc ToSI(TEntropyUnit u) {
    switch (u) {
    case euKJKgK:
        return KJKgKToJKgK;
    case euBtuLbR:
        return BtuLbRToJKgK;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TEntropyUnit u) {
    switch (u) {
    case euKJKgK:
        return JKgKToKJKgK;
    case euBtuLbR:
        return JKgKToBtuLbR;
    default:
        return IdentityConv;
    }
}

// Specific heat has the dimension of entropy and uses its functions.
static_assert(suJKgK == static_cast<int>(euJKgK) && suKJKgK == static_cast<int>(euKJKgK) &&
              suBtuLbR == static_cast<int>(euBtuLbR));
// Reuses the entropy switch by casting through the integer ordinal; the static_assert above stops
// compilation if the two enumerations' ordinals drift apart.
TConversionFunc ToSI(TSpecificHeatUnit u) {
    return ToSI(static_cast<TEntropyUnit>(static_cast<std::uint8_t>(u)));
}

TConversionFunc FromSI(TSpecificHeatUnit u) {
    return FromSI(static_cast<TEntropyUnit>(static_cast<std::uint8_t>(u)));
}

TConversionFunc ToSI(TViscosityUnit u) {
    switch (u) {
    case vuCP:
        return CPToPaS;
    case vuLbFtS:
        return LbFtSToPaS;
    case vuLbFtHr:
        return LbFtHrToPaS;
    default:
        return IdentityConv;
    }
}

TConversionFunc FromSI(TViscosityUnit u) {
    switch (u) {
    case vuCP:
        return PaSToCP;
    case vuLbFtS:
        return PaSToLbFtS;
    case vuLbFtHr:
        return PaSToLbFtHr;
    default:
        return IdentityConv;
    }
}

// Two-unit enumerations need no switch: anything other than the English unit, including an
// out-of-range value, gets IdentityConv.
TConversionFunc ToSI(TConductivityUnit u) {
    return u == cuBtuHrFtR ? BtuHrFtRToWmK : IdentityConv;
}

TConversionFunc FromSI(TConductivityUnit u) {
    return u == cuBtuHrFtR ? WmKToBtuHrFtR : IdentityConv;
}

TConversionFunc ToSI(TVelocityUnit u) {
    return u == vuFtS ? FtSToMS : IdentityConv;
}

TConversionFunc FromSI(TVelocityUnit u) {
    return u == vuFtS ? MSToFtS : IdentityConv;
}

} // namespace kiv
