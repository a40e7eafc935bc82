#include "CRefrigR601.h"

#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

const TNativeFluidRegistration Registration{48, CreateFluid<TRefrigR601>};

// R601 is n-pentane by its number, its name and the external library's fluid file; the
// constants it was once given (Tc 460.35 K, pc 3.378 MPa, TMIN 112.65 K, the formula
// (CH3)2CHCH2CH3) are isopentane's (R601a), and its equation was butane's. Fitted with
// tools/fit/rey_fit.py R601 to the n-pentane table (gas constant 8314.3/RMOL, TP searched);
// the ideal gas to the published one of the reference equation (Thol et al. 2019).
const TPTV2Coefficients PentaneCoefficients{
    .RGAS = 115.23791043534906,
    .A0 = 248.34376953361766,
    .B0 = 0.0020574787163710412,
    .C0 = 40318494.35657646,
    .D0 = 2442939816.7630067,
    .E0 = 115864515455.97589,
    .a = 0.46592779047618826,
    .b = 9.078287893315195e-06,
    .c = 160565.8978178562,
    .d = 95.76857291818467,
    .Alfa = 5.138321696822505e-09,
    .Gamma = 8.196345661114516e-06,
    .FS = {0, -6.760026448329945, -0.9610331112681433, -5.765449720964603, -15.809039042701846,
           -49.711827057395304, -82.05396796974745, -71.60738348893166, -25.106099511697508},
    .TP = 404.45399999999995,
    .DL = {0, 199.953810646853, 770.6239639341319, -1382.5179855030788, 3290.370785445583,
           -3432.139867160833, 1451.9319430355467},
    .G = {0, 102089.09776505288, -405.1912932666143, 4.875486223616596, 0.003924839952840331,
          -8.052685972274103e-06, 3.235771880388639e-09},
};

// Fitted with tools/fit/rey_transport.py R601 to the n-pentane table from 180 K (below, the
// table's correlation falls towards the triple point).
constexpr transport::TLiquidViscosityFit LiquidViscosity{422.73,
                                                         2615.0367339486406,
                                                         -7.747683618075524,
                                                         -244778.92936004364,
                                                         47.32441252188472,
                                                         -0.31517021209408075,
                                                         0.0007012466357553511,
                                                         -5.209334035482385e-07};

} // namespace

// TRef, HRef and SRef place the saturated liquid at 0 degC at 200 kJ/kg and 1 kJ/(kg K), as for
// the other fluids of the family.
TRefrigR601::TRefrigR601() {
    FInternalNumber = 48;
    FHRef = 459592.8022513737;
    FSRef = 1979.5805189567768;
    FTRef = 200;
    FTCK = 469.7;
    FTMIN = 143.47;
    FTMax = 1273.15;
    FPCK = 3370000;
    FPMax = 70000000;
    FVCK = 1.0 / 232.0;
    FRMOL = 72.149;
    FRNumber = "R601";
    FFormula = "CH3(CH2)3CH3";
    FChemicalName = "Pentane";
    FRefTer = "None";
    FRefFys = "None";
    FGWP = 20;
    FCategory = {Pure, Natural};
    SetCoefficients(PentaneCoefficients);
}

double TRefrigR601::MuBubT(double T) const {
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

double TRefrigR601::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR601::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR601::CondBubT(double) const {
    return ErrorValue;
}
