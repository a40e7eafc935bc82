/*
 * Defines butane's Reynolds P-2 coefficient set with external linkage so other files can use it,
 * and registers the fluid under number 8. The constructor sets the critical and reference
 * constants, loads the set through SetCoefficients and then calls InitDiagramDefaults. The liquid
 * viscosity switches fits at ViscositySwitch, and the saturated-vapour conductivity curve switches
 * at ConductivitySwitch. Both vapour properties start from a dilute-gas value in T and pass it,
 * with a saturated-vapour curve, to transport::Vapour under the Linear isotherm rule.
 */
#include "CRefrigR600.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Finite;
using transport::Polynomial;
using transport::TIsothermRule;

// Fitted with tools/fit/rey_fit.py R600 (gas constant and TP as given).
const TPTV2Coefficients ButaneCoefficients{
    .RGAS = 143.0797,
    .A0 = 247.8290133876981,
    .B0 = 0.0016802125421428386,
    .C0 = 37560123.58717387,
    .D0 = 1781785180.8242717,
    .E0 = 78628288530.37057,
    .a = 0.502470017677653,
    .b = 9.026232003812534e-06,
    .c = 156162.75794420586,
    .d = 130.7275913094064,
    .Alfa = 5.0691517634814965e-09,
    .Gamma = 7.885216302540972e-06,
    .FS = {0, -6.461292330469855, 0.17127177981783553, -1.8867071487256193, 0.10064833826156387,
           -2.5226490508350907, -3.6631690994159283, -1.5750194405078934, 1.0528914661433113},
    .TP = 300.0,
    .DL = {0, 252.14786270138373, 317.5530180010018, 106.66605266831216, 651.240529867631,
           -1064.192795509713, 596.5651741088694},
    .G = {0, 26503.03818420825, 420.12452767785663, 1.513253282246999, 0.010463330425324723,
          -1.421126499714064e-05, 5.4728804834058615e-09},
};

namespace {

const TNativeFluidRegistration<8, TRefrigR600> Registration;

// Strict bound: T below 280 K uses the first coefficient set, and 280 K and above uses the second.
constexpr double ViscositySwitch = 280;    ///< K, of the liquid viscosity
// Compared with the temperature that transport::Vapour hands to the saturated-vapour curve. Below
// 400 the first cubic applies, and from 400 up the second.
constexpr double ConductivitySwitch = 400; ///< K, of the saturated-vapour conductivity

} // namespace

TRefrigR600::TRefrigR600() {
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 455908.15474191064;
    FSRef = 2157.8205753807188;
    FTRef = 200;
    FTCK = 423.95;
    FTMIN = 134.86;
    FTMax = 1273.15;
    FPCK = 3718095.9;
    FPMax = 5000000;
    FVCK = 0.004902;
    FRMOL = 58.12;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 20;
    // Loaded before InitDiagramDefaults, so the diagram setup runs on an object that already holds
    // butane's coefficients.
    SetCoefficients(ButaneCoefficients);
    InitDiagramDefaults(*this);
}

// Transport fitted with tools/fit/rey_transport.py R600.
double TRefrigR600::MuBubT(double T) const {
    if (T < ViscositySwitch)
        return transport::ExpViscosity(T, 806.2672569573219, -4.347564541378761,
                                       -15595.455262455693);
    return transport::ExpViscosity(T, 5001.401377942979, -11.470047137199874, -631830.3736260643);
}

double TRefrigR600::MuGasTP(double T, double P) const {
    const double mu0 =
        transport::DiluteViscosity(T, 478.8752583143559, 0.9451697800702265, -19517.62708645749);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        // The saturated-vapour viscosity curve, a cubic in t scaled by 0.001 before Vapour
        // combines it with mu0.
        return 0.001 * Polynomial(t, {-0.006891117300824467, 0.00012258000806389984,
                                      -4.412833498495868e-07, 6.34934111106862e-10});
    });
}

double TRefrigR600::CondBubT(double T) const {
    // A straight line in kelvin. At 273.15 K it gives 0.234 - 3.9167e-4 x 273.15 = 0.1270 W/(m K).
    return Finite(0.234 - 3.9167e-4 * T);
}

double TRefrigR600::CondGasTP(double T, double P) const {
    // The dilute-gas conductivity from four coefficients, depending only on T; pressure enters
    // only through transport::Vapour.
    const double lambda0 = transport::DiluteGas(T, 192452.13235467908, -59.18109827599377,
                                                60568997.99052232, -5966882911.7461405);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        if (t < ConductivitySwitch)
            return Polynomial(t, {-0.0065332403608317985, 0.00012514275630869516,
                                  -4.3207297978166946e-07, 9.139082699261314e-10});
        return Polynomial(t, {-289.6245686685551, 2.1294707016309817, -0.005219614923584739,
                              4.265743095381151e-06});
    });
}
