#pragma once
// The Martin-Hou pressure series in the units of its coefficients, and its density integrals,
// for fluids that hold a Martin-Hou form among their own equations.
#include <array>

struct TMartinHouSeries {
    double R = 0;              ///< gas constant, in the units of the coefficients
    double b = 0;              ///< co-volume, m3/kg
    double K = 0;              ///< exponent constant of exp(-K T/Tc)
    double Tc = 0;             ///< K
    std::array<double, 6> A{}; ///< A[2..5]
    std::array<double, 6> B{}; ///< B[2..5]
    std::array<double, 6> C{}; ///< C[2..5]

    /// The integrals of the pressure terms, sum X_i / ((i-1) u^(i-1)) for X = A, B, C, with
    /// E = exp(-K T/Tc).
    struct TIntegrals {
        double A = 0, B = 0, C = 0, E = 0;
    };

    /// P = R T/u + sum (A_i + B_i T + C_i E)/u^i, i = 2..5, u = V - b.
    double Pressure(double T, double V) const;
    TIntegrals Integrals(double T, double V) const;
};
