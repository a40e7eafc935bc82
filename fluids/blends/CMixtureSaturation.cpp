// Bubble and dew points of the overall composition: equal fugacities of every component in
// the liquid and the incipient phase, solved by a damped Newton iteration in the temperature
// (or pressure) and the incipient phase's composition.
#include "CMixture.h"
#include "MixtureNewton.h"

#include <algorithm>
#include <cmath>
#include <limits>

using kiv::Div;

namespace {

constexpr int SaturationLimit = 25; // the 25th iteration is never accepted
// Start values: each component's vapour pressure by Wilson's correlation,
// ln(p/Pc) = WilsonFactor (1 + omega) (1 - Tc/T), and the incipient phase by its K-values.
constexpr double WilsonFactor = 5.373;
constexpr int StartBisections = 60;
constexpr double StartTolerance = 1e-6; // K

// Inversion of a fitted saturation pressure.
constexpr int FittedInversionLimit = 30;
constexpr double FittedInversionStep = 1e-3; // K, forward step of the slope
constexpr double FittedInversionTol = 1e-6;  // K
constexpr double FittedMaxStep = 20;         // K

// A converged iterate is a saturation point only if the two phases differ in density (above
// the critical region the iteration settles on one phase twice, the trivial solution) and
// their fugacities agree (at low pressures a step below the pressure tolerance of 1000 Pa
// says little).
constexpr double MinVolumeRatio = 1.001; // gas over liquid molar volume
constexpr double MaxFugacityGap = 0.01;  // largest |f_L - f_V| relative to the pressure

// The Newton constants of one of the four saturation solvers. A pressure's step and tolerance
// are relative to the pressure, so that the solvers hold from a few pascal to the critical
// pressure; the tolerances make the inverse solvers agree within 1e-3 K.
struct TSaturationConstants {
    double VarStep;  // K, or relative to the pressure: forward step of that column
    double CompStep; // forward step of a composition column
    double VarTol;   // K, or relative to the pressure
    double CompTol;
    double DampingC;
};

// A bubble point's incipient phase is the vapour, a dew point's the liquid; the unknown is the
// temperature at a given pressure or the pressure at a given temperature.
struct TSaturationKind {
    bool Bubble;
    bool UnknownT;
    TSaturationConstants C;
};

constexpr TSaturationKind BubbleAtP{true, true, {0.001, 1e-5, 1e-4, 1e-6, 0.9}};
constexpr TSaturationKind DewAtP{false, true, {0.001, 1e-5, 1e-4, 1e-6, 0.8}};
constexpr TSaturationKind BubbleAtT{true, false, {1e-6, 1e-5, 1e-6, 1e-6, 0.9}};
constexpr TSaturationKind DewAtT{false, false, {1e-6, 1e-5, 1e-6, 1e-6, 0.9}};

// Unknowns: u[0] the temperature (at fixed pressure) or the pressure (at fixed temperature),
// u[1..n-1] the incipient phase's first n-1 mole fractions. Residuals f_j(liquid) - f_j(vapour).
class TSaturationSystem {
public:
    TSaturationSystem(const TMixture& Model, const TConcentrationVector& z,
                      const TSaturationKind& Kind, double Fixed)
        : FModel(Model), FZ(z), FN(Model.NumComponents()), FBubble(Kind.Bubble),
          FUnknownT(Kind.UnknownT), FFixed(Fixed), FC(Kind.C) {}

    int Size() const { return FN; }

    void Residual(const TNewtonVector& u, TNewtonVector& F) {
        FOverall = Overall(u[0]);
        Difference(FOverall, Incipient(u[0], IncipientComposition(u)), F);
    }

    // Forward differences; a composition column changes the incipient phase only.
    void Jacobian(const TNewtonVector& u, const TNewtonVector& F, TNewtonMatrix& J) {
        TNewtonVector Fh;
        const double step = FUnknownT ? FC.VarStep : FC.VarStep * u[0];
        const double var = u[0] + step;
        Difference(Overall(var), Incipient(var, IncipientComposition(u)), Fh);
        Column(J, 0, F, Fh, step);
        for (int k = 1; k < FN; ++k) {
            TNewtonVector uh = u;
            uh[k] += FC.CompStep;
            Difference(FOverall, Incipient(u[0], IncipientComposition(uh)), Fh);
            Column(J, k, F, Fh, FC.CompStep);
        }
    }

    bool Converged(const TNewtonVector& u, const TNewtonVector& Step) const {
        if (std::fabs(Step[0]) > (FUnknownT ? FC.VarTol : FC.VarTol * u[0])) return false;
        for (int k = 1; k < FN; ++k)
            if (std::fabs(Step[k]) > FC.CompTol) return false;
        return true;
    }

    /// True when u is a saturation point: two distinct phases, equal fugacities and an
    /// incipient phase without negative fractions.
    bool IsSaturationPoint(const TNewtonVector& u) const {
        const TConcentrationVector w = IncipientComposition(u);
        for (int k = 1; k <= FN; ++k)
            if (w[k] < 0.0) return false;
        const TPhaseFugacities overall = Overall(u[0]), incipient = Incipient(u[0], w);
        const TPhaseFugacities& liquid = FBubble ? overall : incipient;
        const TPhaseFugacities& vapour = FBubble ? incipient : overall;
        if (!(vapour.v > MinVolumeRatio * liquid.v)) return false;
        for (int j = 1; j <= FN; ++j)
            if (!(std::fabs(liquid.f[j] - vapour.f[j]) <= MaxFugacityGap * P(u[0]))) return false;
        return true;
    }

    /// Mole fractions 1..n-1 from u, the last one from their sum.
    TConcentrationVector IncipientComposition(const TNewtonVector& u) const {
        TConcentrationVector w;
        double others = 0.0;
        for (int k = 1; k < FN; ++k) {
            w[k] = u[k];
            others += u[k];
        }
        w[FN] = 1.0 - others;
        return w;
    }

private:
    double T(double var) const { return FUnknownT ? var : FFixed; }
    double P(double var) const { return FUnknownT ? FFixed : var; }

    // The overall composition is the liquid of a bubble point and the vapour of a dew point.
    TPhaseFugacities Overall(double var) const {
        return FModel.PhaseAt(FZ, T(var), P(var), FBubble ? TRoot::Liquid : TRoot::Gas);
    }
    TPhaseFugacities Incipient(double var, const TConcentrationVector& w) const {
        return FModel.PhaseAt(w, T(var), P(var), FBubble ? TRoot::Gas : TRoot::Liquid);
    }

    void Difference(const TPhaseFugacities& overall, const TPhaseFugacities& incipient,
                    TNewtonVector& F) const {
        const TPhaseFugacities& liquid = FBubble ? overall : incipient;
        const TPhaseFugacities& vapour = FBubble ? incipient : overall;
        for (int j = 1; j <= FN; ++j)
            F[j - 1] = liquid.f[j] - vapour.f[j];
    }

    void Column(TNewtonMatrix& J, int k, const TNewtonVector& F, const TNewtonVector& Fh,
                double h) const {
        for (int j = 0; j < FN; ++j)
            J[j][k] = (Fh[j] - F[j]) / h;
    }

    const TMixture& FModel;
    const TConcentrationVector FZ;
    const int FN;
    const bool FBubble;
    const bool FUnknownT;
    const double FFixed;
    const TSaturationConstants FC;
    TPhaseFugacities FOverall{}; // of the last Residual, reused by the composition columns
};

// Runs the solver of Kind from Start (the variable and the incipient composition); returns the
// temperature or pressure, or ErrorValue, and writes the incipient composition.
double SolveSaturation(const TMixture& Model, const TConcentrationVector& z,
                       const TSaturationKind& Kind, double Fixed, const TNewtonVector& Start,
                       TConcentrationVector& Incipient) {
    TSaturationSystem system(Model, z, Kind, Fixed);
    TNewtonVector u = Start;
    try {
        if (SolveNewton(system, u, {SaturationLimit, Kind.C.DampingC}) !=
                TNewtonOutcome::Converged ||
            !system.IsSaturationPoint(u))
            return ErrorValue;
    } catch (const EMathError&) { // an iterate outside the equation's domain: not converged
        return ErrorValue;
    }
    Incipient = system.IncipientComposition(u);
    return u[0];
}

// The result of a saturation operation, keeping the incipient composition of a point found.
double Kept(double Value, const TConcentrationVector& Incipient, TConcentrationVector& Field) {
    if (!IsErrorValue(Value)) Field = Incipient;
    return Value;
}

// Wilson's slope of ln(p/Pc) against -1/T of a component, K.
double WilsonSlope(double Tc, double Omega) {
    return WilsonFactor * (1.0 + Omega) * Tc;
}

// Vapour pressure estimate of a component at T, Pa.
double StartPressure(double T, double Tc, double Pc, double Omega) {
    return kiv::Exp((1.0 / Tc - Div(1.0, T)) * WilsonSlope(Tc, Omega)) * Pc;
}

// Saturation temperature estimate of a component at P, K.
double StartTemperatureOf(double P, double Tc, double Pc, double Omega) {
    return Div(1.0, 1.0 / Tc - kiv::Ln(Div(P, Pc)) / WilsonSlope(Tc, Omega));
}

// The incipient phase of the overall composition z where each component's vapour pressure is
// Pi and the pressure P: y_i ~ z_i Pi / P (a bubble point) or x_i ~ z_i P / Pi (a dew point),
// normalised; u[1..n-1].
void PutIncipient(const TConcentrationVector& z, const TConcentrationVector& Pi, double P, int n,
                  bool Bubble, TNewtonVector& u) {
    double sum = 0.0;
    TConcentrationVector w;
    for (int i = 1; i <= n; ++i) {
        w[i] = Bubble ? z[i] * Pi[i] / P : z[i] * P / Pi[i];
        sum += w[i];
    }
    for (int i = 1; i < n; ++i)
        u[static_cast<std::size_t>(i)] = Div(w[i], sum);
}

} // namespace

double TMixture::BubblePressure(double T, TConcentrationVector& y) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    TConcentrationVector Pi;
    double P = 0.0;
    for (int i = 1; i <= n; ++i) {
        Pi[i] = StartPressure(T, Tc[i], Pc[i], Acentric[i]);
        P += z[i] * Pi[i];
    }
    TNewtonVector start{};
    start[0] = P;
    PutIncipient(z, Pi, P, n, true, start);
    return SolveSaturation(*this, z, BubbleAtT, T, start, y);
}

double TMixture::DewPressure(double T, TConcentrationVector& x) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    TConcentrationVector Pi;
    double inverse = 0.0;
    for (int i = 1; i <= n; ++i) {
        Pi[i] = StartPressure(T, Tc[i], Pc[i], Acentric[i]);
        inverse += Div(z[i], Pi[i]);
    }
    TNewtonVector start{};
    start[0] = Div(1.0, inverse);
    PutIncipient(z, Pi, start[0], n, false, start);
    return SolveSaturation(*this, z, DewAtT, T, start, x);
}

// Start: the temperature at which the ideal solution of the Wilson vapour pressures boils
// (bubble) or condenses (dew) at P, by bisection in T between the components' own saturation
// temperatures, and the incipient phase there.
double TMixture::StartTemperature(double P, bool Bubble, TNewtonVector& Start) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    double lo = 0.0, hi = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double Ti = StartTemperatureOf(P, Tc[i], Pc[i], Acentric[i]);
        lo = i == 1 ? Ti : std::min(lo, Ti);
        hi = i == 1 ? Ti : std::max(hi, Ti);
    }
    TConcentrationVector Pi;
    auto balance = [&](double T) { // > 0: the mixture at P is above its bubble (dew) point
        double sum = 0.0;
        for (int i = 1; i <= n; ++i) {
            Pi[i] = StartPressure(T, Tc[i], Pc[i], Acentric[i]);
            sum += Bubble ? z[i] * Pi[i] / P : z[i] * P / Pi[i];
        }
        return Bubble ? sum - 1.0 : 1.0 - sum;
    };
    for (int k = 0; k < StartBisections && hi - lo > StartTolerance; ++k) {
        const double mid = (lo + hi) / 2;
        (balance(mid) > 0 ? hi : lo) = mid;
    }
    const double T = (lo + hi) / 2;
    balance(T);
    Start[0] = T;
    PutIncipient(z, Pi, P, n, Bubble, Start);
    return T;
}

double TMixture::BubbleTemperature(double P, TConcentrationVector& y) const {
    const TConcentrationVector z = Composition();
    TNewtonVector start{};
    StartTemperature(P, true, start);
    return SolveSaturation(*this, z, BubbleAtP, P, start, y);
}

double TMixture::DewTemperature(double P, TConcentrationVector& x) const {
    const TConcentrationVector z = Composition();
    TNewtonVector start{};
    StartTemperature(P, false, start);
    return SolveSaturation(*this, z, DewAtP, P, start, x);
}

// --- The saturation operations of the base ---------------------------------------------------

double TMixture::SaturationPressureLimit() const {
    return std::numeric_limits<double>::infinity();
}

double TMixture::PBubT(double T) const {
    TConcentrationVector y;
    return Kept(BubblePressure(T, y), y, FVapourComposition);
}

double TMixture::PDewT(double T) const {
    TConcentrationVector x;
    return Kept(DewPressure(T, x), x, FLiquidComposition);
}

// A fitted pressure is inverted from the equation's temperature on, so that TBubP(PBubT(T))
// gives T back; the phase composition is the equation's.
double TMixture::TBubP(double P, double /*TGuess*/) const {
    TConcentrationVector y;
    double T = Kept(BubbleTemperature(P, y), y, FVapourComposition);
    if (FFittedBubblePressure) T = InvertFittedPressure(&TRefrigerant::PBubT, P, T);
    return SaturationTemperature(P, T);
}

double TMixture::TDewP(double P, double /*TGuess*/) const {
    TConcentrationVector x;
    double T = Kept(DewTemperature(P, x), x, FLiquidComposition);
    if (FFittedDewPressure) T = InvertFittedPressure(&TRefrigerant::PDewT, P, T);
    return SaturationTemperature(P, T);
}

// Newton's method on the fitted pressure from the equation's temperature (or, where the
// equation has none, from the middle of TMIN..TCK).
double TMixture::InvertFittedPressure(double (TRefrigerant::*Pressure)(double) const, double P,
                                      double TStart) const {
    double T = IsErrorValue(TStart) ? (FTMIN + FTCK) / 2 : TStart;
    for (int i = 0; i < FittedInversionLimit; ++i) {
        const double p = (this->*Pressure)(T);
        const double slope = ((this->*Pressure)(T + FittedInversionStep) - p) / FittedInversionStep;
        const double step =
            std::clamp(-Div(kiv::Ln(p / P), slope / p), -FittedMaxStep, FittedMaxStep);
        T += step;
        if (std::fabs(step) < FittedInversionTol) return T;
    }
    return ErrorValue;
}
