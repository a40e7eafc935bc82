/*
 * Implements a Reynolds-type equation that gives pressure explicitly in terms of volume.
 * SetCoefficients copies a coefficient set into members and PTV evaluates the pressure. HTV and
 * STV add density integrals of the residual to ideal-gas terms from G. HTV calls PTV for its P V
 * term, so both always see the same coefficients.
 */
#include "CReynoldsEquationPTV2.h"

#include "IdealGasForms.h"

using kiv::Div;
using kiv::Finite;

TReynoldsEquationPTV2::TReynoldsEquationPTV2() {
    FSupportLiq = true;
}

// The evaluations read these members, not Set, so a later change to Set has no effect until this
// is called again.
void TReynoldsEquationPTV2::SetCoefficients(const TPTV2Coefficients& Set) {
    RGAS = Set.RGAS;
    A0 = Set.A0;
    B0 = Set.B0;
    C0 = Set.C0;
    D0 = Set.D0;
    E0 = Set.E0;
    a = Set.a;
    b = Set.b;
    c = Set.c;
    d = Set.d;
    Alfa = Set.Alfa;
    Gamma = Set.Gamma;
    FS = Set.FS;
    Tp = Set.TP;
    DL = Set.DL;
    G = Set.G;
}

// P = rho R T + rho^2 (B0 R T - A0 - C0/T^2 + D0/T^3 - E0/T^4) + rho^3 (b R T - a - d/T)
//   + alfa rho^6 (a + d/T) + (c rho^3/T^2) (1 + gamma rho^2) exp(-gamma rho^2)
double TReynoldsEquationPTV2::PTV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it;
    const double r2 = rho * rho, r3 = r2 * rho, r6 = r3 * r3;
    // As rho goes to 0 every term but rho R T vanishes, which leaves the ideal-gas law.
    const double P = rho * RGAS * T +
                     r2 * (B0 * RGAS * T - A0 - C0 * it2 + D0 * it2 * it - E0 * it2 * it2) +
                     r3 * (b * RGAS * T - a - d * it) + Alfa * r6 * (a + d * it) +
                     c * r3 * it2 * (1 + Gamma * r2) * std::exp(-Gamma * r2);
    return Finite(P);
}

double TReynoldsEquationPTV2::IdealGas(int Mode, double T) const {
    // Passes G[1..6] as a six-element span; Mode 1 serves HTV and Mode 2 serves STV.
    return kiv::InverseTPolynomialIntegral(std::span<const double, 6>(&G[1], 6), FTRef, Mode, T);
}

double TReynoldsEquationPTV2::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double P = PTV(T, V, 1);
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it;
    const double r2 = rho * rho, r5 = r2 * r2 * rho;
    const double E = std::exp(-Gamma * r2);
    // This is the residual internal energy plus P V. The c term is 3c/T^2 (1/gamma - E (rho^2/2 +
    // 1/gamma)), which at rho = 0 has E = 1 and so vanishes, as do the other density terms.
    const double h = FH0 + FHRef + IdealGas(1, T) +
                     rho * (-A0 - 3 * C0 * it2 + 4 * D0 * it2 * it - 5 * E0 * it2 * it2) +
                     r2 / 2 * (-a - 2 * d * it) + Alfa / 5 * r5 * (a + 2 * d * it) +
                     3 * c * it2 * (1 / Gamma - E * (r2 / 2 + 1 / Gamma)) + P * V;
    return Finite(h);
}

double TReynoldsEquationPTV2::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it, it3 = it2 * it;
    const double r2 = rho * rho, r5 = r2 * r2 * rho;
    const double E = std::exp(-Gamma * r2);
    // -R ln rho carries the ideal-gas dependence on density, which IdealGas(2, T) cannot supply
    // since it takes only T.
    const double s = FS0 + FSRef + IdealGas(2, T) - RGAS * kiv::Ln(rho) -
                     rho * (B0 * RGAS + 2 * C0 * it3 - 3 * D0 * it3 * it + 4 * E0 * it3 * it2) -
                     r2 / 2 * (b * RGAS + d * it2) + Alfa / 5 * r5 * d * it2 +
                     2 * c * it3 * (1 / Gamma - E * (r2 / 2 + 1 / Gamma));
    return Finite(s);
}
