/*
 * Registers R502 under number 3 and builds it from constants. The constructor fills the critical
 * data, the English-unit reference enthalpy and entropy, and the AP/BP/CP, CPg, DL and SP arrays,
 * then hands the finished object to InitDiagramDefaults. The liquid viscosity and conductivity
 * depend only on T. The vapour viscosity and conductivity each start from a dilute-gas value in T
 * and pass it, with a saturated-vapour curve, to transport::Vapour under the Linear isotherm rule.
 */
#include "CRefrigR502.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
// A namespace-scope object, so it is constructed during static initialisation; 3 is the number the
// fluid is registered under.
const TNativeFluidRegistration<3, TRefrigR502> Registration;
} // namespace

TRefrigR502::TRefrigR502() {
    FHRef = -355.001698119;   // Btu/lbm
    FSRef = -0.5265091558428; // Btu/(lbm degR)
    FTCK = 355.35;
    FTMIN = 203.15;
    FTMax = 1273.15;
    FPCK = 4081800;
    FPMax = 7500000;
    FVCK = 0.001783;
    FRMOL = 111.6;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 4500;

    // Fitted to the reference tables, tools/fit/fit_martin_hou.py R502 (Downing's published sets
    // miss the targets, see docs/fluids.md).
    AP = {0, 0, -3.968400549, 0.08346846991, -0.0036151724, 9.234681659e-05, -2999767332};
    BP = {0, 0, 0.003026963762, -8.109632343e-05, 4.797866655e-06, -1.236035742e-07, 3883022.326};
    CP = {0, 0, -66.3208619, -5.555036067, 0.492969131, -0.01083562085, 2.321496456e+11};
    R = 0.096125;
    b = 0.000442348;
    K = 6.06804;
    Alpha = 450.077;
    CDot = 0;
    CPg = {0, 0.09797532823, 0.0001144555799, 0, 0, -3991.928165};
    RF = 459.67;
    TCKR = 639.56;
    DL = {0, 36.43458618, 54.58401724, 46.68914965, -39.29033565, 33.19830195, 0, 0};
    SP = {0, 39.34578341, -3875.85586, -11.80906672, 0.004081264424, 0.3080331914, 652.351};

    // Called after every field above is assigned, so it receives the fully built object.
    InitDiagramDefaults(*this);
}

// Transport: R22's reference data carried over by corresponding states, fitted in these forms
// by tools/fit/fit_transport.py R502 (no measured data in the reference tables).
double TRefrigR502::MuBubT(double T) const {
    // The fit is split at 270 K: above it the first coefficient set applies, at 270 K and below
    // the second.
    if (T > 270) return transport::ExpViscosity(T, 4906.9927, -12.375938, -557672.03);
    return transport::ExpViscosity(T, 1502.1457, -6.2176252, -87304.349);
}

double TRefrigR502::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 193.14822, 0.57730676, -1874.6583);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        // The saturated-vapour viscosity curve, a cubic in the temperature Vapour passes in,
        // scaled by 0.001.
        return 0.001 * Polynomial(t, {-0.07297151, 0.00092453553, -3.49071e-06, 4.6098335e-09});
    });
}

double TRefrigR502::CondBubT(double T) const {
    // Linear in degrees Celsius. At 273.15 K it gives 0.070299687, and at 293.15 K it gives
    // 0.070299687 - 20 x 0.00036910099 = 0.06292.
    return 0.070299687 - 0.00036910099 * kiv::KToC(T);
}

// The saturated vapour's fit takes degF as 1.8 T - 459.67.
double TRefrigR502::CondGasTP(double T, double P) const {
    const double lambda0 =
        Polynomial(T, {0.0018572461, -8.618086e-06, 1.3607799e-07, -7.0659498e-11});
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        const double tF = 1.8 * t - 459.67;
        // The switch is inclusive: 120 degF, which is T = (120 + 459.67) / 1.8 = 322.04 K, already
        // takes the cubic. Below it the curve is a straight line in degF.
        if (tF >= 120)
            return 1.73073 *
                   Polynomial(tF, {-0.14625858, 0.0033928189, -2.5313451e-05, 6.4347278e-08});
        return 1.73073 * (0.0044936193 + 1.9005503e-05 * tF);
    });
}
