/*
 * Fills in R22's fixed data in the constructor: English-unit reference enthalpy and entropy,
 * critical and limit values, and the equation's coefficient arrays. It then supplies transport
 * properties. Liquid viscosity and conductivity depend on temperature alone. The vapour forms hand
 * transport::Vapour a dilute-gas value and a saturated-vapour curve, which it combines at the
 * given pressure.
 */
#include "CRefrigR22.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using kiv::Finite;
using transport::TIsothermRule;

namespace {
// A namespace-scope constant, so it is built during static initialisation; its template arguments
// pair the number 2 with TRefrigR22.
const TNativeFluidRegistration<2, TRefrigR22> Registration;
} // namespace

TRefrigR22::TRefrigR22() {
    FHRef = -300.7027573886; // Btu/lbm
    FSRef = -0.0871418666;   // Btu/(lbm degR)
    FTCK = 369.15;
    FTMIN = 123.15;
    FTMax = 1273.15;
    FPCK = 4977400;
    FPMax = 30000000;
    FVCK = 0.001906;
    FRMOL = 86.48;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 1810;

    AP = {0, 0, -4.353547, -0.017464, 0.002310142, -3.724044e-05, 136338700};
    BP = {0, 0, 0.002407252, 7.62789e-05, -3.605723e-06, 5.355465e-08, -167261.2};
    CP = {0, 0, -44.066868, 1.483763, 0, -0.0001845051, 0};
    R = 0.124098;
    b = 0.002;
    K = 4.2;
    Alpha = 548.2;
    CDot = 0;
    CPg = {0, 0.02812836, 0.0002255408, -6.509607e-08, 0, 257.341};
    RF = 459.69;
    TCKR = 664.5;
    DL = {0, 32.76, 54.634409, 36.74892, -22.2925657, 20.4732886, 0, 0};
    SP = {0, 29.35754453, -3845.193152, -7.86103122, 0.002190939, 0.445746703, 686.1};

    // Called last, after every constant and coefficient above has been assigned.
    InitDiagramDefaults(*this);
}

double TRefrigR22::MuBubT(double T) const {
    // Above 310 K a quadratic in T, divided by 1000: at 320 K it gives (3.9727 - 1.6511 -
    // 2.1431)/1000 ≈ 1.79e-4 Pa s.
    if (T > 310) return Finite((0.0124147 * T - 1.65108 - 2.09286e-5 * T * T) / 1000);
    return transport::ExpViscosity(T, 532.855, -3.39554);
}

double TRefrigR22::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 239.551, 0.61943, -7605.74);
    // Logarithmic isotherm rule between mu0 and the lambda's saturated-vapour viscosity, which is
    // scaled by 0.001.
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * (-0.031501 + 4.20115e-4 * t - 1.5084e-6 * t * t + 2.02506e-9 * t * t * t);
    });
}

double TRefrigR22::CondBubT(double T) const {
    // Linear in Celsius: 0.1001 W/(m K) at 0 °C and about 0.0877 at 25 °C.
    return 0.1001 - 4.95e-4 * kiv::KToC(T);
}

double TRefrigR22::CondGasTP(double T, double P) const {
    // Dilute value 6e-5 T - 0.007 (0.011 at 300 K), joined to a saturated-vapour line by the
    // linear isotherm rule.
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, 6e-5 * T - 0.007,
                             [](double t) { return 6.2306e-5 * t - 0.007605; });
}
