#include "MartinHouSeries.h"

#include "EngineMath.h"

#include <cmath>

double TMartinHouSeries::Pressure(double T, double V) const {
    const double u = V - b;
    const double E = std::exp(-K * T / Tc);
    const double iu = kiv::Div(1.0, u);
    double P = R * T * iu, ui = iu;
    for (int i = 2; i <= 5; ++i) {
        ui *= iu;
        P += (A[i] + B[i] * T + C[i] * E) * ui;
    }
    return P;
}

TMartinHouSeries::TIntegrals TMartinHouSeries::Integrals(double T, double V) const {
    const double iu = kiv::Div(1.0, V - b);
    TIntegrals I;
    I.E = std::exp(-K * T / Tc);
    double ui = 1.0; // u^-(i-1)
    for (int i = 2; i <= 5; ++i) {
        ui *= iu;
        const double F = ui / (i - 1);
        I.A += A[i] * F;
        I.B += B[i] * F;
        I.C += C[i] * F;
    }
    return I;
}
