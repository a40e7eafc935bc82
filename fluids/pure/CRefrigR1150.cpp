/*
 * Sets ethylene's limits and equation coefficients at construction and registers the class through
 * a namespace-scope object. Of the four transport properties, only the saturated-liquid viscosity
 * comes from a fit; the other three return ErrorValue for any input.
 */
#include "CRefrigR1150.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

const TNativeFluidRegistration<39, TRefrigR1150> Registration;

// No table has transport data for ethylene: fitted with tools/fit/rey_transport.py R1150
// to ethane's liquid viscosity at equal reduced temperature (corresponding states).
constexpr transport::TLiquidViscosityFit LiquidViscosity{254.38,
                                                         809.0076333298202,
                                                         -5.449704711749854,
                                                         -31889.817907519857,
                                                         60.565222301511646,
                                                         -0.6747427425163197,
                                                         0.0025102646793037364,
                                                         -3.1163997826348387e-06};

} // namespace

TRefrigR1150::TRefrigR1150() {
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 314576.7486228065;
    FSRef = 2631.2661073618438;
    FTRef = 150;
    FTCK = 282.65;
    FTMIN = 104.15;
    FTMax = 1273.15;
    FPCK = 5075000;
    FPMax = 20000000;
    FVCK = 0.004615314;
    FRMOL = 28.054;
    FRefTer = "W.C. Reynolds: Thermodynamic properties in SI";
    FRefFys = "N/A";
    FGWP = 0;

    // Fitted with tools/fit/rey_fit.py R1150.
    RGas = 296.3677193983033;
    Gamma = 2.8831363029191207e-05;
    A = {0,
         0.8832358921094288,
         -617.8652224471665,
         13611.82542989864,
         -12259992.015794115,
         143457006.91690743,
         0.0014113567730286922,
         -0.20468481177127745,
         303.5567002071192,
         -2.9948904960492496e-06,
         -5.681730331305548e-05,
         2.666872757446644e-08,
         -1.3917318815880442e-05,
         1.501467205222599e-08,
         -203209.9946161085,
         104703252.12303676,
         -15916367430.250668,
         2.5664678729997337,
         -2176.3551646289447,
         436040.594687086};
    FS = {0,
          -5.909913336355046,
          -0.8605871373857779,
          -2.982222248431667,
          -6.542090960400506,
          -24.674830731510347,
          -50.02052271537762,
          -57.952509706178326,
          -28.343235736461843};
    Tp = 237.98474999999996;
    DL = {0,
          193.87394926572955,
          512.7747702470484,
          -473.2730279644439,
          1301.2172275573084,
          -1354.6547987021877,
          604.8962118643146};
    G = {0,
         1023.8855510555941,
         -1.5330380138146633,
         -0.004753990844304194,
         9.803312657687116e-05,
         -2.772194788726154e-07,
         3.438912349167341e-10,
         -2.0258910802061455e-13,
         4.622002461938751e-17};
    // Called last because it reads the critical point and TMIN, which are set above.
    InitDiagramDefaults(*this);
}

double TRefrigR1150::MuBubT(double T) const {
    // Gives ErrorValue above FTCK (282.65 K). Below Tsw = 254.38 K the exp fit applies, and from
    // there up the cubic in T.
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

// No vapour viscosity is provided, so any T and P give ErrorValue.
double TRefrigR1150::MuGasTP(double, double) const {
    return ErrorValue;
}

// The vapour conductivity is likewise unavailable for any input.
double TRefrigR1150::CondGasTP(double, double) const {
    return ErrorValue;
}

// The liquid conductivity is also absent and returns ErrorValue.
double TRefrigR1150::CondBubT(double) const {
    return ErrorValue;
}
