/*
 * Air as one fluid, with fitted coefficients in the same fields the nitrogen class fills, but with
 * separate dew and bubble pressure curves. TBubP inverts PBubT through SaturationNewton. HBubT and
 * SBubT evaluate HTV and STV at the equation's own liquid volume at the bubble pressure. The
 * ideal-gas part is the share-weighted mix of the nitrogen, oxygen and argon integrals those
 * classes expose. Transport comes from piecewise fits that return ErrorValue outside their
 * temperature ranges.
 */
#include "CRefrigR729.h"

#include "CRefrigR728.h"
#include "CRefrigR732.h"
#include "CRefrigR740.h"
#include "FluidRegistration.h"
#include "SaturationNewton.h"
#include "TransportForms.h"

using kiv::Div;
using kiv::Finite;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

// The number 44 matches the FInternalNumber set in the constructor; the object is built during
// static initialisation.
const TNativeFluidRegistration Registration{44, CreateFluid<TRefrigR729>};

constexpr int BubblePasses = 51;
// The shares sum to 0.7809 + 0.2095 + 0.0096 = 1.0000, so IdealGasIntegral is a weighted average
// of the three gases.
constexpr double NitrogenShare = 0.7809, OxygenShare = 0.2095, ArgonShare = 0.0096;

// Transport fitted with tools/fit/rey_transport.py R729. The stored liquid viscosity (a
// quadratic in mPa s read as Pa s) and the liquid conductivity from 120 K (a cubic giving
// about 3 W/(m K)) are replaced by fits to the liquid table over the whole liquid range.
constexpr transport::TLiquidViscosityFit LiquidViscosity{119.25,
                                                         523.4687303129326,
                                                         -6.485599028534376,
                                                         -11994.264530205728,
                                                         33.178898375125335,
                                                         -0.7909637530662865,
                                                         0.006305129486707863,
                                                         -1.678619223527105e-05};
constexpr double ConductivitySwitch = 120; ///< K, of the liquid and saturated-vapour fits
constexpr double VapourRuleLimit = 80;     ///< K, below it the vapour is the saturated value
constexpr double ViscosityLimit = 80;      ///< K, lowest vapour viscosity
constexpr double ConductivityLow = 60;     ///< K
constexpr double ConductivityHigh = 1000;  ///< K

// lambda0 = sqrt(T)/(b/T^3 + c/T^2 + d/T + e), three sets switching at 300 and 600 K; above the
// table's temperatures with a constant Eucken factor.
double DiluteConductivity(double T) {
    // The pieces switch at 300 and 600 K, and each boundary goes to the higher piece.
    if (T < 300)
        return transport::DiluteGas(T, 34576.987672468545, 526.5299046620893, 3546862.1085481443,
                                    -169835154.0700399);
    if (T < 600)
        return transport::DiluteGas(T, 273766.7855048405, 243.15633587592316, -65330898.80946543,
                                    6603167377.800759);
    return transport::DiluteGas(T, 146485.9172474519, 302.2630652130819, 23183002.69620434,
                                -13471243970.475342);
}

double SaturatedVapourViscosity(double T) {
    // From 105 K this is a quadratic and below it a line; at 100 K the line gives (0.01 - 0.0025)
    // x 0.001 = 7.5e-6 Pa s.
    return 0.001 * (T >= 105 ? 0.27642 - 0.00485119 * T + 2.19199e-5 * T * T : 1e-4 * T - 0.0025);
}

double SaturatedVapourConductivity(double T) {
    if (T < ConductivitySwitch)
        return Polynomial(T, {-0.02243085355001343, 0.0009627897296796772, -1.1380380947453769e-05,
                              5.022540121194534e-08});
    return Polynomial(
        T, {-54.29283937263736, 1.3202254649175575, -0.010703078389934654, 2.893873166623373e-05});
}

} // namespace

TRefrigR729::TRefrigR729() {
    FInternalNumber = 44;
    FHRef = 299364.9847177902;
    FSRef = 3204.9043076329;
    FTRef = 100;
    FTCK = 132.5;
    FTMIN = 66.35;
    FTMax = 1273.15;
    FPCK = 3774360;
    FPMax = 30000000;
    FVCK = 0.002912904;
    FRMOL = 28.96;
    FRNumber = "R729";
    FFormula = "N2/O2/A (76/23/1)";
    FChemicalName = "Air";
    FRefTer = "W.C. Reynolds: Thermodynamic Properties in SI";
    FRefFys = "N/A";
    FGWP = 0;
    FCategory = {Mixture, Natural, Zeotropic, CalcAsAzeotropic};

    // Fitted with tools/fit/rey_fit.py R729.
    RGas = 287.09599447513807;
    Gamma = 7.219123804744246e-06;
    // Index 0 is a zero fill as in the nitrogen class, so the 32 fitted coefficients sit at
    // A[1..32] and DL's six at DL[1..6].
    A = {0,
         -1.9585197342671585,
         95.22776463412728,
         -1237.7049652330045,
         50710.06504468374,
         -1939900.7920191388,
         0.0032617585395447028,
         -1.5178096944357231,
         265.79325322739675,
         60469.41715183884,
         -3.178928380113527e-06,
         0.0011534990986699378,
         -0.13000308253105985,
         1.7145509104394908e-06,
         -1.128922092130014e-06,
         -5.852651672896414e-05,
         5.091216217659569e-10,
         3.2295099190024903e-13,
         5.620125968572227e-12,
         9.283332674880648e-15,
         -73392.75765047899,
         -86638.42317737668,
         -0.558000598544914,
         686.4659711269421,
         -1.6221518621756697e-06,
         2.65620203436595e-05,
         -2.9717988521798e-12,
         -1.0994335522684294e-08,
         -3.947434828657868e-18,
         3.2453062562324232e-16,
         -2.680457478992378e-24,
         -5.809553933766019e-22,
         1.3391244472597467e-20};
    DL = {0,
          256.3005403125361,
          1326.3474682249202,
          -3096.1758759626387,
          6812.182849458479,
          -6659.720295996357,
          2568.099212647378};
    // Even with liquid support off, HBubT and SBubT still reach the equation's liquid through
    // EquationLiquidVolume.
    FSupportLiq = false;
}

// y = 1/Tc - 1/T; ln(P/Pc) = a ln(T/Tc) + b y + c y^2
double TRefrigR729::PDewT(double T) const {
    // At T = FTCK, y = 0 and ln(T/FTCK) = 0, so both PDewT and PBubT give exactly FPCK there.
    // Below FTCK, y is negative.
    const double y = 1 / FTCK - Div(1.0, T);
    return Finite(FPCK *
                  kiv::Exp(5.46923993 * kiv::Ln(T / FTCK) + 85.2176441 * y - 26665.7734 * y * y));
}

double TRefrigR729::PBubT(double T) const {
    const double y = 1 / FTCK - Div(1.0, T);
    return Finite(FPCK *
                  kiv::Exp(-7.61593848 * kiv::Ln(T / FTCK) + 1698.81524 * y + 44021.0939 * y * y));
}

double TRefrigR729::DPDewDT(double T) const {
    const double y = 1 / FTCK - Div(1.0, T);
    // Derivative of the exponent: a ln(T/Tc) gives a/T, b y gives b/T^2, and c y^2 gives 2 c
    // y/T^2, since dy/dT = 1/T^2.
    return Finite(PDewT(T) *
                  (5.46923993 / T + 85.2176441 / (T * T) + 2 * -26665.7734 * y / (T * T)));
}

double TRefrigR729::TBubP(double P, double /*TGuess*/) const {
    // The negated comparison rejects pressures at or above FPCK, and also NaN, for which P < FPCK
    // is false.
    if (!(P < FPCK)) return ErrorValue;
    // TGuess is ignored: the search always starts at 0.7 FTCK = 92.75 K, with BubblePasses and
    // FTCK as its further arguments.
    return SaturationTemperature(P, SaturationNewton([this](double T) { return PBubT(T); }, P,
                                                     0.7 * FTCK, BubblePasses, FTCK));
}

// The equation's own liquid at the bubble pressure (whatever the model's liquid branch is).
double TRefrigR729::HBubT(double T, double VGuess) const {
    // The volume is solved at PBubT rather than PDewT, so the liquid sits on the bubble curve. An
    // ErrorValue volume is passed on rather than fed to HTV.
    const double V = EquationLiquidVolume(T, PBubT(T), VGuess);
    return IsErrorValue(V) ? ErrorValue : HTV(T, V, 1);
}

double TRefrigR729::SBubT(double T, double VGuess) const {
    const double V = EquationLiquidVolume(T, PBubT(T), VGuess);
    return IsErrorValue(V) ? ErrorValue : STV(T, V, 1);
}

double TRefrigR729::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

double TRefrigR729::IdealGasIntegral(Byte Mode, double T) const {
    // All three integrals run from the same FTRef = 100 K with the same Mode, so their weighted
    // sum keeps one reference state.
    return NitrogenShare * PlanckPolynomialIntegral(TRefrigR728::IdealGasG,
                                                    TRefrigR728::IdealGasBeta, FTRef, Mode, T) +
           OxygenShare * PlanckPolynomialIntegral(TRefrigR732::IdealGasG, TRefrigR732::IdealGasBeta,
                                                  FTRef, Mode, T) +
           ArgonShare * TRefrigR740::ConstantCvIntegral(TRefrigR740::IdealGasCv, FTRef, Mode, T);
}

double TRefrigR729::MuBubT(double T) const {
    if (T < FTMIN || T > FTCK) return ErrorValue;
    return Finite(transport::LiquidViscosity(LiquidViscosity, T));
}

double TRefrigR729::MuGasTP(double T, double P) const {
    // Below 80 K there is no vapour viscosity. Above it, the dilute value and the saturated-vapour
    // fit are combined by the logarithmic rule.
    if (T < ViscosityLimit) return ErrorValue;
    const double mu0 = transport::DiluteViscosity(T, 85.22974, 0.671692, -2111.475, 106417);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0,
                             SaturatedVapourViscosity);
}

double TRefrigR729::CondBubT(double T) const {
    if (T < FTMIN || T > FTCK) return ErrorValue;
    // Below 120 K the quadratic applies: at 100 K it gives 0.28425 - 0.1736 - 0.01998 = 0.09067
    // W/(m K).
    if (T < ConductivitySwitch) return Finite(0.28425 - 0.001736 * T - 1.998e-6 * T * T);
    return Finite(Polynomial(T, {-289.08107257086317, 6.870566835879252, -0.054391817170474345,
                                 0.00014346202449084692}));
}

double TRefrigR729::CondGasTP(double T, double P) const {
    if (T < ConductivityLow || T > ConductivityHigh) return ErrorValue;
    // Between 60 and 80 K the saturated-vapour fit is returned whatever P is.
    if (T < VapourRuleLimit) return Finite(SaturatedVapourConductivity(T));
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, DiluteConductivity(T),
                             SaturatedVapourConductivity);
}
