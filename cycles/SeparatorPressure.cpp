#include "SeparatorPressure.h"

#include "CycleLog.h"
#include "CycleSteps.h"
#include "kivUnitConv.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

using namespace steps;

namespace {

constexpr double StartLift = 5.0;            // K above the evaporation temperature
constexpr double CriticalMargin = 200000.0;  // Pa, the separator stays this far below PCK
constexpr double ZeroLiftFraction = 1e-12;   // of Pe; far below the iteration tolerance
constexpr int ScanIntervals = 32;            // between Pe and Pmax, to find a sign change
constexpr double BisectionTolerance = 1e-12; // relative width of the final bracket
constexpr int MaxBisections = 80; // halvings of the scan's interval (far more than needed)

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

/// NaN in everything a pass writes: without a separator pressure none of it holds.
void ClearPass(TEjectorPage& page) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    page.P_interm = page.FmEjector = none;
    for (int slot : {1, 4, 5, 6, 10})
        page.EH[slot] = none;
    page.ET[4] = page.EV[4] = page.ES[4] = none;
}

double Pmax(const TRefrigerant& r) {
    return r.PCK() - CriticalMargin;
}

/// The iteration of the ejector's own steps, kept as it is: its result stands where it holds.
bool FixedPoint(TEjectorPage& page, const TRefrigerant& r) {
    const double Pe = page.EP[8];
    const double Pupper = Pmax(r);
    page.P_interm = r.PDewT(page.FTeEjector + StartLift);
    int n = 0;
    double d = 0;
    try {
        do {
            ++n;
            const double Pold = page.P_interm;
            const double workRatio = EjectorPass(page, r);
            page.P_interm = NextSeparatorPressure(Pe, page.P_interm, page.FEpsEjector, workRatio);
            if (page.P_interm >= Pupper) page.P_interm = Pupper;
            d = std::abs((page.P_interm - Pold) / page.P_interm);
            CycleLogValue("ejector pressure change", d);
        } while (!(d < EjectorTolerance || n >= EjectorMaxPasses));
    } catch (const std::exception&) {
        page.FPasses = n;
        return false;
    }
    page.FPasses = n;
    page.FPressureChange = d;
    return d < EjectorTolerance && page.P_interm >= Pe && page.P_interm < Pupper &&
           page.FmEjector > 0;
}

/// r - etaEj at separator pressure P, from a pass with a positive suction flow; none where the
/// model fails or no liquid reaches the evaporator.
std::optional<double> Excess(TEjectorPage& page, const TRefrigerant& r, double P) {
    page.P_interm = P;
    try {
        const double workRatio = EjectorPass(page, r);
        if (!(page.FmEjector > 0) || !std::isfinite(workRatio)) return std::nullopt;
        CycleLogValue("ejector bracketing work ratio", workRatio);
        return workRatio - page.FEpsEjector;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Bisection on [a, b] with the excess negative at a and not negative at b. A mid point without
/// a valid state counts as beyond the root (the suction flow vanishes towards high separator
/// pressures); the end returned is one with a valid state where there is one.
double Bisect(TEjectorPage& page, const TRefrigerant& r, double a, double b) {
    bool bValid = true;
    for (int i = 0; i < MaxBisections && b - a > BisectionTolerance * b; ++i) {
        const double mid = 0.5 * (a + b);
        const std::optional<double> f = Excess(page, r, mid);
        if (f && *f < 0) {
            a = mid;
            continue;
        }
        b = mid;
        bValid = f.has_value();
    }
    page.FPressureChange = (b - a) / b;
    return bValid ? b : a;
}

TCycleMessage Unreachable(double Pe, double Phigh, double bestRatio) {
    if (!(bestRatio > -std::numeric_limits<double>::infinity()))
        return {"No valid cycle: the ejector outlet holds no liquid for the evaporator at any "
                "separator pressure between %1 and %2 bar",
                {{Pe / kiv::PaPerBar, 1}, {Phigh / kiv::PaPerBar, 1}}};
    return {"No valid cycle: the ejector cannot reach its efficiency between %1 and %2 bar "
            "(it reaches about %3 % at most)",
            {{Pe / kiv::PaPerBar, 1}, {Phigh / kiv::PaPerBar, 1}, {100.0 * bestRatio, 0}}};
}

/// The lowest separator pressure above Pe where r reaches etaEj: a scan for the first sign
/// change between neighbouring valid states, then bisection. The lowest root is the one the
/// iteration converges to where it converges.
TCycleMessage Bracketed(TEjectorPage& page, const TRefrigerant& r) {
    page.FBracketed = true;
    const double Pe = page.EP[8];
    // The separator lies below the high pressure as well.
    const double Pupper = std::min(Pmax(r), page.EP[2]);
    if (!(Pupper > Pe)) {
        ClearPass(page);
        return Unreachable(Pe, Pupper, -std::numeric_limits<double>::infinity());
    }
    const double etaEj = page.FEpsEjector;
    double below = Pe;       // the excess at zero lift is -etaEj
    bool bracketable = true; // below has a negative excess
    double highest = Pe;     // of the valid states
    double best = -std::numeric_limits<double>::infinity();
    std::optional<double> root;
    if (!(etaEj > 0)) root = Pe;
    for (int k = 1; k <= ScanIntervals && !root; ++k) {
        const double P = Pe + (Pupper - Pe) * k / ScanIntervals;
        const std::optional<double> f = Excess(page, r, P);
        bracketable = bracketable && f;
        if (!f) continue;
        highest = P;
        best = std::max(best, *f + etaEj);
        if (*f < 0) {
            below = P;
            bracketable = true;
        } else if (bracketable) {
            root = Bisect(page, r, below, P);
        }
    }
    if (!root) {
        ClearPass(page);
        return Unreachable(Pe, highest > Pe ? highest : Pupper, best);
    }
    page.P_interm = *root;
    EjectorPass(page, r); // the page holds the pass at the solution
    return {};
}

} // namespace

double NextSeparatorPressure(double Pe, double Pinterm, double etaEj, double r) {
    const double lift = Pinterm - Pe;
    if (std::abs(lift) <= ZeroLiftFraction * Pe) return Pe;
    return Pe + etaEj * lift / r;
}

double EjectorPass(TEjectorPage& page, const TRefrigerant& r) {
    auto& H = page.EH;
    const double Pim = page.P_interm;
    const double Tgo = page.FTgOEjector;
    const double eps = page.FepsTEjector;
    H[10] = r.HDewP(Pim, NoGuess, NoGuess);
    H[6] = r.HBubP(Pim, NoGuess, NoGuess);
    const double hmax = r.HTP(Tgo, Pim, VapourBranch, NoGuess);

    H[4] = H[3] - eps * (hmax - H[10]);
    H[1] = H[10] + eps * (hmax - H[10]);

    const double m = (H[10] - H[4]) / (H[8] - H[6]);
    page.FmEjector = m;
    H[5] = (H[4] + m * H[8]) / (1.0 + m);

    HeatExchangerOutletState(r, H[4], page.EP[4], page.FTeEjector, Tgo, LiquidBranch, page.ET[4],
                             page.EV[4]);
    page.ES[4] = r.STV(page.ET[4], page.EV[4], VapourBranch);

    const double sVapour = r.SDewP(Pim, NoGuess, NoGuess);
    const double sLiquid = r.SBubP(Pim, NoGuess, NoGuess);
    const double h4s = IsentropicEnthalpy(r, page.ES[4], Pim, sLiquid, sVapour, LiquidBranch);
    const double h8s = IsentropicEnthalpy(r, page.ES[8], Pim, sLiquid, sVapour, VapourBranch);
    return (h8s - H[8]) * m / (H[4] - h4s);
}

TCycleMessage SolveSeparatorPressure(TEjectorPage& page, const TRefrigerant& r) {
    page.FBracketed = false;
    if (FixedPoint(page, r)) return {};
    return Bracketed(page, r);
}
