// Heat capacities, speed of sound, saturated-vapour transport and the two-phase mixtures.
#include "CRefrigerant.h"

#include <algorithm>
#include <cmath>

using kiv::Div;

namespace {

// Quality on the line through the saturated states; not clipped, so subcooled or superheated
// states give X < 0 or X > 1.
double MixtureOf(double X, double dew, double bub) {
    if (IsErrorValue(dew) || IsErrorValue(bub)) return ErrorValue;
    return kiv::Finite(X * dew + (1 - X) * bub);
}

} // namespace

// --- Caloric -------------------------------------------------------------------------------

double TRefrigerant::CpGasTP(double T, double P, double VGuess) const {
    const double V1 = VTP(T, P, 1, VGuess);
    const double V2 = VTP(T + 0.05, P, 1, VGuess);
    if (IsErrorValue(V1) || IsErrorValue(V2)) return ErrorValue;
    return (HTV(T + 0.05, V2, 1) - HTV(T, V1, 1)) / 0.05;
}

double TRefrigerant::CvGasTV(double T, double V) const {
    return DHDT(T, V) - V * DPDT(T, V);
}

double TRefrigerant::SoundVelocityTVP(double T, double V, double P) const {
    const double cp = CpGasTP(T, P, -1.0);
    const double cv = CvGasTV(T, V);
    return kiv::Sqrt(-V * V * Div(cp, cv) * DPDV(T, V));
}

double TRefrigerant::IsentExpTV(double T, double V) const {
    const double P = PTV(T, V, 1);
    const double cp = CpGasTP(T, P, -1.0);
    const double cv = CvGasTV(T, V);
    return -Div(cp, cv) * Div(V, P) * DPDV(T, V);
}

double TRefrigerant::CpBubT(double T, double VGuess) const {
    const double h1 = HBubT(T, VGuess);
    const double h0 = HBubT(T - 0.05, VGuess);
    if (IsErrorValue(h1) || IsErrorValue(h0)) return ErrorValue;
    return (h1 - h0) / 0.05;
}

double TRefrigerant::CpDewT(double T) const {
    const double P = PDewT(T);
    return IsErrorValue(P) ? ErrorValue : CpGasTP(T, P, -1.0);
}

double TRefrigerant::MuDewT(double T) const {
    const double P = PDewT(T);
    return IsErrorValue(P) ? ErrorValue : MuGasTP(T, P);
}

double TRefrigerant::CondDewT(double T) const {
    const double P = PDewT(T);
    return IsErrorValue(P) ? ErrorValue : CondGasTP(T, P);
}

// --- Two-phase region ---------------------------------------------------------------------

// A fluid with a glide (its own bubble curve) takes the quality by the lever rule between its
// bubble and dew states at P, and the temperature along the glide in proportion to it; for
// the others bubble and dew temperature are one and the quality follows from the latent heat.
void TRefrigerant::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    T = TDewP(P, TGuess);
    X = ErrorValue;
    if (IsErrorValue(T)) return;
    try {
        const double TBub = TBubP(P, TGuess);
        if (IsErrorValue(TBub)) {
            T = ErrorValue;
            return;
        }
        if (TBub != T) return Glide(TBub, T, HBubT(TBub, -1.0), HDewT(T, -1.0), H, T, X);
        const double hBub = HBubT(T, -1.0);
        const double r = IsErrorValue(hBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div(H - hBub, r);
    } catch (...) {
        X = ErrorValue;
    }
}

void TRefrigerant::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    T = TDewP(P, TGuess);
    X = ErrorValue;
    if (IsErrorValue(T)) return;
    try {
        const double TBub = TBubP(P, TGuess);
        if (IsErrorValue(TBub)) {
            T = ErrorValue;
            return;
        }
        if (TBub != T) return Glide(TBub, T, SBubT(TBub, -1.0), SDewT(T, -1.0), S, T, X);
        const double sBub = SBubT(T, -1.0);
        const double r = IsErrorValue(sBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div((S - sBub) * T, r);
    } catch (...) {
        X = ErrorValue;
    }
}

// At a temperature the glide runs in pressure, from the bubble pressure (liquid) to the dew
// pressure (vapour).
void TRefrigerant::PXTH(double T, double H, double& P, double& X) const {
    P = PDewT(T);
    X = ErrorValue;
    if (IsErrorValue(P)) return;
    try {
        const double PBub = PBubT(T);
        if (IsErrorValue(PBub)) {
            P = ErrorValue;
            return;
        }
        const double hBub = HBubT(T, -1.0);
        if (PBub != P) return Glide(PBub, P, hBub, HDewT(T, -1.0), H, P, X);
        const double r = IsErrorValue(hBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div(H - hBub, r);
    } catch (...) {
        X = ErrorValue;
    }
}

void TRefrigerant::Glide(double Bubble, double Dew, double qBubble, double qDew, double q,
                         double& Var, double& X) {
    Var = ErrorValue;
    X = ErrorValue;
    if (IsErrorValue(qBubble) || IsErrorValue(qDew)) return;
    X = Div(q - qBubble, qDew - qBubble);
    Var = Bubble + std::clamp(X, 0.0, 1.0) * (Dew - Bubble);
}

double TRefrigerant::XTP(double /*T*/, double /*P*/) const {
    return ErrorValue;
}

double TRefrigerant::HPX(double P, double X, double /*HGuess*/) const {
    return MixtureOf(X, HDewP(P, -1.0, -1.0), HBubP(P, -1.0, -1.0));
}

double TRefrigerant::SPX(double P, double X, double /*SGuess*/) const {
    return MixtureOf(X, SDewP(P, -1.0, -1.0), SBubP(P, -1.0, -1.0));
}

double TRefrigerant::VPX(double P, double X, double /*VGuess*/) const {
    return MixtureOf(X, VDewP(P, -1.0, -1.0), VBubP(P, -1.0));
}
