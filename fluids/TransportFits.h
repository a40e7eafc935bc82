#pragma once
// Shapes shared by the transport fits of the pure fluids and azeotropes. T in K, P in Pa.
#include "CRefrigerant.h"

#include <initializer_list>

/// Pa s, dilute-gas viscosity 1e-6 sqrt(T)/(a/T + b + c/T^2 + d/T^3).
double DiluteGasViscosity(double T, double a, double b, double c, double d = 0);

/// c[0] + c[1] x + c[2] x^2 + ...
double Polynomial(double x, std::initializer_list<double> c);

/// Pa s, the liquid exp form exp(A/T + B + C/T^2)/1000.
double LiquidViscosityExp(double T, double A, double B, double C = 0);

/// Pa s, exp(c[0] + c[1] T + c[2] T^2 + ...)/1000.
double LiquidViscosityExpPolynomial(double T, std::initializer_list<double> c);

/// How a vapour property runs along an isotherm between its dilute-gas value at 1 bar and its
/// saturated-vapour value: a straight line in P or in ln P.
enum class TIsothermRule { Linear, Logarithmic };

/// The value at P on the line through (100000 Pa, y0) and (Ps, ys); beyond Ps it extrapolates.
/// Where Ps is 100000 Pa itself the line is not defined and the dilute-gas value stands.
double AlongIsotherm(TIsothermRule Rule, double P, double Ps, double y0, double ys);

/// The vapour construction: at or above TCK the dilute-gas value y0, below it the isotherm rule
/// through y0 and the saturated-vapour value Saturated(T) at Ps = PDewT(T).
template <class F>
double VapourTransport(const TRefrigerant& M, TIsothermRule Rule, double T, double P, double y0,
                       F&& Saturated) {
    if (!(T < M.TCK())) return y0;
    return AlongIsotherm(Rule, P, M.PDewT(T), y0, Saturated(T));
}

/// Conductivities fitted in Btu/(h ft degF) times this give W/(m K).
inline constexpr double WmKPerBtuHFtF = 1.72958;

/// degF as the transport fits take it: 1.8 T - 457.67.
inline double FahrenheitOfFits(double T) {
    return 1.8 * T - 457.67;
}
