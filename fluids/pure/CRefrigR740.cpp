/*
 * Argon (molar mass 39.948 g/mol, critical point 150.7 K and 4864920 Pa) on the P-3 form of
 * TReynoldsEquationPTV3. The constructor sets the reference state, the limits and the fitted
 * coefficients. The ideal-gas part comes from a constant cv0 through ConstantCvIntegral, not from
 * a coefficient table. As with oxygen, transport gives a saturated-liquid viscosity fit and
 * ErrorValue for the rest.
 */
#include "CRefrigR740.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Finite;

namespace {

// The template arguments pair the number 41 with TRefrigR740, and the object is built during
// static initialisation.
const TNativeFluidRegistration<41, TRefrigR740> Registration;

// Fitted with tools/fit/rey_transport.py R740.
constexpr transport::TLiquidViscosityFit LiquidViscosity{135.63,
                                                         750.0529802792183,
                                                         -6.8091068543794915,
                                                         -23893.310480485652,
                                                         34.80177299616754,
                                                         -0.7278455084723485,
                                                         0.005097162592766791,
                                                         -1.19331506308701e-05};

} // namespace

TRefrigR740::TRefrigR740() {
    FHRef = 300408.1852958421;
    FSRef = 2801.5529295555;
    FTRef = 83.8;
    FTCK = 150.7;
    FTMIN = 83.85;
    FTMax = 1273.15;
    FPCK = 4864920;
    FPMax = 50000000;
    FVCK = 0.001949318;
    FRMOL = 39.948;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "N/A";
    FGWP = 0;

    // Fitted with tools/fit/rey_fit.py R740.
    RGas = 208.12806648643235;
    Gamma = 2.9538576037364577e-06;
    A = {0,
         0.2765840308511609,
         -117.39058043719378,
         7084.370725906647,
         -1093270.961106687,
         33166184.53398356,
         -7.135281972830703e-05,
         0.028241303116260736,
         1.14665014707968,
         5.855041067369e-07,
         -0.00011458081872876395,
         -2.036688863800658e-10,
         6.140476327602578e-08,
         1.0738337671974261e-11,
         1653.7686406645214,
         -105201.27582401357,
         -10451726.17133377,
         -0.002932837897294086,
         0.9084539022878731,
         0.6554214784735407};
    FS = {0,
          -5.828041354063804,
          -4.496360462787488,
          -29.036988092350583,
          -155.5998215423289,
          -555.1637101265397,
          -1196.9827867223664,
          -1421.0838396359932,
          -708.8899238991718};
    Tp = 150.7;
    DL = {0,
          535.538221782217,
          791.4676756622014,
          463.4690393735543,
          109.58921276405118,
          -365.6665620026218,
          320.77901532534514};
    InitDiagramDefaults(*this);
}

double TRefrigR740::ConstantCvIntegral(double Cv, double Tr, Byte Mode, double T) {
    if (Mode == 1) return Finite(Cv * (T - Tr));
    return Finite(Cv * kiv::Ln(kiv::Div(T, Tr)));
}

// Measured from FTRef, so the ideal-gas contribution is zero at the reference temperature.
double TRefrigR740::IdealGasIntegral(Byte Mode, double T) const {
    return ConstantCvIntegral(IdealGasCv, FTRef, Mode, T);
}

double TRefrigR740::MuBubT(double T) const {
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

// There is no gas correlation here, so ErrorValue is returned for every T and P.
double TRefrigR740::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR740::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR740::CondBubT(double) const {
    return ErrorValue;
}
