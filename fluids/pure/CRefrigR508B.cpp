#include "CRefrigR508B.h"

#include "CMartinHouDuPont.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

#include <array>

using kiv::Div;
using kiv::Finite;
using transport::Polynomial;

namespace {
const TNativeFluidRegistration Registration{46, CreateFluid<TRefrigR508B>};

// The saturation correlations in the DuPont family's forms, coefficients from index 1.
constexpr std::array<double, 7> DewCoefficients{0,        -1.418424, -6.591629, -0.61203,
                                                -4.21582, -11.27539, -21.9375};
constexpr std::array<double, 7> BubbleCoefficients{0,        -1.41801, -6.5762, -0.27991,
                                                   -1.45324, -0.06623, -2.91797};
constexpr double SaturationShift = 0.2152446; ///< X of the bubble and dew pressures
constexpr std::array<double, 7> LiquidEnthalpy{0,        141.0669, -356.2656, -349.375,
                                               404.8125, 2480,     2840};
constexpr double LiquidEnthalpyShift = 0.5735279;
} // namespace

TRefrigR508B::TRefrigR508B() {
    FInternalNumber = 46;
    // Equation of state with its heat capacity, HRef from the vapour enthalpies, SRef so that s' =
    // 1 kJ/(kg K) at 0 degC: fitted to the reference tables, tools/fit/fit_martin_hou.py R508B; the
    // class's data give 186059.2 and 770.275, which belong to the original heat capacity.
    FHRef = 251575.3714;     // J/kg
    FSRef = -654.7989695256; // J/(kg K)
    FTCK = 287.15;
    FTMIN = 163.15;
    FTMax = 1273.15;
    FPCK = 3926000;
    FPMax = 7500000;
    FVCK = 0.00171;
    FRMOL = 95.39;
    FRNumber = "R508B";
    FFormula = "R23/116 (46/54)";
    FChemicalName = "R508B";
    FRefTer = "Dupont SUVA 95";
    FRefFys = "Dupont SUVA 95";
    FGWP = 12000;
    FCategory = {Synthetic, Mixture, Azeotropic};

    AP = {0, 0, -92.48414203, 0.1155240668, -7.60884755e-05, -3.120559863e-08, 0};
    BP = {0, 0, 0.132310449, -0.0001578676459, 7.098335376e-08, 1.481571691e-10, 0};
    CP = {0, 0, -922.3564852, 1.170528116, 0.0002403909939, 3.658292375e-07, 0};
    R = 87.161128;
    b = 0.000253056;
    K = 4.66357;
    CPg = {0, 451.2027417, 1.226252174, 0, 0, 0, -19234.74315, 0, 0, 0};

    InitDiagramDefaults(*this);
}

double TRefrigR508B::PDewT(double T) const {
    return TMartinHouDuPont::SaturationPressure(DewCoefficients, SaturationShift, T, FTCK, FPCK);
}

double TRefrigR508B::PBubT(double T) const {
    return TMartinHouDuPont::SaturationPressure(BubbleCoefficients, SaturationShift, T, FTCK, FPCK);
}

double TRefrigR508B::TBubP(double P, double TGuess) const {
    return NewtonSaturationT(&TRefrigerant::PBubT, P, TGuess);
}

double TRefrigR508B::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

// h' = 1000 (141.0669 - 356.2656 z - 349.375 z^2 + 404.8125 z^3 + 2480 z^4 + 2840 z^5) + H0,
// z = tau^(1/3) - 0.5735279
double TRefrigR508B::HBubT(double T, double /*VGuess*/) const {
    return Finite(TMartinHouDuPont::LiquidEnthalpy(LiquidEnthalpy, LiquidEnthalpyShift, T, FTCK) +
                  FH0);
}

double TRefrigR508B::RT(double T) const {
    const double hDew = HDewT(T, -1);
    return IsErrorValue(hDew) ? ErrorValue : LatentHeat(hDew - HBubT(T, -1));
}

double TRefrigR508B::VBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(FVCK, Polynomial(X, {1, -0.1670326, 7.885847, -9.550139, 4.713835}));
}

double TRefrigR508B::VTS(double T, double S, Byte /*xLiqGas*/, double /*VGuess*/) const {
    return VTSBisection(T, S, 150);
}

// R23's reference data carried over by corresponding states: tools/fit/fit_transport.py R508B.
double TRefrigR508B::MuBubT(double T) const {
    return transport::ExpViscosity(T, 2250.513, -8.6343663, -160581.8);
}

double TRefrigR508B::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigR508B::CondBubT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR508B::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}
