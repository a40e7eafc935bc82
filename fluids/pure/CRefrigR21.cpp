/*
 * Property model of the fluid registered as number 31 on the English-unit Martin–Hou base, with A
 * and B terms only at indices 2 and 3 and with C, b and K set to zero. VBubT takes its volume from
 * the Downing liquid-density quadratic through QuadraticLiquidVolume. Transport is fitted; each
 * gas method passes a dilute value and a lambda fit to transport::Vapour.
 */
#include "CRefrigR21.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<31, TRefrigR21> Registration;
} // namespace

TRefrigR21::TRefrigR21() {
    FHRef = -284.7742332469; // Btu/lbm
    FSRef = -0.1481183923;   // Btu/(lbm degR)
    FTCK = 451.65;
    FTMIN = 138.15;
    FTMax = 1273.15;
    FPCK = 5168000;
    FPMax = 2500000;
    FVCK = 0.001917;
    FRMOL = 102.93;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 210;

    AP = {0, 0, -7.316, -0.20382376, 0, 0, 0};
    BP = {0, 0, 0.0046421, 0.0003593, 0, 0, 0};
    CP = {0, 0, 0, 0, 0, 0, 0};
    R = 0.10427;
    b = 0;
    K = 0;
    CPg = {0, 0.0427, 0.00014, 0, 0, 0};
    RF = 459.69;
    TCKR = 812.9;
    // Liquid density, lbm/ft3 over degR: Downing (1974), see tools/fit/downing1974.py.
    DL = {0, 116.37962, -0.03106808, -5.01e-05, 0, 0, 0, 0};
    SP = {0, 42.7908, -4261.34, -13.0295, 0.0039851, 0, 0};

    InitDiagramDefaults(*this);
}

double TRefrigR21::VBubT(double T) const {
    return QuadraticLiquidVolume(T);
}

// Transport: R22's reference data carried over by corresponding states, fitted in these forms
// by tools/fit/fit_transport.py R21 (no measured data in the reference tables).
double TRefrigR21::MuBubT(double T) const {
    // Above 390 K a cubic exponential-polynomial form is used; at 390 K and below, the
    // three-constant exp form.
    if (T > 390)
        return transport::ExpPolynomialViscosity(
            T, {576.0848, -4.131301, 0.0098532828, -7.8501572e-06});
    return transport::ExpViscosity(T, 776.5083, -4.2396464, 22334.166);
}

double TRefrigR21::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 256.04539, 0.60288929, -3095.5436);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.004995766, 0.00010926364, -3.0324752e-07, 4.2709344e-10});
    });
}

double TRefrigR21::CondBubT(double T) const {
    // 0.1089 W/(m K) at 0 degC and about 0.1001 at 25 degC.
    return 0.10886212 - 0.00035219259 * kiv::KToC(T);
}

double TRefrigR21::CondGasTP(double T, double P) const {
    // Both terms are linear in kelvin: at 300 K the dilute value is 0.008825 and the lambda gives
    // 0.008835 W/(m K).
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, 4.65e-5 * T - 0.005125,
                             [](double t) { return 4.673e-5 * t - 0.005184; });
}
