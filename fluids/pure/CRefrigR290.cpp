/*
 * Sets propane's constants, hands its P-2 equation coefficients to SetCoefficients, and then
 * supplies fitted transport properties. Liquid viscosity and conductivity use temperature alone
 * and return ErrorValue above the critical temperature FTCK. Vapour viscosity and conductivity
 * pass a dilute-gas value and a saturated-vapour curve to transport::Vapour with the linear
 * isotherm rule. The conductivity of both the liquid and the saturated vapour changes polynomial
 * at Switch.
 */
#include "CRefrigR290.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Finite;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

// A static-storage constant pairing the number 7 with TRefrigR290.
const TNativeFluidRegistration<7, TRefrigR290> Registration;

// Built at static initialisation with designated initialisers, so any member not named keeps its
// default value; the constructor passes it to SetCoefficients.
const TPTV2Coefficients PropaneCoefficients{
    .RGAS = 188.7326,
    .A0 = 257.9108,
    .B0 = 0.001366892,
    .C0 = 34010440,
    .D0 = 1076728000,
    .E0 = 33758790000,
    .a = 0.7856721,
    .b = 1.096523e-05,
    .c = 166110.3,
    .d = 163.9769,
    .Alfa = 5.728034e-09,
    .Gamma = 9.15727e-06,
    .FS = {0, -6.2309993, -0.4422686, -1.8839624, 0.36383362, 15.177354, 112.16551, 276.3584,
           235.85357},
    .TP = 300,
    .DL = {0, 197.38193, -21.307184, 3352.2024, -7704.0243, 7522.4059, -2566.3363},
    .G = {0, 205821.7, -1910.9547, 11.622054, -0.009795151, 4.5167026e-06, -8.6345035e-10},
};

constexpr double Switch = 350; ///< K, of the liquid and the saturated-vapour conductivity

} // namespace

TRefrigR290::TRefrigR290() {
    FHRef = 453198.2969674;
    FSRef = 2461.034611;
    FTRef = 200;
    FTCK = 369.82;
    FTMIN = 143.15;
    FTMax = 1273.15;
    FPCK = 4235930;
    FPMax = 7500000;
    FVCK = 0.005066;
    FRMOL = 44.09;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 3;
    // Runs before InitDiagramDefaults, which therefore sees the propane coefficients already
    // stored.
    SetCoefficients(PropaneCoefficients);
    InitDiagramDefaults(*this);
}

double TRefrigR290::MuBubT(double T) const {
    return T > FTCK ? ErrorValue : transport::ExpViscosity(T, 915.183, -4.83768, -37930.9);
}

// Fitted with tools/fit/rey_transport.py R290.
double TRefrigR290::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 356.7332630400854, 0.986554839343944,
                                                  -2341.6025617845203, -977506.3818675074);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.015360486749276705, 0.0002527995752317729,
                                      -1.0615252637560959e-06, 1.6084253419952557e-09});
    });
}

double TRefrigR290::CondBubT(double T) const {
    if (T > FTCK) return ErrorValue;
    // Below 350 K a line, giving 0.23979 - 0.14357 ≈ 0.0962 W/(m K) at 300 K; from 350 K up to
    // FTCK a cubic.
    if (T < Switch) return Finite(0.23979 - 4.7857e-4 * T);
    return Finite(Polynomial(
        T, {-768.8565307256742, 6.472626091281603, -0.01815823388983245, 1.6977104158171163e-05}));
}

double TRefrigR290::CondGasTP(double T, double P) const {
    const double lambda0 = transport::DiluteGas(T, 245550.04644463735, -80.8247630622114,
                                                18320604.89444111, -150656801.92490044);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        // The same Switch as the liquid uses, so both conductivity curves change form at 350 K.
        if (t < Switch)
            return Polynomial(t, {-0.02060232902351363, 0.0003171688833984065,
                                  -1.3180012021908544e-06, 2.3581173969309748e-09});
        return Polynomial(t, {-1204.8347050843938, 10.138048446653466, -0.028434655429388295,
                              2.6584095504887203e-05});
    });
}
