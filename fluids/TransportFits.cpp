#include "TransportFits.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;

namespace {

constexpr double DilutePressure = 100000; // Pa, where the dilute-gas values hold
constexpr double SameAsDilute = 0.001;    // Pa; closer to 1 bar the rule has no slope

} // namespace

double DiluteGasViscosity(double T, double a, double b, double c, double d) {
    return Finite(1e-6 * kiv::Sqrt(T) / (Div(a, T) + b + Div(c, T * T) + Div(d, T * T * T)));
}

double Polynomial(double x, std::initializer_list<double> c) {
    double sum = 0;
    for (auto it = c.end(); it != c.begin();)
        sum = sum * x + *--it;
    return Finite(sum);
}

double LiquidViscosityExp(double T, double A, double B, double C) {
    return Finite(kiv::Exp(Div(A, T) + B + Div(C, T * T)) / 1000);
}

double LiquidViscosityExpPolynomial(double T, std::initializer_list<double> c) {
    return Finite(kiv::Exp(Polynomial(T, c)) / 1000);
}

double AlongIsotherm(TIsothermRule Rule, double P, double Ps, double y0, double ys) {
    if (std::fabs(Ps - DilutePressure) < SameAsDilute) return y0;
    if (Rule == TIsothermRule::Linear)
        return Finite(ys + (ys - y0) * (P - Ps) / (Ps - DilutePressure));
    return Finite(ys + (ys - y0) * kiv::Ln(Div(P, Ps)) / kiv::Ln(Ps / DilutePressure));
}
