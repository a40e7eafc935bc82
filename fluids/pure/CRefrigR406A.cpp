#include "CRefrigR406A.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

using kiv::Div;
using kiv::Finite;
using kiv::Ln;
using transport::Polynomial;

namespace {
const TNativeFluidRegistration Registration{28, CreateFluid<TRefrigR406A>};

constexpr double PaPerBar = 100000;
} // namespace

TRefrigR406A::TRefrigR406A() {
    FInternalNumber = 28;
    // The class's data give 292593 and 822.7560333, which belong to the heat capacity of the
    // original set; with this one they are set by tools/fit/r406a_equation.py.
    FHRef = 245542.4840137; // J/kg
    FSRef = 1406.235068991; // J/(kg K)
    FTCK = 387.64;
    FTMIN = 183.15;
    FTMax = 1273.15;
    FPCK = 4581000;
    FPMax = 3000000;
    FVCK = 0.002195;
    FRMOL = 89.86;
    FRNumber = "R406A";
    FFormula = "R22/142b/600a (55/41/4)";
    FChemicalName = "R406A";
    FRefTer = "Thermodynamic properties of a new refrigerant R406A. Solvay Flour und Derivate GmbH";
    FRefFys = NotAvailableText;
    FGWP = 1900;
    FCategory = {Synthetic, Mixture, Zeotropic, CalcAsAzeotropic};

    // bar, m3/kg, K and kJ: R22's equation (Downing 1974) carried over to R406A by corresponding
    // states, the ideal-gas heat capacity of the components; tools/fit/r406a_equation.py.
    AP = {0, 0, -0.001298411232, -3.549816362e-07, 3.233431669e-09, -3.575005128e-12, 0};
    BP = {0, 0, 1.231907654e-06, 2.665774265e-09, -8.650131424e-12, 8.812396627e-15, 0};
    CP = {0, 0, -0.01313399719, 3.02966705e-05, 4.884240727e-11, -1.774429681e-11, 0};
    R = 0.0009252503895;
    b = 0.0001370965028;
    K = 4.199810384;
    CPg = {
        0, 0.08300163671, 0.002754770618, -2.116493805e-06, 6.156427982e-10, 0, 9618.079668, 0, 0,
        0};
    for (int i = 2; i <= 5; ++i) {
        AP[i] *= PaPerBar;
        BP[i] *= PaPerBar;
        CP[i] *= PaPerBar;
    }
    R *= PaPerBar;
    for (int i = 1; i <= 5; ++i)
        CPg[i] *= 1000;

    InitDiagramDefaults(*this);
}

double TRefrigR406A::PBubT(double T) const {
    return Finite(PaPerBar * kiv::Exp(9.559264 - Div(2096.669, T - 21.3515)));
}

double TRefrigR406A::PDewT(double T) const {
    return Finite(PaPerBar * kiv::Exp(9.931376 - Div(2261.115, T - 22.0412)));
}

double TRefrigR406A::TBubP(double P, double /*TGuess*/) const {
    return SaturationTemperature(P, Div(2096.669, 9.559264 - Ln(P / PaPerBar)) + 21.3515);
}

double TRefrigR406A::TDewP(double P, double /*TGuess*/) const {
    return SaturationTemperature(P, Div(2261.115, 9.931376 - Ln(P / PaPerBar)) + 22.0412);
}

double TRefrigR406A::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR406A::HBubT(double T, double /*VGuess*/) const {
    return Finite(1000 * kiv::Exp(10.38185 - Div(4008.492, T + 515.0599)) + FH0);
}

double TRefrigR406A::SBubT(double T, double /*VGuess*/) const {
    return Finite(1000 * kiv::Exp(1.818092 - Div(702.0696, T + 113.0783)) + FS0);
}

// The dew vapour at T above the bubble liquid of the same pressure.
double TRefrigR406A::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

double TRefrigR406A::VBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    const double r = Polynomial(X, {1, -0.2879257, 6.979558, -4.247804, -2.08e-6, 0.1151038});
    return Div(1.0, r / FVCK);
}

// R22's reference data carried over by corresponding states: tools/fit/fit_transport.py R406A.
double TRefrigR406A::MuBubT(double T) const {
    return transport::ExpViscosity(T, 2048.1021, -7.2126498, -145524.22);
}

double TRefrigR406A::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigR406A::CondBubT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR406A::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}
