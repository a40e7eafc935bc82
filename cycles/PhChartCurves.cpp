/*
 * Builds the lines of a log(p)-h chart for one refrigerant model: the saturation dome, isotherms,
 * isentropes, isochores and quality lines, as points in kJ/kg and bar. Every model call goes
 * through Shielded, which turns an exception or invalid result into ErrorValue, and Add drops any
 * point with an invalid coordinate, so a line gets gaps instead of failing. Isotherms, isentropes
 * and isochores share one log-spaced pressure grid, while quality lines get their own grid ending
 * just below the critical pressure. Inside the dome, isentropes and isochores take their points
 * from SaturationAt by linear interpolation in quality.
 */
#include "PhChartCurves.h"

#include "CRefrigerant.h"
#include "kivUnitConv.h"

#include <cmath>
#include <exception>
#include <functional>

namespace {

using kiv::JPerKJ;
using kiv::PaPerBar;

constexpr int PressureSteps = 90; // points per line along log p

// Rejects NaN, infinities and the model's error marker alike.
bool Valid(double x) {
    return std::isfinite(x) && !IsErrorValue(x);
}

// Pressures (Pa) spaced evenly in log p over the chart range.
std::vector<double> PressureGrid(const TChartRange& r, int steps) {
    // The range is in bar and the result in Pa; with 90 steps from 5.2 to 200 bar, each point is
    // (200/5.2)^(1/90), about 1.041 times the previous one.
    std::vector<double> p;
    const double a = std::log(r.PMin), b = std::log(r.PMax);
    for (int i = 0; i <= steps; ++i)
        p.push_back(std::exp(a + (b - a) * i / steps) * PaPerBar);
    return p;
}

// Evaluates a property call, turning failures into "no point".
double Shielded(const std::function<double()>& f) {
    try {
        const double v = f();
        return Valid(v) ? v : ErrorValue;
    } catch (const std::exception&) {
        return ErrorValue;
    }
}

void Add(std::vector<TChartPoint>& line, double hJ, double pPa) {
    if (Valid(hJ) && Valid(pPa)) line.push_back({hJ / JPerKJ, pPa / PaPerBar});
}

struct TSaturation {
    double TSat, hBub, hDew, sBub, sDew, vBub, vDew;
};

// Saturated states at P, or false above the critical pressure or where the model fails.
bool SaturationAt(const TRefrigerant& m, double P, TSaturation& s) {
    // At or above the critical pressure no model call is made.
    if (P >= m.PCK()) return false;
    s.TSat = Shielded([&] { return m.TDewP(P, -1); });
    if (!Valid(s.TSat)) return false;
    s.hBub = Shielded([&] { return m.HBubT(s.TSat, -1); });
    s.hDew = Shielded([&] { return m.HDewT(s.TSat, -1); });
    s.sBub = Shielded([&] { return m.SBubT(s.TSat, -1); });
    s.sDew = Shielded([&] { return m.SDewT(s.TSat, -1); });
    s.vBub = Shielded([&] { return m.VBubT(s.TSat); });
    s.vDew = Shielded([&] { return m.VDewT(s.TSat, -1); });
    // All six values must be valid, because callers interpolate between the bubble and dew values.
    return Valid(s.hBub) && Valid(s.hDew) && Valid(s.sBub) && Valid(s.sDew) && Valid(s.vBub) &&
           Valid(s.vDew);
}

void ComputeDome(const TRefrigerant& m, TPhChartCurves& c) {
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        // Denser towards the critical point, where the dome bends sharply.
        const double u = 1.0 - std::pow(1.0 - static_cast<double>(i) / n, 1.6);
        // The loop ends 1 mK below the critical temperature, and the critical point itself is
        // appended after the loop.
        const double T = m.TMIN() + (m.TCK() - 1e-3 - m.TMIN()) * u;
        const double P = Shielded([&] { return m.PDewT(T); });
        Add(c.BubbleLine, Shielded([&] { return m.HBubT(T, -1); }), P);
        Add(c.DewLine, Shielded([&] { return m.HDewT(T, -1); }), P);
    }
    const double hc = Shielded([&] { return m.HCK(); });
    // Both lines end at the same critical point, so the dome closes.
    Add(c.BubbleLine, hc, m.PCK());
    Add(c.DewLine, hc, m.PCK());
}

TChartLine Isotherm(const TRefrigerant& m, double tC, const std::vector<double>& grid) {
    TChartLine line{tC, {}};
    const double T = tC + kiv::CelsiusOffset;
    // Above the critical temperature there is no saturation pressure, and the whole line is one
    // branch.
    const double Psat = T < m.TCK() ? Shielded([&] { return m.PDewT(T); }) : ErrorValue;
    // From high to low pressure: liquid (or dense fluid), the horizontal two-phase part, vapour.
    for (auto it = grid.rbegin(); it != grid.rend(); ++it) {
        const double P = *it;
        // The two-phase pair goes in once, when the descending grid first drops below Psat while
        // the last stored point is still at or above it; bubble comes before dew because pressure
        // is falling.
        if (Valid(Psat) && P < Psat &&
            (line.Points.empty() || line.Points.back().P * PaPerBar >= Psat)) {
            Add(line.Points, Shielded([&] { return m.HBubT(T, -1); }), Psat);
            Add(line.Points, Shielded([&] { return m.HDewT(T, -1); }), Psat);
        }
        // Branch 0 is used above the saturation pressure; branch 1 is used below it and for every
        // pressure of a supercritical isotherm.
        const Byte branch = Valid(Psat) && P > Psat ? 0 : 1;
        Add(line.Points, Shielded([&] { return m.HTP(T, P, branch, -1); }), P);
    }
    return line;
}

TChartLine Isentrope(const TRefrigerant& m, double sKJ, const std::vector<double>& grid) {
    TChartLine line{sKJ, {}};
    const double S = sKJ * JPerKJ;
    // Each converged T and V seeds the next pressure; -1 is what the other calls here pass when
    // they give no guess.
    double TGuess = -1, VGuess = -1;
    for (double P : grid) {
        TSaturation sat{};
        // Inside the dome, h is interpolated at quality X = (S - sBub) / (sDew - sBub).
        if (SaturationAt(m, P, sat) && S >= sat.sBub && S <= sat.sDew) {
            const double X = (S - sat.sBub) / (sat.sDew - sat.sBub);
            Add(line.Points, sat.hBub + X * (sat.hDew - sat.hBub), P);
            continue;
        }
        // The liquid branch is used only below the critical pressure and left of the
        // saturated-liquid entropy; otherwise the vapour branch is used.
        const bool liquid = Valid(sat.TSat) && P < m.PCK() && S < sat.sBub;
        double T = ErrorValue, V = ErrorValue;
        try {
            m.TVSP(S, P, T, V, liquid ? 0 : 1, TGuess, VGuess);
        } catch (const std::exception&) {
            T = ErrorValue;
        }
        // A failed point is skipped, and the guesses stay at the last good solution.
        if (!Valid(T) || !Valid(V) || V <= 0) continue;
        TGuess = T;
        VGuess = V;
        Add(line.Points, Shielded([&] { return m.HTV(T, V, 1); }), P);
    }
    return line;
}

TChartLine Isochore(const TRefrigerant& m, double v, const std::vector<double>& grid) {
    TChartLine line{v, {}};
    double TGuess = -1;
    for (double P : grid) {
        TSaturation sat{};
        if (SaturationAt(m, P, sat) && v >= sat.vBub && v <= sat.vDew) {
            const double X = (v - sat.vBub) / (sat.vDew - sat.vBub);
            Add(line.Points, sat.hBub + X * (sat.hDew - sat.hBub), P);
            continue;
        }
        const double T = Shielded([&] { return m.TVP(v, P, 1, TGuess); });
        // Temperatures outside the model's range are dropped as points.
        if (!Valid(T) || T < m.TMIN() || T > m.TMax()) continue;
        TGuess = T;
        Add(line.Points, Shielded([&] { return m.HTV(T, v, 1); }), P);
    }
    return line;
}

TChartLine Quality(const TRefrigerant& m, double X, const std::vector<double>& grid) {
    TChartLine line{X, {}};
    for (double P : grid) {
        TSaturation sat{};
        if (!SaturationAt(m, P, sat)) continue;
        // For X = 0.1 the point lies a tenth of the way from hBub to hDew.
        Add(line.Points, sat.hBub + X * (sat.hDew - sat.hBub), P);
    }
    // The lines meet at the critical point.
    Add(line.Points, Shielded([&] { return m.HCK(); }), m.PCK());
    return line;
}

} // namespace

TChartFamilies TChartFamilies::Standard() {
    TChartFamilies f;
    // Forty-two isotherms from -55 to 150 degC and forty-two isentropes from 0.60 to 2.65 kJ/(kg
    // K); stepping in integers and dividing avoids sums like 0.05 + 0.05 drifting.
    for (int t = -55; t <= 150; t += 5)
        f.Isotherms.push_back(t);
    for (int s = 60; s <= 265; s += 5)
        f.Isentropes.push_back(s / 100.0);
    f.Isochores = {0.0015, 0.002, 0.003, 0.004, 0.006, 0.008, 0.01, 0.015,
                   0.02,   0.03,  0.04,  0.06,  0.08,  0.1,   0.15};
    for (int x = 1; x <= 9; ++x)
        f.Qualities.push_back(x / 10.0);
    return f;
}

TPhChartCurves ComputePhChartCurves(const TRefrigerant& model, const TChartRange& range,
                                    const TChartFamilies& families) {
    TPhChartCurves c;
    ComputeDome(model, c);
    const std::vector<double> grid = PressureGrid(range, PressureSteps);
    // The quality lines start at the lowest pressure of the model, below the chart.
    std::vector<double> satGrid;
    // Geometric grid of 91 pressures from pLow up to 0.9995 × PCK, stopping short of the critical
    // pressure, where SaturationAt would give no point.
    const double pLow = std::max(model.PMin(), range.PMin * PaPerBar);
    for (int i = 0; i <= PressureSteps; ++i)
        satGrid.push_back(
            pLow * std::pow(model.PCK() * 0.9995 / pLow, static_cast<double>(i) / PressureSteps));
    for (double t : families.Isotherms)
        c.Isotherms.push_back(Isotherm(model, t, grid));
    for (double s : families.Isentropes)
        c.Isentropes.push_back(Isentrope(model, s, grid));
    for (double v : families.Isochores)
        c.Isochores.push_back(Isochore(model, v, grid));
    for (double x : families.Qualities)
        c.Qualities.push_back(Quality(model, x, satGrid));
    return c;
}
