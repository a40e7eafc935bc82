#include "CRefrigR410B.h"

#include "CMartinHouDuPont.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "MartinHouTerms.h"
#include "R32R125Viscosity.h"

#include <array>

using kiv::Div;
using kiv::Finite;

namespace {

const TNativeFluidRegistration<22, TRefrigR410B> Registration;

// Equation in kPa, kJ, K and m3/kg: A, B, C from index 2.
constexpr double A[] = {0, 0, -0.1349489, 0.000273075, -4.026524e-07, -1.056043e-10};
constexpr double B[] = {0, 0, 9.647504e-05, -1.407458e-07, 0, 2.654888e-12};
constexpr double C[] = {0, 0, -2.268511, 0.004745174, 0, -4.534062e-08};
constexpr TMartinHouForm Equation{A, B, C, 5, 0.110022, 0.0004482622, 4.4, 0, 0, 344.18};

// The caloric equations take the gas constant one digit apart from the pressure equation's.
constexpr double RCaloric = 0.110023; ///< kJ/(kg K)
// From index 1 as the DuPont family holds them: cp0 = c1 + c2 T + c3 T^2 + c4 T^3, kJ/(kg K);
// the liquid volume, the bubble and dew pressures and the liquid enthalpy.
constexpr std::array<double, 5> CPg{0, 0.2552746, 0.002182053, -1.119279e-06, 1.313189e-10};
constexpr std::array<double, 6> DL{0, 1, 1.600138, 2.164267, -2.587872, 1.920352};
constexpr std::array<double, 7> PF{0,         -1.443437, -6.890285, -0.5182417,
                                   -3.914321, -6.066162, -1.497563};
constexpr double XPF = 0.2091543;
constexpr std::array<double, 7> PG{0,         -1.446592, -6.884918, -0.5839844,
                                   -3.773438, -3.532227, -9.652};
constexpr double XPG = 0.2091543;
constexpr std::array<double, 7> HL{0, 215.6073, -512.9453, -624.1875, -196.3125, 1017, 1330};
constexpr double XHL = 0.5615892;

} // namespace

TRefrigR410B::TRefrigR410B() {
    FHRef = 288.4621;
    FSRef = 0.8235;
    FTCK = 344.18;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 4779500;
    FPMax = 4000000;
    FVCK = 0.002018204;
    FRMOL = 75.57;
    FRefTer = "DuPont SUVA 9100";
    FRefFys = "N/A";
    FGWP = 2100;
    InitDiagramDefaults(*this);
}

// The forms of the DuPont family with the class's constants.
double TRefrigR410B::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(1000 * MartinHouPressure(Equation, T, V));
}

double TRefrigR410B::HTV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(FH0 + 1000 * (FHRef + TMartinHouDuPont::Enthalpy(Equation, CPg, RCaloric, T, V)));
}

double TRefrigR410B::STV(double T, double V, Byte /*xLiqGas*/) const {
    return Finite(FS0 + 1000 * (FSRef + TMartinHouDuPont::Entropy(Equation, CPg, RCaloric, T, V)));
}

double TRefrigR410B::PBubT(double T) const {
    return TMartinHouDuPont::SaturationPressure(PF, XPF, T, FTCK, FPCK);
}

double TRefrigR410B::PDewT(double T) const {
    return TMartinHouDuPont::SaturationPressure(PG, XPG, T, FTCK, FPCK);
}

double TRefrigR410B::DPDewDT(double) const {
    return ErrorValue;
}

// Without the slope of the vapour pressure: the enthalpy step at the dew pressure.
double TRefrigR410B::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

// no HRef
double TRefrigR410B::HBubT(double T, double /*VGuess*/) const {
    return Finite(TMartinHouDuPont::LiquidEnthalpy(HL, XHL, T, FTCK) + FH0);
}

double TRefrigR410B::VBubT(double T) const {
    return TMartinHouDuPont::LiquidVolume(DL, T, FTCK, FVCK);
}

// The blend's viscosity correlation in temperature and density, taken at the saturated liquid.
double TRefrigR410B::MuBubT(double T) const {
    return R32R125Viscosity(T, Div(1.0, VBubT(T)));
}

double TRefrigR410B::MuGasTP(double, double) const {
    return ErrorValue;
}
double TRefrigR410B::CondBubT(double) const {
    return ErrorValue;
}
double TRefrigR410B::CondGasTP(double, double) const {
    return ErrorValue;
}
