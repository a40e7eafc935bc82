// Heat capacities and speed of sound by finite differences of the molar equation of state, and
// the states of given (s, P) and (h, P) by Newton's method in (T, v).
#include "CMixture.h"

#include <cmath>

using kiv::Div;

namespace {

constexpr double CaloricStepT = 0.05;  // K, forward step of the heat capacities
constexpr double SoundStepRelV = 0.01; // relative volume step of dP/dv of the speed of sound

// Isobaric heat capacity of one root of z at (T, P), J/(kmol K).
double MolarCp(const TMixture& m, const TConcentrationVector& z, double T, double P, TRoot Root) {
    const double v1 = m.VolumeTP(z, T, P, Root);
    const double v2 = m.VolumeTP(z, T + CaloricStepT, P, Root);
    return (m.EnthalpyTv(z, T + CaloricStepT, v2) - m.EnthalpyTv(z, T, v1)) / CaloricStepT;
}

// Isochoric heat capacity at (T, v), J/(kmol K): du/dT with u = h - P v.
double MolarCv(const TMixture& m, const TConcentrationVector& z, double T, double v) {
    const double T2 = T + CaloricStepT;
    return (m.EnthalpyTv(z, T2, v) - m.EnthalpyTv(z, T, v)) / CaloricStepT -
           v * (m.PressureTv(z, T2, v) - m.PressureTv(z, T, v)) / CaloricStepT;
}

// --- Newton in (T, v) --------------------------------------------------------------------------

constexpr double DerivStepT = 0.05;     // K, as the partial derivatives of the base
constexpr double DerivStepRelV = 0.001; // relative volume step, as the base
constexpr int TVNewtonLimit = 51;       // iterations 0..50
constexpr double TVDamping = 0.2;

// The constants that set TVSP and TVHP apart.
struct TTVNewton {
    double StartFactor; // of the mole-fraction average of the critical temperatures
    int LastDamped;     // iterations 0..LastDamped take the step 0.2
    double CaloricTol;  // J/(kmol K) or J/kmol
    bool Entropy;       // the caloric quantity is s (true) or h
};

constexpr TTVNewton SPNewton{1.0, 10, 1.0, true};
constexpr TTVNewton HPNewton{0.8, 9, 100.0, false};

double Caloric(const TMixture& m, const TTVNewton& N, const TConcentrationVector& z, double T,
               double v) {
    return N.Entropy ? m.EntropyTv(z, T, v) : m.EnthalpyTv(z, T, v);
}

// Start of the Newton iteration: on the liquid branch the liquid at the bubble temperature of P
// (where it has one), else a fraction of the mole-fraction average of the critical
// temperatures; the root of the cubic of the branch there, so that the start is a state.
void StartTv(const TMixture& m, const TTVNewton& N, const TConcentrationVector& z, double P,
             bool Liquid, double& T, double& v) {
    double Tcm = 0.0;
    for (int i = 1; i <= m.NumComponents(); ++i)
        Tcm += z[i] * m.CriticalTemperature(i);
    T = N.StartFactor * Tcm;
    if (Liquid && P < m.PCK()) {
        TConcentrationVector y;
        const double Tb = m.BubbleTemperature(P, y);
        if (!IsErrorValue(Tb)) T = Tb;
    }
    v = m.VolumeTP(z, T, P, Liquid ? TRoot::Liquid : TRoot::Gas);
}

// Writes T (K) and v (m3/kmol) of the state with the caloric value Target at pressure P;
// ErrorValue in both when the iteration does not converge.
void SolveTv(const TMixture& m, const TTVNewton& N, double Target, double P, bool Liquid, double& T,
             double& v) {
    const TConcentrationVector z = m.Composition();
    StartTv(m, N, z, P, Liquid, T, v);
    const double tolV = 1e-4 * v;
    for (int i = 0; i < TVNewtonLimit; ++i) {
        const double q = Caloric(m, N, z, T, v), p = m.PressureTv(z, T, v);
        const double dv = DerivStepRelV * v;
        const double qT = (Caloric(m, N, z, T + DerivStepT, v) - q) / DerivStepT;
        const double qv = (Caloric(m, N, z, T, v + dv) - q) / dv;
        const double pT = (m.PressureTv(z, T + DerivStepT, v) - p) / DerivStepT;
        const double pv = (m.PressureTv(z, T, v + dv) - p) / dv;
        const double det = qT * pv - qv * pT;
        const double lambda = i <= N.LastDamped ? TVDamping : 1.0;
        const double Tn = T - lambda * Div((q - Target) * pv - (p - P) * qv, det);
        const double vn = v - lambda * Div((p - P) * qT - (q - Target) * pT, det);
        const bool converged = std::fabs(Tn - T) < 0.01 && std::fabs(vn - v) < tolV &&
                               std::fabs(p - P) / P < 1e-4 && std::fabs(q - Target) < N.CaloricTol;
        T = Tn;
        v = vn;
        if (converged) return;
    }
    T = ErrorValue;
    v = ErrorValue;
}

} // namespace

double TMixture::CpGasTP(double T, double P, double /*VGuess*/) const {
    return MolarCp(*this, Composition(), T, P, TRoot::Gas) / FRMOL;
}

// At constant pressure (the bubble pressure at T), not along the saturation line.
double TMixture::CpBubT(double T, double /*VGuess*/) const {
    TConcentrationVector y;
    const double P = BubblePressure(T, y);
    if (IsErrorValue(P)) return ErrorValue;
    return MolarCp(*this, Composition(), T, P, TRoot::Liquid) / FRMOL;
}

double TMixture::CvGasTV(double T, double V) const {
    return MolarCv(*this, Composition(), T, FRMOL * V) / FRMOL;
}

// V is not used: the gas root at (T, P) is.
double TMixture::SoundVelocityTVP(double T, double /*V*/, double P) const {
    const TConcentrationVector z = Composition();
    const double v = VolumeTP(z, T, P, TRoot::Gas);
    const double cp = MolarCp(*this, z, T, P, TRoot::Gas);
    const double cv = MolarCv(*this, z, T, v);
    const double dPdv =
        (PressureTv(z, T, v + SoundStepRelV * v) - PressureTv(z, T, v)) / (SoundStepRelV * v);
    double M = 0.0;
    for (int i = 1; i <= FNumComponents; ++i)
        M += z[i] * RMolVek[i];
    return kiv::Sqrt(-v * v * Div(cp, cv) * Div(dPdv, M));
}

void TMixture::TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double /*TGuess*/,
                    double /*VGuess*/) const {
    double v = 0.0;
    SolveTv(*this, SPNewton, FRMOL * (S - FS0), P, xLiqGas == 0, T, v);
    V = IsErrorValue(v) ? ErrorValue : v / FRMOL;
}

void TMixture::TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double /*TGuess*/,
                    double /*VGuess*/) const {
    double v = 0.0;
    SolveTv(*this, HPNewton, FRMOL * (H - FH0), P, xLiqGas == 0, T, v);
    V = IsErrorValue(v) ? ErrorValue : v / FRMOL;
}
