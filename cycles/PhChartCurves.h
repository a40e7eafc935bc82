#pragma once
// The lines of a log(p)-h chart of a fluid, in chart units (h in kJ/kg, p in bar): saturation
// dome, isotherms, isentropes, isochores and lines of constant quality. Computed from the
// fluid model; drawing them is the chart renderer's job.
#include <string>
#include <vector>

class TRefrigerant;

struct TChartPoint {
    double H; ///< kJ/kg
    double P; ///< bar
};

struct TChartLine {
    double Value = 0; ///< the constant: degC, kJ/(kg K), m3/kg or quality
    std::vector<TChartPoint> Points;
};

struct TChartRange {
    double HMin = 60, HMax = 620;  ///< kJ/kg
    double PMin = 5.2, PMax = 200; ///< bar
};

struct TPhChartCurves {
    std::vector<TChartPoint> BubbleLine; ///< saturated liquid, low to high pressure
    std::vector<TChartPoint> DewLine;    ///< saturated vapour, low to high pressure
    std::vector<TChartLine> Isotherms;   ///< degC
    std::vector<TChartLine> Isentropes;  ///< kJ/(kg K)
    std::vector<TChartLine> Isochores;   ///< m3/kg
    std::vector<TChartLine> Qualities;   ///< vapour mass fraction
};

/// Values of the families drawn on the chart.
struct TChartFamilies {
    std::vector<double> Isotherms;  ///< degC
    std::vector<double> Isentropes; ///< kJ/(kg K)
    std::vector<double> Isochores;  ///< m3/kg
    std::vector<double> Qualities;
    static TChartFamilies
    Standard(); ///< -55..150 degC, 0.60..2.65 kJ/(kg K), 0.0015..0.15 m3/kg, 0.1..0.9
};

/// Computes every line of the chart over the range. Points the model cannot give are left out,
/// so a line may have gaps closed by straight segments; nothing here raises.
TPhChartCurves ComputePhChartCurves(const TRefrigerant& model, const TChartRange& range,
                                    const TChartFamilies& families);
