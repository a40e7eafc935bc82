// The bridge's own iterations over its requests. Where its iteration is the base algorithm, the
// base runs it (from the bridge's start values, handed over as the guess), watched for failed
// requests: the base would go on computing with ErrorValue as a number.
#include "CRefProp.h"

#include <cmath>

using kiv::Div;

namespace {

constexpr double DewVTolerance = 0.1;     // Pa, of the bisected function of TDewV
constexpr double BubVStep = 0.05;         // K, difference step of TBubV
constexpr double BubVStepDone = 0.01;     // K
constexpr double BubVResidualDone = 0.01; // x VCK

} // namespace

// Bisects f(T) = PDewT(T) (1 - VDewT(T) / V): the dew pressure less the pressure at which the
// saturated vapour, scaled as an ideal gas, would fill V. f rises through 0 where VDewT(T) = V,
// and in pascals it gives the tolerance a meaning; one saturation request per halving.
double TRefProp::TDewV(double V, double /*TGuess*/) const {
    double Tlo = FTMIN, Thi = FTCK;
    for (int k = 1; k <= FMaxIter; ++k) {
        const double Tm = (Tlo + Thi) / 2;
        const double P = PDewT(Tm);
        const double Vdew = VDewT(Tm, -1.0);
        if (IsErrorValue(P) || IsErrorValue(Vdew)) return ErrorValue;
        const double f = P * (1 - Div(Vdew, V));
        if (std::fabs(f) < DewVTolerance) return Tm;
        if (f < 0)
            Tlo = Tm;
        else
            Thi = Tm;
    }
    return ErrorValue;
}

double TRefProp::TBubV(double V, double TGuess) const {
    double T = TGuess > 0 ? TGuess : 0.9 * FTCK;
    for (int i = 0; i < FMaxIter; ++i) {
        const double v0 = VBubT(T);
        const double v1 = VBubT(T + BubVStep);
        if (IsErrorValue(v0) || IsErrorValue(v1)) return ErrorValue;
        const double step = -Div(v0 - V, (v1 - v0) / BubVStep);
        T += step;
        if (std::fabs(step) <= BubVStepDone || std::fabs(v0 - V) <= BubVResidualDone * FVCK)
            return T;
    }
    return ErrorValue;
}

bool TRefProp::WithoutFailedRequest(const std::function<void()>& Iteration) const {
    const long failed = FFailedRequests;
    try {
        Iteration();
    } catch (const EMathError&) {
        if (FFailedRequests == failed) throw; // a fault of its own
        return false;
    }
    return FFailedRequests == failed;
}

double TRefProp::Iterated(const std::function<double()>& Iteration) const {
    double result = ErrorValue;
    return WithoutFailedRequest([&] { result = Iteration(); }) ? result : ErrorValue;
}

double TRefProp::TVP(double V, double P, Byte xLiqGas, double TGuess) const {
    double T0 = TGuess;
    if (V < 1.5 * FVCK)
        T0 = FTCK;
    else if (TGuess <= 0)
        T0 = Div(P * V, RGasConstant());
    return Iterated([&] { return TRefrigerant::TVP(V, P, xLiqGas, T0); });
}

double TRefProp::TSV(double S, double V, Byte xLiqGas, double TGuess) const {
    return Iterated([&] { return TRefrigerant::TSV(S, V, xLiqGas, TGuess); });
}

double TRefProp::THV(double H, double V, Byte xLiqGas, double TGuess) const {
    return Iterated([&] { return TRefrigerant::THV(H, V, xLiqGas, TGuess); });
}

double TRefProp::PHT(double H, double T, Byte xLiqGas, double PGuess) const {
    return Iterated([&] { return TRefrigerant::PHT(H, T, xLiqGas, PGuess); });
}

double TRefProp::TBubH(double H, double TGuess) const {
    return Iterated([&] { return TRefrigerant::TBubH(H, TGuess); });
}

double TRefProp::TBubS(double S, double TGuess) const {
    return Iterated([&] { return TRefrigerant::TBubS(S, TGuess); });
}

double TRefProp::VTS(double T, double S, Byte xLiqGas, double VGuess) const {
    return Iterated([&] {
        double V0 = VGuess > 0 ? VGuess : FVCK;
        if (T < 0.95 * FTCK) V0 = VTP(T, PDewT(T), xLiqGas, -1.0);
        return TRefrigerant::VTS(T, S, xLiqGas, V0);
    });
}

void TRefProp::TVHS(double H, double S, double& T, double& V, Byte xLiqGas, double TGuess,
                    double VGuess) const {
    const bool done = WithoutFailedRequest([&] {
        const double T0 = TGuess > 0 ? TGuess : FTCK;
        const double V0 = VGuess > 0 ? VGuess : Div(RGasConstant() * T0, (FPCK + PMin()) / 2);
        TRefrigerant::TVHS(H, S, T, V, xLiqGas, T0, V0);
    });
    if (!done) T = V = ErrorValue;
}

void TRefProp::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const {
    if (!WithoutFailedRequest([&] { TRefrigerant::TPVDewS(S, T, P, V, TGuess); }))
        T = P = V = ErrorValue;
}
