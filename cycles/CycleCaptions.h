#pragma once
// Texts the computations write beside the plant scheme and in the result panels, shared by
// the main window and the command-line tool. Built from the SI state of a fresh computation,
// before the paint handler converts pressures and enthalpies for drawing.
#include "CyclePages.h"
#include "NumberText.h"
#include "Slots.h"

#include <string>
#include <string_view>

/// Fixed notation with the given decimals and decimal separator; a value that rounds to zero
/// is written without a minus sign.
std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator);

/// Caption of a slider panel: translated title, ": ", the value with the decimals it needs (at
/// most SliderDecimals), suffix.
std::string SliderCaption(const std::string& translatedTitle, double value, std::string_view suffix,
                          std::string_view decimalSeparator);

/// Most decimals a typed slider value keeps in its caption.
inline constexpr int SliderDecimals = 3;

/// The decimals value needs, up to SliderDecimals: 0 for 92, 1 for 92.5.
int DecimalsOf(double value);

struct TPageCaptions {
    /// Text of the point label in each slot; empty where the slot has no label.
    TSlots<std::string, 12> Point;
    std::string Qe;               ///< kJ/kg
    std::string W;                ///< kJ/kg
    std::string Qc;               ///< kJ/kg
    std::string MassFlowFraction; ///< evaporator flow per kg of compressor flow (pages 2, 3)
    std::string PressureLift;     ///< "x.x bar" (page 3)
};

TPageCaptions OneStageCaptions(const TOneStagePage& page, std::string_view decimalSeparator);
TPageCaptions GasBypassCaptions(const TGasBypassPage& page, std::string_view decimalSeparator);
TPageCaptions EjectorCaptions(const TEjectorPage& page, std::string_view decimalSeparator);
