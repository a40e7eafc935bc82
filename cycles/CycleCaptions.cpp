/*
 * Turns the SI state of the three pages into label texts. TCaptionFormat converts each quantity: K
 * to °C with one decimal, Pa to bar with none, J/kg to kJ/kg with two. It writes a dash for any
 * non-finite value. Each page function chooses which slots get temperature and pressure and which
 * get temperature alone, then adds the energies from CycleEnergies. FormatFixed and DecimalsOf
 * also serve the slider captions.
 */
#include "CycleCaptions.h"

#include "CycleEnergies.h"
#include "kivUnitConv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* Celsius = "\u00b0C";

// What a step could not compute shows as a dash, never as a number.
constexpr const char* NoValue = "\u2014";

class TCaptionFormat {
public:
    explicit TCaptionFormat(std::string_view decimalSeparator) : FSeparator(decimalSeparator) {}

    std::string Temperature(double T) const { return Fixed(T - kiv::CelsiusOffset, 1); }
    std::string Pressure(double P) const { return Fixed(P / 100000.0, 0); }
    std::string Energy(double h) const { return Fixed(h / 1000.0, 2); }
    std::string Fraction(double x) const { return Fixed(x, 2); }
    std::string Fixed(double value, int decimals) const {
        return std::isfinite(value) ? FormatFixed(value, decimals, FSeparator) : NoValue;
    }

    /// "t °C / p bar": one form for every label, unambiguous where the comma is the decimal
    /// sign.
    std::string TemperaturePressure(double T, double P) const {
        return TemperatureOnly(T) + " / " + Pressure(P) + " bar";
    }
    std::string TemperatureOnly(double T) const { return Temperature(T) + " " + Celsius; }

private:
    // Only a view: the separator passed in must outlive the formatter, as it does for the locals
    // of the page functions below.
    std::string_view FSeparator;
};

void SetEnergies(TPageCaptions& c, const TCaptionFormat& f, const TCycleEnergies& e) {
    c.Qe = f.Energy(e.Qe);
    c.Qc = f.Energy(e.Qc);
    c.W = f.Energy(e.W);
}

} // namespace

std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator) {
    // snprintf truncates at the buffer size instead of writing past it.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // A text of only minus, zeros and point is a negative value that rounded to zero: -0.004 with
    // 2 decimals gives "-0.00", which becomes "0.00".
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

int DecimalsOf(double value) {
    // Tries 0, 1, 2 decimals in turn. For 92.5, 0 decimals leaves a difference of 0.5; at 1
    // decimal the scaled value is 925, so it returns 1.
    for (int decimals = 0; decimals < SliderDecimals; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        // The tolerance grows with the scaled size, so binary noise such as 0.1 * 10 still counts
        // as whole.
        if (std::fabs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::fabs(scaled)))
            return decimals;
    }
    return SliderDecimals;
}

std::string SliderCaption(const std::string& translatedTitle, double value, std::string_view suffix,
                          std::string_view decimalSeparator) {
    return translatedTitle + ": " + FormatFixed(value, DecimalsOf(value), decimalSeparator) +
           std::string(suffix);
}

TPageCaptions OneStageCaptions(const TOneStagePage& page, std::string_view decimalSeparator) {
    const TCaptionFormat f(decimalSeparator);
    const auto& T = page.T;
    const auto& P = page.P;
    TPageCaptions c;
    // Slot 4 is left out here because its label is split over two lines below.
    for (int slot : {1, 2, 3, 5, 6})
        c.Point[slot] = f.TemperaturePressure(T[slot], P[slot]);
    // Beside the valve there is room for two lines only.
    c.Point[4] = f.TemperatureOnly(T[4]) + "\n" + f.Pressure(P[4]) + " bar";
    SetEnergies(c, f, CycleEnergies(page));
    return c;
}

TPageCaptions GasBypassCaptions(const TGasBypassPage& page, std::string_view decimalSeparator) {
    const TCaptionFormat f(decimalSeparator);
    const auto& T = page.FT;
    const auto& P = page.FP;
    TPageCaptions c;
    c.Point[1] = f.TemperatureOnly(T[1]);
    c.Point[4] = f.TemperatureOnly(T[4]);
    for (int slot : {2, 3, 5, 6, 8})
        c.Point[slot] = f.TemperaturePressure(T[slot], P[slot]);
    c.Point[11] = f.TemperatureOnly(T[11]);
    c.Point[12] = f.TemperatureOnly(T[12]);
    SetEnergies(c, f, CycleEnergies(page));
    // Evaporator share of the compressor flow: with X5 = 0.3 it shows 0.70.
    c.MassFlowFraction = f.Fraction(1.0 - page.X5);
    return c;
}

TPageCaptions EjectorCaptions(const TEjectorPage& page, std::string_view decimalSeparator) {
    const TCaptionFormat f(decimalSeparator);
    const auto& T = page.ET;
    const auto& P = page.EP;
    TPageCaptions c;
    c.Point[1] = f.TemperatureOnly(T[1]);
    c.Point[4] = f.TemperatureOnly(T[4]);
    for (int slot : {2, 3, 5, 6, 8})
        c.Point[slot] = f.TemperaturePressure(T[slot], P[slot]);
    // Slots 10 and 11 hold the same state.
    c.Point[10] = f.TemperaturePressure(T[11], P[10]);
    SetEnergies(c, f, CycleEnergies(page));
    c.MassFlowFraction = f.Fraction(page.FmEjector);
    // Example: P5 = 38e5 Pa and P8 = 30e5 Pa give "8.0 bar".
    c.PressureLift = f.Fixed((P[5] - P[8]) / 100000.0, 1) + " bar";
    return c;
}
