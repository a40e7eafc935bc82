/*
 * Computes the gas-bypass cycle's twelve slots in TGasBypassPage, at the evaporation pressure (1,
 * 7 to 9, 11, 12), the receiver pressure (5, 6, 10) and the high pressure (2 to 4). GasBypassSteps
 * sets pressures and enthalpies first, solving the receiver inlet in closed form. It then sets
 * temperatures and volumes, and entropies last, recording in 'at' the step in progress. The lambda
 * in CalcGasBypass always returns an empty message, so FFailure can be filled only by RunSteps or
 * by MissingState checking the arrays against SlotSteps.
 */
#include "CalcGasBypass.h"

#include "CycleSteps.h"
#include "OptimalHighPressure.h"
#include "SolverMemo.h"

#include <limits>

using namespace steps;

namespace {

// The step that computes each slot.
constexpr std::array<TCycleStep, 12> SlotSteps = {
    TCycleStep::CompressorInlet, TCycleStep::Compressor,       TCycleStep::GasCoolerOutlet,
    TCycleStep::HeatExchanger,   TCycleStep::Receiver,         TCycleStep::Receiver,
    TCycleStep::EvaporatorInlet, TCycleStep::EvaporatorOutlet, TCycleStep::EvaporatorOutlet,
    TCycleStep::Receiver,        TCycleStep::Receiver,         TCycleStep::HeatExchanger};

// NaN, false and empty values mark results that are not yet computed.
void ClearResults(TGasBypassPage& page) {
    for (auto* a : {&page.FT, &page.FP, &page.FV, &page.FH, &page.FS})
        ClearSlots(*a);
    const double none = std::numeric_limits<double>::quiet_NaN();
    page.h2wGasBypass = page.FCOPGasBypassC = page.FCOPGasBypassH = page.X5 = none;
    page.FLiqWarnGasBypass = false;
    page.FFailure = {};
}

/// Slots 11 and 12 at the evaporation pressure: superheated, or wet with a quality.
struct TSuctionPoint {
    // True when the enthalpy lies below evap.hv, so the point is two-phase at Te.
    bool Wet = false;
    // The quality, set only when Wet.
    double X = 0;
};

// Temperature and volume now, entropy later in SuctionPointVS. A point at or above evap.hv is
// solved on the vapour branch, and a point below it takes Te and its quality, with its volume left
// to SuctionPointVS.
TSuctionPoint SuctionPointTV(const TRefrigerant& r, TGasBypassPage& page, int slot, double Te,
                             const TSatEnthalpies& evap) {
    if (page.FH[slot] >= evap.hv) {
        r.TVHP(page.FH[slot], page.FP[slot], page.FT[slot], page.FV[slot], VapourBranch, NoGuess,
               NoGuess);
        return {};
    }
    page.FT[slot] = Te;
    return {true, evap.Quality(page.FH[slot])};
}

void SuctionPointVS(const TRefrigerant& r, TGasBypassPage& page, int slot,
                    const TSuctionPoint& point) {
    // Needs the TSuctionPoint that SuctionPointTV returned for the same slot; a vapour point
    // reuses the T and V stored there.
    if (!point.Wet) {
        page.FS[slot] = r.STV(page.FT[slot], page.FV[slot], VapourBranch);
        return;
    }
    SetVS(page.FV, page.FS, slot, TwoPhaseState(r, page.FP[slot], point.X));
}

void GasBypassSteps(TGasBypassPage& page, const TRefrigerant& r, TCycleStep& at) {
    const double Te = page.FTeGasBypass;
    const double Tim = page.FTimGasBypass;
    const double Pg = page.FPgGasBypass;
    const double Tgo = page.FTgOGasBypass;
    const double e = page.FEoGasBypass;
    const double eps = page.FepsTGasBypass;
    auto& T = page.FT;
    auto& P = page.FP;
    auto& V = page.FV;
    auto& H = page.FH;
    auto& S = page.FS;

    at = TCycleStep::Evaporation;
    // The suction and evaporator slots share the dew pressure at Te, while the receiver slots
    // share the dew pressure at Tim.
    P[1] = r.PDewT(Te);
    for (int slot : {7, 8, 9, 11, 12})
        P[slot] = P[1];
    at = TCycleStep::Receiver;
    const double Pim = r.PDewT(Tim);
    for (int slot : {10, 5, 6})
        P[slot] = Pim;
    for (int slot : {2, 3, 4})
        P[slot] = Pg;

    const TSatEnthalpies receiver = SaturationEnthalpies(r, Tim);
    // Receiver vapour (10, 11) and liquid (6, 7) take the saturation enthalpies at Tim, so slot 7
    // keeps the liquid's enthalpy.
    H[10] = H[11] = receiver.hv;
    H[6] = H[7] = receiver.hl;
    T[3] = Tgo;
    T[10] = T[5] = T[6] = Tim;
    T[7] = Te;
    at = TCycleStep::Evaporation;
    const TSatEnthalpies evap = SaturationEnthalpies(r, Te);

    at = TCycleStep::EvaporatorOutlet;
    const TTemperatureEnthalpy outlet = EvaporatorOutlet(r, Te, P[8], e, evap);
    T[8] = outlet.T;
    H[8] = outlet.H;
    const double x8 = evap.Quality(H[8]); // used only for a two-phase outlet
    H[9] = H[8];
    T[9] = T[8];

    at = TCycleStep::GasCoolerOutlet;
    H[3] = GasCoolerOutletEnthalpy(r, Tgo, Pg);
    at = TCycleStep::HeatExchanger;
    // The enthalpy of the suction gas at the gas cooler outlet temperature, which is the
    // exchanger's upper bound.
    const double hmax = r.HTP(Tgo, P[1], VapourBranch, NoGuess);

    // Receiver inlet in closed form from the heat exchanger balance H3 - H4 = H1 - H12, the
    // effectiveness H1 = H12 + eps (hmax - H12), the mixing of evaporator outlet and flash gas
    // and the receiver quality X5.
    const double v = (H[9] - H[10]) / (H[10] - H[6]);
    // Substituting the four relations gives H5 (1 + v eps) = H3 + eps (H9 - hmax + v H6). With eps
    // = 0 the exchanger does nothing and H5 = H3.
    H[5] = ((H[9] - hmax + H[6] * v) * eps + H[3]) / (v * eps + 1.0);
    // The fraction of the way from H[6] to H[10]; H5 = H6 + 0.3 (H10 - H6) gives 0.3.
    page.X5 = (H[5] - H[6]) / (H[10] - H[6]);
    H[4] = H[5];
    // Slot 12 mixes 1 - X5 of the evaporator outlet with X5 of the bypassed vapour.
    H[12] = (1.0 - page.X5) * H[9] + page.X5 * H[11];
    // The effectiveness relation: eps = 0.5, H12 = 430 and hmax = 470 give H1 = 450.
    H[1] = (1.0 - eps) * H[12] + eps * hmax;

    // The suction side is nowhere colder than the evaporation temperature.
    HeatExchangerOutletState(r, H[4], P[4], Te, Tgo, LiquidBranch, T[4], V[4]);

    at = TCycleStep::CompressorInlet;
    // Wetness at the compressor inlet is judged against the evaporator's saturation values.
    const TCompressorInlet inlet = CompressorInletTV(r, H[1], P[1], {evap.hv, evap.hl, Te});
    T[1] = inlet.T;
    V[1] = inlet.V;
    S[1] = CompressorInletS(r, P[1], inlet);
    if (inlet.Wet) page.FLiqWarnGasBypass = true;

    at = TCycleStep::Compressor;
    const TCompressorOutlet out =
        Compressor(r, H[1], S[1], Pg, page.FEtaIsGasBypass, page.FfQGasBypass);
    page.h2wGasBypass = out.h2w;
    H[2] = out.H;
    T[2] = out.T;
    V[2] = out.V;

    at = TCycleStep::Receiver;
    // Slots 11 and 12 may be wet, and SuctionPointTV reports which for SuctionPointVS below.
    const TSuctionPoint bypass = SuctionPointTV(r, page, 11, Te, evap);
    const TSuctionPoint mixture = SuctionPointTV(r, page, 12, Te, evap);

    at = TCycleStep::Compressor;
    S[2] = r.STV(T[2], V[2], VapourBranch);
    at = TCycleStep::GasCoolerOutlet;
    SetVS(V, S, 3, GasCoolerOutletState(r, H[3], P[3], T[3]));
    at = TCycleStep::HeatExchanger;
    S[4] = r.STV(T[4], V[4], VapourBranch);
    at = TCycleStep::Receiver;
    SetVS(V, S, 5, TwoPhaseState(r, P[5], page.X5));
    V[6] = r.VBubT(T[6]);
    S[6] = r.SBubT(T[6], NoGuess);
    at = TCycleStep::EvaporatorInlet;
    SetVS(V, S, 7, TwoPhaseState(r, P[7], evap.Quality(H[7])));
    // Slot 8 is decided by the sign of the setting.
    at = TCycleStep::EvaporatorOutlet;
    SetVS(V, S, 8, IsQualitySetting(e) ? TwoPhaseState(r, P[8], x8) : VapourState(r, T[8], P[8]));
    V[9] = V[8];
    S[9] = S[8];
    at = TCycleStep::Receiver;
    V[10] = r.VDewT(T[10], NoGuess);
    S[10] = r.SDewT(T[10], NoGuess);
    SuctionPointVS(r, page, 11, bypass);
    at = TCycleStep::HeatExchanger;
    SuctionPointVS(r, page, 12, mixture);

    // Only 1 - X5 of each kg of compressor flow passes the evaporator, the rest being bypassed
    // flash gas; X5 = 0.3 scales H8 - H7 by 0.7.
    const double Qe = (1.0 - page.X5) * (H[8] - H[7]);
    const TCops cop = CoefficientsOfPerformance(Qe, H[2], H[3], page.h2wGasBypass - H[1]);
    page.FCOPGasBypassC = cop.Cooling;
    page.FCOPGasBypassH = cop.Heating;
}

} // namespace

void CalcGasBypass(TGasBypassPage& page, const TRefrigerant& r) {
    const TSolverMemo memo(r); // the steps ask for the same saturated states again and again
    ClearResults(page);
    // No reason comes from the steps themselves.
    page.FFailure = RunSteps([&](TCycleStep& at) {
        GasBypassSteps(page, r, at);
        return TCycleMessage{};
    });
    // MissingState runs only when RunSteps reported nothing.
    if (page.FFailure.empty())
        page.FFailure =
            MissingState<12>({&page.FT, &page.FP, &page.FV, &page.FH, &page.FS}, SlotSteps);
}

void CalcGasBypass(TGasBypassPage& page, TGasBypassControls& controls, const TRefrigerant& r,
                   const TTranslate& tr) {
    // When CBControlled is ticked, FPgGasBypass is passed to OptimalPressureStep before the cycle
    // uses it.
    if (controls.CBControlled) OptimalPressureStep(page.FPgGasBypass, controls, tr);
    CalcGasBypass(page, r);
}
