/*
 * Sets R410A's DuPont-form constants and computes transport from temperature and density. Two
 * shared helpers do the work: R32R125Viscosity gives the viscosity and the private Conductivity
 * gives the conductivity.
 */
#include "CRefrigR410A.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "R32R125Viscosity.h"

using kiv::Div;
using kiv::Finite;

namespace {
const TNativeFluidRegistration<21, TRefrigR410A> Registration;
} // namespace

TRefrigR410A::TRefrigR410A() {
    FHRef = 298.7192; // kJ/kg
    FSRef = 0.846399; // kJ/(kg K)
    FTCK = 345.28;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 4926100;
    FPMax = 10000000;
    FVCK = 0.0020454080589077522;
    FRMOL = 72.58;
    FRefTer = "DuPont Suva 410A";
    FRefFys = NotAvailableText;
    FGWP = 2000;

    R = 0.11455;
    BV = 0.0004355134;
    K = 5.75;
    AP = {0, 0, -0.1721781, 0.0002381558, -4.329207e-07, -6.241072e-10};
    BP = {0, 0, 0.0001646288, -1.462803e-08, 0, 1.380469e-12};
    CP = {0, 0, -6.293665, 0.01532461, 0, 1.604125e-07};
    CPg = {0, 0.2676084, 0.002115353, -9.848184e-07, 6.493781e-11};
    DL = {0, 1.0, 1.984734, -0.1767593, 1.819972, -0.7171684};
    PF = {0, -1.4376, -6.8715, -0.53623, -3.82642, -4.06875, -1.2333};
    XPF = 0.2086902;
    PG = {0, -1.440004, -6.865265, -0.5354309, -3.749023, -3.521484, -7.75};
    XPG = 0.2086902;
    HL = {0, 221.1749, -514.9668, -631.625, -262.2749, 1052.0, 1596.0};
    XHL = 0.5541498;

    InitDiagramDefaults(*this);
}

double TRefrigR410A::Conductivity(double T, double Rho) {
    // Density is scaled by a fixed factor, and the result is linear in T plus a quartic in r, in
    // mW/(m K) converted by 0.001. At T = 300 K and Rho = 1000 kg/m3, r ≈ 1.812 and the sum is
    // about 79.8, so the result is 0.0798 W/(m K).
    const double r = 0.001811922449719152 * Rho;
    return Finite(0.001 * (-8.872 + 0.0741 * T + 19.74 * r - 2.755 * r * r + 7.3 * r * r * r -
                           0.3437 * r * r * r * r));
}

double TRefrigR410A::VapourDensity(double T, double P) const {
    const double V = VTP(T, P, 1, -1);
    // Raises instead of returning, so ErrorValue never reaches Div and is never turned into a
    // density.
    if (V == ErrorValue) kiv::RaiseMathError("no vapour volume for the transport properties");
    return Div(1.0, V);
}

double TRefrigR410A::MuBubT(double T) const {
    return R32R125Viscosity(T, Div(1.0, VBubT(T)));
}

// Vapour density comes from VapourDensity, so a failed volume lookup raises here rather than
// yielding ErrorValue.
double TRefrigR410A::MuGasTP(double T, double P) const {
    return R32R125Viscosity(T, VapourDensity(T, P));
}

double TRefrigR410A::CondBubT(double T) const {
    return Conductivity(T, Div(1.0, VBubT(T)));
}

double TRefrigR410A::CondGasTP(double T, double P) const {
    return Conductivity(T, VapourDensity(T, P));
}
