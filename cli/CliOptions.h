#pragma once
// The options of the property commands: --units (the wrapper's unit system), --ref (the
// enthalpy/entropy reference state), both read by the engine's WrapperSettings, and --refprop
// (the external property library's folder).
#include "CRefrigWrapper.h"
#include "WrapperSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// The option of the reference state, as its error lines name it.
inline constexpr std::string_view RefOption = "--ref";

struct TPropertyOptions : TWrapperSettings {
    std::optional<std::string> RefPropDir; ///< use the external library found from this folder
};

/// Reads the --units, --ref and --refprop options (with the value as the next word or after '=')
/// that stand at Args[Index...], and leaves Index at the first other word. --ref and --refprop
/// may be given once; --units again and again, as long as each quantity comes once.
bool ParsePropertyOptions(const std::vector<std::string>& Args, std::size_t& Index,
                          TPropertyOptions& Options, std::string& Error);

/// A wrapper in the mode the options ask for: the external library's catalogue with its fluid
/// folder for --refprop, the native one otherwise. No fluid is selected.
std::unique_ptr<TRefrigerantWrapper> MakeWrapper(const TPropertyOptions& Options);

/// True for the words ParsePropertyOptions reads ("--units", "--ref=IIR", ...).
bool IsPropertyOption(std::string_view Word);

} // namespace cli
