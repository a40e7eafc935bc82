/*
 * Ammonia properties from one reduced equation of state. PTV gives pressure from temperature and
 * specific volume. HTV and STV add the density integrals of the residual terms to closed-form
 * ideal-gas cp0 integrals, and HTV also takes P V from PTV. PDewT and DPDewDT share one
 * vapour-pressure correlation in reduced temperature, VBubT covers the saturated liquid in three
 * temperature bands, and the transport methods pick fitted pieces by temperature. Every method
 * reads the critical constants and molar mass that the constructor sets.
 */
#include "CRefrigR717.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;
using kiv::Ln;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

// Built at namespace scope, so it exists once this file's static initialisation has run, with 5
// and this class as its template arguments.
const TNativeFluidRegistration<5, TRefrigR717> Registration;

// Ideal-gas cp0 = 1.86926 + 0.000115645 T + 2.19428e-06 T^2, kJ/(kg K)
constexpr double cp1 = 1.86926, cp2 = 0.000115645, cp3 = 2.19428e-06;
// Since Pc Vc = R Tc / Zc here, HTV scales its reduced residual by R FTCK / Zc and STV takes Sr /
// Zc inside its factor R, bringing both to kJ/kg units.
constexpr double Zc = 4.080162; ///< coefficient of rho_r T_r, the inverse critical compressibility

// 1 - exp(-1.1 rho_r^2) (1 + 1.1 rho_r^2/2), over 1.1: the density integral of the exponential
// terms.
double ExponentialIntegral(double rr) {
    // At rr = 0 the result is 0, so the exponential terms vanish in the dilute limit. At rr = 1, x
    // = 1.1 and (1 - 0.3329 x 1.55) / 1.1 gives about 0.440.
    const double x = 1.1 * rr * rr;
    return (1 - std::exp(-x) * (1 + x / 2)) / 1.1;
}

// Liquid volume, m3/kg: 0.35 K below the critical temperature the correlation gives this value,
// and from there the volume runs linearly to the critical volume.
constexpr double BlendWidth = 0.35;
constexpr double VolumeAtBlend = 0.0036555;
constexpr double CriticalBand = 0.02; ///< K below TCK where VCK is returned

// W/(m K), fitted in Btu/(h ft F) on degF
double SaturatedVapourConductivity(double T) {
    const double tF = FitFahrenheit(T);
    if (tF <= 120) return BtuConductivity * (0.0115774 + 2.94643e-5 * tF + 3.42262e-7 * tF * tF);
    if (tF <= 240) return BtuConductivity * (0.0182143 - 8.39286e-5 * tF + 8.03571e-7 * tF * tF);
    // stored with 4 for 4e-5, which meets the branch below at 240 degF
    return BtuConductivity * (2.3434 - 0.01918 * tF + 4e-5 * tF * tF);
}

} // namespace

// FHRef and FSRef are the kJ/kg and kJ/(kg K) constants that HTV and STV add. The critical
// constants set here scale every correlation below, and InitDiagramDefaults runs only after all of
// them are assigned.
TRefrigR717::TRefrigR717() {
    FHRef = 971.0311397;
    FSRef = -1.5610734;
    FTCK = 405.5;
    FTMIN = 195.49;
    FTMax = 1273.15;
    FPCK = 11353000;
    FPMax = 20000000;
    FVCK = 0.0042735;
    FRMOL = 17.032;
    FRefTer = "R. Döring. Klima+Kälte ingenieur Ki-Extra 5, 1978";
    FRefFys = "Thermophysical properties of Refrigerants. ASHRAE 1976";
    FGWP = 0.5;
    InitDiagramDefaults(*this);
}

// The reduced pressure P/Pc is a polynomial in rr = Vc/V and 1/Tr, with one exponential term in
// rr^2. xLiqGas is ignored, so liquid and vapour both come from this one equation.
double TRefrigR717::PTV(double T, double V, Byte /*xLiqGas*/) const {
    const double rr = Div(FVCK, V);
    const double Tr = T / FTCK;
    const double it = Div(1.0, Tr), it2 = it * it;
    const double r2 = rr * rr, r3 = r2 * rr;
    const double P =
        Zc * rr * Tr + r2 * (2.1518441 * Tr - 5.0420969 - 2.0263398 * it2 - 1.0331007 * it2 * it2) +
        r3 * (1.2179486 * Tr - 0.98753174 + 1.9041669 * it2) + 0.013864372 * r3 * r3 +
        r3 * (-1.1754653 * it2 + 2.207015 * it2 * it2) * (1 + 1.1 * r2) * std::exp(-1.1 * r2);
    return Finite(FPCK * P);
}

double TRefrigR717::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double P = PTV(T, V, 1);
    const double R = 8314.3 / FRMOL / 1000;
    const double rr = Div(FVCK, V);
    const double it = Div(FTCK, T), it2 = it * it;
    const double Ur = rr * (-5.0420969 - 3 * 2.0263398 * it2 - 5 * 1.0331007 * it2 * it2) +
                      rr * rr / 2 * (-0.98753174 + 3 * 1.9041669 * it2) +
                      0.013864372 * rr * rr * rr * rr * rr / 5 +
                      (3 * -1.1754653 * it2 + 5 * 2.207015 * it2 * it2) * ExponentialIntegral(rr);
    // (cp1 - R) T + cp2 T^2/2 + cp3 T^3/3 is the integral of cv0 = cp0 - R, and P V / 1000 turns
    // Pa m3/kg into kJ/kg. The whole sum stays in kJ/kg until the final scaling to J/kg, before
    // FH0 is added.
    const double h = FHRef + (cp1 - R) * T + cp2 * T * T / 2 + cp3 * T * T * T / 3 + P * V / 1000 +
                     R * FTCK * Ur / Zc;
    return Finite(FH0 + 1000 * h);
}

double TRefrigR717::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double R = 8314.3 / FRMOL / 1000;
    const double rr = Div(FVCK, V);
    const double it = Div(FTCK, T), it2 = it * it, it3 = it2 * it;
    const double Sr = rr * (2 * -2.0263398 * it3 + 4 * -1.0331007 * it3 * it2 - 2.1518441) +
                      rr * rr / 2 * (2 * 1.9041669 * it3 - 1.2179486) +
                      2 * (-1.1754653 * it3 + 2 * 2.207015 * it3 * it2) * ExponentialIntegral(rr);
    const double s =
        FSRef + R * ((cp1 - R) / R * Ln(T) + cp2 / R * T + cp3 / (2 * R) * T * T + Ln(V) + Sr / Zc);
    return Finite(FS0 + 1000 * s);
}

double TRefrigR717::PDewT(double T) const {
    const double Tr = T / FTCK;
    const double tau = 1 - Tr;
    // At T = FTCK, Tr = 1 and tau = 0, and the constants sum to about 1e-6, so the curve ends at
    // about FPCK.
    const double lnP = 19.667984 - Div(11.079219, Tr) - 15.54993 * Tr + 9.114107 * Tr * Tr -
                       2.152941 * Tr * Tr * Tr + 1.81269 * tau * kiv::Sqrt(tau) / Tr;
    return Finite(FPCK * kiv::Exp(lnP));
}

double TRefrigR717::DPDewDT(double T) const {
    const double Tr = T / FTCK;
    const double tau = 1 - Tr;
    const double root = kiv::Sqrt(tau);
    // This is the derivative of lnP by Tr, term by term (18.228214 = 2 x 9.114107, 6.458823 = 3 x
    // 2.152941). Multiplying by P and dividing by FTCK gives dP/dT by the chain rule.
    const double slope = (-1.5 * Tr * root - tau * root) * 1.81269 / (Tr * Tr) - 15.54993 +
                         Div(11.079219, Tr * Tr) + 18.228214 * Tr - 6.458823 * Tr * Tr;
    return Finite(PDewT(T) * slope / FTCK);
}

double TRefrigR717::VBubT(double T) const {
    const double below = FTCK - T;
    // Within 0.02 K below FTCK, and at or above FTCK where below is negative, the critical volume
    // is returned.
    if (below < CriticalBand) return FVCK;
    // Example: T = 405.3 K lies 0.15 K into the band, giving 3.6555 + (0.15/0.35) x 0.618 = 3.9204
    // in dm3/kg, so 0.0039204 m3/kg.
    if (below < BlendWidth)
        return (VolumeAtBlend * 1000 +
                (T - (FTCK - BlendWidth)) * (1000 * FVCK - VolumeAtBlend * 1000) / BlendWidth) /
               1000;
    static constexpr double D[] = {1.615217, 1.807593, -1.401165, 0.991976, -0.03569048};
    const double lnTau = Ln(1 - T / FTCK);
    double sum = 1.0;
    for (int i = 1; i <= 5; ++i)
        sum += D[i - 1] * std::exp(lnTau * i / 3);
    return Div(FVCK, sum);
}

double TRefrigR717::MuBubT(double T) const {
    return transport::ExpViscosity(T, 2614.41, -7.9732, -243288);
}

double TRefrigR717::MuGasTP(double T, double P) const {
    const double mu0 = T > 500 ? transport::DiluteViscosity(T, 481.745, 0.43106, -31700)
                               : transport::DiluteViscosity(T, 492.273, 0.41986, -34532, 273559);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, mu0, [](double t) {
        if (t > 350) return 0.001 * Polynomial(t, {-0.8064, 0.00687245, -1.93571e-5, 1.83333e-8});
        return 0.001 * Polynomial(t, {-0.00534835, 1.1418e-4, -3.35825e-7, 4.72675e-10});
    });
}

double TRefrigR717::CondBubT(double T) const {
    // Linear in T: at 300 K it gives 1.1713 - 0.6945 = 0.4768 W/(m K).
    return Finite(1.1713 - 0.002315 * T);
}

double TRefrigR717::CondGasTP(double T, double P) const {
    const double lambda0 = T < 600
                               ? transport::DiluteGas(T, 162117, 44.1058, 3.06394e7, -5.92579e9)
                               : transport::DiluteGas(T, -37150.1, 140.701, 1.81028e8, -4.50135e10);
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, lambda0,
                             SaturatedVapourConductivity);
}
