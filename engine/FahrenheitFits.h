#pragma once
// Conductivity correlations of the English-unit compilations: fitted in Btu/(h ft F) against a
// Fahrenheit temperature whose zero sits at 457.67 degR, as the fits were made.

/// Btu/(h ft F) in W/(m K).
inline constexpr double BtuConductivity = 1.72958;

/// Fahrenheit temperature of T (K) as the conductivity fits take it.
inline double FitFahrenheit(double T) {
    return 1.8 * T - 457.67;
}
