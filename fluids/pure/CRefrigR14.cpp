#include "CRefrigR14.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<30, TRefrigR14> Registration;
} // namespace

TRefrigR14::TRefrigR14() {
    FHRef = -390.8415691465;  // Btu/lbm
    FSRef = -0.2283169765477; // Btu/(lbm degR)
    FTCK = 227.45;
    FTMIN = 88.25;
    FTMax = 1273.15;
    FPCK = 3741000;
    FPMax = 20000000;
    FVCK = 0.001598;
    FRMOL = 88.01;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 5700;

    // Fitted to the reference tables, tools/fit/fit_martin_hou.py R14 (Downing's published sets
    // miss the targets, see docs/fluids.md). HRef, SRef: h' = 0 and s' = 0 at the normal
    // boiling point, the critical point lying below 0 degC.
    AP = {0, 0, -2.843427587, 0.05711131904, -0.001153117713, 6.53565708e-06, 116821.4167};
    BP = {0, 0, 0.003099962952, -6.53689035e-05, 1.65998178e-06, -8.098266858e-09, -128.9160754};
    CP = {0, 0, -17.53744238, -4.457457615, 0.1671665073, -0.0009000603959, -157341708.3};
    R = 0.1219336;
    b = 0.00156391;
    K = 6.11068;
    Alpha = 333.975;
    CDot = 0;
    CPg = {0, 0.02486886703, 0.0002202597144, 0, 0, 153.7102182};
    RF = 459.69;
    TCKR = 409.5;
    DL = {0, 34.8462539, 95.77904292, -56.91413346, 88.61727561, -23.87369591, 0, 0};
    SP = {0, 29.08457718, -2193.192929, -8.773509539, 0.004691903712, 0.3489514874, 417.69};

    InitDiagramDefaults(*this);
}

// Transport: the reference tables' data in these forms, tools/fit/fit_transport.py R14. The
// liquid viscosity, for which the data source had no fit, in the exp form as the other fluids.
double TRefrigR14::MuBubT(double T) const {
    return transport::ExpViscosity(T, 1160.1282, -6.7702186, -55721.77);
}

// the dilute gas only: no pressure dependence
double TRefrigR14::MuGasTP(double T, double /*P*/) const {
    return transport::DiluteViscosity(T, 115.32321, 0.62254431, -693.51792);
}

double TRefrigR14::CondBubT(double T) const {
    return -3.2180021e-05 - 0.00074643988 * kiv::KToC(T);
}

double TRefrigR14::CondGasTP(double T, double P) const {
    const double lambda0 = 0.012727254 + 3.9823385e-05 * FitFahrenheit(T);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        return Polynomial(FitFahrenheit(t), {0.023247097, 0.00015515807, 3.2052856e-07});
    });
}
