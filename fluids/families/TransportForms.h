#pragma once
// The forms of the fitted transport properties, with the polynomial that they and the other
// correlations of the fluid classes evaluate: T in K, P in Pa, viscosities in Pa s,
// conductivities in W/(m K).
#include "CRefrigerant.h"
#include "EngineMath.h"
#include "FahrenheitFits.h"
#include "kivUnitConv.h"

#include <cmath>
#include <initializer_list>
#include <span>

namespace transport {

/// c[0] + c[1] x + c[2] x^2 + ...
inline double Polynomial(double x, std::span<const double> c) {
    double sum = 0.0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        sum = sum * x + *it;
    return kiv::Finite(sum);
}

inline double Polynomial(double x, std::initializer_list<double> c) {
    return Polynomial(x, std::span<const double>(c.begin(), c.size()));
}

/// Join of the dilute-gas value y0 (at 100000 Pa) and the saturated-vapour value ys (at Ps)
/// along an isotherm: a straight line in P (Linear) or in ln P (Logarithmic).
enum class TIsothermRule { Linear, Logarithmic };

/// Pressure of the dilute-gas end of the isotherm rule, Pa.
inline constexpr double DilutePressure = kiv::PaPerBar; // 1 bar

/// The isotherm rule at P; beyond Ps it extrapolates. Where Ps is 100000 Pa the two ends
/// coincide and the result is y0.
inline double Isotherm(TIsothermRule Rule, double y0, double ys, double P, double Ps) {
    if (std::fabs(Ps - DilutePressure) < 0.001) return y0;
    if (Rule == TIsothermRule::Linear) return ys + (ys - y0) * (P - Ps) / (Ps - DilutePressure);
    return ys + (ys - y0) * kiv::Ln(kiv::Div(P, Ps)) / kiv::Ln(Ps / DilutePressure);
}

/// The vapour construction: at or above TCK the dilute-gas value y0, below it the isotherm rule
/// through y0 and the saturated-vapour value Saturated(T) at Ps = PDewT(T).
template <class F>
double Vapour(const TRefrigerant& M, TIsothermRule Rule, double T, double P, double y0,
              F&& Saturated) {
    if (!(T < M.TCK())) return kiv::Finite(y0);
    return kiv::Finite(Isotherm(Rule, y0, Saturated(T), P, M.PDewT(T)));
}

/// sqrt(T)/(a/T + b + c/T^2 + d/T^3), the shape of the dilute-gas fits; a conductivity in
/// W/(m K) as it stands.
inline double DiluteGas(double T, double a, double b, double c, double d = 0.0) {
    return kiv::Div(kiv::Sqrt(T), Polynomial(kiv::Div(1.0, T), {b, a, c, d}));
}

/// Dilute-gas viscosity 1e-6 sqrt(T) / (a/T + b + c/T^2 + d/T^3), Pa s.
inline double DiluteViscosity(double T, double a, double b, double c, double d = 0.0) {
    return 1e-6 * DiluteGas(T, a, b, c, d);
}

/// Saturated-liquid viscosity exp(A/T + B + C/T^2) / 1000, Pa s.
inline double ExpViscosity(double T, double A, double B, double C = 0.0) {
    const double it = kiv::Div(1.0, T);
    return kiv::Exp(A * it + B + C * it * it) / 1000;
}

/// Saturated-liquid viscosity exp(c[0] + c[1] x + c[2] x^2 + ...) / 1000, Pa s.
inline double ExpPolynomialViscosity(double x, std::initializer_list<double> c) {
    return kiv::Exp(Polynomial(x, c)) / 1000;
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
    return Polynomial(T, {Fit.c0, Fit.c1, Fit.c2, Fit.c3}) / 1000;
}

/// Pa s, of the saturated liquid: none above the critical temperature TCK (K).
inline double SaturatedLiquidViscosity(const TLiquidViscosityFit& Fit, double T, double TCK) {
    return T > TCK ? ErrorValue : kiv::Finite(LiquidViscosity(Fit, T));
}

} // namespace transport
