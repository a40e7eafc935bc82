/*
 * Builds R407C on the Peng-Robinson model and overrides bubble and dew pressure, saturated-liquid
 * volume and four transport properties with correlations. The liquid transport methods evaluate at
 * the mean of T and the dew temperature at the same bubble pressure, and return ErrorValue if that
 * lookup fails. The gas methods blend a 1-bar value with a dew-line value below FTCK.
 */
#include "CRefrigR407C.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{20, CreateFluid<TRefrigR407C>};

constexpr TVapourPressureFit BubbleFit{42.7103, -3344.6, -4.39387, 6.86997e-06};
constexpr TVapourPressureFit DewFit{74.6912, -4500.59, -9.51789, 1.73528e-05};
constexpr TLiquidDensityFit LiquidFit{0, 527.3, {1, 2.350274, -2.029024, 2.74646, 0}};

} // namespace

TRefrigR407C::TRefrigR407C() {
    FInternalNumber = 20;
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 5500000;
    FRNumber = "R407C";
    FFormula = "R32/125/134a (23/25/52)";
    FChemicalName = "R407C";
    FRefTer = "DuPont SUVA AC9000";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 1774;
    FCategory = {Synthetic, Mixture, Zeotropic};
    SetComposition({0.3811, 0.17956, 0.43934});
    SetInteractions(blends::R407Interactions);
    SetComponent(1, blends::R32OfR407C, 34176.6919401859, 252.4500172179);
    SetComponent(2, blends::R125OfR407, 33863.67, 257.54836);
    SetComponent(3, blends::R134aOfR407, 33863.67, 257.54836);
    CalculateConsts();
    FFittedBubblePressure = true;
    FFittedDewPressure = true;
}

double TRefrigR407C::PBubT(double T) const {
    CheckComposition();
    return KiloPascalPressure(BubbleFit, T);
}

double TRefrigR407C::PDewT(double T) const {
    CheckComposition();
    return KiloPascalPressure(DewFit, T);
}

double TRefrigR407C::VBubT(double T) const {
    CheckComposition();
    return LiquidVolume(LiquidFit, FTCK, T);
}

namespace {

// Mean of the bubble temperature and the dew temperature at the bubble pressure of T, K; the
// liquid transport correlations are functions of it.
double MeanTemperature(const TRefrigerant& m, double T) {
    // Takes the fitted bubble pressure at T, then asks TDewP for the dew temperature at that
    // pressure.
    const double Td = m.TDewP(m.PBubT(T), -1.0);
    // An error from TDewP is passed on rather than averaged. For example, T = 250 and Td = 256
    // give Tm = 253.
    return IsErrorValue(Td) ? ErrorValue : (T + Td) / 2;
}

} // namespace

double TRefrigR407C::MuBubT(double T) const {
    CheckComposition();
    const double Tm = MeanTemperature(*this, T);
    // Stops before the exponential, so an error value never enters the correlation.
    if (IsErrorValue(Tm)) return ErrorValue;
    return kiv::Exp(15.66442 - kiv::Div(1283.053, Tm) - 0.061504 * Tm + 5.81907e-5 * Tm * Tm) /
           1000;
}

double TRefrigR407C::CondBubT(double T) const {
    CheckComposition();
    const double Tm = MeanTemperature(*this, T);
    if (IsErrorValue(Tm)) return ErrorValue;
    return 0.11898 + kiv::Div(9.039943, Tm) - 6.71955e-7 * Tm * Tm;
}

// Between the value at 1 bar and the value on the dew line, logarithmic in pressure.
double TRefrigR407C::MuGasTP(double T, double P) const {
    CheckComposition();
    const double mu1 = (-1.53122e-8 * T * T + 5.359e-5 * T - 0.0013724) / 1000;
    // At or above FTCK no dew pressure is evaluated, and the 1-bar value is returned for every P.
    if (T >= FTCK) return mu1;
    const double Ps = PDewT(T);
    const double muSat =
        (1.77845e-6 * T * T - 0.00136789 * T + 0.375554 - kiv::Div(33.3749, T)) / 1000;
    // Interpolates in ln P through two points. At P = Ps the log term is zero and muSat results.
    // At P = 100000 the ratio ln(1e5/Ps)/ln(Ps/1e5) is -1, so the result is mu1.
    return muSat + (muSat - mu1) * kiv::Ln(kiv::Div(P, Ps)) / kiv::Ln(Ps / 100000);
}

// Between the value at 1 bar and the value on the dew line, linear in pressure.
double TRefrigR407C::CondGasTP(double T, double P) const {
    CheckComposition();
    const double lambda1 = 7.74837e-8 * T * T + 3.5848e-5 * T - 0.0035565;
    if (T >= FTCK) return lambda1;
    const double Ps = PDewT(T);
    const double lambdaSat = 2.08498e-6 * T * T - 0.00156445 * T + 0.42538 - kiv::Div(38.54645, T);
    // Linear through the same two points. At P = Ps the result is lambdaSat, and at P = 100000 the
    // factor (P - Ps)/(Ps - 100000) is -1, so the result is lambda1.
    return lambdaSat + kiv::Div((lambdaSat - lambda1) * (P - Ps), Ps - 100000);
}
