// Bubble and dew points of the overall composition: equal fugacities of every component in
// the liquid and the incipient phase, solved by a damped Newton iteration in the temperature
// (or pressure) and the incipient phase's composition.
#include "CMixture.h"
#include "MixtureNewton.h"

#include <cmath>

using kiv::Div;

namespace {

constexpr int SaturationLimit = 25; // the 25th iteration is never accepted
constexpr double StartSlope = 2500; // K, slope of ln(P/Pc) against 1/T of the start values

// A converged iterate is a saturation point only if the two phases differ in density (above
// the critical region the iteration settles on one phase twice, the trivial solution) and
// their fugacities agree (at low pressures a step below the pressure tolerance of 1000 Pa
// says little).
constexpr double MinVolumeRatio = 1.001; // gas over liquid molar volume
constexpr double MaxFugacityGap = 0.01;  // largest |f_L - f_V| relative to the pressure

// The Newton constants of one of the four saturation solvers.
struct TSaturationConstants {
    double VarStep;  // K or Pa, forward step of the temperature (pressure) column
    double CompStep; // forward step of a composition column
    double VarTol;   // K or Pa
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

constexpr TSaturationKind BubbleAtP{true, true, {0.001, 1e-5, 0.1, 0.001, 0.9}};
constexpr TSaturationKind DewAtP{false, true, {0.001, 1e-5, 0.1, 0.001, 0.8}};
constexpr TSaturationKind BubbleAtT{true, false, {100, 0.001, 1000, 0.001, 0.9}};
constexpr TSaturationKind DewAtT{false, false, {10, 1e-5, 100, 0.001, 0.9}};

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
        const double var = u[0] + FC.VarStep;
        Difference(Overall(var), Incipient(var, IncipientComposition(u)), Fh);
        Column(J, 0, F, Fh, FC.VarStep);
        for (int k = 1; k < FN; ++k) {
            TNewtonVector uh = u;
            uh[k] += FC.CompStep;
            Difference(FOverall, Incipient(u[0], IncipientComposition(uh)), Fh);
            Column(J, k, F, Fh, FC.CompStep);
        }
    }

    bool Converged(const TNewtonVector& Step) const {
        if (std::fabs(Step[0]) > FC.VarTol) return false;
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
    if (SolveNewton(system, u, {SaturationLimit, Kind.C.DampingC}) != TNewtonOutcome::Converged ||
        !system.IsSaturationPoint(u))
        return ErrorValue;
    Incipient = system.IncipientComposition(u);
    return u[0];
}

// The result of a saturation operation, keeping the incipient composition of a point found.
double Kept(double Value, const TConcentrationVector& Incipient, TConcentrationVector& Field) {
    if (!IsErrorValue(Value)) Field = Incipient;
    return Value;
}

// Vapour pressure estimate of component i at T from its critical point, Pa.
double StartPressure(double T, double Tc, double Pc) {
    return kiv::Exp((1.0 / Tc - Div(1.0, T)) * StartSlope) * Pc;
}

} // namespace

double TMixture::BubblePressure(double T, TConcentrationVector& y) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    TConcentrationVector Pi;
    double P = 0.0;
    for (int i = 1; i <= n; ++i) {
        Pi[i] = StartPressure(T, Tc[i], Pc[i]);
        P += z[i] * Pi[i];
    }
    TNewtonVector start{};
    start[0] = P;
    for (int i = 1; i < n; ++i)
        start[i] = Div(z[i] * Pi[i], P);
    return SolveSaturation(*this, z, BubbleAtT, T, start, y);
}

double TMixture::DewPressure(double T, TConcentrationVector& x) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    double P = 0.0;
    for (int i = 1; i <= n; ++i)
        P += z[i] * StartPressure(T, Tc[i], Pc[i]);
    TNewtonVector start{};
    start[0] = P;
    for (int i = 1; i < n; ++i)
        start[i] = z[i];
    return SolveSaturation(*this, z, DewAtT, T, start, x);
}

namespace {

// Start temperature of the bubble and dew solvers: the mole-fraction average of the
// components' estimated saturation temperatures at P.
double StartTemperature(const TConcentrationVector& Tc, const TConcentrationVector& Pc,
                        const TConcentrationVector& z, int n, double P) {
    double T = 0.0;
    for (int i = 1; i <= n; ++i)
        T += z[i] / (1.0 / Tc[i] - kiv::Ln(Div(P, Pc[i])) / StartSlope);
    return T;
}

} // namespace

double TMixture::BubbleTemperature(double P, TConcentrationVector& y) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    const double T = StartTemperature(Tc, Pc, z, n, P);
    TNewtonVector start{};
    start[0] = T;
    for (int i = 1; i < n; ++i)
        start[i] = Div(z[i] * StartPressure(T, Tc[i], Pc[i]), P);
    return SolveSaturation(*this, z, BubbleAtP, P, start, y);
}

double TMixture::DewTemperature(double P, TConcentrationVector& x) const {
    const TConcentrationVector z = Composition();
    const int n = FNumComponents;
    const double T = StartTemperature(Tc, Pc, z, n, P);
    TNewtonVector start{};
    start[0] = T;
    for (int i = 1; i < n; ++i)
        start[i] = Div(z[i] * P, StartPressure(T, Tc[i], Pc[i]));
    return SolveSaturation(*this, z, DewAtP, P, start, x);
}

// --- The saturation operations of the base ---------------------------------------------------

double TMixture::PBubT(double T) const {
    TConcentrationVector y;
    return Kept(BubblePressure(T, y), y, FVapourComposition);
}

double TMixture::PDewT(double T) const {
    TConcentrationVector x;
    return Kept(DewPressure(T, x), x, FLiquidComposition);
}

double TMixture::TBubP(double P, double /*TGuess*/) const {
    TConcentrationVector y;
    return Kept(BubbleTemperature(P, y), y, FVapourComposition);
}

double TMixture::TDewP(double P, double /*TGuess*/) const {
    TConcentrationVector x;
    return Kept(DewTemperature(P, x), x, FLiquidComposition);
}
