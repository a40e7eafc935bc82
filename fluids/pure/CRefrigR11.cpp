/*
 * Sets R11's critical point, limits and English-unit Martin–Hou coefficients at construction and
 * registers the class through a namespace-scope object. Transport properties use fitted forms. The
 * liquid viscosity has two temperature bands. Vapour viscosity and conductivity join a dilute-gas
 * value to a saturated-vapour value along a linear isotherm.
 */
#include "CRefrigR11.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<6, TRefrigR11> Registration;
} // namespace

TRefrigR11::TRefrigR11() {
    FHRef = -345.6777962057;  // Btu/lbm
    FSRef = -0.6582965483951; // Btu/(lbm degR)
    FTCK = 471.16;
    FTMIN = 203.15;
    FTMax = 1273.15;
    FPCK = 4402600;
    FPMax = 7500000;
    FVCK = 0.001824;
    FRMOL = 137.381222;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 4600;

    // Equation of state with its heat capacity, and the vapour pressure: fitted to the reference
    // tables, tools/fit/fit_martin_hou.py R11 (Downing's published sets miss the targets, see
    // docs/fluids.md); liquid density: Downing (1974), tools/fit/downing1974.py.
    AP = {0, 0, -4.819355706, 0.1239202195, -0.003122492669, 3.361399395e-05, -1.404385508e+10};
    BP = {0, 0, 0.002965484172, -0.0001068757919, 3.561168174e-06, -4.228514662e-08, 14343791.45};
    CP = {0, 0, -173.126505, -56.61920223, 2.972067539, -0.03717670613, 9.424626539e+12};
    R = 0.078117;
    b = 0.000683767;
    K = 8.46198;
    Alpha = 525.427;
    CDot = 0;
    CPg = {0, 0.1240576588, 3.50792762e-05, 0, 0, -5687.835675};
    RF = 459.67;
    TCKR = 848.07;
    DL = {0, 34.57, 57.63811, 43.6322, -42.82356, 36.70663, 0, 0};
    SP = {0, 37.74848896, -4575.814069, -10.99035672, 0.003103941922, 0.1945533956, 865.031};

    // Runs last because it reads PCK, TCK and TMIN, which are set above.
    InitDiagramDefaults(*this);
}

// Transport: the reference tables' data in these forms, tools/fit/fit_transport.py R11.
double TRefrigR11::MuBubT(double T) const {
    // Above 440 K a separate exp(A/T + B + C/T^2) coefficient set is used.
    if (T > 440) return transport::ExpViscosity(T, -72613.814, 72.754186, 17462730);
    return transport::ExpViscosity(T, 1930.7576, -5.7509986, -138277.52);
}

double TRefrigR11::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 283.37072, 0.71276813, 3892.517);
    // Below TCK, mu0 is joined linearly in P to the saturated-vapour value, a cubic in T scaled by
    // 0.001. At or above TCK the result is mu0.
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.040319457, 0.00045107353, -1.4051155e-06, 1.5415795e-09});
    });
}

double TRefrigR11::CondBubT(double T) const {
    // Linear in degC, and it falls as temperature rises because the slope is negative.
    return 0.094542559 - 0.00028224255 * kiv::KToC(T);
}

double TRefrigR11::CondGasTP(double T, double P) const {
    // The dilute-gas conductivity is linear in FitFahrenheit(T).
    const double lambda0 = 0.00597101 + 2.28456e-5 * FitFahrenheit(T);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        // The saturated-vapour conductivity is linear in t below 425 K and a cubic in
        // FitFahrenheit(t) from 425 K on.
        if (t < 425) return 4.771e-5 * t - 0.00649;
        return Polynomial(FitFahrenheit(t),
                          {-1.2650659, 0.011744339, -3.6133669e-05, 3.7373455e-08});
    });
}
