#include "CRefrigR23.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Div;

namespace {
const TNativeFluidRegistration<24, TRefrigR23> Registration;
} // namespace

TRefrigR23::TRefrigR23() {
    FHRef = -317.652078854;    // Btu/lbm
    FSRef = -0.09853735324095; // Btu/(lbm degR)
    FTCK = 299.05;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 4830000;
    FPMax = 10000000;
    FVCK = 0.001905;
    FRMOL = 70.01;
    FRefTer = DowningEquations;
    FRefFys = NotAvailableText;
    FGWP = 12000;

    // Equation of state with its heat capacity: fitted to the reference tables,
    // tools/fit/fit_martin_hou.py R23 (Downing's published set misses the saturated vapour by
    // 28 % near the critical point); without the sixth term. Liquid density: Downing (1974),
    // tools/fit/downing1974.py.
    AP = {0, 0, -6.077412896, 0.1657783002, -0.003229097485, 1.131076022e-05, 0};
    BP = {0, 0, 0.004835037573, -0.0001464184674, 3.253106975e-06, -4.052862368e-09, 0};
    CP = {0, 0, -162.5620952, 0.9495631846, 0.1933539643, -0.001875155057, 0};
    R = 0.15327;
    b = 0.0038679;
    K = 6.03671;
    Alpha = 0;
    CDot = 0;
    CPg = {0, 0.03150865019, 0.0002030733405, 0, 0, 1386.274042};
    RF = 459.69;
    TCKR = 538.33;
    DL = {0, 32.7758, 63.37784, -25.30533, 144.16182, -106.1328, 0, 0};
    SP = {0, 328.90853, -7952.76913, -144.5142304, 0.24211502, -0.00021280665, 9.434955e-08};

    InitDiagramDefaults(*this);
}

// log10 p_psia = SP1 + SP2/t + SP3 log10 t + SP4 t + SP5 t^2 + SP6 t^3
double TRefrigR23::PDewT(double T) const {
    const double t = Rankine(T);
    const double x =
        SP[1] + Div(SP[2], t) + SP[3] * Log10(t) + SP[4] * t + SP[5] * t * t + SP[6] * t * t * t;
    return PressureOfLog10Psia(x);
}

double TRefrigR23::DPDewDT(double T) const {
    const double t = Rankine(T);
    const double dx =
        SP[3] / (t * Ln10) - Div(SP[2], t * t) + SP[4] + 2 * SP[5] * t + 3 * SP[6] * t * t;
    return SlopeOfLog10Psia(PDewT(T), dx);
}

// Transport: none in the data source. The liquid viscosity in the exp form, fitted to the
// reference tables by tools/fit/fit_transport.py R23.
double TRefrigR23::MuBubT(double T) const {
    return transport::ExpViscosity(T, 2426.7005, -8.8283831, -183887.67);
}

double TRefrigR23::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigR23::CondBubT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR23::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}
