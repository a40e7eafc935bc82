// The mixture model's constants, equation of state, caloric functions and fugacities, and the
// operations that are compositions of them.
#include "CMixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

using kiv::Div;
using kiv::Ln;
using kiv::Sqrt;

namespace {

constexpr double CompositionTolerance = 1e-6; // on the sum of the mole fractions
constexpr double RealMixtureLow = 1e-6;
constexpr double RealMixtureHigh = 0.999999;
constexpr double MixingEntropyCutoff = 1e-5; // fractions below it add no entropy of mixing
constexpr int LiquidRootPolish = 2;          // Newton steps on the liquid root of the cubic

// Quantities shared by the enthalpy, entropy and fugacity of the generalised cubic.
struct TCubicTerms {
    double P;  // Pa, from the equation of state
    double Z;  // compressibility
    double d;  // sqrt(b c + (b + c)^2 / 4), m3/kmol
    double B1; // ((b + c)/2 - d) P / (R T)
    double B2; // ((b + c)/2 + d) P / (R T)
    double B;  // b P / (R T)
};

} // namespace

TMixture::TMixture() {
    FSupportLiq = true;
    Delta.Values.fill(0.0);
}

void TMixture::SetComposition(std::initializer_list<double> x) {
    int i = 1;
    for (double xi : x)
        FConcentrations[i++] = xi;
    FVapourComposition = FConcentrations;
    FLiquidComposition = FConcentrations;
}

void TMixture::SetInteractions(const TInteractions& D) {
    Delta(1, 2) = Delta(2, 1) = D.D12;
    Delta(1, 3) = Delta(3, 1) = D.D13;
    Delta(2, 3) = Delta(3, 2) = D.D23;
}

void TMixture::SetCriticalConstants(int i, const TBlendComponent& C) {
    Tc[i] = C.Tc;
    Pc[i] = C.Pc;
    Vc[i] = C.Vc;
    RMolVek[i] = C.M;
}

void TMixture::CalculateConsts() {
    FTCK = 0;
    FPCK = 0;
    FVCK = 0;
    FRMOL = 0;
    for (int i = 1; i <= FNumComponents; ++i) {
        const double x = FConcentrations[i];
        FTCK += x * Tc[i];
        FPCK += x * Pc[i];
        FVCK += x * Vc[i];
        FRMOL += x * RMolVek[i];
    }
}

TConcentrationVector TMixture::ConcentrationsWeight() const {
    const TConcentrationVector z = Composition();
    TConcentrationVector w;
    for (int i = 1; i <= FNumComponents; ++i)
        w[i] = Div(z[i] * RMolVek[i], FRMOL);
    return w;
}

TConcentrationVector TMixture::Composition() const {
    const int n = FNumComponents;
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double x = FConcentrations[i];
        if (!(x >= 0.0 && x <= 1.0))
            throw std::invalid_argument("mole fraction " + std::to_string(i) + " of " + FRNumber +
                                        " outside 0..1: " + std::to_string(x));
        sum += x;
    }
    if (!(std::fabs(sum - 1.0) <= CompositionTolerance))
        throw std::invalid_argument("the mole fractions of " + FRNumber + " sum to " +
                                    std::to_string(sum) + ", not 1");
    TConcentrationVector z = FConcentrations;
    double others = 0.0;
    for (int i = 1; i < n; ++i)
        others += z[i];
    z[n] = 1.0 - others;
    return z;
}

bool TMixture::IsRealMixture(const TConcentrationVector& x) const {
    for (int i = 1; i <= FNumComponents; ++i)
        if (x[i] > RealMixtureLow && x[i] < RealMixtureHigh) return true;
    return false;
}

// --- Mixing rules ----------------------------------------------------------------------------

void TMixture::MixAttractionAndCovolume(const TConcentrationVector& x, int n, double T,
                                        TMixParameters& Mix) const {
    for (int i = 1; i <= n; ++i)
        Mix.APTV(i, i) = AlphaOfT(i, T) * AC[i];
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const double aij = Sqrt(Mix.APTV(i, i) * Mix.APTV(j, j)) * (1.0 - Delta(i, j));
            Mix.APTV(i, j) = aij;
            Mix.APTV(j, i) = aij;
        }
    double a = 0.0;
    double b = 0.0;
    for (int i = 1; i <= n; ++i) {
        double row = 0.0;
        for (int j = 1; j <= n; ++j)
            row += x[j] * Mix.APTV(i, j);
        a += x[i] * row;
        b += x[i] * BC[i];
    }
    Mix.AP = a;
    Mix.BP = b;
}

double TMixture::MixA(const TConcentrationVector& x, int n, double T) const {
    TMixParameters mix;
    SetMixParameters(x, n, T, mix);
    return mix.AP;
}

// da/dT = sum_ij x_i x_j (1 - delta_ij) sqrt(AC_i AC_j / (alpha_i alpha_j)) / 2
//         * (alpha_i alpha'_j + alpha_j alpha'_i)
double TMixture::DMixADT(const TConcentrationVector& x, int n, double T) const {
    std::array<double, MaxComponents + 1> alpha{};
    std::array<double, MaxComponents + 1> dAlpha{};
    for (int i = 1; i <= n; ++i) {
        alpha[i] = AlphaOfT(i, T);
        dAlpha[i] = DAlphaDT(i, T);
    }
    double sum = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const double delta = i == j ? 0.0 : Delta(i, j);
            sum += x[i] * x[j] * (1.0 - delta) * 0.5 *
                   Sqrt(Div(AC[i] * AC[j], alpha[i] * alpha[j])) *
                   (alpha[i] * dAlpha[j] + alpha[j] * dAlpha[i]);
        }
    return sum;
}

// --- The cubic -------------------------------------------------------------------------------

void TMixture::SolveCubic(double f, double g, double h, double& Smallest, double& Largest) {
    const double p = (g - f * f / 3.0) / 3.0;
    const double q = (2.0 * f * f * f / 27.0 - f * g / 3.0 + h) / 2.0;
    const double D = q * q + p * p * p;
    const double shift = f / 3.0;
    double r1 = 0.0, r2 = 0.0, r3 = 0.0;
    if (D < 0.0) { // three real roots
        constexpr double pi = std::numbers::pi;
        // -q / sqrt(-p^3) lies inside [-1, 1] whenever D < 0; the clamp only guards rounding.
        const double phi =
            std::fabs(q) <= 1e-6 ? pi / 2 : std::acos(std::clamp(-q / Sqrt(-p * p * p), -1.0, 1.0));
        const double m = 2.0 * Sqrt(-p);
        r1 = m * std::cos(phi / 3.0) - shift;
        r2 = -m * std::cos(phi / 3.0 + pi / 3.0) - shift;
        r3 = -m * std::cos(phi / 3.0 - pi / 3.0) - shift;
    } else if (std::fabs(D) < 1e-10) { // a double root
        const double u = std::fabs(q) <= 1e-6 ? 0.0 : -std::cbrt(q);
        r1 = 2.0 * u - shift;
        r2 = -u - shift;
        r3 = r2;
    } else { // one real root
        const double s = Sqrt(D);
        r1 = std::cbrt(s - q) + std::cbrt(-s - q) - shift;
        r2 = r1;
        r3 = r1;
    }
    Smallest = std::fmin(r1, std::fmin(r2, r3));
    Largest = std::fmax(r1, std::fmax(r2, r3));
}

// --- Molar equation of state ------------------------------------------------------------------

double TMixture::PressureTv(const TConcentrationVector& x, double T, double v) const {
    TMixParameters mix;
    SetMixParameters(x, FNumComponents, T, mix);
    return PressureWith(mix, T, v);
}

double TMixture::PressureWith(const TMixParameters& Mix, double T, double v) const {
    const double a = Mix.AP, b = Mix.BP, c = Mix.CP;
    return Div(RMolar * T, v - b) - Div(a, v * (v + b) + c * (v - b));
}

double TMixture::VolumeTP(const TConcentrationVector& x, double T, double P, TRoot Root) const {
    TMixParameters mix;
    SetMixParameters(x, FNumComponents, T, mix);
    return VolumeWith(mix, T, P, Root);
}

// Z^3 + AZ Z^2 + BZ Z + CZ = 0 with Z = P v / (R T); true when the cubic has one real root.
bool TMixture::CompressibilityRoots(const TMixParameters& Mix, double T, double P, double& ZLiquid,
                                    double& ZGas) const {
    const double a = Mix.AP, b = Mix.BP, c = Mix.CP;
    const double RT = RMolar * T;
    const double pr = Div(P, RT);
    const double AZ = c * pr - 1.0;
    const double BZ = -(Div((c + b) * RT - a, P) + b * b + 2.0 * b * c) * pr * pr;
    const double CZ = pr * pr * pr * (b * b * c + Div(T * b * c * RMolar, P) - Div(b * a, P));
    SolveCubic(AZ, BZ, CZ, ZLiquid, ZGas);
    const bool one = ZLiquid == ZGas;
    // At low pressures the liquid's Z is tiny beside the other roots, and the closed form gives
    // it with an absolute, not a relative, error (1e-8 of it at a few pascal): Newton's method
    // on the cubic restores its digits.
    for (int i = 0; i < LiquidRootPolish && !one; ++i) {
        const double f = ((ZLiquid + AZ) * ZLiquid + BZ) * ZLiquid + CZ;
        const double slope = (3.0 * ZLiquid + 2.0 * AZ) * ZLiquid + BZ;
        if (slope == 0.0) break;
        ZLiquid -= f / slope;
    }
    return one;
}

double TMixture::VolumeWith(const TMixParameters& Mix, double T, double P, TRoot Root) const {
    double zLiquid = 0.0, zGas = 0.0;
    CompressibilityRoots(Mix, T, P, zLiquid, zGas);
    return Div(T * (Root == TRoot::Liquid ? zLiquid : zGas) * RMolar, P);
}

namespace {

TCubicTerms CubicTerms(const TMixParameters& Mix, double T, double v, double P) {
    const double b = Mix.BP, c = Mix.CP;
    const double pr = Div(P, TMixture::RMolar * T);
    const double d = Sqrt(b * c + (b + c) * (b + c) / 4.0);
    return {P, pr * v, d, ((b + c) / 2.0 - d) * pr, ((b + c) / 2.0 + d) * pr, b * pr};
}

} // namespace

double TMixture::EnthalpyTv(const TConcentrationVector& x, double T, double v) const {
    const int n = FNumComponents;
    TMixParameters mix;
    SetMixParameters(x, n, T, mix);
    const TCubicTerms t = CubicTerms(mix, T, v, PressureWith(mix, T, v));
    const double a = mix.AP;
    const double aT = DMixADT(x, n, T);
    return Ln(Div(t.Z + t.B1, t.Z + t.B2)) * Div(a - T * aT, 2.0 * t.d) + IdealGasEnergy(x, n, T) +
           t.P * v;
}

double TMixture::EntropyTv(const TConcentrationVector& x, double T, double v) const {
    const int n = FNumComponents;
    TMixParameters mix;
    SetMixParameters(x, n, T, mix);
    const TCubicTerms t = CubicTerms(mix, T, v, PressureWith(mix, T, v));
    const double aT = DMixADT(x, n, T);
    double mixing = 0.0;
    for (int i = 1; i <= n; ++i)
        if (x[i] > MixingEntropyCutoff) mixing += x[i] * Ln(x[i]);
    return RMolar * Ln(Div(t.Z - t.B, t.P)) - Ln(Div(t.Z + t.B1, t.Z + t.B2)) * Div(aT, 2.0 * t.d) +
           IdealGasEntropy(x, n, T) - RMolar * mixing;
}

void TMixture::Fugacities(const TConcentrationVector& x, double T, double v,
                          TConcentrationVector& f) const {
    TMixParameters mix;
    SetMixParameters(x, FNumComponents, T, mix);
    FugacitiesWith(mix, x, T, v, f);
}

// R T ln(phi_k) = -R T ln(Z - B) + R T b_k / (v - b) - S_k L / d + (b_k + c_k) a / (2 D)
//                 + a / (8 d^3) (c_k (3b + c) + b_k (b + 3c)) (L - 2 d g / D)
// with S_k = sum_i x_i a_ki, g = v + (b + c)/2, L = ln((g + d)/(g - d)), D = g^2 - d^2.
void TMixture::FugacitiesWith(const TMixParameters& Mix, const TConcentrationVector& x, double T,
                              double v, TConcentrationVector& f) const {
    const int n = FNumComponents;
    const double a = Mix.AP, b = Mix.BP, c = Mix.CP;
    const double RT = RMolar * T;
    const TCubicTerms t = CubicTerms(Mix, T, v, PressureWith(Mix, T, v));
    const double d = t.d;
    const double g = v + (b + c) / 2.0;
    const double L = Ln(Div(g + d, g - d));
    const double D = g * g - d * d;
    const double lnZB = Ln(t.Z - t.B);
    const double a8d3 = Div(a, 8.0 * d * d * d);
    const double tail = L - Div(2.0 * d * g, D);
    for (int k = 1; k <= n; ++k) {
        double S = 0.0;
        for (int i = 1; i <= n; ++i)
            S += x[i] * Mix.APTV(k, i);
        const double bk = BC[k], ck = CC[k];
        const double RTlnPhi = -RT * lnZB + Div(RT * bk, v - b) - Div(S * L, d) +
                               Div((bk + ck) * a, 2.0 * D) +
                               a8d3 * (ck * (3.0 * b + c) + bk * (b + 3.0 * c)) * tail;
        f[k] = x[k] * t.P * kiv::Exp(RTlnPhi / RT);
    }
}

TPhaseFugacities TMixture::PhaseAt(const TConcentrationVector& x, double T, double P,
                                   TRoot Root) const {
    TMixParameters mix;
    SetMixParameters(x, FNumComponents, T, mix);
    TPhaseFugacities phase;
    phase.v = VolumeWith(mix, T, P, Root);
    FugacitiesWith(mix, x, T, phase.v, phase.f);
    return phase;
}

// --- Operations of the base on the equation of state -------------------------------------------

double TMixture::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return PressureTv(Composition(), T, FRMOL * V);
}

double TMixture::HTV(double T, double V, Byte /*xLiqGas*/) const {
    return kiv::Finite(EnthalpyTv(Composition(), T, FRMOL * V) / FRMOL + FH0);
}

double TMixture::STV(double T, double V, Byte /*xLiqGas*/) const {
    return kiv::Finite(EntropyTv(Composition(), T, FRMOL * V) / FRMOL + FS0);
}

double TMixture::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    if (xLiqGas == 0) return VLiqTP(T, P, VGuess);
    return VolumeTP(Composition(), T, P, TRoot::Gas) / FRMOL;
}

// The smallest root is the liquid where the cubic has three; where it has one, that root is a
// liquid only above the critical temperature or when denser than the critical point of the
// cubic forms (about 3.85 to 3.95 co-volumes): a gas is no answer on the liquid branch.
double TMixture::VLiqTP(double T, double P, double /*VGuess*/) const {
    const TConcentrationVector z = Composition();
    TMixParameters mix;
    SetMixParameters(z, FNumComponents, T, mix);
    double zLiquid = 0.0, zGas = 0.0;
    const bool oneRoot = CompressibilityRoots(mix, T, P, zLiquid, zGas);
    const double v = Div(T * zLiquid * RMolar, P);
    if (oneRoot && T < FTCK && v > LiquidRootLimit * mix.BP) return ErrorValue;
    return v / FRMOL;
}

// A failed bubble pressure must not become a state: the liquid root at P = ErrorValue would
// raise or look like a value. The same holds for HBubT and SBubT.
double TMixture::VBubT(double T) const {
    const double P = PBubT(T);
    return IsErrorValue(P) ? ErrorValue : VLiqTP(T, P, -1.0);
}

// The liquid root at the bubble pressure, not VBubT: a blend's fitted liquid volume is not a
// state of the equation of state.
double TMixture::HBubT(double T, double /*VGuess*/) const {
    const double P = PBubT(T);
    const double V = IsErrorValue(P) ? ErrorValue : VLiqTP(T, P, -1.0);
    return IsErrorValue(V) ? ErrorValue : HTV(T, V, 1);
}

double TMixture::SBubT(double T, double /*VGuess*/) const {
    const double P = PBubT(T);
    const double V = IsErrorValue(P) ? ErrorValue : VLiqTP(T, P, -1.0);
    return IsErrorValue(V) ? ErrorValue : STV(T, V, 1);
}

double TMixture::RT(double T) const {
    return EnthalpyStepAtDewPressure(T);
}

double TMixture::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

double TMixture::MuGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TMixture::CondGasTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TMixture::MuBubT(double /*T*/) const {
    return ErrorValue;
}

double TMixture::CondBubT(double /*T*/) const {
    return ErrorValue;
}
