/*
 * Property model of the fluid registered as number 10, using file-local constants only. A molar
 * virial equation in MPa and dm3/mol gives pressure. Enthalpy and entropy add its residual terms
 * to integrals of a polynomial ideal-gas cv0; these are worked per mole and converted to per
 * kilogram with FRMOL. A base-10 vapour-pressure law, a liquid-density series and liquid transport
 * fits complete the model, and gas transport returns ErrorValue.
 */
#include "CRefrigR152a.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;

namespace {

const TNativeFluidRegistration<10, TRefrigR152a> Registration;

// Virial coefficients: v in dm3/mol, P in MPa, T in K.
constexpr double A2 = -2.492595, A3 = 0.350458857, B2 = 0.0044688403331, B3 = -0.0007874096667;
constexpr double RMolar = 0.00831412155; ///< MPa dm3/(mol K)
// Ideal-gas cv0 = a2 T + a3 T^2 + a4 T^3 + a5 T^4, J/(mol K)
constexpr double a2 = 0.3616072883, a3 = -0.001114680668, a4 = 2.606119688e-06,
                 a5 = -2.235961702e-09;
// The liquid-density equation is fitted up to this temperature, K.
constexpr double LiquidLimit = 371.15;
// Reduced-density unit of the liquid-density equation, kg/dm3 per mol/dm3 of molar mass.
constexpr double LiquidScale = 0.18096;

} // namespace

TRefrigR152a::TRefrigR152a() {
    FHRef = 22684.9059154;
    FSRef = 51.3594851;
    FTCK = 386.65;
    FTMIN = 154.56;
    FTMax = 1273.15;
    FPCK = 4495000;
    FPMax = 3400000;
    FVCK = 0.0027397;
    FRMOL = 66.05;
    FRefTer = "ASHRAE Thermodynamic properties of Refrigerants 1986";
    FRefFys = "Thermophysical Properties of Refrigerants. ASHRAE 1976.";
    FGWP = 120;
    InitDiagramDefaults(*this);
}

double TRefrigR152a::PTV(double T, double V, Byte /*xLiqGas*/) const {
    // FRMOL × V turns m3/kg into dm3/mol, so iv is the molar density in mol/dm3; the MPa result is
    // multiplied by 1e6 to give Pa.
    const double iv = Div(1.0, FRMOL * V);
    return Finite(1e6 * (RMolar * T * iv + (A2 + B2 * T) * iv * iv + (A3 + B3 * T) * iv * iv * iv));
}

double TRefrigR152a::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double v = FRMOL * V;
    const double PMPa = PTV(T, V, 1) / 1e6;
    const double T2 = T * T;
    // 1 MPa·dm3 is 1000 J, so the A terms and P·v are in J/mol like the cv0 integral; multiplying
    // by 1000/FRMOL then gives J/kg.
    const double h = FHRef + 1000 * (A2 / v + A3 / (2 * v * v)) + a2 * T2 / 2 + a3 * T2 * T / 3 +
                     a4 * T2 * T2 / 4 + a5 * T2 * T2 * T / 5 + 1000 * PMPa * v;
    return Finite(FH0 + h * 1000 / FRMOL);
}

double TRefrigR152a::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double v = FRMOL * V;
    // 8.31412155 is RMolar × 1000 in J/(mol K). Besides R ln v, only the B terms depend on T in
    // the virial equation, so only they enter the residual entropy.
    const double s = FSRef + a2 * T + a3 * T * T / 2 + a4 * T * T * T / 3 + a5 * T * T * T * T / 4 +
                     8.31412155 * kiv::Ln(v) - 1000 * (B2 / v + B3 / (2 * v * v));
    return Finite(FS0 + s * 1000 / FRMOL);
}

// P = 10^(3.6034174691 - 1140.95/T) MPa
double TRefrigR152a::PDewT(double T) const {
    // 2.302585093 is ln 10; at 300 K the exponent is about −0.1998, so P ≈ 0.631 MPa.
    return Finite(1e6 * kiv::Exp(2.302585093 * (3.6034174691 - Div(1140.95, T))));
}

double TRefrigR152a::DPDewDT(double T) const {
    return Finite(std::log(10.0) * PDewT(T) * Div(1140.95, T * T));
}

double TRefrigR152a::VBubT(double T) const {
    // LiquidLimit keeps tau ≥ 0.0401, so x ≥ 0.342 and y = 1/x ≤ 2.92, which bounds the y^10 term.
    if (T > LiquidLimit) return ErrorValue;
    const double tau = 1 - T / FTCK;
    if (tau > 0.999999) return LiquidScale / FRMOL / 1000;
    const double x = Power(tau, 1.0 / 3.0);
    const double y = 1 / x;
    const double y2 = y * y, y4 = y2 * y2, y8 = y4 * y4;
    const double x4 = x * x * x * x, x12 = x4 * x4 * x4;
    const double d = 1.666665442e-05 * y8 * y2 - 0.0001603503399 * y8 * y + 0.0004507340845 * y8 -
                     0.001246643944 * y4 * y2 + 0.216819303 * y + 3.464116238 * x +
                     1.880454859 * x12 - 1.80065728 * x12 * x;
    return Div(LiquidScale, d * FRMOL);
}

double TRefrigR152a::MuBubT(double T) const {
    return transport::ExpViscosity(T, 753.013, -4.28224);
}

double TRefrigR152a::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR152a::CondBubT(double T) const {
    return Finite(0.1165 - 4.97e-4 * kiv::KToC(T));
}

double TRefrigR152a::CondGasTP(double, double) const {
    return ErrorValue;
}
