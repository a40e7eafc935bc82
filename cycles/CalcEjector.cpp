/*
 * Computes the ejector cycle's twelve state slots in TEjectorPage. CalcEjector clears every
 * result, then runs EjectorSteps through RunSteps, which hands it 'at' to hold the step in
 * progress. EjectorSteps sets the evaporation and high pressures, and FixedLevels fixes the
 * evaporator outlet (8, 9) and the gas cooler outlet (3). SolveSeparatorPressure then finds
 * P_interm or returns a reason, and SeparatorAndCompressor fills the remaining slots, the COPs and
 * the energy residual. When no failure is reported, MissingState checks the five arrays against
 * SlotSteps.
 */
#include "CalcEjector.h"

#include "CycleLog.h"
#include "CycleSteps.h"
#include "OptimalHighPressure.h"
#include "SolverMemo.h"

#include <limits>

using namespace steps;

namespace {

// The step that computes each slot.
constexpr std::array<TCycleStep, 12> SlotSteps = {
    TCycleStep::CompressorInlet, TCycleStep::Compressor,       TCycleStep::GasCoolerOutlet,
    TCycleStep::HeatExchanger,   TCycleStep::Ejector,          TCycleStep::Separator,
    TCycleStep::EvaporatorInlet, TCycleStep::EvaporatorOutlet, TCycleStep::EvaporatorOutlet,
    TCycleStep::Separator,       TCycleStep::Separator,        TCycleStep::Separator};

// Every result starts as NaN, false, zero or empty, so no value of an earlier run survives a step
// that fails.
void ClearResults(TEjectorPage& page) {
    for (auto* a : {&page.ET, &page.EP, &page.EV, &page.EH, &page.ES})
        ClearSlots(*a);
    const double none = std::numeric_limits<double>::quiet_NaN();
    page.h2wEjector = page.FCOPEjectorC = page.FCOPEjectorH = page.X5 = none;
    page.FTimEjector = page.P_interm = page.FmEjector = page.FEnergyResidual = none;
    page.FPasses = 0;
    page.FPressureChange = none;
    page.FBracketed = false;
    page.FLiqWarnEjector = false;
    page.FFailure = {};
}

// Copies T, V and S only; the callers set the target slot's H and P themselves.
void CopySlot(TEjectorPage& page, int from, int to) {
    page.ET[to] = page.ET[from];
    page.EV[to] = page.EV[from];
    page.ES[to] = page.ES[from];
}

/// Evaporator outlet and gas cooler outlet: what the separator-pressure solve starts from.
void FixedLevels(TEjectorPage& page, const TRefrigerant& r, const TSatEnthalpies& evap,
                 TCycleStep& at) {
    const double Te = page.FTeEjector;
    const double e = page.FEoEjector;
    auto& T = page.ET;
    auto& P = page.EP;
    auto& H = page.EH;

    // Uses P[8], and for the gas cooler P[3] and T[3], all of which EjectorSteps sets before this
    // call.
    at = TCycleStep::EvaporatorOutlet;
    const TTemperatureEnthalpy outlet = EvaporatorOutlet(r, Te, P[8], e, evap);
    T[8] = outlet.T;
    H[8] = outlet.H;
    // A quality setting gives a two-phase outlet at the quality of H[8]; any other setting gives a
    // vapour state at T[8].
    SetVS(page.EV, page.ES, 8,
          IsQualitySetting(e) ? TwoPhaseState(r, P[8], evap.Quality(H[8]))
                              : VapourState(r, T[8], P[8]));
    H[9] = H[8];
    CopySlot(page, 8, 9);

    at = TCycleStep::GasCoolerOutlet;
    H[3] = GasCoolerOutletEnthalpy(r, page.FTgOEjector, P[3]);
    SetVS(page.EV, page.ES, 3, GasCoolerOutletState(r, H[3], P[3], T[3]));
}

/// Separator, compressor and evaporator at the solved separator pressure.
void SeparatorAndCompressor(TEjectorPage& page, const TRefrigerant& r, const TSatEnthalpies& evap,
                            TCycleStep& at) {
    auto& T = page.ET;
    auto& P = page.EP;
    auto& V = page.EV;
    auto& H = page.EH;
    auto& S = page.ES;
    const double m = page.FmEjector;

    // Uses P_interm, FmEjector and the enthalpies of slots 1, 5, 6 and 10 as they stand after
    // SolveSeparatorPressure.
    at = TCycleStep::Separator;
    page.FTimEjector = r.TDewP(page.P_interm, NoGuess);
    for (int slot : {5, 6, 10, 11, 12})
        T[slot] = page.FTimEjector;
    // The fraction of the way from H[6] to H[10]; H5 = 300, H6 = 250 and H10 = 450 give 50 / 200 =
    // 0.25.
    page.X5 = (H[5] - H[6]) / (H[10] - H[6]);
    // The evaporator inlet keeps the separator liquid's enthalpy.
    H[7] = H[6];
    H[11] = H[12] = H[10];
    for (int slot : {1, 5, 6, 10, 11, 12})
        P[slot] = page.P_interm;

    // Slot 10's T and V come from its H and P on the vapour branch, and slots 11 and 12 copy them.
    r.TVHP(H[10], P[10], T[10], V[10], VapourBranch, NoGuess, NoGuess);
    S[10] = r.STV(T[10], V[10], VapourBranch);
    CopySlot(page, 10, 11);
    CopySlot(page, 10, 12);

    at = TCycleStep::CompressorInlet;
    // The separator's H[10], H[6] and temperature take the place of the evaporator saturation
    // values that the other cycles pass.
    const TCompressorInlet inlet =
        CompressorInletTV(r, H[1], P[1], {H[10], H[6], page.FTimEjector});
    T[1] = inlet.T;
    V[1] = inlet.V;
    S[1] = CompressorInletS(r, P[1], inlet);
    // This only ever sets the warning; ClearResults resets it.
    if (inlet.Wet) page.FLiqWarnEjector = true;

    at = TCycleStep::Compressor;
    const TCompressorOutlet out =
        Compressor(r, H[1], S[1], P[2], page.FEtaIsEjector, page.FfQEjector);
    page.h2wEjector = out.h2w;
    H[2] = out.H;
    T[2] = out.T;
    V[2] = out.V;
    S[2] = r.STV(T[2], V[2], VapourBranch);

    at = TCycleStep::Ejector;
    SetVS(V, S, 5, TwoPhaseState(r, P[5], page.X5));
    at = TCycleStep::Separator;
    V[6] = r.VBubT(T[6]);
    S[6] = r.SBubT(T[6], NoGuess);
    at = TCycleStep::EvaporatorInlet;
    SetVS(V, S, 7, TwoPhaseState(r, P[7], evap.Quality(H[7])));

    // Compressor work per kg of compressor flow.
    const double W = page.h2wEjector - H[1];
    // The cooling heat is the evaporator's enthalpy rise scaled by the suction flow m.
    const TCops cop = CoefficientsOfPerformance((H[8] - H[7]) * m, H[2], H[3], W);
    page.FCOPEjectorC = cop.Cooling;
    page.FCOPEjectorH = cop.Heating;

    // Zero when the balance closes: the heat loss of FfQ percent of W plus the gas cooler heat
    // equals W plus the scaled evaporator heat. It is only logged here.
    page.FEnergyResidual = W * page.FfQEjector / 100.0 + (H[2] - H[3]) - W - (H[8] - H[7]) * m;
    CycleLogValue("ejector energy residual", page.FEnergyResidual);
}

/// The steps in their order; returns the reason when the separator pressure has no solution.
TCycleMessage EjectorSteps(TEjectorPage& page, const TRefrigerant& r, TCycleStep& at) {
    const double Te = page.FTeEjector;
    auto& P = page.EP;

    at = TCycleStep::Evaporation;
    // The evaporator slots take the dew pressure at Te, and slots 2 to 4 take the high pressure
    // FPgEjector.
    P[7] = P[8] = P[9] = r.PDewT(Te);
    P[2] = P[3] = P[4] = page.FPgEjector;
    page.ET[3] = page.FTgOEjector;
    page.ET[7] = Te;
    const TSatEnthalpies evap = SaturationEnthalpies(r, Te);

    FixedLevels(page, r, evap, at);
    at = TCycleStep::Ejector;
    // A non-empty message ends the steps before SeparatorAndCompressor, so its slots stay NaN.
    TCycleMessage unreachable = SolveSeparatorPressure(page, r);
    if (!unreachable.empty()) return unreachable;
    SeparatorAndCompressor(page, r, evap, at);
    return {};
}

} // namespace

void CalcEjector(TEjectorPage& page, const TRefrigerant& r) {
    const TSolverMemo memo(r); // the steps ask for the same saturated states again and again
    ClearResults(page);
    page.FFailure = RunSteps([&](TCycleStep& at) { return EjectorSteps(page, r, at); });
    // MissingState runs only when the steps reported nothing, so the first reason found is the one
    // kept.
    if (page.FFailure.empty())
        page.FFailure =
            MissingState<12>({&page.ET, &page.EP, &page.EV, &page.EH, &page.ES}, SlotSteps);
}

void CalcEjector(TEjectorPage& page, TEjectorControls& controls, const TRefrigerant& r,
                 const TTranslate& tr) {
    // When CBControlled is ticked, FPgEjector is passed to OptimalPressureStep before the cycle is
    // computed from it.
    if (controls.CBControlled) OptimalPressureStep(page.FPgEjector, controls, tr);
    CalcEjector(page, r);
}
