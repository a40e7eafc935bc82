/*
 * Nitrogen constants for an inherited equation family. The constructor fills the coefficient
 * fields A, FS, DL, Gamma, RGas, Alpha, G and Beta that the base class works from. Of the
 * transport methods, only the saturated liquid viscosity is given, and the other three return
 * ErrorValue. The static IdealGasG is also read by the air class for its ideal-gas mixture.
 */
#include "CRefrigR728.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

// Built at namespace scope during static initialisation, with 42 and this class as its template
// arguments.
const TNativeFluidRegistration<42, TRefrigR728> Registration;

// Fitted with tools/fit/rey_transport.py R728.
constexpr transport::TLiquidViscosityFit LiquidViscosity{113.58,
                                                         465.8376071742458,
                                                         -6.383317784765836,
                                                         -8706.632056000672,
                                                         28.722125470125178,
                                                         -0.7188029408500193,
                                                         0.006018416743041199,
                                                         -1.6835989976782422e-05};

} // namespace

// Kept as a static so the air class can mix these same values without building a nitrogen object.
// The constructor copies them into G.
const std::array<double, 9> TRefrigR728::IdealGasG{0,
                                                   -218203.473713518,
                                                   10157.3580096247,
                                                   -165.50472165724,
                                                   743.17599919043,
                                                   -0.00514605623546025,
                                                   5.18347156760489e-06,
                                                   -1.05922170493616e-09,
                                                   298.389393363817};

TRefrigR728::TRefrigR728() {
    FHRef = 250762.5124769339;
    FSRef = 2767.8241354904;
    FTRef = 63.15;
    FTCK = 126.2;
    FTMIN = 63.15;
    FTMax = 1273.15;
    FPCK = 3400000;
    FPMax = 40000000;
    FVCK = 0.003184409;
    FRMOL = 28.0134;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "N/A";
    FGWP = 0;

    // Index 0 is a zero fill, so the 32 coefficients sit at A[1..32].
    A = {0,
         0.17588995925697,
         13.8197604384933,
         -314.918412133921,
         4403.0015023938,
         -545358.971644916,
         0.000484413320182919,
         -0.0518964416491365,
         0.000657265859197103,
         85129.9771713314,
         1.33459405162578e-08,
         0.000383381319826746,
         -0.0835421151028455,
         2.84874912286101e-07,
         -2.3829611627036e-07,
         -0.000148321912935764,
         5.6260585319054e-10,
         -2.98201050924595e-13,
         9.85319087685241e-11,
         -1.92002176056468e-14,
         -78225.0103373122,
         -551801.778744598,
         -0.572781957607352,
         325.760529488327,
         -1.34659309828737e-06,
         -1.92036423064911e-05,
         -3.94564337674524e-12,
         -2.44388245328965e-09,
         -1.50970602460077e-18,
         1.25854885346038e-16,
         -8.34271144923969e-24,
         -1.17299202018417e-22,
         9.0654482345573e-22};
    Gamma = 7.13602531283233e-06;
    RGas = 296.790515164171;
    // Same layout: FS[0] is zero and FS[1..9] hold the values.
    FS = {0,
          8394.409444,
          -1878.5191705,
          -7.282229165,
          0.01022850966,
          0.0005556063825,
          -5.944544662e-06,
          2.715433932e-08,
          -4.879535904e-11,
          509.5360824};
    Alpha = 1.95;
    DL = {0, 314.02991, 441.11015, 946.22994, -2906.7111, 4478.5979, -2274.6914};
    // G takes a copy of the shared static, and Beta takes the temperature that the header gives
    // alongside it.
    G = IdealGasG;
    Beta = IdealGasBeta;
    InitDiagramDefaults(*this);
}

double TRefrigR728::MuBubT(double T) const {
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}
// Any T and P give ErrorValue here, so callers must test the result before using it; the two
// conductivities below do the same.
double TRefrigR728::MuGasTP(double, double) const {
    return ErrorValue;
}
double TRefrigR728::CondBubT(double) const {
    return ErrorValue;
}
double TRefrigR728::CondGasTP(double, double) const {
    return ErrorValue;
}
