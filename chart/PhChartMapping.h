#pragma once
// Pixel mapping of a log(p)-h chart picture: enthalpy linear, pressure logarithmic. One
// mapping object per chart serves drawing the chart, the cycle and hit tests.
#include <cmath>

struct TPixel {
    int X = 0, Y = 0;
    bool operator==(const TPixel&) const = default;
};

struct TPhChartMapping {
    double Xom;                    ///< pixels per kJ/kg
    double Yom;                    ///< pixels per decade of pressure
    int XOrigin;                   ///< x of HMin
    int YOrigin;                   ///< y of PMin
    int Width, Height;             ///< picture size, pixels
    double HMin = 60, HMax = 620;  ///< kJ/kg
    double PMin = 5.2, PMax = 200; ///< bar
    double HLabelStep;             ///< kJ/kg between enthalpy axis labels

    /// The main window's 640 x 444 chart: 60..620 kJ/kg on x = 44..614, 5.2..200 bar on y =
    /// 389..25.
    static TPhChartMapping MainWindow() {
        return {57.0 / 56.0, 364.0 / (std::log10(200.0) - std::log10(5.2)),
                44,          389,
                640,         444,
                60,          620,
                5.2,         200,
                40};
    }

    /// The Detailed window's 1001 x 672 chart: x = 72..949, y = 585..52.
    static TPhChartMapping Detailed() {
        return {877.0 / 560.0,
                533.0 / (std::log10(200.0) - std::log10(5.2)),
                72,
                585,
                1001,
                672,
                60,
                620,
                5.2,
                200,
                20};
    }

    /// Rounded pixel of (h kJ/kg, p bar); halves go to the even neighbour. Nothing is clamped.
    TPixel PhToPixel(double h, double p) const {
        const double x = std::nearbyint((h - HMin) * Xom) + XOrigin;
        const double y = YOrigin - std::nearbyint((std::log10(p) - std::log10(PMin)) * Yom);
        return {ToPixel(x), ToPixel(y)};
    }

    /// Unrounded position, for smooth chart lines.
    double XOf(double h) const { return (h - HMin) * Xom + XOrigin; }
    double YOf(double p) const { return YOrigin - (std::log10(p) - std::log10(PMin)) * Yom; }

    /// @name The other way: enthalpy (kJ/kg) and pressure (bar) at a pixel position
    /// @{
    double HAt(double x) const { return (x - XOrigin) / Xom + HMin; }
    double PAt(double y) const { return PMin * std::pow(10.0, (YOrigin - y) / Yom); }
    /// @}

    /// @name The plot area: between the axes, HMin..HMax by PMin..PMax
    /// @{
    double PlotLeft() const { return XOf(HMin); }
    double PlotRight() const { return XOf(HMax); }
    double PlotTop() const { return YOf(PMax); }
    double PlotBottom() const { return YOf(PMin); }
    bool InPlot(double x, double y) const {
        return x >= PlotLeft() && x <= PlotRight() && y >= PlotTop() && y <= PlotBottom();
    }
    /// @}

private:
    // Far outside any picture, but inside int: failed states (ErrorValue, p <= 0) stay off-chart.
    static int ToPixel(double v) {
        constexpr double Far = 1e7;
        if (std::isnan(v)) return static_cast<int>(-Far);
        return static_cast<int>(v < -Far ? -Far : (v > Far ? Far : v));
    }
};
