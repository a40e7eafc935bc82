#include "CalcEjector.h"

#include "CycleLog.h"
#include "CycleSteps.h"
#include "OptimalHighPressure.h"
#include "SolverMemo.h"

#include <cmath>

using namespace steps;

namespace {

constexpr double StartLift = 5.0;           // K above the evaporation temperature
constexpr double CriticalMargin = 200000.0; // Pa, the separator stays this far below PCK
constexpr double ZeroLiftFraction = 1e-12;  // of Pe; far below the iteration tolerance

/// Enthalpy at pressure p on the isentrope s: two-phase strictly between the saturated entropies
/// s1 (liquid) and s2 (vapour), else on the given single-phase branch.
double IsentropicEnthalpy(const TRefrigerant& r, double s, double p, double s1, double s2,
                          Byte xLiqGas) {
    if (s1 < s && s < s2) return r.HPX(p, (s - s1) / (s2 - s1), NoGuess);
    double T = 0;
    double V = 0;
    r.TVSP(s, p, T, V, xLiqGas, NoGuess, NoGuess);
    return r.HTV(T, V, VapourBranch);
}

void CopySlot(TEjectorPage& page, int from, int to) {
    page.ET[to] = page.ET[from];
    page.EV[to] = page.EV[from];
    page.ES[to] = page.ES[from];
}

/// One pass at the current P_interm: internal heat exchanger, mass balance of ejector and
/// separator, isentropic motive expansion and suction compression. Returns the work ratio r.
double EjectorPass(TEjectorPage& page, const TRefrigerant& r, double Tgo, double eps) {
    auto& H = page.EH;
    const double Pim = page.P_interm;
    H[10] = r.HDewP(Pim, NoGuess, NoGuess);
    H[6] = r.HBubP(Pim, NoGuess, NoGuess);
    const double hmax = r.HTP(Tgo, Pim, VapourBranch, NoGuess);

    H[4] = H[3] - eps * (hmax - H[10]);
    H[1] = H[10] + eps * (hmax - H[10]);

    const double m = (H[10] - H[4]) / (H[8] - H[6]);
    page.FmEjector = m;
    H[5] = (H[4] + m * H[8]) / (1.0 + m);

    r.TVHP(H[4], page.EP[4], page.ET[4], page.EV[4], LiquidBranch, NoGuess, NoGuess);
    page.ES[4] = r.STV(page.ET[4], page.EV[4], VapourBranch);

    const double sVapour = r.SDewP(Pim, NoGuess, NoGuess);
    const double sLiquid = r.SBubP(Pim, NoGuess, NoGuess);
    const double h4s = IsentropicEnthalpy(r, page.ES[4], Pim, sLiquid, sVapour, LiquidBranch);
    const double h8s = IsentropicEnthalpy(r, page.ES[8], Pim, sLiquid, sVapour, VapourBranch);
    return (h8s - H[8]) * m / (H[4] - h4s);
}

} // namespace

double NextSeparatorPressure(double Pe, double Pinterm, double etaEj, double r) {
    const double lift = Pinterm - Pe;
    if (std::abs(lift) <= ZeroLiftFraction * Pe) return Pe;
    return Pe + etaEj * lift / r;
}

void CalcEjector(TEjectorPage& page, const TRefrigerant& r) {
    const TSolverMemo memo(r); // the steps ask for the same saturated states again and again
    const double Te = page.FTeEjector;
    const double Pg = page.FPgEjector;
    const double Tgo = page.FTgOEjector;
    const double e = page.FEoEjector;
    const double eps = page.FepsTEjector;
    auto& T = page.ET;
    auto& P = page.EP;
    auto& V = page.EV;
    auto& H = page.EH;
    auto& S = page.ES;

    page.FLiqWarnEjector = false;
    P[7] = P[8] = P[9] = r.PDewT(Te);
    P[2] = P[3] = P[4] = Pg;
    T[3] = Tgo;
    T[7] = Te;
    const TSatEnthalpies evap = SaturationEnthalpies(r, Te);

    const TTemperatureEnthalpy outlet = EvaporatorOutlet(r, Te, P[8], e, evap);
    T[8] = outlet.T;
    H[8] = outlet.H;
    SetVS(V, S, 8,
          IsQualitySetting(e) ? TwoPhaseState(r, P[8], evap.Quality(H[8]))
                              : VapourState(r, T[8], P[8]));
    H[9] = H[8];
    CopySlot(page, 8, 9);

    H[3] = GasCoolerOutletEnthalpy(r, Tgo, Pg);
    SetVS(V, S, 3, GasCoolerOutletState(r, H[3], P[3], T[3]));

    page.P_interm = r.PDewT(Te + StartLift);
    const double Pmax = r.PCK() - CriticalMargin;
    int n = 0;
    double d = 0;
    do {
        ++n;
        const double Pold = page.P_interm;
        const double workRatio = EjectorPass(page, r, Tgo, eps);
        page.P_interm = NextSeparatorPressure(P[8], page.P_interm, page.FEpsEjector, workRatio);
        if (page.P_interm >= Pmax) page.P_interm = Pmax;
        d = std::abs((page.P_interm - Pold) / page.P_interm);
        CycleLogValue("ejector pressure change", d);
    } while (!(d < EjectorTolerance || n >= EjectorMaxPasses));
    page.FPasses = n;
    page.FPressureChange = d;
    const double m = page.FmEjector;

    page.FTimEjector = r.TDewP(page.P_interm, NoGuess);
    for (int slot : {5, 6, 10, 11, 12})
        T[slot] = page.FTimEjector;
    page.X5 = (H[5] - H[6]) / (H[10] - H[6]);
    H[7] = H[6];
    H[11] = H[12] = H[10];
    for (int slot : {1, 5, 6, 10, 11, 12})
        P[slot] = page.P_interm;

    r.TVHP(H[10], P[10], T[10], V[10], VapourBranch, NoGuess, NoGuess);
    S[10] = r.STV(T[10], V[10], VapourBranch);
    CopySlot(page, 10, 11);
    CopySlot(page, 10, 12);

    const TCompressorInlet inlet =
        CompressorInletTV(r, H[1], P[1], {H[10], H[6], page.FTimEjector});
    T[1] = inlet.T;
    V[1] = inlet.V;
    S[1] = CompressorInletS(r, P[1], inlet);
    if (inlet.Wet) page.FLiqWarnEjector = true;

    const TCompressorOutlet out =
        Compressor(r, H[1], S[1], Pg, page.FEtaIsEjector, page.FfQEjector);
    page.h2wEjector = out.h2w;
    H[2] = out.H;
    T[2] = out.T;
    V[2] = out.V;
    S[2] = r.STV(T[2], V[2], VapourBranch);

    SetVS(V, S, 5, TwoPhaseState(r, P[5], page.X5));
    V[6] = r.VBubT(T[6]);
    S[6] = r.SBubT(T[6], NoGuess);
    SetVS(V, S, 7, TwoPhaseState(r, P[7], evap.Quality(H[7])));

    const double W = page.h2wEjector - H[1];
    const TCops cop = CoefficientsOfPerformance((H[8] - H[7]) * m, H[2], H[3], W);
    page.FCOPEjectorC = cop.Cooling;
    page.FCOPEjectorH = cop.Heating;

    page.FEnergyResidual = W * page.FfQEjector / 100.0 + (H[2] - H[3]) - W - (H[8] - H[7]) * m;
    CycleLogValue("ejector energy residual", page.FEnergyResidual);
}

void CalcEjector(TEjectorPage& page, TEjectorControls& controls, const TRefrigerant& r,
                 const TTranslate& tr) {
    if (controls.CBControlled) OptimalPressureStep(page.FPgEjector, controls, tr);
    CalcEjector(page, r);
}
