#include "R32R125Viscosity.h"

#include "EngineMath.h"

double R32R125Viscosity(double T, double rho) {
    double density = 0.0;
    for (double c : {3.933e-17, 9.424e-14, -2.422e-10, 1.309e-7, 5.784e-5, 0.009047})
        density = (density + c) * rho;
    return kiv::Finite(1e-6 * (-2.695 + 0.0585 * T - 2.129e-5 * T * T + density));
}
