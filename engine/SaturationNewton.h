#pragma once
// The damped Newton iteration on a saturation-pressure function p(T) = P that TDewP uses, for
// models whose bubble curve has an equation of its own.
#include "CRefrigerant.h"

#include <cmath>

/// Solves Pressure(T) = P from TStart: forward difference of 0.05 K, damping 0.2 in the first
/// five passes, a step of +0.02 K (not beyond TCK - 0.01) where Pressure is flat; converged when
/// the undamped step is below 0.01 K and |dP/P| < 0.001. ErrorValue after Passes passes.
template <class TPressureOfT>
double SaturationNewton(TPressureOfT&& Pressure, double P, double TStart, int Passes, double TCK) {
    double T = TStart;
    double d = Pressure(T) - P;
    for (int i = 0; i < Passes; ++i) {
        const double D = (Pressure(T + 0.05) - P - d) / 0.05;
        const double f = i < 5 ? 0.2 : 1.0;
        double Tn = 0.0, g = 0.0;
        if (D != 0.0) {
            Tn = T - f * d / D;
            g = std::fabs(d / D);
        } else { // above 0.999999 TCK a vapour-pressure equation may be flat
            Tn = T + 0.02;
            g = 0.02;
            if (Tn > TCK) Tn = TCK - 0.01;
        }
        const double dn = Pressure(Tn) - P;
        if (g < 0.01 && std::fabs(kiv::Div(dn, P)) < 0.001) return Tn;
        T = Tn;
        d = dn;
    }
    return ErrorValue;
}
