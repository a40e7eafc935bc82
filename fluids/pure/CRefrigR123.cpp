#include "CRefrigR123.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Div;
using kiv::Finite;
using kiv::Ln;
using transport::Polynomial;

namespace {
const TNativeFluidRegistration<37, TRefrigR123> Registration;
} // namespace

TRefrigR123::TRefrigR123() {
    // Equation of state with its heat capacity, HRef, SRef (h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0
    // degC): fitted to the reference tables, tools/fit/fit_martin_hou.py R123; the class's data
    // give 1232609.02667067 and 25560.0719547067, which belong to the original heat capacity.
    FHRef = 522854.5848713;  // J/kg
    FSRef = -2472.436337686; // J/(kg K)
    FTCK = 456.83;
    FTMIN = 213.15;
    FTMax = 1273.15;
    FPCK = 3668000;
    FPMax = 3000000;
    FVCK = 0.00182;
    FRMOL = 152.93;
    FRefTer = "DuPont SUVA 123";
    FRefFys = NotAvailableText;
    FGWP = 120;

    AP = {0, 0, -0.1140405888, 0.0002584792635, -1.967204476e-07, -5.08927407e-10, 0};
    BP = {0, 0, 0.0001098837324, -3.42686079e-07, 2.950635574e-10, 8.948897298e-13, 0};
    CP = {0, 0, -1.696530741, -0.0009768757609, -6.259016908e-06, 4.637491057e-08, 0};
    R = 0.05436670372;
    b = 0.000427862;
    K = 5.87091;
    CPg = {0, 0.676658735, 0.0005284169501, 0, 0, 0, -64.43968568, 0, 0, 0};
    // stored in kPa and kJ, with cv0 instead of cp0
    for (int i = 2; i <= 5; ++i) {
        AP[i] *= 1000;
        BP[i] *= 1000;
        CP[i] *= 1000;
    }
    R *= 1000;
    for (int i = 1; i <= 7; ++i)
        CPg[i] *= 1000;
    CPg[1] += 8314.3 / FRMOL;

    InitDiagramDefaults(*this);
}

double TRefrigR123::PDewT(double T) const {
    const double lnP = 17.92522 * Ln(T) - Div(5711753.437734449, T) + 3820.755430113089 -
                       0.20420199587006535 * T + 461.7861 * (1666.667 - T) * Ln(1666.667 - T) / T;
    return Finite(kiv::Exp(lnP));
}

double TRefrigR123::DPDewDT(double T) const {
    return (PDewT(T + 1e-5) - PDewT(T - 1e-5)) / 2e-5;
}

double TRefrigR123::VBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(1.0, Polynomial(X, {464.3358, 1625.985, -1333.543, 1986.142, -717.243}));
}

double TRefrigR123::VTS(double T, double S, Byte /*xLiqGas*/, double /*VGuess*/) const {
    return VTSBisection(T, S, 50);
}

double TRefrigR123::MuBubT(double T) const {
    // Transport: none in the data source. The liquid viscosity in the exp form, fitted to the
    // reference tables by tools/fit/fit_transport.py R123.
    return transport::ExpViscosity(T, 2720.1372, -7.3089603, -237179.75);
}

double TRefrigR123::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigR123::CondBubT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR123::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}
