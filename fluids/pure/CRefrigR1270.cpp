/*
 * Property model of the fluid registered as number 38 on the Reynolds P-3 base. The constructor
 * sets limits, reference values, the fitted gas constant and the fitted arrays A, FS, DL and G,
 * then calls InitDiagramDefaults last so that it works on the finished object. Only the
 * saturated-liquid viscosity is computed, from the file-local LiquidViscosity fit together with
 * FTCK; gas viscosity and both conductivities return ErrorValue for every input.
 */
#include "CRefrigR1270.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

const TNativeFluidRegistration<38, TRefrigR1270> Registration;

// Fitted with tools/fit/rey_transport.py R1270.
constexpr transport::TLiquidViscosityFit LiquidViscosity{328.41,
                                                         561.5488949367574,
                                                         -4.196104185333542,
                                                         136.74542827187622,
                                                         114.14075174317277,
                                                         -0.9837696778290703,
                                                         0.0028292832916700325,
                                                         -2.7138495149247897e-06};

} // namespace

TRefrigR1270::TRefrigR1270() {
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 463298.0477393249;
    FSRef = 2562.2406315963153;
    FTRef = 200;
    FTCK = 364.9;
    FTMIN = 88.15;
    FTMax = 1273.15;
    FPCK = 4613000;
    FPMax = 20000000;
    FVCK = 0.004405286;
    FRMOL = 42.08;
    FRefTer = "W.C. Reynolds: Thermodynamic properties in SI";
    FRefFys = "N/A";
    FGWP = 2;

    // Fitted with tools/fit/rey_fit.py R1270.
    RGas = 197.58317490494295;
    Gamma = 5.870084969745411e-06;
    // A, FS, DL and G each hold 0 at index 0, so their fitted terms start at index 1.
    A = {0,
         0.37532072775506453,
         -271.7181963220892,
         -51269.21746565584,
         -14192176.50622001,
         1191988.1280524656,
         0.002192369011697317,
         -1.641943867821507,
         322.1493448666416,
         -6.487168585056462e-06,
         0.006100116941946613,
         1.9446729531278144e-08,
         -1.985524500998185e-05,
         1.5591816755248728e-08,
         23157.663612248347,
         10869112.629348729,
         -654792511.7694806,
         0.059169342913840954,
         -29.51159848311294,
         3292.4873220745767};
    FS = {0,
          -6.572809610360825,
          -4.279491012376629,
          -18.553529467535444,
          -50.70349621708828,
          -91.85417159143888,
          -87.9758053917803,
          -40.400050916363845,
          -5.037159822368781};
    Tp = 364.9;
    DL = {0,
          177.8673125224617,
          859.4451727737988,
          -1710.5115928523205,
          3815.6985508133944,
          -3839.3136098667496,
          1569.3373002467797};
    G = {0,
         502.97876315359434,
         2.7728625870395427,
         -0.010508559648270433,
         7.417946519257059e-05,
         -1.850238674172887e-07,
         2.187755085980472e-10,
         -1.2571781985108914e-13,
         2.82695650601553e-17};
    // FSupportLiq is cleared before InitDiagramDefaults, which receives the whole object, so
    // anything that call reads from the flag is already false.
    FSupportLiq = false;
    InitDiagramDefaults(*this);
}

double TRefrigR1270::MuBubT(double T) const {
    // The fit is constexpr and local to this file, so refitting it changes no other fluid's liquid
    // viscosity.
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

// No gas-viscosity data are carried: ErrorValue comes back whatever T and P are, and the two
// conductivity methods below do the same.
double TRefrigR1270::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR1270::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR1270::CondBubT(double) const {
    return ErrorValue;
}
