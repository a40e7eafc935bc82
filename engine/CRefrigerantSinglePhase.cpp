// Single-phase solvers and the finite-difference partial derivatives.
#include "CRefrigerant.h"
#include "SolverMemo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using kiv::Div;
using kiv::Sign;
using std::fabs;

namespace {

constexpr double DerivStepT = 0.05;     // K, forward step of the temperature derivatives
constexpr double DerivStepRelV = 0.001; // relative forward step of the volume derivatives

// Damping of the one-variable solvers: f for the first five passes, then full steps.
double EarlyDamping(int i, double f) {
    return i < 5 ? f : 1.0;
}

// One pass of the volume Newton iteration of VTP / VLiqTP. eps and delta are relative steps;
// Vs scales the step test. Returns true with V unchanged when converged; D is dP/dV at V.
bool VolumeNewtonPass(const TRefrigerant& m, TIsotherm& isotherm, double P, double& V, double f,
                      double eps, double delta, double Vs, double& D) {
    const double volumes[2] = {V, V * (1 + eps)};
    TStateTV at[2];
    m.StatesTV(isotherm, volumes, spP, at);
    const double F = at[0].P - P;
    D = (at[1].P - P - F) / eps / V;
    if (fabs(D) < 1e-6) {
        if (fabs(Div(F, P)) < 1e-4) return true;
        V = V * (1 + Sign(D) * delta);
        return false;
    }
    const double Vn = V - f * F / D;
    if (fabs(Div(Vn - V, Vs)) < 1e-4 && fabs(Div(F, P)) < 1e-4) return true;
    V = Vn;
    return false;
}

// Newton on T alone for TSV / THV: value(T) = target.
double TemperatureNewton(const std::function<double(double)>& value, double target, double TStart,
                         int maxIter) {
    double T = TStart, step = 0.1;
    int i = 0;
    while (fabs(step) > 0.01 && i <= maxIter) {
        const double F = target - value(T);
        const double D = ((target - value(T + 0.001)) - F) / 0.001;
        step = fabs(D) > 1e-8 ? -F / D : 0.02;
        T = T + EarlyDamping(i, 0.1) * step;
        ++i;
    }
    return i > maxIter ? ErrorValue : T;
}

// The quantities a two-variable Newton iteration in (T, V) can match.
enum class TQuantity { Entropy, Enthalpy, Pressure };

struct TEquation {
    TQuantity Q;
    double Target;
    double Tol;    // residual tolerance
    bool Relative; // tolerance on |residual| / Target
};

struct TNewtonOptions {
    double TolV;     // m3/kg
    bool Damped;     // 0.2 for the first five passes
    bool RangeReset; // pull T back into [TMIN, TMax] and V above 0 after a failed pass
};

unsigned PartOf(TQuantity q) {
    switch (q) {
    case TQuantity::Entropy:
        return spS;
    case TQuantity::Enthalpy:
        return spH;
    case TQuantity::Pressure:
        return spP;
    }
    return 0;
}

double Value(const TStateTV& state, TQuantity q) {
    switch (q) {
    case TQuantity::Entropy:
        return state.S;
    case TQuantity::Enthalpy:
        return state.H;
    case TQuantity::Pressure:
        return state.P;
    }
    return ErrorValue;
}

bool ResidualSmall(const TEquation& e, double residual) {
    return e.Relative ? fabs(residual) / e.Target < e.Tol : fabs(residual) < e.Tol;
}

// Forward differences of the derivative operations, from the value f0 at (T, V).
double ForwardDiffT(double fPlus, double f0) {
    return (fPlus - f0) / DerivStepT;
}
double ForwardDiffV(double fPlus, double f0, double dV) {
    return Div(fPlus - f0, dV);
}

// An equation's value at (T, V) with its derivatives as DSDT/DSDV, DHDT/DHDV or DPDT/DPDV
// give them.
struct TLinearised {
    double F, DT, DV;
};

// Both equations of a Newton pass at (T, V), (T, V + dV) and (T + dT, V): three states instead
// of the ten evaluations of four derivative operations and two values.
void Linearise(const TRefrigerant& m, TQuantity q1, TQuantity q2, double T, double V,
               TLinearised& l1, TLinearised& l2) {
    const unsigned parts = PartOf(q1) | PartOf(q2);
    const double dV = DerivStepRelV * V;
    TIsotherm isotherm(T), hotterIsotherm(T + DerivStepT);
    std::array<TStateTV, 3> at;
    m.ForwardStatesTV(isotherm, hotterIsotherm, V, V + dV, parts, at);
    auto linearise = [&](TQuantity q) {
        const double f0 = Value(at[0], q);
        return TLinearised{f0, ForwardDiffT(Value(at[2], q), f0),
                           ForwardDiffV(Value(at[1], q), f0, dV)};
    };
    l1 = linearise(q1);
    l2 = linearise(q2);
}

// Two-variable Newton in (T, V) for two equations; writes ErrorValue to both on failure.
void SolveTV(const TRefrigerant& m, const TEquation& e1, const TEquation& e2, double& T, double& V,
             const TNewtonOptions& opt) {
    for (int i = 0; i <= m.MaxIter(); ++i) {
        TLinearised l1, l2;
        Linearise(m, e1.Q, e2.Q, T, V, l1, l2);
        const double a = l1.DT, b = l1.DV, c = l2.DT, d = l2.DV;
        const double r1 = l1.F - e1.Target;
        const double r2 = l2.F - e2.Target;
        const double det = a * d - b * c;
        const double f = opt.Damped ? EarlyDamping(i, 0.2) : 1.0;
        const double Tn = T - f * Div(r1 * d - r2 * b, det);
        const double Vn = V - f * Div(r2 * a - r1 * c, det);
        const bool converged = fabs(Tn - T) < 0.01 && fabs(Vn - V) < opt.TolV &&
                               ResidualSmall(e1, r1) && ResidualSmall(e2, r2);
        T = Tn;
        V = Vn;
        if (converged) return;
        if (opt.RangeReset) {
            if (T < m.TMIN() || T > m.TMax()) T = (m.TMIN() + m.TMax()) / 2;
            if (V < 0) V = 0.5 * m.VCK();
        }
    }
    T = ErrorValue;
    V = ErrorValue;
}

// Start of TVSP and TVHP: T from the guess or TCK; V from the guess, the saturated liquid
// (liquid branch below PCK) or the ideal gas. Returns the volume tolerance, 1e-4 of the
// ideal-gas volume at TCK.
double StartAtPressure(const TRefrigerant& m, double P, Byte xLiqGas, double TGuess, double VGuess,
                       double& T, double& V) {
    const double R = m.RGasConstant();
    T = TGuess > 0 ? TGuess : m.TCK();
    if (VGuess > 0)
        V = VGuess;
    else if (P < m.PCK() && xLiqGas == 0)
        V = m.VBubP(P, -1.0);
    else
        V = Div(R * T, P);
    return Div(m.TCK() * (1e-4 * R), P);
}

} // namespace

// --- Partial derivatives -------------------------------------------------------------------

double TRefrigerant::DPDT(double T, double V) const {
    return ForwardDiffT(PTV(T + DerivStepT, V, 1), PTV(T, V, 1));
}

double TRefrigerant::DSDT(double T, double V) const {
    return ForwardDiffT(STV(T + DerivStepT, V, 1), STV(T, V, 1));
}

double TRefrigerant::DHDT(double T, double V) const {
    return ForwardDiffT(HTV(T + DerivStepT, V, 1), HTV(T, V, 1));
}

double TRefrigerant::DPDV(double T, double V) const {
    const double dV = DerivStepRelV * V;
    return ForwardDiffV(PTV(T, V + dV, 1), PTV(T, V, 1), dV);
}

double TRefrigerant::DSDV(double T, double V) const {
    const double dV = DerivStepRelV * V;
    return ForwardDiffV(STV(T, V + dV, 1), STV(T, V, 1), dV);
}

double TRefrigerant::DHDV(double T, double V) const {
    const double dV = DerivStepRelV * V;
    return ForwardDiffV(HTV(T, V + dV, 1), HTV(T, V, 1), dV);
}

// --- Equations at several volumes of one temperature ------------------------------------

void TRefrigerant::StatesTV(TIsotherm& iso, std::span<const double> V, unsigned parts,
                            std::span<TStateTV> states) const {
    for (std::size_t k = 0; k < V.size(); ++k) {
        if (parts & spP) states[k].P = PTV(iso.T, V[k], 1);
        if (parts & spH) states[k].H = HTV(iso.T, V[k], 1);
        if (parts & spS) states[k].S = STV(iso.T, V[k], 1);
    }
}

void TRefrigerant::ForwardStatesTV(TIsotherm& iso, TIsotherm& hotter, double V, double VPlus,
                                   unsigned parts, std::span<TStateTV, 3> at) const {
    const double volumes[2] = {V, VPlus};
    StatesTV(iso, volumes, parts, at.first<2>());
    StatesTV(hotter, {&V, 1}, parts, at.last<1>());
}

// --- Volume from T and P -------------------------------------------------------------------

double TRefrigerant::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return TSolverMemo::Answer(*this, TSolverMemo::TSolver::VTP, {T, P, double(xLiqGas), VGuess},
                               [&] { return SolveVTP(T, P, xLiqGas, VGuess); });
}

double TRefrigerant::SolveVTP(double T, double P, Byte xLiqGas, double VGuess) const {
    if (xLiqGas == 0) return VLiqTP(T, P, VGuess);
    const double eps = 0.001 * FVCK;
    const double delta = 0.0005 * FVCK;
    double f = 0.2;
    int n = 10;
    double V = VGuess > 0 ? VGuess : Div(RGasConstant() * T, P);
    if (P > 1.05 * FPCK && T < 1.1 * FTCK) { // dense supercritical: start near the critical volume
        f = 0.1;
        n = 20;
        V = 0.5 * FVCK;
    }
    const double Vs = V;
    TIsotherm isotherm(T);
    for (int i = 0; i <= FMaxIter; ++i) {
        if (i > n) f = 1.0;
        double D = 0.0;
        if (VolumeNewtonPass(*this, isotherm, P, V, f, eps, delta, Vs, D))
            return MechanicallyStable(D) && DescribedOnTheVapourBranch(V) ? V : ErrorValue;
        if (V < 0.1 * FVCK) V = 0.2 * FVCK;
    }
    return ErrorValue;
}

bool TRefrigerant::MechanicallyStable(double DPDV) {
    return DPDV < 0;
}

// An equation of the vapour alone does not describe fluid denser than the critical point: a
// root there is none of its states.
bool TRefrigerant::DescribedOnTheVapourBranch(double V) const {
    return LiquidModel() == TLiquidModel::Equation || V >= FVCK;
}

double TRefrigerant::VLiqTP(double T, double P, double VGuess) const {
    switch (LiquidModel()) {
    case TLiquidModel::Equation:
        return EquationLiquidVolume(T, P, VGuess);
    case TLiquidModel::SaturatedLiquid:
    case TLiquidModel::None:
        break;
    }
    return CompressedLiquid(T, P).V;
}

// A root counts as liquid when it is stable and, below the critical temperature, denser than
// the critical point: the unstable middle root and the vapour root of the loop are no answer.
double TRefrigerant::EquationLiquidVolume(double T, double P, double VGuess) const {
    if (!FSupportLiq && T > FTCK) return ErrorValue;
    const double V0 = T <= FTCK ? VBubT(T) : FVCK;
    if (IsErrorValue(V0)) return ErrorValue;
    double V = V0;
    const double Vr = VGuess > 0 ? VGuess : V0; // the guess only scales the tests
    const double eps = 0.001 * V0;
    const double delta = 0.0001 * V0;
    double f = 0.2;
    TIsotherm isotherm(T);
    for (int i = 0; i <= FMaxIter; ++i) {
        if (i > 10) f = 1.0;
        double D = 0.0;
        if (VolumeNewtonPass(*this, isotherm, P, V, f, eps, delta, Vr, D)) {
            const bool liquidSide = T >= FTCK || V < FVCK;
            return MechanicallyStable(D) && liquidSide ? V : ErrorValue;
        }
        if (V < 0.1 * Vr) V = 0.2 * Vr;
    }
    return ErrorValue;
}

TRefrigerant::TLiquidState TRefrigerant::CompressedLiquid(double T, double P) const {
    const TLiquidDomain& d = FLiquidDomain;
    if (LiquidModel() != TLiquidModel::SaturatedLiquid || !(T < FTCK) || T < d.TMin ||
        (d.TMax > 0 && T > d.TMax) || (d.PMax > 0 && P > d.PMax))
        return {};
    const double pBubble = PBubT(T);
    if (IsErrorValue(pBubble) || P < pBubble * (1 - CompressedLiquidSlack)) return {};
    const double v = VBubT(T), h = HBubT(T, -1.0), s = SBubT(T, -1.0);
    if (IsErrorValue(v) || IsErrorValue(h) || IsErrorValue(s)) return {};
    return {v, h + v * (P - pBubble), s};
}

// A failed volume must not pass as a state: h or s at V = ErrorValue would look like an ideal gas.
double TRefrigerant::HTP(double T, double P, Byte xLiqGas, double VGuess) const {
    if (xLiqGas == 0 && LiquidModel() != TLiquidModel::Equation) return CompressedLiquid(T, P).H;
    const double V = VTP(T, P, xLiqGas, VGuess);
    return IsErrorValue(V) ? ErrorValue : HTV(T, V, 1);
}

double TRefrigerant::STP(double T, double P, Byte xLiqGas, double VGuess) const {
    if (xLiqGas == 0 && LiquidModel() != TLiquidModel::Equation) return CompressedLiquid(T, P).S;
    const double V = VTP(T, P, xLiqGas, VGuess);
    return IsErrorValue(V) ? ErrorValue : STV(T, V, 1);
}

// --- Temperature or volume at fixed V or T -------------------------------------------------

double TRefrigerant::TVP(double V, double P, Byte xLiqGas, double TGuess) const {
    double T = 0.0;
    if (TGuess > 0)
        T = TGuess;
    else if (xLiqGas == 0)
        T = TBubV(V, -1.0);
    else
        T = V < 1.5 * FVCK ? FTCK : Div(P * V, RGasConstant());
    for (int i = 0; i <= FMaxIter; ++i) {
        const double p = PTV(T, V, 1);
        const double D = (PTV(T + 0.1, V, 1) - p) / 0.1;
        const double Tn = fabs(D) < 1e-6 ? T + Sign(D) * 0.1 : T - (p - P) / D;
        if (fabs(Div(p - P, P)) < 1e-4 && fabs(Tn - T) < 0.1) return Tn;
        T = Tn;
    }
    return ErrorValue;
}

// The loop test uses the residual of the previous pass, so the result includes one step after
// the last residual evaluated.
double TRefrigerant::VTS(double T, double S, Byte xLiqGas, double VGuess) const {
    const double dV = 0.001 * FVCK;
    const double tau = 0.001 * FVCK;
    double V = 0.0;
    if (VGuess > 0)
        V = VGuess;
    else if (xLiqGas == 0)
        V = VBubT(T);
    else
        V = T < 0.95 * FTCK ? VDewT(T, -1.0) : FVCK;
    double step = 10 * tau;
    double F = S - STV(T, V, 1);
    int i = 0;
    while (fabs(step) > tau && fabs(F) > 0.1 && i <= FMaxIter) {
        F = S - STV(T, V, 1);
        const double D = ((S - STV(T, V + dV, 1)) - F) / dV;
        step = fabs(D) > 1e-8 ? -F / D : 5 * tau;
        V = V + EarlyDamping(i, 0.1) * step;
        ++i;
    }
    return i > FMaxIter ? ErrorValue : V;
}

double TRefrigerant::TSV(double S, double V, Byte /*xLiqGas*/, double TGuess) const {
    return TemperatureNewton([&](double T) { return STV(T, V, 1); }, S,
                             TGuess > 0 ? TGuess : 0.95 * FTCK, FMaxIter);
}

double TRefrigerant::THV(double H, double V, Byte /*xLiqGas*/, double TGuess) const {
    return TemperatureNewton([&](double T) { return HTV(T, V, 1); }, H,
                             TGuess > 0 ? TGuess : 0.95 * FTCK, FMaxIter);
}

// The result is one Newton step beyond the last residual evaluated.
double TRefrigerant::PHT(double H, double T, Byte xLiqGas, double PGuess) const {
    double P = PGuess > 0 ? PGuess : 0.9 * FPCK;
    double F = HTP(T, P, xLiqGas, -1.0) - H;
    int i = 0;
    while (fabs(F) > 0.1 && i < FMaxIter) {
        F = HTP(T, P, xLiqGas, -1.0) - H;
        const double D = (HTP(T, P + 0.1, xLiqGas, -1.0) - H - F) / 0.1;
        P = P - Div(F, D);
        ++i;
    }
    return i >= FMaxIter ? ErrorValue : P;
}

// --- States of two given properties ---------------------------------------------------------

// h and s of the compressed liquid rise with T along an isobar: bisection between the lowest
// temperature of the liquid (TMIN or its domain's) and the highest (the bubble temperature of P
// or its domain's).
void TRefrigerant::CompressedLiquidTV(bool Entropy, double Target, double P, double& T,
                                      double& V) const {
    T = ErrorValue;
    V = ErrorValue;
    auto value = [&](double t) {
        const TLiquidState s = CompressedLiquid(t, P);
        return Entropy ? s.S : s.H;
    };
    const double TBubble = TBubP(P, -1.0);
    if (IsErrorValue(TBubble)) return;
    const TLiquidDomain& d = FLiquidDomain;
    double lo = std::max(FTMIN, d.TMin), hi = d.TMax > 0 ? std::min(TBubble, d.TMax) : TBubble;
    if (!(hi > lo)) return;
    const double vLo = value(lo);
    double vHi = value(hi);
    if (IsErrorValue(vHi)) { // the bubble temperature of P is solved to 0.01 K
        hi -= SaturationTTolerance;
        vHi = value(hi);
    }
    if (IsErrorValue(vLo) || IsErrorValue(vHi) || Target < vLo || Target > vHi) return;
    for (int i = 0; i <= FMaxIter && hi - lo > CompressedLiquidTTolerance; ++i) {
        const double mid = (lo + hi) / 2;
        const double v = value(mid);
        if (IsErrorValue(v)) return;
        (v < Target ? lo : hi) = mid;
    }
    if (hi - lo > CompressedLiquidTTolerance) return;
    T = (lo + hi) / 2;
    V = CompressedLiquid(T, P).V;
    if (IsErrorValue(V)) T = ErrorValue;
}

void TRefrigerant::TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double TGuess,
                        double VGuess) const {
    if (xLiqGas == 0 && LiquidModel() != TLiquidModel::Equation)
        return CompressedLiquidTV(true, S, P, T, V);
    const double tolV = StartAtPressure(*this, P, xLiqGas, TGuess, VGuess, T, V);
    SolveTV(*this, {TQuantity::Entropy, S, 1.0, false}, {TQuantity::Pressure, P, 1e-4, true}, T, V,
            {tolV, true, false});
}

void TRefrigerant::TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double TGuess,
                        double VGuess) const {
    if (xLiqGas == 0 && LiquidModel() != TLiquidModel::Equation)
        return CompressedLiquidTV(false, H, P, T, V);
    const double tolV = StartAtPressure(*this, P, xLiqGas, TGuess, VGuess, T, V);
    SolveTV(*this, {TQuantity::Enthalpy, H, 100.0, false}, {TQuantity::Pressure, P, 1e-4, true}, T,
            V, {tolV, false, true});
}

void TRefrigerant::TVHS(double H, double S, double& T, double& V, Byte xLiqGas, double TGuess,
                        double VGuess) const {
    const double R = RGasConstant();
    T = TGuess > 0 ? TGuess : FTCK;
    const double Pm = (FPCK + PMin()) / 2;
    if (VGuess > 0)
        V = VGuess;
    else if (xLiqGas == 0)
        V = VBubP(Pm, -1.0);
    else
        V = Div(R * T, Pm);
    const double tolV = Div(FTCK * (1e-4 * R), Pm);
    SolveTV(*this, {TQuantity::Enthalpy, H, 100.0, false}, {TQuantity::Entropy, S, 1.0, false}, T,
            V, {tolV, false, true});
}

void TRefrigerant::TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                           double VGuess) const {
    if (LiquidModel() != TLiquidModel::Equation) return CompressedLiquidTV(true, S, P, T, V);
    try {
        T = TGuess > 0 ? TGuess : FTCK - 2;
        V = VGuess > 0 ? VGuess : VBubT(T);
        const double tolV = 1e-4 * V;
        SolveTV(*this, {TQuantity::Entropy, S, 1.0, false}, {TQuantity::Pressure, P, 1e-4, true}, T,
                V, {tolV, true, false});
    } catch (...) {
        T = ErrorValue;
        V = ErrorValue;
    }
}
