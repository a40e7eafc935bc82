/*
 * Supplies methane's constants and the coefficients of its P-4 equation. It overrides the
 * saturation curve, liquid density and ideal-gas integral with forms anchored at the triple point
 * (TripleT, TripleP, TripleDensity). Transport is fitted: the vapour forms give transport::Vapour
 * a piecewise dilute-gas value and a piecewise saturated-vapour curve, both refused above
 * TransportLimit, while the liquid forms use temperature alone. DPDewDT differentiates the same
 * expression that PDewT evaluates, and IdealGasIntegral measures from FTRef, which is set equal to
 * TripleT.
 */
#include "CRefrigR50.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

const TNativeFluidRegistration<45, TRefrigR50> Registration;

constexpr double TripleT = 90.68;         ///< K
constexpr double TripleP = 11743.5675;    ///< Pa
constexpr double TripleDensity = 451.562; ///< kg/m3, saturated liquid at the triple point
// Above this, MuGasTP and CondGasTP return ErrorValue rather than extrapolate the top dilute
// ranges.
constexpr double TransportLimit = 1000;   ///< K, of the dilute-gas fits

// Transport fitted with tools/fit/rey_transport.py R50; the dilute-gas values above the tables'
// temperatures follow kinetic theory (viscosity) and a constant Eucken factor (conductivity).
double DiluteViscosity(double T) {
    // Three ranges split at 250 and 600 K, each with its own coefficients for
    // transport::DiluteViscosity; a T of exactly 250 takes the middle range.
    if (T < 250)
        return transport::DiluteViscosity(T, 121.23812163273837, 1.10197863723279,
                                          3588.8767148341994);
    if (T < 600)
        return transport::DiluteViscosity(T, 171.27321131253302, 0.9897218455758487,
                                          -1942.0987234165468);
    return transport::DiluteViscosity(T, 214.90606956186366, 0.9520748201396668,
                                      -14756.23952166349);
}

double DiluteConductivity(double T) {
    // Split at 400 and 700 K in the same way.
    if (T < 400)
        return transport::DiluteGas(T, 278172.1512049929, -123.04086365020184, -33113578.66115533,
                                    1708919821.9546998);
    if (T < 700)
        return transport::DiluteGas(T, -52164.63288719021, 149.8041775148128, 96099531.89046535,
                                    -14686587823.469276);
    return transport::DiluteGas(T, 96982.5479241115, 75.50716613505051, -4356697.900478008,
                                8026292671.194069);
}

double SaturatedVapourViscosity(double T) {
    // Split at 150 K; each cubic is multiplied by 0.001.
    if (T < 150)
        return 0.001 * Polynomial(T, {-0.0019433174798357627, 8.042999938078029e-05,
                                      -3.2027117279302995e-07, 8.624109682408074e-10});
    return 0.001 * Polynomial(T, {-0.665248844159594, 0.012451716874466702, -7.724871868013486e-05,
                                  1.6041872632588853e-07});
}

double SaturatedVapourConductivity(double T) {
    if (T < 160)
        return Polynomial(T, {0.023036954677953407, -0.0004815969742650214, 4.516133372949117e-06,
                              -1.0146337974376802e-08});
    return Polynomial(T, {-0.0655016, 0.00236995, -2.09524e-5, 5.92593e-8});
}

} // namespace

TRefrigR50::TRefrigR50() {
    FHRef = 585711.9468550958;
    FSRef = 5235.1113922821;
    // Equals TripleT, so both ideal-gas integrals are zero at the triple point.
    FTRef = 90.68;
    FTCK = 190.555;
    FTMIN = 90.95;
    FTMax = 1273.15;
    FPCK = 4598800;
    FPMax = 50000000;
    FVCK = 0.006233248;
    FRMOL = 16.043;
    FRefTer = "W.C. Reynolds: Thermodynamic properties in SI";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 23;

    // Fitted with tools/fit/rey_fit.py R50 (gamma and the gas constant as given).
    RGas = 518.253475866;
    Gamma = 3.72992471469e-05;
    // Index 0 is unused, and the fit fills indices 1 to 32.
    A = {0,
         -4.516432169058808,
         290.22651045263075,
         -4703.385007393941,
         233954.17699692212,
         -13657769.790245393,
         0.00944910478869777,
         -3.726901487444679,
         -384.95550508150683,
         -1033611.535148835,
         -4.7285294175297036e-05,
         0.04196115107562534,
         -4.969429440472031,
         -3.627716771828308e-05,
         0.0001431053630295867,
         0.03450566980980851,
         -4.7243188682857807e-07,
         4.469444068871462e-10,
         -2.2312140616993068e-07,
         2.3623999841479516e-10,
         1479598.698163238,
         -47784782.6726291,
         39.921618748127706,
         73799.02951044739,
         0.00045500691867044775,
         0.009697047286803187,
         5.342429648460837e-09,
         -2.2565626356333013e-05,
         -9.999339013732875e-15,
         5.784833991117009e-12,
         2.2469030408055805e-19,
         -2.4866535731942932e-17,
         4.501781369648107e-16};
    // FS and Alpha feed PDewT and DPDewDT, DL feeds VBubT, and G and Beta feed IdealGasIntegral.
    FS = {0, 4.7774858, 1.76065363, -0.56788894, 1.32786231};
    Alpha = 1.5;
    DL = {0, -0.178860165, 0.04838475, -0.01848987};
    G = {0, 1347.4061, 135.51206, -29.3910458, 2.127746, 2446.566};
    Beta = 2009.152;
    InitDiagramDefaults(*this);
}

// a = (1 - Tt/T)/(1 - Tt/Tc); P = Pt exp(a (F1 + F2 a + F3 a^2 + F4 (1 - a)^alpha))
double TRefrigR50::PDewT(double T) const {
    // a runs from 0 at TripleT to 1 at FTCK. At a = 1 the F4 term vanishes and P = TripleP
    // exp(4.7775 + 1.7607 - 0.5679) ≈ 11743.57 × 391.6 ≈ 4.599e6 Pa, matching FPCK.
    const double a = (1 - Div(TripleT, T)) / (1 - TripleT / FTCK);
    return Finite(TripleP *
                  kiv::Exp(a * (FS[1] + FS[2] * a + FS[3] * a * a + FS[4] * Power(1 - a, Alpha))));
}

double TRefrigR50::DPDewDT(double T) const {
    const double c = 1 - Div(TripleT, T);
    const double a0 = 1 - TripleT / FTCK;
    const double a = c / a0;
    const double power = Power(1 - a, Alpha);
    // slope is the derivative of the exponent with respect to a, divided by a0, with the product
    // rule applied to a times the bracket. Multiplying by PDewT and by dc/dT = TripleT/T^2 gives
    // dP/dT.
    const double slope = FS[1] / a0 + 2 * FS[2] * c / (a0 * a0) +
                         3 * FS[3] * c * c / (a0 * a0 * a0) + FS[4] * power / a0 -
                         Alpha * FS[4] * c / (a0 * a0) * power / (1 - a);
    return Finite(PDewT(T) * TripleT / (T * T) * slope);
}

// rho = rhoc + (451.562 - rhoc) X^0.36 exp(D1 (1 - X^(2/3)) + D2 (1 - X^(4/3)) + D3 (1 - X^2)),
// X = (Tc - T)/(Tc - Tt)
double TRefrigR50::VBubT(double T) const {
    // X is 1 at the triple point, where X^0.36 and the exponential are both 1, making rho exactly
    // TripleDensity. X is 0 at FTCK, where rho = 1/FVCK ≈ 160.4 kg/m3.
    const double X = (FTCK - T) / (FTCK - TripleT);
    const double rhoc = 1 / FVCK;
    const double rho = rhoc + (TripleDensity - rhoc) * Power(X, 0.36) *
                                  kiv::Exp(DL[1] * (1 - Power(X, 2.0 / 3.0)) +
                                           DL[2] * (1 - Power(X, 4.0 / 3.0)) + DL[3] * (1 - X * X));
    return Div(1.0, rho);
}

double TRefrigR50::IdealGasIntegral(Byte Mode, double T) const {
    // Antiderivative of cv0 in T: each power term is integrated, and the Planck-Einstein term G5
    // q^2 e^q/(e^q-1)^2, with q = Beta/T, integrates to G5 Beta/(e^q - 1).
    const auto U = [this](double x) {
        return G[1] * x + 0.75 * G[2] * Power(x, 4.0 / 3.0) + 0.6 * G[3] * Power(x, 5.0 / 3.0) +
               0.5 * G[4] * x * x + G[5] * Div(Beta, std::expm1(Beta / x));
    };
    // Antiderivative of cv0/T; expm1 keeps q/(e^q-1) and ln(1-e^-q) accurate when q is small at
    // high T.
    const auto S = [this](double x) {
        const double q = Div(Beta, x);
        return G[1] * kiv::Ln(x) + 3 * G[2] * Power(x, 1.0 / 3.0) +
               1.5 * G[3] * Power(x, 2.0 / 3.0) + G[4] * x +
               G[5] * (Div(q, std::expm1(q)) - kiv::Ln(-std::expm1(-q)));
    };
    // Mode 1 gives the U difference from FTRef; any other Mode gives the entropy difference.
    return Finite(Mode == 1 ? U(T) - U(FTRef) : S(T) - S(FTRef));
}

// Above 140 K the stored fit, ((7180.86 - 540777/T)/T - 26.6236) 0.001, is negative; refitted in
// the exp form of the branch below, which it meets at 140 K.
double TRefrigR50::MuBubT(double T) const {
    // The three-coefficient form applies above 140 K and the two-coefficient one below.
    if (T > 140)
        return transport::ExpViscosity(T, 2724.6921107389426, -13.375239975482005,
                                       -170993.27198400465);
    return transport::ExpViscosity(T, 266.385, -4.54005);
}

double TRefrigR50::MuGasTP(double T, double P) const {
    if (T > TransportLimit) return ErrorValue;
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, DiluteViscosity(T),
                             SaturatedVapourViscosity);
}

// Above 160 K the stored cubic turned negative near 170 K; this one is refitted to the liquid
// and meets the lower one at 160 K.
double TRefrigR50::CondBubT(double T) const {
    // Returns ErrorValue above 185 K, short of FTCK = 190.555 K; a T of exactly 160 takes the
    // lower cubic.
    if (T > 185) return ErrorValue;
    if (T <= 160)
        return Finite(Polynomial(T, {0.27449502086600697, 9.050832473219062e-05,
                                     -1.1089786298699372e-05, 2.686637263649264e-08}));
    return Finite(Polynomial(T, {0.1210623691729925, 0.0023051430671687475, -2.0557554970450034e-05,
                                 3.69899006882461e-08}));
}

double TRefrigR50::CondGasTP(double T, double P) const {
    if (T > TransportLimit) return ErrorValue;
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, DiluteConductivity(T),
                             SaturatedVapourConductivity);
}
