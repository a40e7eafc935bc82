// The two-phase operations of the mixture model: the isothermal flash (XTP), the flashes at
// given enthalpy or entropy (TXPH, TXPS, PXTH), and the mixtures of given quality (HPX, SPX,
// VPX) by bisection on those flashes.
#include "CMixture.h"
#include "MixtureNewton.h"

#include <cmath>

using kiv::Div;

namespace {

// Mole fractions 1..n-1 from u[First..First+n-2], the last one from their sum.
TConcentrationVector CompositionFrom(const TNewtonVector& u, int First, int n) {
    TConcentrationVector w;
    double others = 0.0;
    for (int k = 1; k < n; ++k) {
        w[k] = u[First + k - 1];
        others += w[k];
    }
    w[n] = 1.0 - others;
    return w;
}

void PutComposition(TNewtonVector& u, int First, int n, const TConcentrationVector& w) {
    for (int k = 1; k < n; ++k)
        u[First + k - 1] = w[k];
}

void Column(TNewtonMatrix& J, int k, int size, const TNewtonVector& F, const TNewtonVector& Fh,
            double h) {
    for (int j = 0; j < size; ++j)
        J[j][k] = (Fh[j] - F[j]) / h;
}

bool StepsWithin(const TNewtonVector& Step, int From, int To, double Tol) {
    for (int k = From; k < To; ++k)
        if (std::fabs(Step[k]) > Tol) return false;
    return true;
}

// --- Isothermal flash --------------------------------------------------------------------------

constexpr double TPFlashStep = 1e-7; // forward step of every column
constexpr double TPFlashTol = 1e-4;  // on every correction
constexpr int TPFlashLimit = 99;
constexpr double MinPressureGap = 100; // Pa between dew and bubble pressure for a flash

// Unknowns x_1..x_n-1, y_1..y_n-1, X; residuals f_i(x) - f_i(y) for i = 1..n and the
// component balances (1 - X) x_i + X y_i - z_i for i = 1..n-1.
class TTPFlash {
public:
    TTPFlash(const TMixture& Model, const TConcentrationVector& z, double T, double P)
        : FModel(Model), FZ(z), FN(Model.NumComponents()), FT(T), FP(P) {}

    int Size() const { return 2 * FN - 1; }

    void Residual(const TNewtonVector& u, TNewtonVector& F) {
        FLiquid = Liquid(u);
        FVapour = Vapour(u);
        Fill(u, FLiquid, FVapour, F);
    }

    void Jacobian(const TNewtonVector& u, const TNewtonVector& F, TNewtonMatrix& J) {
        TNewtonVector Fh;
        for (int k = 0; k < Size(); ++k) {
            TNewtonVector uh = u;
            uh[k] += TPFlashStep;
            const bool liquid = k < FN - 1;
            const bool vapour = !liquid && k < 2 * FN - 2;
            Fill(uh, liquid ? Liquid(uh) : FLiquid, vapour ? Vapour(uh) : FVapour, Fh);
            Column(J, k, Size(), F, Fh, TPFlashStep);
        }
    }

    bool Converged(const TNewtonVector& /*u*/, const TNewtonVector& Step) const {
        return StepsWithin(Step, 0, Size(), TPFlashTol);
    }

    TConcentrationVector X(const TNewtonVector& u) const { return CompositionFrom(u, 0, FN); }
    TConcentrationVector Y(const TNewtonVector& u) const { return CompositionFrom(u, FN - 1, FN); }

private:
    TPhaseFugacities Liquid(const TNewtonVector& u) const {
        return FModel.PhaseAt(X(u), FT, FP, TRoot::Liquid);
    }
    TPhaseFugacities Vapour(const TNewtonVector& u) const {
        return FModel.PhaseAt(Y(u), FT, FP, TRoot::Gas);
    }

    void Fill(const TNewtonVector& u, const TPhaseFugacities& liquid,
              const TPhaseFugacities& vapour, TNewtonVector& F) const {
        const TConcentrationVector x = X(u), y = Y(u);
        const double q = u[2 * FN - 2];
        for (int i = 1; i <= FN; ++i)
            F[i - 1] = liquid.f[i] - vapour.f[i];
        for (int i = 1; i < FN; ++i)
            F[FN + i - 1] = (1.0 - q) * x[i] + q * y[i] - FZ[i];
    }

    const TMixture& FModel;
    const TConcentrationVector FZ;
    const int FN;
    const double FT, FP;
    TPhaseFugacities FLiquid{}, FVapour{};
};

// --- Flashes at given enthalpy or entropy
// ---------------------------------------------------------

enum class TCaloric { Enthalpy, Entropy };

// Newton constants of the flashes and single-phase searches in T (at fixed P) or P (fixed T).
struct TCaloricConstants {
    bool UnknownT;
    double VarStep;      // K or Pa, forward step of the temperature (pressure)
    double VarTol;       // K or Pa
    double FlashDamping; // c of lambda = 1 - c/k in the flash; 0 for undamped steps
};

constexpr TCaloricConstants AtPressure{true, 0.001, 0.01, 0.0};
constexpr TCaloricConstants AtTemperature{false, 10, 100, 0.9};

constexpr double CaloricCompStep = 1e-8; // forward step of a composition column
constexpr double CaloricCompTol = 1e-5;
constexpr int CaloricLimit = 50;           // the 50th iteration is never accepted
constexpr double SinglePhaseDamping = 0.2; // for the first iterations of a single-phase search
constexpr double MinGlide = 0.1;           // K between bubble and dew temperature for a flash
constexpr double FlashRetryDamping = 0.9;  // c of lambda = 1 - c/k of a flash run again

// One phase at (T, P): its fugacities and its molar enthalpy or entropy.
struct TCaloricPhase {
    TPhaseFugacities Phase;
    double Value; // J/kmol or J/(kmol K)
};

TCaloricPhase CaloricPhase(const TMixture& m, TCaloric Kind, const TConcentrationVector& x,
                           double T, double P, TRoot Root) {
    TCaloricPhase c{m.PhaseAt(x, T, P, Root), 0.0};
    c.Value =
        Kind == TCaloric::Enthalpy ? m.EnthalpyTv(x, T, c.Phase.v) : m.EntropyTv(x, T, c.Phase.v);
    return c;
}

double CaloricOfRoot(const TMixture& m, TCaloric Kind, const TConcentrationVector& x, double T,
                     double P, TRoot Root) {
    const double v = m.VolumeTP(x, T, P, Root);
    return Kind == TCaloric::Enthalpy ? m.EnthalpyTv(x, T, v) : m.EntropyTv(x, T, v);
}

// Unknowns: u[0] the temperature (pressure), x_1..x_n-1, y_1..y_n-1. Residuals f_i(x) - f_i(y)
// for i = 1..n and (q - q_L)(y_i - x_i) - (q_V - q_L)(z_i - x_i) for i = 1..n-1, q the target
// enthalpy (entropy) and q_L, q_V those of the two phases.
class TCaloricFlash {
public:
    TCaloricFlash(const TMixture& Model, TCaloric Kind, const TCaloricConstants& C,
                  const TConcentrationVector& z, double Fixed, double Target)
        : FModel(Model), FKind(Kind), FC(C), FZ(z), FN(Model.NumComponents()), FFixed(Fixed),
          FTarget(Target) {}

    int Size() const { return 2 * FN - 1; }

    void Residual(const TNewtonVector& u, TNewtonVector& F) {
        FLiquid = Liquid(u[0], X(u));
        FVapour = Vapour(u[0], Y(u));
        Quality = Div(FTarget - FLiquid.Value, FVapour.Value - FLiquid.Value);
        Fill(u, FLiquid, FVapour, F);
    }

    void Jacobian(const TNewtonVector& u, const TNewtonVector& F, TNewtonMatrix& J) {
        TNewtonVector Fh;
        TNewtonVector uh = u;
        uh[0] += FC.VarStep;
        Fill(uh, Liquid(uh[0], X(uh)), Vapour(uh[0], Y(uh)), Fh);
        Column(J, 0, Size(), F, Fh, FC.VarStep);
        for (int k = 1; k < Size(); ++k) {
            uh = u;
            uh[k] += CaloricCompStep;
            const bool liquid = k < FN;
            Fill(uh, liquid ? Liquid(u[0], X(uh)) : FLiquid, liquid ? FVapour : Vapour(u[0], Y(uh)),
                 Fh);
            Column(J, k, Size(), F, Fh, CaloricCompStep);
        }
    }

    bool Converged(const TNewtonVector& /*u*/, const TNewtonVector& Step) const {
        return std::fabs(Step[0]) <= FC.VarTol && StepsWithin(Step, 1, Size(), CaloricCompTol);
    }

    TConcentrationVector X(const TNewtonVector& u) const { return CompositionFrom(u, 1, FN); }
    TConcentrationVector Y(const TNewtonVector& u) const { return CompositionFrom(u, FN, FN); }

    /// Molar vapour fraction by the lever rule, at the iterate before the last step.
    double Quality = ErrorValue;

private:
    double T(double var) const { return FC.UnknownT ? var : FFixed; }
    double P(double var) const { return FC.UnknownT ? FFixed : var; }

    TCaloricPhase Liquid(double var, const TConcentrationVector& x) const {
        return CaloricPhase(FModel, FKind, x, T(var), P(var), TRoot::Liquid);
    }
    TCaloricPhase Vapour(double var, const TConcentrationVector& y) const {
        return CaloricPhase(FModel, FKind, y, T(var), P(var), TRoot::Gas);
    }

    void Fill(const TNewtonVector& u, const TCaloricPhase& liquid, const TCaloricPhase& vapour,
              TNewtonVector& F) const {
        const TConcentrationVector x = X(u), y = Y(u);
        for (int i = 1; i <= FN; ++i)
            F[i - 1] = liquid.Phase.f[i] - vapour.Phase.f[i];
        for (int i = 1; i < FN; ++i)
            F[FN + i - 1] = (FTarget - liquid.Value) * (y[i] - x[i]) -
                            (vapour.Value - liquid.Value) * (FZ[i] - x[i]);
    }

    const TMixture& FModel;
    const TCaloric FKind;
    const TCaloricConstants FC;
    const TConcentrationVector FZ;
    const int FN;
    const double FFixed, FTarget;
    TCaloricPhase FLiquid{}, FVapour{};
};

// Result of a search at given enthalpy (entropy): the temperature (pressure) and the quality.
struct TCaloricState {
    double Var = ErrorValue;
    double X = ErrorValue;
};

// Newton on T (P) alone in one phase of the overall composition, from the bubble or dew state.
double SinglePhaseSearch(const TMixture& m, TCaloric Kind, const TCaloricConstants& C,
                         const TConcentrationVector& z, double Fixed, double Target, double Start,
                         TRoot Root, int DampedIterations) {
    auto residual = [&](double var) {
        return C.UnknownT ? Target - CaloricOfRoot(m, Kind, z, var, Fixed, Root)
                          : Target - CaloricOfRoot(m, Kind, z, Fixed, var, Root);
    };
    double var = Start;
    for (int i = 0; i < CaloricLimit - 1; ++i) {
        const double r = residual(var);
        const double slope = (residual(var + C.VarStep) - r) / C.VarStep;
        const double step = -Div(r, slope);
        var += (i < DampedIterations ? SinglePhaseDamping : 1.0) * step;
        if (std::fabs(step) <= C.VarTol) return var;
    }
    return ErrorValue;
}

// The common body of TXPH, TXPS and PXTH: bubble and dew states at the fixed variable, then a
// single-phase search, a flash or the mean of the two saturation states.
TCaloricState CaloricSearch(const TMixture& m, TCaloric Kind, const TCaloricConstants& C,
                            double Fixed, double Target, TConcentrationVector& Liquid,
                            TConcentrationVector& Vapour) {
    const TConcentrationVector z = m.Composition();
    TConcentrationVector yb, xd;
    const double bub = C.UnknownT ? m.BubbleTemperature(Fixed, yb) : m.BubblePressure(Fixed, yb);
    const double dew = C.UnknownT ? m.DewTemperature(Fixed, xd) : m.DewPressure(Fixed, xd);
    Liquid = z;
    Vapour = z;
    if (IsErrorValue(bub) || IsErrorValue(dew)) return {};
    const double T1 = C.UnknownT ? bub : Fixed, P1 = C.UnknownT ? Fixed : bub;
    const double T2 = C.UnknownT ? dew : Fixed, P2 = C.UnknownT ? Fixed : dew;
    const double qb = CaloricOfRoot(m, Kind, z, T1, P1, TRoot::Liquid);
    const double qd = CaloricOfRoot(m, Kind, z, T2, P2, TRoot::Gas);
    TCaloricState s;
    s.X = Div(Target - qb, qd - qb);
    const bool real = m.IsRealMixture(z);
    const int gasDamped = 3, liquidDamped = real ? 2 : 3;
    if (Target < qb) {
        s.Var = SinglePhaseSearch(m, Kind, C, z, Fixed, Target, bub, TRoot::Liquid, liquidDamped);
    } else if (real ? Target >= qd : Target > qd) {
        s.Var = SinglePhaseSearch(m, Kind, C, z, Fixed, Target, dew, TRoot::Gas, gasDamped);
    } else if (!real || Target == qb) {
        s.Var = bub;
    } else if (std::fabs(dew - bub) < (C.UnknownT ? MinGlide : MinPressureGap)) {
        s.Var = (bub + dew) / 2;
    } else {
        TCaloricFlash flash(m, Kind, C, z, Fixed, Target);
        TNewtonVector u{};
        auto start = [&] {
            u[0] = (bub + dew) / 2;
            PutComposition(u, 1, m.NumComponents(), xd);
            PutComposition(u, m.NumComponents(), m.NumComponents(), yb);
        };
        start();
        // Where the undamped flash overshoots (it does at some pressures of R401C), it runs again
        // damped as the flash at given temperature is.
        if (SolveNewton(flash, u, {CaloricLimit, C.FlashDamping}) != TNewtonOutcome::Converged) {
            start();
            if (SolveNewton(flash, u, {CaloricLimit, FlashRetryDamping}) !=
                TNewtonOutcome::Converged)
                return {};
        }
        s.Var = u[0];
        s.X = flash.Quality;
        Liquid = flash.X(u);
        Vapour = flash.Y(u);
    }
    if (IsErrorValue(s.Var)) return {};
    return s;
}

// Bisection on the enthalpy (entropy) between the saturated liquid and vapour at P until the
// flash gives the quality X.
constexpr int QualityBisectionLimit = 20; // the 20th step is never accepted
constexpr double QualityTol = 0.001;

template <class TFlash> double BisectQuality(double Low, double High, double X, TFlash&& Flash) {
    if (IsErrorValue(Low) || IsErrorValue(High)) return ErrorValue;
    for (int step = 1; step < QualityBisectionLimit; ++step) {
        const double mid = (Low + High) / 2;
        double T = 0.0, quality = 0.0;
        Flash(mid, T, quality);
        if (T <= 0) return ErrorValue;
        if (X > quality)
            Low = mid;
        else
            High = mid;
        if (std::fabs(X - quality) <= QualityTol) return mid;
    }
    return ErrorValue;
}

} // namespace

double TMixture::XTP(double T, double P) const {
    const TConcentrationVector z = Composition();
    TConcentrationVector yb, xd;
    const double Pb = BubblePressure(T, yb);
    const double Pd = DewPressure(T, xd);
    FLiquidComposition = z;
    FVapourComposition = z;
    if (IsErrorValue(Pb) || IsErrorValue(Pd)) return ErrorValue;
    const bool between = Pd < P && P < Pb;
    if (!IsRealMixture(z)) return between ? 0.5 : ErrorValue;
    if (!between || Pb - Pd < MinPressureGap) return ErrorValue;
    TTPFlash flash(*this, z, T, P);
    const int n = FNumComponents;
    TNewtonVector u{};
    PutComposition(u, 0, n, xd);
    PutComposition(u, n - 1, n, yb);
    u[2 * n - 2] = Div(z[1] - xd[1], yb[1] - xd[1]);
    if (SolveNewton(flash, u, {TPFlashLimit, 0.9}) != TNewtonOutcome::Converged) return ErrorValue;
    FLiquidComposition = flash.X(u);
    FVapourComposition = flash.Y(u);
    return u[2 * n - 2];
}

void TMixture::TXPH(double P, double H, double& T, double& X, double /*TGuess*/) const {
    const TCaloricState s =
        CaloricSearch(*this, TCaloric::Enthalpy, AtPressure, P, FRMOL * (H - FH0),
                      FLiquidComposition, FVapourComposition);
    T = s.Var;
    X = s.X;
}

void TMixture::TXPS(double P, double S, double& T, double& X, double /*TGuess*/) const {
    const TCaloricState s =
        CaloricSearch(*this, TCaloric::Entropy, AtPressure, P, FRMOL * (S - FS0),
                      FLiquidComposition, FVapourComposition);
    T = s.Var;
    X = s.X;
}

void TMixture::PXTH(double T, double H, double& P, double& X) const {
    const TCaloricState s =
        CaloricSearch(*this, TCaloric::Enthalpy, AtTemperature, T, FRMOL * (H - FH0),
                      FLiquidComposition, FVapourComposition);
    P = s.Var;
    X = s.X;
}

double TMixture::HPX(double P, double X, double /*HGuess*/) const {
    return BisectQuality(HBubP(P, -1.0, -1.0), HDewP(P, -1.0, -1.0), X,
                         [&](double h, double& T, double& q) { TXPH(P, h, T, q, -1.0); });
}

double TMixture::SPX(double P, double X, double /*SGuess*/) const {
    return BisectQuality(SBubP(P, -1.0, -1.0), SDewP(P, -1.0, -1.0), X,
                         [&](double s, double& T, double& q) { TXPS(P, s, T, q, -1.0); });
}

// The two phases of the flash at the mixture's enthalpy, each with its own composition.
double TMixture::VPX(double P, double X, double /*VGuess*/) const {
    const double h = HPX(P, X, -1.0);
    if (IsErrorValue(h)) return ErrorValue;
    double T = 0.0, quality = 0.0;
    TXPH(P, h, T, quality, -1.0);
    if (T <= 0) return ErrorValue;
    const double vV = VolumeTP(FVapourComposition, T, P, TRoot::Gas) / FRMOL;
    const double vL = VolumeTP(FLiquidComposition, T, P, TRoot::Liquid) / FRMOL;
    return quality * vV + (1.0 - quality) * vL;
}
