#include "CRefrigR718.h"

#include "FluidRegistration.h"
#include "IdealGasForms.h"
#include "TransportForms.h"
#include "kivUnitConv.h"

#include <array>
#include <cmath>

using kiv::Div;
using kiv::Finite;
using kiv::Ln;
using transport::Polynomial;
using transport::TIsothermRule;

namespace {

const TNativeFluidRegistration Registration{23, CreateFluid<TRefrigR718>};

// A[i][j], i = 1..10 (row), j = 1..7 (column), stored from index 1.
constexpr double A[11][8] = {
    {},
    {0, 0.029492937, -0.005198586, 0.0068335354, -0.0001564104, -0.0063972405, -0.0039661401,
     -0.00069048554},
    {0, -0.00013213917, 7.7779182e-06, -2.6149751e-05, -7.2546108e-07, 2.6409282e-05, 1.5453061e-05,
     2.7407416e-06},
    {0, 2.7464632e-07, -3.3301902e-08, 6.5326396e-08, -9.2734289e-09, -4.7740374e-08, -2.914247e-08,
     -5.102807e-09},
    {0, -3.6093828e-10, -1.6254622e-11, -2.6181978e-11, 4.312584e-12, 5.632313e-11, 2.9568796e-11,
     3.9636085e-12},
    {0, 3.4218431e-13, -1.7731074e-13, 0, 0, 0, 0, 0},
    {0, -2.4450042e-16, 1.2748742e-16, 0, 0, 0, 0, 0},
    {0, 1.5518535e-19, 1.3746153e-19, 0, 0, 0, 0, 0},
    {0, 5.9728487e-24, 1.5597836e-22, 0, 0, 0, 0, 0},
    {0, -0.41030848, 0.3373118, -0.13746618, 0.0067874983, 0.13687317, 0.07984797, 0.013041253},
    {0, -0.0004160586, -0.00020988866, -0.00073396848, 1.0401717e-05, 0.0006458188, 0.0003991757,
     7.1531353e-05}};

constexpr double ExpDensity = 0.0048; ///< m3/kg, of the exponential terms of S_j
constexpr double ThetaShift = 2.5;    ///< of (theta - 2.5)

// cv0 = 46000/T + 1011.249 + 0.83893 T - 0.000219989 T^2 + 2.46619e-07 T^3 - 9.7047e-11 T^4
constexpr std::array<double, 6> IdealGasG{46000,        1011.249,    0.83893,
                                          -0.000219989, 2.46619e-07, -9.7047e-11};

// Dilute gas: 1e-6 sqrt(T)/(b/T^2 + c/T + d), Pa s, sets from 280, 500 and 750 K.
double DiluteViscosity(double T) {
    if (T < 500) return transport::DiluteViscosity(T, 365.423, 0.500699, 16018);
    if (T < 750) return transport::DiluteViscosity(T, 490.099, 0.368683, -13608);
    return transport::DiluteViscosity(T, 575.159, 0.309818, -443383);
}

// Dilute gas: sqrt(T)/(c/T^2 + b/T + d), W/(m K), sets from 273, 500 and 750 K.
double DiluteConductivity(double T) {
    if (T < 500) return transport::DiluteGas(T, 480327, -138.818, -4.88631e7);
    if (T < 750) return transport::DiluteGas(T, 330796, -3.40306, -7284290);
    return transport::DiluteGas(T, 172643, 98.308, 5.43128e7);
}

// The saturated vapour, fitted with tools/fit/rey_transport.py R718 in pieces meeting at 500
// and 600 K.
double SaturatedVapourViscosity(double T) {
    if (T < 500)
        return 1e-6 * Polynomial(T, {-8.60592379307458, 0.0894774014437257, -0.00012556182376422757,
                                     9.485212403175648e-08});
    if (T < 600)
        return 1e-6 * Polynomial(T, {-52.02466612502539, 0.37342217279292317,
                                     -0.0007378351947915213, 5.309697193451608e-07});
    return 1e-6 * Polynomial(T, {-67649.24066692716, 330.24449545730903, -0.5372884175408782,
                                 0.0002914234774725101});
}

double SaturatedVapourConductivity(double T) {
    if (T < 500)
        return Polynomial(T, {-0.026588504974133172, 0.0003292499733984494, -9.251423686059952e-07,
                              1.098742585415817e-09});
    if (T < 600)
        return Polynomial(T, {-2.425023882387521, 0.014401712598971255, -2.848412570880743e-05,
                              1.911434178283456e-08});
    return Polynomial(
        T, {-2109.780643474847, 10.325896090827575, -0.01684578069137593, 9.161178028335894e-06});
}

constexpr double IceLimit = 273; ///< K, below it the vapour conductivity is the dilute gas's

constexpr std::array<double, 8> VapourF{-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                                        0.001094098, 0.00439993, 0.002520658, 0.0005218684};

// S_j and dS_j/drho at rho.
struct TS {
    double S = 0, dS = 0;
};

TS SFunction(int j, double rho) {
    const double d = rho - (j == 1 ? 634.0 : 1000.0);
    double S = 0.0, dS = 0.0;
    for (int i = 8; i >= 1; --i) {
        S = S * d + A[i][j];
        if (i >= 2) dS = dS * d + (i - 1) * A[i][j];
    }
    const double e = std::exp(-ExpDensity * rho);
    S += e * (A[9][j] + A[10][j] * rho);
    dS += e * (A[10][j] - ExpDensity * (A[9][j] + A[10][j] * rho));
    return {S, dS};
}

} // namespace

TRefrigR718::TRefrigR718() {
    FInternalNumber = 23;
    FHRef = 2375147.5102473;
    FSRef = 6697.1034711;
    FTRef = 273.16;
    FTCK = 647.286;
    FTMIN = 273.15;
    FTMax = 2273.15;
    FPCK = 22089000;
    FPMax = 120000000;
    FVCK = 0.003155;
    FRMOL = 18.016;
    FRNumber = "R718";
    FFormula = "H2O";
    FChemicalName = "Water";
    FRefTer = "W.C. Reynolds: Thermodynamic properties in SI";
    FRefFys = "N/A";
    FGWP = 0;
    FCategory = {Pure, Natural};
    FSupportLiq = true;
}

// Q = S1 + (theta - theta_c) sum_j=2..7 (theta - 2.5)^(j-2) S_j, theta = 1000/T
TRefrigR718::TQ TRefrigR718::QFunction(double rho, double T) const {
    const double theta = Div(1000.0, T);
    const double dTheta = theta - 1000.0 / FTCK;
    const double shifted = theta - ThetaShift;
    const TS s1 = SFunction(1, rho);
    TQ q;
    double sum = 0.0, dSum = 0.0;
    double power = 1.0, previous = 0.0; // (theta - 2.5)^(j-2) and ^(j-3)
    for (int j = 2; j <= 7; ++j) {
        const TS s = SFunction(j, rho);
        sum += power * s.S;
        dSum += power * s.dS;
        q.dQdTheta += j == 2 ? s.S : ((j - 2) * dTheta + shifted) * previous * s.S;
        previous = power;
        power *= shifted;
    }
    q.Q = s1.S + dTheta * sum;
    q.dQdRho = s1.dS + dTheta * dSum;
    return q;
}

double TRefrigR718::PTV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double R = RGasConstant();
    const TQ q = QFunction(rho, T);
    return Finite(rho * R * T * (1 + rho * q.Q + rho * rho * q.dQdRho));
}

double TRefrigR718::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double P = PTV(T, V, 1);
    const double rho = Div(1.0, V);
    const double R = RGasConstant();
    const TQ q = QFunction(rho, T);
    const double dQdT = -1000.0 / (T * T) * q.dQdTheta;
    const double U0 = kiv::InverseTPolynomialIntegral(IdealGasG, FTRef, 1, T);
    return Finite(U0 - R * T * T * rho * dQdT + P * V + FHRef + FH0);
}

double TRefrigR718::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double R = RGasConstant();
    const TQ q = QFunction(rho, T);
    const double dQdT = -1000.0 / (T * T) * q.dQdTheta;
    const double S0 = kiv::InverseTPolynomialIntegral(IdealGasG, FTRef, 2, T);
    return Finite(S0 - R * Ln(rho) - R * rho * q.Q - R * T * rho * dQdT + FSRef + FS0);
}

// The liquid's vapour pressure holds from TMIN (0 degC, 0.01 K below the triple point, where the
// liquid is hardly supercooled) on, so that water at TMIN is liquid and its vapour pressure
// rises steadily; below TMIN the vapour stands over ice.
double TRefrigR718::PDewT(double T) const {
    if (T < FTMIN) // over ice
        return Finite(kiv::Exp(-Div(5674.5359, T) + 6.3925247 - 0.009677843 * T +
                               6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
                               9.484024e-13 * T * T * T * T + 4.1635019 * Ln(T)));
    const double w = 0.01 * (338.15 - T);
    return Finite(FPCK * kiv::Exp((Div(FTCK, T) - 1) * Polynomial(w, VapourF)));
}

double TRefrigR718::DPDewDT(double T) const {
    const double P = PDewT(T);
    if (T < FTMIN)
        return Finite(P * (Div(5674.5359, T * T) - 0.009677843 + 1.24431402e-6 * T +
                           3 * 2.0747825e-9 * T * T - 3.7936096e-12 * T * T * T + 4.1635019 / T));
    const double w = 0.01 * (338.15 - T);
    double sum = 0.0, dSum = 0.0;
    for (int k = 7; k >= 0; --k) {
        sum = sum * w + VapourF[k];
        if (k >= 1) dSum = dSum * w + k * VapourF[k];
    }
    return Finite(P * (-Div(FTCK, T * T) * sum - 0.01 * (FTCK / T - 1) * dSum));
}

double TRefrigR718::VBubT(double T) const {
    if (std::fabs(T - FTCK) < 0.01) return FVCK;
    const double x = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(FVCK, Polynomial(x, {1, 3.6711257, -28.512396, 222.6524, -882.43852, 2000.2765,
                                    -2612.2557, 1829.7674, -533.5052}));
}

double TRefrigR718::MuBubT(double T) const {
    if (T < 273 || T > FTCK) return ErrorValue;
    if (T >= 620)
        return Finite(Polynomial(T, {51.616887, -0.25235392, 0.00041242857, -2.25e-7}) / 1000);
    if (T < 350) return transport::ExpViscosity(T, -2191.6, 0.030185, 638605);
    if (T < 500) return transport::ExpViscosity(T, 13.18574, -3.2295, 265531);
    return transport::ExpViscosity(T, 5875.87, -8.77361, -1282750);
}

// Vapour: the dilute gas from 280 K, the saturated vapour (log rule) from 373 K up to the
// critical temperature, and below 280 K a fit in temperature and pressure (bar).
double TRefrigR718::MuGasTP(double T, double P) const {
    if (T < 175 || T > 1000) return ErrorValue;
    if (T < 280) {
        const double t = kiv::KToC(T);
        const double p = P / 100000;
        return Finite((9.217616257965651e-6 + 1.095029244021369e-7 * t +
                       4.397578601066565e-10 * t * t + 6.005009796453013e-13 * t * t * t -
                       7.666389623566592e-7 * p) /
                      (1 + 0.009339838259584212 * t + 9.806288676869753e-6 * t * t +
                       5.453771325246152e-9 * t * t * t - 0.053326101739125 * p));
    }
    const double mu0 = DiluteViscosity(T);
    if (T < 373) return Finite(mu0);
    return transport::Vapour(*this, TIsothermRule::Logarithmic, T, P, mu0,
                             SaturatedVapourViscosity);
}

// Fitted with tools/fit/rey_transport.py R718, pieces meeting at 500 and 600 K.
double TRefrigR718::CondBubT(double T) const {
    if (T < 273 || T > FTCK) return ErrorValue;
    if (T < 500)
        return Finite(Polynomial(T, {-1.124630842203792, 0.011168153313649327,
                                     -2.2024276608172417e-05, 1.3506714176766136e-08}));
    if (T < 600)
        return Finite(Polynomial(T, {16.995642200835622, -0.09093211847113654,
                                     0.00017007872975213315, -1.0726039574901683e-07}));
    return Finite(Polynomial(T, {-2718.0934813216254, 13.199800440411165, -0.02135486772984731,
                                 1.1511398463736536e-05}));
}

// Below 273 K (over ice, at most 611 Pa) the vapour is a dilute gas: the temperature dependence
// of the dilute-gas fit, scaled to meet the saturated vapour at 273 K. (The stored fit there took
// the pressure in Pa where its viscosity twin takes bar.)
double TRefrigR718::CondGasTP(double T, double P) const {
    if (T < 173) return ErrorValue;
    if (T < IceLimit)
        return Finite(DiluteConductivity(T) * SaturatedVapourConductivity(IceLimit) /
                      DiluteConductivity(IceLimit));
    if (T < 373) return Finite(SaturatedVapourConductivity(T));
    return transport::Vapour(*this, TIsothermRule::Linear, T, P, DiluteConductivity(T),
                             SaturatedVapourConductivity);
}
