/*
 * Evaluates the fitted saturation-pressure and liquid-density forms. The three pressure functions
 * share one exponent and differ only in the power of T fed to its D term and in the factor that
 * sets the unit.
 */
#include "BlendCorrelations.h"

#include "CRefrigerant.h"
#include "kivUnitConv.h"

#include <cmath>

using kiv::Div;
using kiv::Exp;
using kiv::Ln;

namespace {

double Exponent(const TVapourPressureFit& Fit, double T, double Tk) {
    return Fit.A + Div(Fit.B, T) + Fit.C * Ln(T) + Fit.D * Tk;
}

} // namespace

double KiloPascalPressure(const TVapourPressureFit& Fit, double T) {
    return 1000 * Exp(Exponent(Fit, T, T * T));
}

double BarPressure(const TVapourPressureFit& Fit, double T) {
    return kiv::PaPerBar * Exp(Exponent(Fit, T, T));
}

double PascalPressure(const TVapourPressureFit& Fit, double T) {
    const double T3 = T * T * T;
    return Exp(Exponent(Fit, T, T3 * T3));
}

double LiquidVolume(const TLiquidDensityFit& Fit, double Tr, double T) {
    const double tau = TRefrigerant::Power(1 - Div(T, Tr), 1.0 / 3.0) - Fit.Offset;
    double rho = 0.0;
    // Horner's rule from a4 down to a0 gives the density polynomial in tau; its reciprocal, with
    // Scale, is the volume.
    for (int k = 4; k >= 0; --k)
        rho = rho * tau + Fit.a[static_cast<std::size_t>(k)];
    return Div(1.0, Fit.Scale * rho);
}
