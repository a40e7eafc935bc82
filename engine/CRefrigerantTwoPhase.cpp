// Heat capacities, speed of sound, saturated-vapour transport and the two-phase mixtures.
#include "CRefrigerant.h"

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
    return CpGasTP(T, PDewT(T), -1.0);
}

double TRefrigerant::MuDewT(double T) const {
    return MuGasTP(T, PDewT(T));
}

double TRefrigerant::CondDewT(double T) const {
    return CondGasTP(T, PDewT(T));
}

// --- Two-phase region ---------------------------------------------------------------------

void TRefrigerant::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    T = TDewP(P, TGuess);
    try {
        const double hBub = IsErrorValue(T) ? ErrorValue : HBubT(T, -1.0);
        const double r = IsErrorValue(hBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div(H - hBub, r);
    } catch (...) {
        X = ErrorValue;
    }
}

void TRefrigerant::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    T = TDewP(P, TGuess);
    try {
        const double sBub = IsErrorValue(T) ? ErrorValue : SBubT(T, -1.0);
        const double r = IsErrorValue(sBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div((S - sBub) * T, r);
    } catch (...) {
        X = ErrorValue;
    }
}

void TRefrigerant::PXTH(double T, double H, double& P, double& X) const {
    P = PDewT(T);
    try {
        const double hBub = HBubT(T, -1.0);
        const double r = IsErrorValue(hBub) ? ErrorValue : RT(T);
        X = IsErrorValue(r) ? ErrorValue : Div(H - hBub, r);
    } catch (...) {
        X = ErrorValue;
    }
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
