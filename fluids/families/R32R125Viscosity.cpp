#include "R32R125Viscosity.h"

#include "TransportForms.h"

// Adds a quadratic in T to rho times a quintic in rho, then scales the sum by 1e-6 to give Pa s.
double R32R125Viscosity(double T, double rho) {
    const double density = rho * transport::Polynomial(rho, {0.009047, 5.784e-5, 1.309e-7,
                                                             -2.422e-10, 9.424e-14, 3.933e-17});
    return kiv::Finite(1e-6 * (-2.695 + 0.0585 * T - 2.129e-5 * T * T + density));
}
