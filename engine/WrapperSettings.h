#pragma once
// The units and the enthalpy/entropy reference state of a wrapper as a user writes them, the
// same for the tool's --units and --ref and the Python module's units= and ref=.
#include "CRefrigWrapper.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A quantity of the units text with its unit symbols, element i for the unit of ordinal i.
struct TUnitQuantity {
    std::string_view Key;
    std::string_view Title;
    std::vector<std::string_view> Symbols;
    void (*Apply)(TRefrigerantWrapper& Wrapper, int Ordinal);
};

/// The nine quantities in the wrapper's order: T, P, V, H, S, CP, MU, K, W.
const std::vector<TUnitQuantity>& UnitQuantities();

/// "default, ASHRAE, IIR, NBP, SATLIQ:T:H:S, TP:T:P:H:S"
std::string_view ReferenceChoices();

struct TWrapperSettings {
    std::vector<std::pair<const TUnitQuantity*, int>> Units; ///< in the order given
    std::optional<THSReferenceInfo> Reference;               ///< in the units given
};

/// "T=C,P=bar": quantity keys and unit symbols regardless of case; each quantity once, also
/// across calls. Option names the setting in the error line ("--units", "units").
bool ParseUnits(std::string_view Text, std::string_view Option, TWrapperSettings& Settings,
                std::string& Error);

/// default | ASHRAE | IIR | NBP | SATLIQ:T:H:S | TP:T:P:H:S, keywords regardless of case, the
/// values in the units of the settings.
bool ParseReference(std::string_view Text, std::string_view Option, TWrapperSettings& Settings,
                    std::string& Error);

/// Units first, so that the reference values are read in them; the reference needs a fluid.
void ApplyUnits(const TWrapperSettings& Settings, TRefrigerantWrapper& Wrapper);
/// Empty when the reference took effect (or none is asked for), else the line that refuses
/// it, beginning with Option.
std::string ApplyReference(const TWrapperSettings& Settings, std::string_view Option,
                           TRefrigerantWrapper& Wrapper);
