#include "CRefrigR500.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<34, TRefrigR500> Registration;
} // namespace

TRefrigR500::TRefrigR500() {
    FHRef = -337.0223472105;  // Btu/lbm
    FSRef = -0.4525440839451; // Btu/(lbm degR)
    FTCK = 378.65;
    FTMIN = 114.15;
    FTMax = 1273.15;
    FPCK = 4423000;
    FPMax = 20000000;
    FVCK = 0.002016;
    FRMOL = 99.31;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 7900;

    // Fitted to the reference tables, tools/fit/fit_martin_hou.py R500 (Downing's published sets
    // miss the targets, see docs/fluids.md).
    AP = {0, 0, -5.692477277, 0.1618929378, -0.002951870059, 1.513483056e-05, 0};
    BP = {0, 0, 0.003742340261, -0.0001235333714, 2.583714499e-06, -1.133449639e-08, 0};
    CP = {0, 0, -62.8632067, 0.4580772796, 0.05451632275, -0.0005628500561, 0};
    R = 0.10805;
    b = 0.00432565;
    K = 5.4693;
    Alpha = 0;
    CDot = 0;
    CPg = {0, 0.08800210738, 0.0001336882926, 0, 0, -2651.762916};
    RF = 459.69;
    TCKR = 681.59;
    DL = {0, 5.929097449, 200.334888, -312.8828637, 338.5453235, -117.2038427, 0, 0};
    SP = {0, -87.66230616, 275415.7535, -22.80827235, 0.01495146905, -41.34072692, 2044.77};

    InitDiagramDefaults(*this);
}

// Transport: R12's reference data carried over by corresponding states, fitted in these forms
// by tools/fit/fit_transport.py R500 (no measured data in the reference tables).
double TRefrigR500::MuBubT(double T) const {
    if (T < 250)
        return 0.001 * Polynomial(T, {40.370071, -0.54146153, 0.0024584956, -3.7388258e-06});
    if (T < 325)
        return 0.001 * Polynomial(T, {3.4872338, -0.027203571, 7.6767817e-05, -7.6497229e-08});
    return 0.001 * Polynomial(T, {7.3414231, -0.060252352, 0.00017080947, -1.6523345e-07});
}

double TRefrigR500::MuGasTP(double T, double P) const {
    const double mu0 = 1e-6 * Polynomial(T, {-2.22841, 0.052918, -1.57563e-5});
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.007485996, 0.00015602468, -5.8954771e-07, 9.3221743e-10});
    });
}

double TRefrigR500::CondBubT(double T) const {
    return 0.087983869 - 0.00044647576 * kiv::KToC(T);
}

double TRefrigR500::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}
