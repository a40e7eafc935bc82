/*
 * Computes the one-stage cycle with internal heat exchanger into the six slots of TOneStagePage:
 * compressor inlet and outlet (1, 2), gas cooler outlet (3), exchanger outlet (4), and evaporator
 * inlet and outlet (5, 6). OneStageSteps sets pressures, then enthalpies from the exchanger
 * effectiveness and the energy balance, then temperatures, volumes and entropies, recording in
 * 'at' the step in progress. CalcOneStage clears the page, runs the steps through RunSteps, and
 * then lets MissingState check the arrays against SlotSteps.
 */
#include "CalcOneStage.h"

#include "CycleSteps.h"
#include "OptimalHighPressure.h"
#include "SolverMemo.h"

#include <limits>

using namespace steps;

namespace {

// The step that computes each slot.
constexpr std::array<TCycleStep, 6> SlotSteps = {
    TCycleStep::CompressorInlet, TCycleStep::Compressor,      TCycleStep::GasCoolerOutlet,
    TCycleStep::HeatExchanger,   TCycleStep::EvaporatorInlet, TCycleStep::EvaporatorOutlet};

// NaN and cleared flags mark results that are not yet computed.
void ClearResults(TOneStagePage& page) {
    for (auto* a : {&page.T, &page.P, &page.V, &page.H, &page.S})
        ClearSlots(*a);
    const double none = std::numeric_limits<double>::quiet_NaN();
    page.h2w = page.FCOPc = page.FCOPh = page.X5 = none;
    page.FLiqWarn = false;
    page.FFailure = {};
}

void OneStageSteps(TOneStagePage& page, const TRefrigerant& r, TCycleStep& at) {
    const double Te = page.FTe;
    const double Pg = page.FPg;
    const double Tgo = page.FTgO;
    const double e = page.FEo;
    const double eps = page.FepsT;
    auto& T = page.T;
    auto& P = page.P;
    auto& V = page.V;
    auto& H = page.H;
    auto& S = page.S;

    at = TCycleStep::Evaporation;
    // The low side sits at the dew pressure of Te, and the high side at Pg.
    P[1] = r.PDewT(Te);
    P[2] = P[3] = P[4] = Pg;
    P[5] = P[6] = P[1];
    T[3] = Tgo;
    const TSatEnthalpies evap = SaturationEnthalpies(r, Te);

    at = TCycleStep::EvaporatorOutlet;
    const TTemperatureEnthalpy outlet = EvaporatorOutlet(r, Te, P[1], e, evap);
    T[6] = outlet.T;
    H[6] = outlet.H;

    // Suction side of the internal heat exchanger, effectiveness against the gas cooler outlet.
    at = TCycleStep::HeatExchanger;
    // The exchanger can warm the suction gas at most to Tgo, which gives hmax.
    const double hmax = r.HTP(Tgo, P[1], VapourBranch, NoGuess);
    // eps = 0.5, H6 = 430 and hmax = 470 give H1 = 450.
    H[1] = (1.0 - eps) * H[6] + eps * hmax;
    at = TCycleStep::CompressorInlet;
    const TCompressorInlet inlet = CompressorInletTV(r, H[1], P[1], {evap.hv, evap.hl, Te});
    T[1] = inlet.T;
    V[1] = inlet.V;

    at = TCycleStep::GasCoolerOutlet;
    H[3] = GasCoolerOutletEnthalpy(r, Tgo, Pg);
    // High-pressure side by the energy balance with equal flows; isenthalpic valve.
    at = TCycleStep::HeatExchanger;
    // With equal flows, the high side loses what the suction side gains (H1 - H6); continuing the
    // example, H3 = 300 gives H4 = 280.
    H[4] = H[3] - H[1] + H[6];
    H[5] = H[4];
    T[5] = Te;
    HeatExchangerOutletState(r, H[4], P[4], T[6], Tgo, VapourBranch, T[4], V[4]);

    at = TCycleStep::CompressorInlet;
    S[1] = CompressorInletS(r, P[1], inlet);
    if (inlet.Wet) page.FLiqWarn = true;

    at = TCycleStep::Compressor;
    const TCompressorOutlet out = Compressor(r, H[1], S[1], Pg, page.FEtaIs, page.FfQ);
    page.h2w = out.h2w;
    H[2] = out.H;
    T[2] = out.T;
    V[2] = out.V;
    // Cooling per kg is H6 - H5, and the work is h2w - H1.
    const TCops cop = CoefficientsOfPerformance(H[6] - H[5], H[2], H[3], page.h2w - H[1]);
    page.FCOPc = cop.Cooling;
    page.FCOPh = cop.Heating;
    S[2] = r.STV(T[2], V[2], VapourBranch);

    at = TCycleStep::GasCoolerOutlet;
    SetVS(V, S, 3, GasCoolerOutletState(r, H[3], P[3], T[3]));
    at = TCycleStep::HeatExchanger;
    S[4] = r.STV(T[4], V[4], VapourBranch);

    at = TCycleStep::EvaporatorInlet;
    // Here X5 is the evaporator inlet quality, taken from H[5].
    page.X5 = evap.Quality(H[5]);
    SetVS(V, S, 5, TwoPhaseState(r, P[5], page.X5));

    // Point 6 is decided by its enthalpy, not by the sign of the setting.
    at = TCycleStep::EvaporatorOutlet;
    SetVS(V, S, 6,
          H[6] >= evap.hv ? VapourState(r, T[6], P[6])
                          : TwoPhaseState(r, P[6], evap.Quality(H[6])));
}

} // namespace

void CalcOneStage(TOneStagePage& page, const TRefrigerant& r) {
    const TSolverMemo memo(r); // the steps ask for the same saturated states again and again
    ClearResults(page);
    // The lambda returns no reason, so FFailure comes only from RunSteps or MissingState.
    page.FFailure = RunSteps([&](TCycleStep& at) {
        OneStageSteps(page, r, at);
        return TCycleMessage{};
    });
    if (page.FFailure.empty())
        page.FFailure = MissingState<6>({&page.T, &page.P, &page.V, &page.H, &page.S}, SlotSteps);
}

void CalcOneStage(TOneStagePage& page, TOneStageControls& controls, const TRefrigerant& r,
                  const TTranslate& tr) {
    // When CBControlled is ticked, FPg is passed to OptimalPressureStep before the cycle uses it.
    if (controls.CBControlled) OptimalPressureStep(page.FPg, controls, tr);
    CalcOneStage(page, r);
}
