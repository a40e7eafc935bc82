#pragma once
// The settings of a cycle as the tool takes them: one option per slider of the pages, in the
// slider's unit and range (the table in cycles/CycleOptions.h).
#include "CycleSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// An option of the cycle pages, as the table in cycles/ describes it.
using TCycleParameter = TCycleOptionInfo;
using TParameterScale = TOptionScale;

/// Every option, indexed by TCycleOption.
inline const std::array<TCycleParameter, CycleOptionCount>& CycleParameters() {
    return CycleOptions;
}

/// The option of that name or alias; nullptr if there is none.
const TCycleParameter* FindCycleParameter(std::string_view Name);

inline bool AppliesTo(const TCycleParameter& Parameter, TCycleVariant Variant) {
    return ::AppliesTo(Parameter.Option, Variant);
}

/// Option value -> page field value, and back.
inline double ToPage(const TCycleParameter& Parameter, double Value) {
    return OptionToSI(Parameter.Option, Value);
}
inline double FromPage(const TCycleParameter& Parameter, double PageValue) {
    return OptionFromSI(Parameter.Option, PageValue);
}

/// "-50..15 °C"
std::string RangeText(const TCycleParameter& Parameter);

/// Reads Text as a value of the option: a finite number within the slider range. Context names
/// the value in the error line ("--te", "FROM of --vary te").
bool ParseSetting(const TCycleParameter& Parameter, std::string_view Text, std::string_view Context,
                  double& Value, std::string& Error);

/// Empty when the option applies to the variant, else the error line saying where it does.
std::string CheckApplies(const TCycleParameter& Parameter, TCycleVariant Variant);

} // namespace cli
