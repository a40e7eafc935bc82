#pragma once
// The physics behind the stand-in library: states of one of the engine's own fluid models in
// SI units, found the way a property library finds them (phase from the saturation line, the
// dome inside the saturated states, quality along the line through them).
#include "CRefrigerant.h"

#include <memory>
#include <stdexcept>
#include <string>

/// The stand-in's error numbers, returned in the mode.
inline constexpr int StandInNoFluid = 1;
inline constexpr int StandInBadCount = 2;
inline constexpr int StandInOutOfRange = 3;
inline constexpr int StandInNotConverged = 4;
inline constexpr int StandInUnknownRequest = 5;
inline constexpr int StandInSetupFailed = 101;

/// A request the stand-in cannot answer; Code becomes the library's error number.
class EStandInError : public std::runtime_error {
public:
    EStandInError(int Code, const std::string& Message)
        : std::runtime_error(Message), FCode(Code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};

/// One state in SI units; Q is the vapour quality (below 0 compressed liquid, above 1
/// superheated vapour, 2 beyond the critical pressure).
struct TStandInState {
    double T = 0, P = 0, V = 0, H = 0, S = 0, Cv = 0, Cp = 0, W = 0, Q = 0;
};

struct TStandInSaturation {
    TStandInState Liquid;
    TStandInState Vapour;
};

class TStandInFluid {
public:
    explicit TStandInFluid(std::unique_ptr<TRefrigerant> Model) : FModel(std::move(Model)) {}

    TRefrigerant& Model() { return *FModel; }

    TStandInSaturation SaturationAtT(double T) const;
    TStandInSaturation SaturationAtP(double P) const;
    TStandInState FlashTP(double T, double P) const;
    TStandInState FlashTV(double T, double V) const;
    TStandInState FlashPH(double P, double H) const;
    TStandInState FlashPS(double P, double S) const;
    /// Phase 1 liquid, 2 vapour; VGuess <= 0 for none.
    TStandInState StateInPhase(double T, double P, int Phase, double VGuess) const;
    /// Pa s and W/(m K) at T and V.
    void Transport(double T, double V, double& Mu, double& Cond) const;

private:
    /// Caloric values of the single-phase state (T, V, P); Liquid chooses the branch.
    TStandInState SinglePhase(double T, double V, double P, bool Liquid) const;
    TStandInState SaturatedLiquidAt(double T) const;
    double QualityAt(double P, double H) const;
    TStandInState FlashPX(double P, double Given, bool Entropy) const;
    double Checked(double Value, const char* What) const;

    std::unique_ptr<TRefrigerant> FModel;
};
