// The wrapper's property operations: inputs into SI, model call, result checked and out of SI,
// all under a guard.
#include "CRefrigWrapper.h"
#include "WrapperLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// NaN and both infinities become ErrorValue; every finite value, including zero and negatives,
// passes unchanged.
double Finite(double r) {
    return std::isfinite(r) ? r : ErrorValue;
}

// Every model call of a property operation goes through one of these guards: no fluid, an
// exception (among them a refused argument or result) or a non-finite result all end as
// ErrorValue. Call converts its result out of SI only after wrapper::Result has passed it, so
// that no unit turns "no value" into a number.
template <class F> double Guard(const TRefrigerant* Model, F&& Call) {
    // With no fluid, the answer is ErrorValue and the model is not called.
    if (!Model) return ErrorValue;
    try {
        // Finite sees the value after the unit conversion inside Call, so a conversion that
        // overflows to infinity also ends as ErrorValue. catch (...) takes every exception type,
        // not only those the checks throw.
        return Finite(Call(*Model));
    } catch (...) {
        return ErrorValue;
    }
}

// Procedures: Call writes the converted outputs; on failure every output is ErrorValue.
template <class F>
bool GuardOut(const TRefrigerant* Model, std::initializer_list<double*> Outputs, F&& Call) {
    // Overwrites every registered output, including any that Call had already written before it
    // threw, so after a failure no output keeps a partial value.
    auto fail = [&] {
        for (double* out : Outputs)
            *out = ErrorValue;
        return false;
    };
    if (!Model) return fail();
    try {
        Call(*Model);
    } catch (...) {
        return fail();
    }
    // Even when Call returns normally, one non-finite output discards all of them. Example: a
    // finite T with a NaN V gives T = V = ErrorValue and a return of false.
    if (std::any_of(Outputs.begin(), Outputs.end(),
                    [](double* out) { return !std::isfinite(*out); }))
        return fail();
    return true;
}

// The guesses of an operation, handed to the model as given or all as "no guess" (-1).
using TGuesses = std::array<double, 2>;

// Only strictly positive values count as a guess; 0, negatives such as NoGuess (-1) and NaN do
// not. When built from one value, as {VGuess}, the second slot is 0.0 by aggregate initialization
// and so never counts.
bool AnyGuess(const TGuesses& Guesses) {
    return Guesses[0] > 0 || Guesses[1] > 0;
}

// A guess may speed a solve but never decide its answer: a solve from the caller's guesses
// that gives no valid value is made again without them.
template <class F> double GuardGuessed(const TRefrigerant* Model, TGuesses Guesses, F&& Call) {
    // With a guess, the first attempt passes the guesses as given; without one, the model is
    // called only once, below.
    if (AnyGuess(Guesses)) {
        const double v = Guard(Model, [&](const TRefrigerant& m) { return Call(m, Guesses); });
        // Anything other than ErrorValue is accepted, so a failed guessed attempt costs a second
        // model call.
        if (v != ErrorValue) return v;
    }
    // The retry and the no-guess path pass -1 in both slots, so a non-positive caller guess such
    // as 0 reaches the model as -1, not as given. Example: VDewT(T, 0.0) calls m.VDewT(..., -1).
    return Guard(Model, [&](const TRefrigerant& m) { return Call(m, TGuesses{-1.0, -1.0}); });
}

template <class F>
void GuardOutGuessed(const TRefrigerant* Model, std::initializer_list<double*> Outputs,
                     TGuesses Guesses, F&& Call) {
    // On any failure GuardOut returns false and sets every output to ErrorValue; the retry below
    // then writes them all again.
    if (AnyGuess(Guesses) &&
        GuardOut(Model, Outputs, [&](const TRefrigerant& m) { Call(m, Guesses); }))
        return;
    // Its outcome is left in the outputs: on failure they all hold ErrorValue.
    GuardOut(Model, Outputs, [&](const TRefrigerant& m) { Call(m, TGuesses{-1.0, -1.0}); });
}

using wrapper::Result;
using wrapper::SaturationP;
using wrapper::SaturationT;
using wrapper::StateP;
using wrapper::StateT;
using wrapper::StateV;
using R = wrapper::TResult;

} // namespace

// Every operation here follows one order: argument into SI, check by a wrapper:: helper such as
// SaturationT, model call, result check by Result under an R category, then conversion out of SI.
// Because the checks can throw, they all run inside the guard's lambda, where a refusal ends as
// ErrorValue.
double TRefrigerantWrapper::PDewT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::SaturationP, m.PDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::DPDewDT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Positive, m.DPDewDT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::PBubT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::SaturationP, m.PBubT(SaturationT(m, FTToSI(T)))));
    });
}

// Plain Guard with no guess handling: the model call takes only the checked temperature.
double TRefrigerantWrapper::VBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(Result(m, R::Positive, m.VBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::MuBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(Result(m, R::Positive, m.MuBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CondBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(Result(m, R::Positive, m.CondBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CpDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(Result(m, R::Positive, m.CpDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::MuDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(Result(m, R::Positive, m.MuDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CondDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(Result(m, R::Positive, m.CondDewT(SaturationT(m, FTToSI(T)))));
    });
}

// The result is checked as NonNegative rather than Positive and leaves through the enthalpy
// conversion FHFromSI.
double TRefrigerantWrapper::RT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::NonNegative, m.RT(SaturationT(m, FTToSI(T)))));
    });
}

// The single guess goes into slot 0, so g[0] is VGuess or -1, depending on which attempt
// GuardGuessed is making.
double TRefrigerantWrapper::VDewT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive, m.VDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::HDewT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        // Enthalpy and entropy results are checked under R::Any, while volumes and heat capacities
        // use R::Positive.
        return FHFromSI(Result(m, R::Any, m.HDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::SDewT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(Result(m, R::Any, m.SDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::HBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FHFromSI(Result(m, R::Any, m.HBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::SBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(Result(m, R::Any, m.SBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::CpBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FCFromSI(Result(m, R::Positive, m.CpBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

// The input is checked as a saturation pressure, and the temperature that comes back is checked as
// a saturation temperature.
double TRefrigerantWrapper::TDewP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(Result(m, R::SaturationT, m.TDewP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::TBubP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

// Two guesses fill both slots. If either is positive, GuardGuessed tries the guessed call first,
// and the retry drops both guesses together.
double TRefrigerantWrapper::VDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FVFromSI(Result(m, R::Positive, m.VDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::HDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FHFromSI(Result(m, R::Any, m.HDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::SDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FSFromSI(Result(m, R::Any, m.SDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::HBubP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FHFromSI(Result(m, R::Any, m.HBubP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::SBubP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FSFromSI(Result(m, R::Any, m.SBubP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::VBubP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive, m.VBubP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

// Plain Guard: TGuess goes to the model as given, without the positive test or the retry of
// GuardGuessed. TDewV, TBubH, TBubS, HPX, SPX and VPX handle their guesses the same way.
double TRefrigerantWrapper::TBubV(double V, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubV(StateV(m, FVToSI(V)), TGuess)));
    });
}

double TRefrigerantWrapper::TDewV(double V, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TDewV(StateV(m, FVToSI(V)), TGuess)));
    });
}

// H is converted into SI but, unlike V in TBubV, does not pass through a wrapper:: check before
// the model call.
double TRefrigerantWrapper::TBubH(double H, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubH(FHToSI(H), TGuess)));
    });
}

double TRefrigerantWrapper::TBubS(double S, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubS(FSToSI(S), TGuess)));
    });
}

// Three outputs under GuardOutGuessed: if any of the three checks throws, or any output ends
// non-finite, T, P and V all become ErrorValue.
void TRefrigerantWrapper::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &P, &V}, {TGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        // The model writes SI values into locals; the caller's references receive
                        // only checked and converted values, written in the order T, P, V.
                        double t = 0, p = 0, v = 0;
                        m.TPVDewS(FSToSI(S), t, p, v, g[0]);
                        T = FTFromSI(Result(m, R::SaturationT, t));
                        P = FPFromSI(Result(m, R::SaturationP, p));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

// xLiqGas reaches the model unchanged; the operation table builds it with PhaseFlag.
double TRefrigerantWrapper::PTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(
            Result(m, R::StateP, m.PTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::HTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(
            Result(m, R::Any, m.HTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::STV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(
            Result(m, R::Any, m.STV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::CvGasTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(
            Result(m, R::Positive, m.CvGasTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

// The result is checked but returned without any unit conversion; XTP below does the same.
double TRefrigerantWrapper::IsentExpTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return Result(m, R::Positive, m.IsentExpTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V))));
    });
}

double TRefrigerantWrapper::DSDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.DSDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DSDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.DSDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DPDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Any, m.DPDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DPDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Any, m.DPDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DHDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::Any, m.DHDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DHDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::Any, m.DHDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

// All three inputs are checked before the model call, with P checked as a state pressure alongside
// T and V.
double TRefrigerantWrapper::SoundVelocityTVP(double T, double V, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVelFromSI(Result(
            m, R::Positive,
            m.SoundVelocityTVP(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), StateP(m, FPToSI(P)))));
    });
}

double TRefrigerantWrapper::MuGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(
            Result(m, R::Positive, m.MuGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)))));
    });
}

double TRefrigerantWrapper::CondGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(
            Result(m, R::Positive, m.CondGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)))));
    });
}

// Both guarded attempts run the same StateT and StateP checks, so a refused input fails both and
// the result is ErrorValue.
double TRefrigerantWrapper::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive,
                               m.VTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::HTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FHFromSI(
            Result(m, R::Any, m.HTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::STP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(
            Result(m, R::Any, m.STP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::CpGasTP(double T, double P, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FCFromSI(
            Result(m, R::Positive, m.CpGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::VLiqTP(double T, double P, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(
            Result(m, R::Positive, m.VLiqTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), g[0])));
    });
}

// The result is checked under R::Any and returned without unit conversion.
double TRefrigerantWrapper::XTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return Result(m, R::Any, m.XTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P))));
    });
}

// The solved temperature is checked as R::StateT, where the saturation solvers above use
// R::SaturationT.
double TRefrigerantWrapper::TVP(double V, double P, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.TVP(StateV(m, FVToSI(V)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::VTS(double T, double S, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(
            Result(m, R::Positive, m.VTS(StateT(m, FTToSI(T)), FSToSI(S), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::TSV(double S, double V, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.TSV(FSToSI(S), StateV(m, FVToSI(V)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::THV(double H, double V, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.THV(FHToSI(H), StateV(m, FVToSI(V)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::PHT(double H, double T, Byte xLiqGas, double PGuess) const {
    return GuardGuessed(Refrigerant.get(), {PGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FPFromSI(
            Result(m, R::StateP, m.PHT(FHToSI(H), StateT(m, FTToSI(T)), xLiqGas, g[0])));
    });
}

// Same shape as TPVDewS, with two outputs and two guesses; the phase byte goes to the model
// unchanged.
void TRefrigerantWrapper::TVSP(double S, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        // P is checked before the call, while S is only converted into SI.
                        m.TVSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, xLiqGas, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

void TRefrigerantWrapper::TVHP(double H, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVHP(FHToSI(H), StateP(m, FPToSI(P)), t, v, xLiqGas, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

void TRefrigerantWrapper::TVHS(double H, double S, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        // Neither H nor S passes through a wrapper:: check; both are only
                        // converted into SI.
                        m.TVHS(FHToSI(H), FSToSI(S), t, v, xLiqGas, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

// No phase argument: the model call takes the two guesses directly after the outputs.
void TRefrigerantWrapper::TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                                  double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVLiqSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

// X goes to the model as given, with no conversion or check, while P is checked as a saturation
// pressure.
double TRefrigerantWrapper::HPX(double P, double X, double HGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::Any, m.HPX(SaturationP(m, FPToSI(P)), X, HGuess)));
    });
}

double TRefrigerantWrapper::SPX(double P, double X, double SGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.SPX(SaturationP(m, FPToSI(P)), X, SGuess)));
    });
}

double TRefrigerantWrapper::VPX(double P, double X, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(Result(m, R::Positive, m.VPX(SaturationP(m, FPToSI(P)), X, VGuess)));
    });
}

// The solved temperature is checked as a state temperature, although P was checked as a saturation
// pressure.
void TRefrigerantWrapper::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &X}, {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        double t = 0, x = 0;
        m.TXPH(SaturationP(m, FPToSI(P)), FHToSI(H), t, x, g[0]);
        T = FTFromSI(Result(m, R::StateT, t));
        // X leaves without unit conversion, checked under R::Any.
        X = Result(m, R::Any, x);
    });
}

void TRefrigerantWrapper::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &X}, {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        double t = 0, x = 0;
        m.TXPS(SaturationP(m, FPToSI(P)), FSToSI(S), t, x, g[0]);
        T = FTFromSI(Result(m, R::StateT, t));
        X = Result(m, R::Any, x);
    });
}

// No guesses, so GuardOut is used directly and the model is called once.
void TRefrigerantWrapper::PXTH(double T, double H, double& P, double& X) const {
    GuardOut(Refrigerant.get(), {&P, &X}, [&](const TRefrigerant& m) {
        double p = 0, x = 0;
        // T is checked as a saturation temperature, and the pressure that comes back is checked as
        // a saturation pressure.
        m.PXTH(SaturationT(m, FTToSI(T)), FHToSI(H), p, x);
        P = FPFromSI(Result(m, R::SaturationP, p));
        X = Result(m, R::Any, x);
    });
}

// There is no input to convert or check; only the model's result goes through Result and FHFromSI.
double TRefrigerantWrapper::HCK() const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FHFromSI(Result(m, R::Any, m.HCK())); });
}

double TRefrigerantWrapper::SCK() const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FSFromSI(Result(m, R::Any, m.SCK())); });
}
