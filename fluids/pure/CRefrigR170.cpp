/*
 * Property model of the fluid registered as number 40 on the Reynolds P-2 base. Its gas constant,
 * equation constants and FS, DL and G arrays sit in one file-local TPTV2Coefficients aggregate.
 * The constructor hands that aggregate to SetCoefficients after setting the limits and reference
 * values and before InitDiagramDefaults. Only the saturated-liquid viscosity is computed, from a
 * file-local fit and FTCK; the other transport methods return ErrorValue.
 */
#include "CRefrigR170.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

const TNativeFluidRegistration<40, TRefrigR170> Registration;

// Fitted with tools/fit/rey_fit.py R170.
const TPTV2Coefficients EthaneCoefficients{
    .RGAS = 276.49817093448615,
    .A0 = 432.4697556142138,
    .B0 = 0.0019029238186283517,
    .C0 = 22696722.054610673,
    .D0 = 719381197.5623813,
    .E0 = 21628625496.316833,
    .a = 0.576310141145261,
    .b = 9.365818699601349e-06,
    .c = 105590.34256107779,
    .d = 122.47176780799971,
    .Alfa = 8.137226455846106e-09,
    .Gamma = 9.933645592503212e-06,
    .FS = {0, -7.145876442571392, -17.710640742816636, -124.84038780343829, -513.535419057692,
           -1253.141325304748, -1771.3122976295433, -1348.4686675778344, -427.40725176810827},
    .TP = 305.88,
    .DL = {0, 170.3036488623488, 632.126075760836, -935.7102686359082, 2103.2890330256405,
           -2055.4801654217067, 835.8805092358965},
    .G = {0, -18988.90727611601, 1272.0853221634836, -3.594289026230663, 0.021204202392051535,
          -2.3330947885744348e-05, 8.207466664057936e-09},
};

// Fitted with tools/fit/rey_transport.py R170.
constexpr transport::TLiquidViscosityFit LiquidViscosity{
    275.29,           664.6675574521689,   -4.881119824871193,    -19074.21361014267,
    79.9142468162487, -0.8215592012791184, 0.0028189920172354953, -3.2266795485189257e-06};

} // namespace

TRefrigR170::TRefrigR170() {
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 358914.1463880952;
    FSRef = 2576.2101117679235;
    FTRef = 150;
    FTCK = 305.88;
    FTMIN = 90.15;
    FTMax = 1273.15;
    FPCK = 5010200;
    FPMax = 20000000;
    FVCK = 0.004595799;
    FRMOL = 30.07;
    FRefTer = "W.C. Reynolds: Thermodynamic properties in SI";
    FRefFys = "N/A";
    FGWP = 20;
    // SetCoefficients comes before InitDiagramDefaults, so anything the latter takes from the
    // object already holds the fitted constants.
    SetCoefficients(EthaneCoefficients);
    InitDiagramDefaults(*this);
}

double TRefrigR170::MuBubT(double T) const {
    // The fit is constexpr and file-local, so refitting it touches no other fluid.
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

// ErrorValue for every T and P, as for both conductivities below.
double TRefrigR170::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR170::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR170::CondBubT(double) const {
    return ErrorValue;
}
