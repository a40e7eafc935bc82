#pragma once
// The options of the property commands: --units (the wrapper's unit system), --ref (the
// enthalpy/entropy reference state) and --refprop (the external property library's folder).
#include "CRefrigWrapper.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// A quantity of --units with its unit symbols, element i for the unit of ordinal i.
struct TUnitQuantity {
    std::string_view Key;
    std::string_view Title;
    std::vector<std::string_view> Symbols;
    void (*Apply)(TRefrigerantWrapper& Wrapper, int Ordinal);
};

/// The nine quantities in the wrapper's order: T, P, V, H, S, CP, MU, K, W.
const std::vector<TUnitQuantity>& UnitQuantities();

struct TPropertyOptions {
    std::vector<std::pair<const TUnitQuantity*, int>> Units; ///< in the order given
    std::optional<THSReferenceInfo> Reference;               ///< in the units given
    std::optional<std::string> RefPropDir; ///< use the external library found from this folder
};

/// "T=C,P=bar": quantity keys and unit symbols regardless of case.
bool ParseUnits(std::string_view Text, TPropertyOptions& Options, std::string& Error);

/// default | ASHRAE | IIR | NBP | SATLIQ:T:H:S | TP:T:P:H:S, keywords regardless of case.
bool ParseReference(std::string_view Text, TPropertyOptions& Options, std::string& Error);

/// Reads the --units, --ref and --refprop options (with the value as the next word or after '=')
/// that stand at Args[Index...], and leaves Index at the first other word. --ref and --refprop
/// may be given once; --units again and again, as long as each quantity comes once.
bool ParsePropertyOptions(const std::vector<std::string>& Args, std::size_t& Index,
                          TPropertyOptions& Options, std::string& Error);

/// Units first, so that the reference values are read in them; the reference needs a fluid.
void ApplyUnits(const TPropertyOptions& Options, TRefrigerantWrapper& Wrapper);
/// Empty when the reference took effect, else the line that refuses it.
std::string ApplyReference(const TPropertyOptions& Options, TRefrigerantWrapper& Wrapper);

/// A wrapper in the mode the options ask for: the external library's catalogue with its fluid
/// folder for --refprop, the native one otherwise. No fluid is selected.
std::unique_ptr<TRefrigerantWrapper> MakeWrapper(const TPropertyOptions& Options);

/// True for the words ParsePropertyOptions reads ("--units", "--ref=IIR", ...).
bool IsPropertyOption(std::string_view Word);

} // namespace cli
