/*
 * Oxygen (molar mass 31.9994 g/mol, critical point 154.581 K and 5042900 Pa) on an equation of
 * state whose form the base class supplies. The constructor fills the reference state, the limits
 * and the fitted coefficient arrays, then hands the finished object to InitDiagramDefaults. The
 * ideal-gas coefficients live in the static IdealGasG, which is copied into G. Of the four
 * transport methods, only the saturated-liquid viscosity has a correlation, read from a file-local
 * fit; the gas viscosity and both conductivities return ErrorValue.
 */
#include "CRefrigR732.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

// The template arguments pair the number 43 with TRefrigR732, and a namespace-scope constant is
// built during static initialisation, before main runs.
const TNativeFluidRegistration<43, TRefrigR732> Registration;

// Fitted with tools/fit/rey_transport.py R732.
constexpr transport::TLiquidViscosityFit LiquidViscosity{139.12,
                                                         404.30400785879357,
                                                         -5.198297943242847,
                                                         -7528.416309679075,
                                                         61.05455823527966,
                                                         -1.2419234554181144,
                                                         0.008436769538720332,
                                                         -1.9125918792103713e-05};

} // namespace

// Index 0 holds 0 here, as it does in A, FS and DL; the other eight entries are the ideal-gas
// coefficients that the constructor assigns to G.
const std::array<double, 9> TRefrigR732::IdealGasG{0,
                                                   -1294427.11174062,
                                                   59823.1747005341,
                                                   -897.850772730944,
                                                   655.2361769004,
                                                   -0.011313125213157,
                                                   3.49810702442228e-06,
                                                   4.21065222886885e-09,
                                                   267.997030050139};

TRefrigR732::TRefrigR732() {
    // FTMIN sits 0.01 K above FTRef. FVCK of 0.002292789 m3/kg is a critical density of about 436
    // kg/m3.
    FHRef = 308716.2860355599;
    FSRef = 2876.5110831401;
    FTRef = 54.34;
    FTCK = 154.581;
    FTMIN = 54.35;
    FTMax = 1273.15;
    FPCK = 5042900;
    FPMax = 50000000;
    FVCK = 0.002292789;
    FRMOL = 31.9994;
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "N/A";
    FGWP = 0;

    // Fitted with tools/fit/rey_fit.py R732.
    RGas = 259.82674675150156;
    Gamma = 5.492695364470665e-06;
    A = {0,
         -0.12280825394723738,
         16.882729903973388,
         -294.36256363243416,
         1777.55954115132,
         -337807.5059228103,
         0.0003297672030796503,
         0.02121258234447471,
         -98.86284510488143,
         -33212.948464802,
         -1.1929345578775767e-06,
         0.001131978826260718,
         -0.10611466435613155,
         -8.368445948519745e-07,
         8.66986269792373e-07,
         4.5925933270683646e-05,
         -9.346617820673347e-10,
         2.809897015108264e-13,
         -3.784611188206027e-11,
         1.438343783951611e-14,
         61780.04420997357,
         -2060778.3689554343,
         0.24038473243573055,
         29.008472433619357,
         3.488258604926571e-07,
         1.1576488883492946e-05,
         6.358194030505236e-13,
         -1.3997421039038402e-09,
         -2.644788014906486e-19,
         9.742077212509231e-17,
         4.802950791264597e-25,
         -5.172547721780794e-23,
         1.934025232366374e-21};
    FS = {0,
          -872.0431832966427,
          -6.1298060074275,
          -0.18368428780496918,
          0.0009392472136171807,
          1.039231521040662e-05,
          -8.462746809507777e-08,
          2.9999474238634895e-10,
          -4.1868873148066624e-13,
          8.881117991047455};
    Alpha = 1.4;
    DL = {0,
          439.2620038731414,
          645.3328170476349,
          304.6466567052816,
          476.6037558633252,
          -919.1562953454367,
          591.7471673560947};
    // G takes the same numbers as the static table, so IdealGasG and the equation share one
    // coefficient set.
    G = IdealGasG;
    Beta = IdealGasBeta;
    // Runs after every field above is assigned, because it receives the object as it stands at
    // that point.
    InitDiagramDefaults(*this);
}

// Evaluates the file-local liquid-viscosity fit at T, with FTCK passed alongside.
double TRefrigR732::MuBubT(double T) const {
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

// There is no gas correlation here, so ErrorValue is returned for every T and P.
double TRefrigR732::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR732::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR732::CondBubT(double) const {
    return ErrorValue;
}
