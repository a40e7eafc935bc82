#include "CRefrigRC318.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using transport::Polynomial;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<35, TRefrigRC318> Registration;
} // namespace

TRefrigRC318::TRefrigRC318() {
    FHRef = -401.351507905;   // Btu/lbm
    FSRef = -0.8793881260357; // Btu/(lbm degR)
    FTCK = 388.45;
    FTMIN = 231.75;
    FTMax = 1273.15;
    FPCK = 2781000;
    FPMax = 20000000;
    FVCK = 0.001611;
    FRMOL = 200.04;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 10000;

    // Equation of state with its heat capacity, and the vapour pressure: fitted to the reference
    // tables, tools/fit/fit_martin_hou.py RC318 (Downing's published sets miss the targets, and
    // the class's data give HRef and SRef far from the family's convention, see
    // docs/fluids.md); liquid density: Downing (1974), tools/fit/downing1974.py.
    AP = {0, 0, -2.146793082, 0.04196299258, -0.0005812752046, 1.789572994e-06, 0};
    BP = {0, 0, 0.001346841824, -2.692773746e-05, 4.230583781e-07, -7.09000902e-10, 0};
    CP = {0, 0, -19.74915794, 0.07118442671, 0.01057097698, -7.2844164e-05, 0};
    R = 0.053645698;
    b = 0.0045364;
    K = 4.87627;
    Alpha = 0;
    CDot = 0;
    CPg = {0, 0.1458744716, 0.0001129851482, 0, 0, -8424.677461};
    RF = 459.69;
    TCKR = 699.27;
    DL = {0, 38.7, 70.858318, 23.609759, 15.989182, -8.9243856, 0, 0};
    SP = {0, 45.66042948, -5087.815538, -13.49816008, 0.003730859693, 0.4327720229, 713.255};

    InitDiagramDefaults(*this);
}

// Transport: the reference tables' data in these forms, tools/fit/fit_transport.py RC318.
double TRefrigRC318::MuBubT(double T) const {
    if (T > 310) return transport::ExpViscosity(T, 11115.132, -20.899743, -1550758.2);
    return transport::ExpViscosity(T, 2236.7691, -6.9036741, -143487.88);
}

double TRefrigRC318::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 157.68301, 0.78757804, 18028.581);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return 0.001 * Polynomial(t, {-0.97286312, 0.0090840559, -2.8098297e-05, 2.9159927e-08});
    });
}

double TRefrigRC318::CondBubT(double T) const {
    return 0.07096122 - 0.00026593244 * kiv::KToC(T);
}

// The stored cubic reads 1.158167 T, four orders of magnitude above the gas (350 W/(m K) at
// 300 K); with 1.158167e-4 T it meets the reference gas at 1 bar within 5 %. No pressure
// dependence.
double TRefrigRC318::CondGasTP(double T, double /*P*/) const {
    return Polynomial(T, {-0.01135114, 1.158167e-4, -1.780429e-7, 1.883028e-10});
}
