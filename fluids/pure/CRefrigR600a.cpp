/*
 * Registers isobutane under number 9 and builds it on the Reynolds P-2 family. The constructor
 * sets the critical and reference constants, loads IsobutaneCoefficients through SetCoefficients
 * and then calls InitDiagramDefaults. Unlike butane's set, this one sits in the anonymous
 * namespace, so only this file can see it. The liquid viscosity comes from a packed
 * TLiquidViscosityFit that transport::LiquidViscosity evaluates. The liquid conductivity is two
 * cubics in kelvin, split at LiquidConductivitySwitch. The vapour viscosity and conductivity start
 * from dilute-gas values in T and pass them, with saturated-vapour curves, to transport::Vapour
 * under the Linear isotherm rule.
 */
#include "CRefrigR600a.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Finite;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

// Constructed at static initialisation; the template argument 9 is the registration number and
// TRefrigR600a the type created.
const TNativeFluidRegistration<9, TRefrigR600a> Registration;

// Fitted with tools/fit/rey_fit.py R600a.
const TPTV2Coefficients IsobutaneCoefficients{
    .RGAS = 143.05402615278734,
    .A0 = 172.79878382787902,
    .B0 = 0.0008698445031591164,
    .C0 = 32837750.197014257,
    .D0 = 622913849.3136873,
    .E0 = 23581972440.88967,
    .a = 0.4373328891221556,
    .b = 9.895918272705538e-06,
    .c = 153532.20165709747,
    .d = 218.2880571945873,
    .Alfa = 3.999488403686072e-09,
    .Gamma = 6.617337636728098e-06,
    .FS = {0, -6.468824218626905, 0.06448426734485971, 13.478766602267415, 81.84966726415222,
           225.60979143770504, 354.52617832694784, 291.49117232377273, 98.00495379900606},
    .TP = 409.07,
    .DL = {0, 168.13381487962113, 797.2749672334307, -1139.3873119328744, 2274.2419946023983,
           -2110.2282261855057, 858.3314485300099},
    .G = {0, -22061.915349959443, 796.9560107958596, -0.1833482145388822, 0.014466360627748469,
          -1.8308822266563322e-05, 6.937335233162225e-09},
};

// Transport fitted with tools/fit/rey_transport.py R600a.
constexpr transport::TLiquidViscosityFit LiquidViscosity{320,
                                                         821.6181107697975,
                                                         -4.533903597782987,
                                                         -7762.947932347863,
                                                         9.48416950745574,
                                                         -0.07516420093751289,
                                                         0.00020210592897174093,
                                                         -1.8302990106600798e-07};
// T below 350 K uses the first cubic, and 350 K and above uses the second; both are evaluated in
// kelvin.
constexpr double LiquidConductivitySwitch = 350; ///< K
// Not in kelvin: it is compared with FitFahrenheit(t), and only values strictly above 215 take the
// quadratic branch.
constexpr double VapourConductivitySwitch = 215; ///< degF

} // namespace

TRefrigR600a::TRefrigR600a() {
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 430828.0577133683;
    FSRef = 2126.3826105807084;
    FTRef = 200;
    FTCK = 409.07;
    FTMIN = 113.55;
    FTMax = 1273.15;
    FPCK = 3684547;
    FPMax = 5000000;
    FVCK = 0.0051412;
    FRMOL = 58.12;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 4;
    // Loaded before InitDiagramDefaults, so the diagram setup runs on an object that already holds
    // the isobutane set.
    SetCoefficients(IsobutaneCoefficients);
    InitDiagramDefaults(*this);
}

double TRefrigR600a::MuBubT(double T) const {
    // The fit's fields are interpreted only inside transport::LiquidViscosity; this override just
    // passes T and wraps the result in Finite.
    return Finite(transport::LiquidViscosity(LiquidViscosity, T));
}

double TRefrigR600a::MuGasTP(double T, double P) const {
    // Dilute-gas viscosity from three coefficients, depending only on T; the pressure enters
    // through transport::Vapour.
    const double mu0 =
        transport::DiluteViscosity(T, 436.95486064585447, 1.0254226789508734, -16625.251439014773);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.00568748154537639, 0.0001151115891671856,
                                      -4.4377052561420446e-07, 6.876280264643207e-10});
    });
}

double TRefrigR600a::CondBubT(double T) const {
    // At exactly 350 K the second cubic is used, because the test is a strict less-than.
    if (T < LiquidConductivitySwitch)
        return Finite(Polynomial(T, {0.1690360016378722, 0.00013966162694008117,
                                     -2.384577090849873e-06, 3.4129205461144456e-09}));
    return Finite(Polynomial(
        T, {-26.1495578394772, 0.2127083728500419, -0.0005739805385283153, 5.151342077558857e-07}));
}

double TRefrigR600a::CondGasTP(double T, double P) const {
    const double lambda0 = transport::DiluteGas(T, 272374.2792824818, -84.88159332979306,
                                                10079902.944738112, 2136514288.798843);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        // The vapour fit works in the scale FitFahrenheit returns, so the switch test and both
        // polynomials use tF, not t.
        const double tF = FitFahrenheit(t);
        if (tF > VapourConductivitySwitch)
            return BtuConductivity * Polynomial(tF, {0.28324050946878593, -0.0024969073085796736,
                                                     5.8326887869807e-06});
        // At or below 215 the cubic applies. Both branches are multiplied by BtuConductivity
        // before the value goes back to Vapour.
        return BtuConductivity * Polynomial(tF, {0.0072108442882235484, 3.011835145650938e-05,
                                                 3.945672174796103e-08, 5.144709151811801e-11});
    });
}
