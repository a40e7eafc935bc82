#pragma once
// Forms of the fitted saturation pressures and saturated-liquid densities that several blends
// put in place of their equation of state. T in K, P in Pa, V in m3/kg.
#include <array>

/// Coefficients of a vapour-pressure form exp(A + B/T + C ln T + D T^k).
struct TVapourPressureFit {
    double A, B, C, D;
};

/// 1000 exp(A + B/T + C ln T + D T^2), Pa.
double KiloPascalPressure(const TVapourPressureFit& Fit, double T);
/// 100000 exp(A + B/T + C ln T + D T), Pa.
double BarPressure(const TVapourPressureFit& Fit, double T);
/// exp(A + B/T + C ln T + D T^6), Pa.
double PascalPressure(const TVapourPressureFit& Fit, double T);

/// Saturated-liquid density Scale (a0 + a1 tau + ... + a4 tau^4) in kg/m3 with
/// tau = (1 - T/Tr)^(1/3) - Offset.
struct TLiquidDensityFit {
    double Offset;
    double Scale;
    std::array<double, 5> a;
};

/// 1 / density of the fit at T, with Tr the fit's reduced-temperature scale (K). The cube root
/// is Power, so T >= Tr raises.
double LiquidVolume(const TLiquidDensityFit& Fit, double Tr, double T);
