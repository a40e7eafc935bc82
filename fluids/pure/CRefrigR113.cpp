#include "CRefrigR113.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<32, TRefrigR113> Registration;
} // namespace

TRefrigR113::TRefrigR113() {
    FHRef = -333.228918749; // Btu/lbm
    FSRef = -0.4373577957;  // Btu/(lbm degR)
    FTCK = 487.25;
    FTMIN = 238.15;
    FTMax = 1273.15;
    FPCK = 3437000;
    FPMax = 20000000;
    FVCK = 0.001736;
    FRMOL = 187.39;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 6000;

    AP = {0, 0, -4.035, -0.0214, 0, 0, 0};
    BP = {0, 0, 0.002618, 5e-05, 0, 0, 0};
    CP = {0, 0, 0, 0, 0, 0, 0};
    R = 0.05728;
    b = 0;
    K = 0;
    CPg = {0, 0.07963, 0.0001159, 0, 0, 0};
    RF = 459.69;
    TCKR = 877.0;
    // Liquid density, lbm/ft3 over degR: Downing (1974), DL3 negative (tools/fit/downing1974.py
    // says why).
    DL = {0, 122.872, -0.0128, -6.36e-05, 0, 0, 0, 0};
    SP = {0, 33.0655, -4330.98, -9.2635, 0.0020539, 0, 0};

    InitDiagramDefaults(*this);
}

double TRefrigR113::VBubT(double T) const {
    return QuadraticLiquidVolume(T);
}

// Transport: R123's reference data carried over by corresponding states, fitted in these forms
// by tools/fit/fit_transport.py R113 (no measured data in the reference tables).
double TRefrigR113::MuBubT(double T) const {
    if (T > 390)
        return transport::ExpPolynomialViscosity(
            T, {62.674701, -0.44224599, 0.0010311595, -8.1879493e-07});
    return transport::ExpViscosity(T, 2103.4504, -5.8978838, -156291.18);
}

double TRefrigR113::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 54.113681, 1.0442643, 37757.9);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.058609366, 0.00059184502, -1.7315232e-06, 1.7654027e-09});
    });
}

double TRefrigR113::CondBubT(double T) const {
    return 0.075018262 - 0.00019679776 * kiv::KToC(T);
}

// no pressure dependence
double TRefrigR113::CondGasTP(double T, double /*P*/) const {
    return transport::DiluteGas(T, 838281.69, 106.24401, -1.9704309e+08, 4.7261969e+10);
}
