/*
 * Property model of the fluid registered as number 1 on the English-unit Martin–Hou base. The
 * constructor loads limits, Btu-unit reference values and the coefficient arrays, and calls
 * InitDiagramDefaults only after all of them are set. Each gas transport method builds a dilute
 * value and passes it, together with a second fit in a lambda, to transport::Vapour.
 */
#include "CRefrigR12.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

using kiv::Finite;
using transport::TIsothermRule;

namespace {
const TNativeFluidRegistration<1, TRefrigR12> Registration;
} // namespace

TRefrigR12::TRefrigR12() {
    FHRef = -319.8789723215; // Btu/lbm
    FSRef = -0.0504302682;   // Btu/(lbm degR)
    FTCK = 385.15;
    FTMIN = 183.15;
    FTMax = 1273.15;
    FPCK = 4157600;
    FPMax = 7500000;
    FVCK = 0.001792;
    FRMOL = 120.92;
    FRefTer = DowningEquations;
    FRefFys = AshraeTransport;
    FGWP = 10600;

    AP = {0, 0, -3.40972713, 0.0602394465, -0.00054873701, 0, 0};
    BP = {0, 0, 0.00159434848, -1.87961843e-05, 0, 3.468834e-09, 0};
    CP = {0, 0, -56.7627671, 1.31139908, 0, -2.54390678e-05, 0};
    R = 0.088734;
    b = 0.0065093886;
    K = 5.475;
    Alpha = 0;
    CDot = 0;
    CPg = {0, 0.0080945, 0.000332662, -2.413896e-07, 6.72363e-11, 0};
    RF = 459.7;
    TCKR = 693.3;
    DL = {0, 34.84, 53.341187, 0, 18.69137, 0, 21.98396, -3.150994};
    SP = {0, 39.88381727, -3436.632228, -12.47152228, 0.0047304424, 0, 0};

    InitDiagramDefaults(*this);
}

double TRefrigR12::MuBubT(double T) const {
    // Above 340 K the liquid viscosity is a quadratic in T scaled by 0.001: at 350 K it gives
    // (5.5685 − 2.3601 − 3.0625) × 0.001 ≈ 1.46e-4 Pa s; at 340 K and below the exp form is used.
    if (T > 340) return Finite((0.01591 * T - 2.3601 - 2.5e-5 * T * T) * 0.001);
    return transport::ExpViscosity(T, 681.713, -3.81728);
}

double TRefrigR12::MuGasTP(double T, double P) const {
    const double mu0 = transport::DiluteViscosity(T, 188.969, 0.75309, -803.786);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        return 0.001 * (-0.16244 + 0.0017545 * t - 5.99112e-6 * t * t + 6.96937e-9 * t * t * t);
    });
}

double TRefrigR12::CondBubT(double T) const {
    // Linear in Celsius: 0.0783 W/(m K) at 0 degC, falling by 3.66e-4 per kelvin to about 0.0710
    // at 20 degC.
    return 0.0783 - 3.66e-4 * kiv::KToC(T);
}

double TRefrigR12::CondGasTP(double T, double P) const {
    // the dilute-gas form on degR
    const double lambda0 = transport::DiluteGas(1.8 * T, 716749.2, 420.391, 1.886802e8);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        const double tF = FitFahrenheit(t);
        return 0.00744906 + 2.67941e-5 * tF + 2.7736e-8 * tF * tF;
    });
}
