#include "CRefrigR114.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<33, TRefrigR114> Registration;
} // namespace

TRefrigR114::TRefrigR114() {
    FHRef = -389.5698652584;  // Btu/lbm
    FSRef = -0.8769300023649; // Btu/(lbm degR)
    FTCK = 418.85;
    FTMIN = 179.15;
    FTMax = 1273.15;
    FPCK = 3259000;
    FPMax = 20000000;
    FVCK = 0.001717;
    FRMOL = 170.94;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 9800;

    // Equation of state with its heat capacity, and the vapour pressure: fitted to the reference
    // tables, tools/fit/fit_martin_hou.py R114 (Downing's published equation misses the latent
    // heat by 7 % near the critical point); liquid density: Downing (1974),
    // tools/fit/downing1974.py.
    AP = {0, 0, -3.776318035, 0.11094029, -0.002007422556, 1.21564822e-05, 0};
    BP = {0, 0, 0.002581786439, -9.397203865e-05, 1.953457921e-06, -1.206288585e-08, 0};
    CP = {0, 0, 1947.859681, -1051.99915, 36.23350842, -0.2928274195, 0};
    R = 0.062780807;
    b = 0.00380964;
    K = 12;
    Alpha = 0;
    CDot = 0;
    CPg = {0, 0.1515749667, 6.169111764e-05, 0, 0, -8601.009375};
    RF = 459.69;
    TCKR = 753.95;
    DL = {0, 36.32, 61.146414, 0, 16.418015, 0, 17.476838, 1.119828};
    SP = {0, 44.52169036, -4546.750358, -13.57073779, 0.004279090027, 0.1861649251, 769.029};

    InitDiagramDefaults(*this);
}

// Transport: R123's reference data carried over by corresponding states, fitted in these forms
// by tools/fit/fit_transport.py R114 (no measured data in the reference tables).
double TRefrigR114::MuBubT(double T) const {
    if (T > 360)
        return transport::ExpPolynomialViscosity(
            T, {271.6308, -2.1290139, 0.0055492265, -4.8482157e-06});
    return transport::ExpViscosity(T, 1710.6727, -5.8122632, -100103.39);
}

double TRefrigR114::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 45.245576, 1.0243547, 27485.909);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.032999389, 0.00042416503, -1.4676022e-06, 1.8226289e-09});
    });
}

double TRefrigR114::CondBubT(double T) const {
    return 0.069077426 - 0.00024219302 * kiv::KToC(T);
}

// sqrt(T)/(a/T + b + c/T^2 + d/T^3) with one set below 408 K, one to 473 K and one above; no
// pressure dependence.
double TRefrigR114::CondGasTP(double T, double /*P*/) const {
    if (T < 408)
        return transport::DiluteGas(T, 912532.76, -157.56753, -2.2415848e+08, 3.7720868e+10);
    if (T < 473) return transport::DiluteGas(T, 512246.49, 194.44002, -72173443, 1.8445543e+10);
    return transport::DiluteGas(T, 485590.7, 213.76477, -59916223, 1.656659e+10);
}
