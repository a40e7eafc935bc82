/*
 * Property model of the fluid registered as number 29 on the English-unit Martin–Hou base. The
 * constructor loads limits, Btu-unit reference values and the coefficient arrays, then calls
 * InitDiagramDefaults last. Transport comes from fits: each gas method passes a dilute value and a
 * lambda fit to transport::Vapour.
 */
#include "CRefrigR13.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<29, TRefrigR13> Registration;
} // namespace

TRefrigR13::TRefrigR13() {
    FHRef = -341.8610837378; // Btu/lbm
    FSRef = -0.0970469576;   // Btu/(lbm degR)
    FTCK = 301.95;
    FTMIN = 92.15;
    FTMax = 1273.15;
    FPCK = 3865000;
    FPMax = 20000000;
    FVCK = 0.001729;
    FRMOL = 104.47;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 14000;

    // Downing (1974), tools/fit/downing1974.py.
    AP = {0, 0, -3.083417, 0.058854, -0.001026061, 5.290649e-06, 73786010};
    BP = {0, 0, 0.002341695, -5.671268e-05, 1.338679e-06, -7.395111e-09, -74355.65};
    CP = {0, 0, -18.212643, 0.571958, 0, -3.874233e-05, 0};
    R = 0.102728;
    b = 0.0048;
    K = 4;
    Alpha = 625;
    CDot = 0;
    CPg = {0, 0.01602, 0.0002823, -1.159e-07, 0, 0};
    RF = 459.67;
    TCKR = 543.6;
    DL = {0, 36.06996, 54.395124, 0, 8.512776, 0, 25.879906, 9.589006};
    SP = {0, 25.967975, -2709.538217, -7.17234391, 0.002545154, 0.280301091, 546};

    InitDiagramDefaults(*this);
}

// Transport: the reference tables' data in these forms, tools/fit/fit_transport.py R13.
double TRefrigR13::MuBubT(double T) const {
    // The 270 K split picks between two separately fitted forms; a T of exactly 270 K takes the
    // exp branch.
    if (T > 270)
        return transport::ExpPolynomialViscosity(T, {40.182011, -0.27689355, 0.00044502445});
    return transport::ExpViscosity(T, 730.16219, -4.6442861, -14360.113);
}

double TRefrigR13::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 139.52737, 0.7071053, 2484.411);
    // Viscosity uses the Logarithmic rule while the conductivity below uses Linear; the lambda's
    // polynomial is scaled by 0.001 so the result is in Pa s.
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.052434642, 0.00083599149, -3.9136864e-06, 6.4296761e-09});
    });
}

double TRefrigR13::CondBubT(double T) const {
    // 0.0510 W/(m K) at 0 degC, rising to about 0.0752 at −50 degC.
    return 0.051039418 - 0.0004833545 * kiv::KToC(T);
}

double TRefrigR13::CondGasTP(double T, double P) const {
    // the dilute-gas form on degR
    const double lambda0 = transport::DiluteGas(1.8 * T, 650860.61, 287.1822, 1.0885269e+08);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        return 0.011270239 + 4.4609986e-05 * FitFahrenheit(t);
    });
}
