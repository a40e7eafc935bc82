#pragma once
// The forms of the fitted transport properties: T in K, P in Pa, viscosities in Pa s,
// conductivities in W/(m K).
#include "EngineMath.h"
#include "kivUnitConv.h"

#include <cmath>

namespace transport {

/// Join of the dilute-gas value y0 (at 100000 Pa) and the saturated-vapour value ys (at Ps)
/// along an isotherm: a straight line in P (Linear) or in ln P (Logarithmic).
enum class TIsothermRule { Linear, Logarithmic };

/// Pressure of the dilute-gas end of the isotherm rule, Pa.
inline constexpr double DilutePressure = 100000.0;

/// The isotherm rule at P; where Ps is 100000 Pa the two ends coincide and the result is y0.
inline double Isotherm(TIsothermRule Rule, double y0, double ys, double P, double Ps) {
    if (std::fabs(Ps - DilutePressure) < 0.001) return y0;
    if (Rule == TIsothermRule::Linear) return ys + (ys - y0) * (P - Ps) / (Ps - DilutePressure);
    return ys + (ys - y0) * kiv::Ln(kiv::Div(P, Ps)) / kiv::Ln(Ps / DilutePressure);
}

/// c0 + c1 x + c2 x^2 + c3 x^3
inline double Cubic(double x, double c0, double c1, double c2, double c3) {
    return c0 + x * (c1 + x * (c2 + x * c3));
}

/// Dilute-gas viscosity 1e-6 sqrt(T) / (a/T + b + c/T^2 + d/T^3), Pa s.
inline double DiluteViscosity(double T, double a, double b, double c, double d = 0.0) {
    const double it = kiv::Div(1.0, T);
    return kiv::Div(1e-6 * kiv::Sqrt(T), a * it + b + c * it * it + d * it * it * it);
}

/// Saturated-liquid viscosity exp(A/T + B + C/T^2) / 1000, Pa s.
inline double ExpViscosity(double T, double A, double B, double C = 0.0) {
    const double it = kiv::Div(1.0, T);
    return kiv::Exp(A * it + B + C * it * it) / 1000;
}

/// Saturated-liquid viscosity fitted as exp(A/T + B + C/T^2)/1000 below Tsw (K) and as a cubic
/// in T divided by 1000 from Tsw on; the two meet at Tsw.
struct TLiquidViscosityFit {
    double Tsw, A, B, C;
    double c0, c1, c2, c3;
};

/// Pa s
inline double LiquidViscosity(const TLiquidViscosityFit& Fit, double T) {
    if (T < Fit.Tsw) return ExpViscosity(T, Fit.A, Fit.B, Fit.C);
    return Cubic(T, Fit.c0, Fit.c1, Fit.c2, Fit.c3) / 1000;
}

/// Conductivity fitted in Btu/(h ft F), converted to W/(m K).
inline constexpr double BtuConductivity = 1.72958;

/// Fahrenheit temperature of T (K) as the conductivity fits take it.
inline double Fahrenheit(double T) {
    return 1.8 * T - 457.67;
}

/// Celsius temperature of T (K).
inline double Celsius(double T) {
    return T - kiv::CelsiusOffset;
}

} // namespace transport
