/*
 * Property model of the fluid registered as number 4, evaluated from a Martin–Hou form kept in
 * file-local constants in kPa, kJ, K and m3/kg. PTV, HTV and STV run it through MartinHouPressure,
 * MartinHouTerms and MartinHouIntegrals and scale the results to Pa, J/kg and J/(kg K); HTV and
 * STV also add the ideal-gas cp0 integrals. Vapour pressure with an analytic slope, liquid density
 * and transport are each fitted per property.
 */
#include "CRefrigR134a.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "MartinHouTerms.h"
#include "TransportForms.h"

using kiv::Div;
using kiv::Finite;
using kiv::Ln;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

const TNativeFluidRegistration<4, TRefrigR134a> Registration;

// Equation in kPa, kJ, K and m3/kg: A, B, C from index 2.
constexpr double A[] = {0, 0, -0.1195051, 0.0001447797, -1.049005e-07, -6.953904e-12};
constexpr double B[] = {0, 0, 0.000113759, -8.942552e-08, 0, 1.269806e-13};
constexpr double C[] = {0, 0, -3.531592, 0.006469248, 0, -2.051369e-09};
constexpr double R = 0.0814881629; ///< kJ/(kg K)
constexpr TMartinHouForm Equation{A, B, C, 5, R, 0.0003455467, 5.475, 0, 0, 374.25};

// Ideal-gas cp0 = c1 + c2 T + c3 T^2 + c4 T^3 + cm1/T, kJ/(kg K)
constexpr double c1 = -0.005257455, c2 = 0.00329657, c3 = -2.017321e-06, c4 = 0, cm1 = 15.8217;

// The logarithm of the vapour-pressure equation is defined up to this temperature, K.
constexpr double VapourPressureLimit = 374.8473;

} // namespace

TRefrigR134a::TRefrigR134a() {
    FHRef = 209.0882461;
    FSRef = 1.0944129;
    FTCK = 374.25;
    FTMIN = 169.85;
    FTMax = 1273.15;
    FPCK = 4067000;
    FPMax = 7500000;
    FVCK = 0.0019523;
    FRMOL = 102.03;
    FRefTer = "D.P. Wilson & R.S. Basu, ASHRAE Transactions 1988, Vol. 94 part 2.";
    FRefFys = "Physical Property Data KLEA 134a SI Units, ICI November 1996";
    FGWP = 1430;
    InitDiagramDefaults(*this);
}

double TRefrigR134a::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(1000 * MartinHouPressure(Equation, T, V));
}

double TRefrigR134a::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouTerms(Equation, T, V);
    // The c terms integrate cp0 over T. m.P in kPa times V in m3/kg is already in kJ/kg, so the
    // whole sum is in kJ/kg and is multiplied by 1000 below.
    const double h = FHRef + m.Enthalpy() + cm1 * Ln(T) + c1 * T + c2 * T * T / 2 +
                     c3 * T * T * T / 3 + c4 * T * T * T * T / 4 - R * T + m.P * V;
    return Finite(FH0 + 1000 * h);
}

double TRefrigR134a::STV(double T, double V, Byte /*xLiqGas*/) const {
    const TMartinHouTerms m = MartinHouIntegrals(Equation, T, V);
    const double u = V - Equation.b;
    // The c terms integrate cp0/T. 81.4881629 is R in J/(kg K), so the log compares V − b with the
    // ideal-gas volume R T / 101325 Pa.
    const double s = FSRef + c1 * Ln(T) - Div(cm1, T) + c2 * T + c3 * T * T / 2 +
                     c4 * T * T * T / 3 + R * Ln(Div(u * 101325, 81.4881629 * T)) + m.Entropy();
    return Finite(FS0 + 1000 * s);
}

double TRefrigR134a::PDewT(double T) const {
    // d falls to 0 at VapourPressureLimit, about 0.6 K above FTCK, and beyond that point d·Ln(d)
    // has no real value, so T must stay below 374.8473 K.
    const double d = VapourPressureLimit - T;
    return Finite(1000 * kiv::Exp(24.8033988 - Div(3980.408, T) - 0.02405332 * T +
                                  2.245211e-5 * T * T + 0.1995548 * d * Ln(d) / T));
}

double TRefrigR134a::DPDewDT(double T) const {
    // slope is d(ln P)/dT of PDewT's exponent, taken term by term, so dP/dT = P·slope with no
    // finite difference.
    const double slope =
        Div(3980.408, T * T) - 0.02405332 + 4.490422e-5 * T -
        0.1995548 * (1 + VapourPressureLimit * Ln(VapourPressureLimit - T) / T) / T;
    return Finite(PDewT(T) * slope);
}

double TRefrigR134a::VBubT(double T) const {
    // The polynomial's leading 512.216… is 1/FVCK, so at X = 0 it also gives 0.0019523 m3/kg and
    // this cut-off leaves no jump.
    if (Div(T, FTCK) > 0.999999) return FVCK;
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(1.0, Polynomial(X, {512.216360191, 819.6183, 1023.582, -1156.757, 789.7191}));
}

double TRefrigR134a::MuBubT(double T) const {
    return transport::ExpViscosity(T, 2984.6992, -8.52527, -275736);
}

double TRefrigR134a::MuGasTP(double T, double P) const {
    const double mu0 = (7.20275e-4 + 3.7581e-5 * T) / 1000;
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0, [](double t) {
        return Polynomial(t, {-0.32671694, 0.003456914, -1.1836e-5, 1.3599e-8}) / 1000;
    });
}

double TRefrigR134a::CondBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Finite(0.078573 - 0.146406 * X + 0.265347 * X * X);
}

double TRefrigR134a::CondGasTP(double T, double P) const {
    const double lambda0 = 8.3646e-5 * T - 0.011484;
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0, [](double t) {
        return Polynomial(t, {-0.52938315, 0.005516987, -1.8908e-5, 2.1859e-8});
    });
}
