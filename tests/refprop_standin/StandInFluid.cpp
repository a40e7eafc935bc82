/*
 * Turns a TRefrigerant model, reached through FModel, into full fluid states. The flash methods
 * take T-P, T-V, P-H or P-S and decide whether the state is saturated, two-phase, liquid or
 * vapour. They end either in a lever-rule mix of the two saturation states or in SinglePhase,
 * which fills the remaining properties from T, V and P. Every model value passes through Checked,
 * so a model failure surfaces as an EStandInError.
 */
#include "StandInFluid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SameLine = 1e-9;   // relative distance still counted as on a saturation line
constexpr double CpStep = 0.05;     // K, backward step of the liquid heat capacity
constexpr double AboveCritical = 2; // quality reported beyond the critical pressure

} // namespace

// The model's ErrorValue or a non-finite result becomes StandInNotConverged, named by What.
double TStandInFluid::Checked(double Value, const char* What) const {
    if (Value == ErrorValue || !std::isfinite(Value))
        throw EStandInError(StandInNotConverged, std::string(What) + " did not converge");
    return Value;
}

// Enthalpy fraction between the saturated liquid and vapour at P: below 0 when subcooled, above 1
// when superheated. AboveCritical also comes back when either saturation enthalpy fails.
double TStandInFluid::QualityAt(double P, double H) const {
    const TRefrigerant& m = *FModel;
    if (P >= m.PCK()) return AboveCritical;
    const double hl = m.HBubP(P, -1.0, -1.0);
    const double hv = m.HDewP(P, -1.0, -1.0);
    if (hl == ErrorValue || hv == ErrorValue) return AboveCritical;
    return (H - hl) / (hv - hl);
}

TStandInState TStandInFluid::SinglePhase(double T, double V, double P, bool Liquid) const {
    const TRefrigerant& m = *FModel;
    // x picks the model's liquid (0) or vapour (1) branch.
    const Byte x = Liquid ? 0 : 1;
    TStandInState s;
    s.T = T;
    s.P = P;
    s.V = V;
    s.H = Checked(m.HTV(T, V, x), "enthalpy");
    s.S = Checked(m.STV(T, V, x), "entropy");
    s.Cv = Checked(m.CvGasTV(T, V), "isochoric heat capacity");
    if (Liquid) {
        const double V0 = Checked(m.VLiqTP(T - CpStep, P, -1.0), "liquid volume");
        // Backward difference at fixed P: Cp = (H(T) - H(T - 0.05)) / 0.05, taking the older
        // enthalpy at the liquid volume for T - 0.05.
        s.Cp = (s.H - Checked(m.HTV(T - CpStep, V0, 0), "enthalpy")) / CpStep;
    } else {
        // Without the guess: the model's volume iteration returns a close guess unrefined.
        s.Cp = Checked(m.CpGasTP(T, P, -1.0), "isobaric heat capacity");
    }
    // The speed of sound squared is -V^2 (Cp/Cv) dP/dV; a non-positive radicand gives W = 0
    // instead of a NaN.
    const double radicand = -V * V * s.Cp / s.Cv * Checked(m.DPDV(T, V), "dP/dV");
    s.W = radicand > 0 ? std::sqrt(radicand) : 0;
    s.Q = QualityAt(P, s.H);
    return s;
}

TStandInSaturation TStandInFluid::SaturationAtT(double T) const {
    const TRefrigerant& m = *FModel;
    if (!(T > 0 && T < m.TCK()))
        throw EStandInError(StandInOutOfRange, "temperature outside the two-phase range");
    TStandInSaturation sat;
    TStandInState& l = sat.Liquid;
    l.T = T;
    // Each end gets its pressure from its own bubble or dew call, and likewise its temperature in
    // SaturationAtP.
    l.P = Checked(m.PBubT(T), "bubble pressure");
    l.V = Checked(m.VBubT(T), "liquid volume");
    l.H = Checked(m.HBubT(T, -1.0), "liquid enthalpy");
    l.S = Checked(m.SBubT(T, -1.0), "liquid entropy");
    l.Q = 0;
    TStandInState& v = sat.Vapour;
    v.T = T;
    v.P = Checked(m.PDewT(T), "dew pressure");
    v.V = Checked(m.VDewT(T, -1.0), "vapour volume");
    v.H = Checked(m.HDewT(T, -1.0), "vapour enthalpy");
    v.S = Checked(m.SDewT(T, -1.0), "vapour entropy");
    v.Q = 1;
    return sat;
}

TStandInSaturation TStandInFluid::SaturationAtP(double P) const {
    const TRefrigerant& m = *FModel;
    if (!(P > 0 && P < m.PCK()))
        throw EStandInError(StandInOutOfRange, "pressure outside the two-phase range");
    TStandInSaturation sat;
    TStandInState& l = sat.Liquid;
    l.P = P;
    l.T = Checked(m.TBubP(P, -1.0), "bubble temperature");
    l.V = Checked(m.VBubP(P, -1.0), "liquid volume");
    l.H = Checked(m.HBubP(P, -1.0, -1.0), "liquid enthalpy");
    l.S = Checked(m.SBubP(P, -1.0, -1.0), "liquid entropy");
    l.Q = 0;
    TStandInState& v = sat.Vapour;
    v.P = P;
    v.T = Checked(m.TDewP(P, -1.0), "dew temperature");
    v.V = Checked(m.VDewP(P, -1.0, -1.0), "vapour volume");
    v.H = Checked(m.HDewP(P, -1.0, -1.0), "vapour enthalpy");
    v.S = Checked(m.SDewP(P, -1.0, -1.0), "vapour entropy");
    v.Q = 1;
    return sat;
}

// On the saturation line a T-P flash is saturated liquid.
TStandInState TStandInFluid::SaturatedLiquidAt(double T) const {
    // SinglePhase gives Cp, Cv and W at the saturated liquid's V and P; H, S and Q are then
    // replaced by the saturation values.
    TStandInState l = SaturationAtT(T).Liquid;
    TStandInState s = SinglePhase(T, l.V, l.P, true);
    s.H = l.H;
    s.S = l.S;
    s.Q = 0;
    return s;
}

TStandInState TStandInFluid::FlashTP(double T, double P) const {
    const TRefrigerant& m = *FModel;
    if (!(T > 0 && P > 0)) throw EStandInError(StandInOutOfRange, "T and P must be positive");
    bool liquid = false;
    if (T < m.TCK()) {
        const double Psat = Checked(m.PDewT(T), "saturation pressure");
        // Within a relative 1e-9 of the dew pressure the state is saturated liquid. Above it the
        // state is liquid; below it, or at or above TCK, it is vapour.
        if (std::fabs(P / Psat - 1) < SameLine) return SaturatedLiquidAt(T);
        liquid = P > Psat;
    }
    const double V = liquid ? m.VLiqTP(T, P, -1.0) : m.VTP(T, P, 1, -1.0);
    return SinglePhase(T, Checked(V, "volume"), P, liquid);
}

TStandInState TStandInFluid::FlashTV(double T, double V) const {
    const TRefrigerant& m = *FModel;
    if (!(T > 0 && V > 0)) throw EStandInError(StandInOutOfRange, "T and D must be positive");
    bool liquid = false;
    if (T < m.TCK()) {
        const TStandInSaturation sat = SaturationAtT(T);
        const double vl = sat.Liquid.V, vv = sat.Vapour.V;
        // SameLine widens the dome a little, so q is clamped to 0..1. V halfway between vl and vv
        // gives q = 0.5 and H midway.
        if (V >= vl * (1 - SameLine) && V <= vv * (1 + SameLine)) {
            const double q = std::clamp((V - vl) / (vv - vl), 0.0, 1.0);
            TStandInState s;
            s.T = T;
            s.P = sat.Vapour.P;
            s.V = V;
            s.H = sat.Liquid.H + q * (sat.Vapour.H - sat.Liquid.H);
            s.S = sat.Liquid.S + q * (sat.Vapour.S - sat.Liquid.S);
            s.Q = q;
            return s;
        }
        liquid = V < vl;
    }
    const double P = Checked(m.PTV(T, V, liquid ? 0 : 1), "pressure");
    return SinglePhase(T, V, P, liquid);
}

TStandInState TStandInFluid::FlashPX(double P, double Given, bool Entropy) const {
    const TRefrigerant& m = *FModel;
    if (!(P > 0)) throw EStandInError(StandInOutOfRange, "P must be positive");
    bool liquid = false;
    if (P < m.PCK()) {
        const TStandInSaturation sat = SaturationAtP(P);
        const double gl = Entropy ? sat.Liquid.S : sat.Liquid.H;
        const double gv = Entropy ? sat.Vapour.S : sat.Vapour.H;
        // With gl 200, gv 400 and Given 250, q is 0.25, and V, H and S lie a quarter of the way
        // along.
        if (Given >= gl && Given <= gv) {
            const double q = (Given - gl) / (gv - gl);
            TStandInState s;
            s.T = sat.Vapour.T; // a pure fluid: the same at both ends
            s.P = P;
            s.V = sat.Liquid.V + q * (sat.Vapour.V - sat.Liquid.V);
            s.H = sat.Liquid.H + q * (sat.Vapour.H - sat.Liquid.H);
            s.S = sat.Liquid.S + q * (sat.Vapour.S - sat.Liquid.S);
            s.Q = q;
            return s;
        }
        // Below gl the inversion runs on the liquid branch; above gv, or at or above PCK, it runs
        // on the vapour branch.
        liquid = Given < gl;
    }
    double T = 0, V = 0;
    if (Entropy)
        m.TVSP(Given, P, T, V, liquid ? 0 : 1, -1.0, -1.0);
    else
        m.TVHP(Given, P, T, V, liquid ? 0 : 1, -1.0, -1.0);
    return SinglePhase(Checked(T, "temperature"), Checked(V, "volume"), P, liquid);
}

TStandInState TStandInFluid::FlashPH(double P, double H) const {
    return FlashPX(P, H, false);
}

TStandInState TStandInFluid::FlashPS(double P, double S) const {
    return FlashPX(P, S, true);
}

TStandInState TStandInFluid::StateInPhase(double T, double P, int Phase, double VGuess) const {
    const TRefrigerant& m = *FModel;
    // Phase 1 is liquid and 2 is vapour; VGuess goes to the model's volume solver.
    if (Phase != 1 && Phase != 2) throw EStandInError(StandInOutOfRange, "phase must be 1 or 2");
    const bool liquid = Phase == 1;
    const double V = liquid ? m.VLiqTP(T, P, VGuess) : m.VTP(T, P, 1, VGuess);
    return SinglePhase(T, Checked(V, "volume"), P, liquid);
}

void TStandInFluid::Transport(double T, double V, double& Mu, double& Cond) const {
    const TRefrigerant& m = *FModel;
    // With vl 0.001 and vv 0.1, the liquid cut sits at sqrt(0.0001) = 0.01.
    if (T < m.TCK()) {
        const TStandInSaturation sat = SaturationAtT(T);
        if (V < std::sqrt(sat.Liquid.V * sat.Vapour.V)) { // the liquid's only transport values
            Mu = Checked(m.MuBubT(T), "liquid viscosity");
            Cond = Checked(m.CondBubT(T), "liquid conductivity");
            return;
        }
    }
    // Otherwise the pressure comes from the vapour branch, and the gas viscosity and conductivity
    // at that T and P are used.
    const double P = Checked(m.PTV(T, V, 1), "pressure");
    Mu = Checked(m.MuGasTP(T, P), "viscosity");
    Cond = Checked(m.CondGasTP(T, P), "conductivity");
}
