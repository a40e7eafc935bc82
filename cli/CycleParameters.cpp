#include "CycleParameters.h"

#include "CliText.h"

namespace cli {

const TCycleParameter* FindCycleParameter(std::string_view Name) {
    return FindCycleOption(Name);
}

std::string RangeText(const TCycleParameter& Parameter) {
    return OptionRangeText(Parameter);
}

bool ParseSetting(const TCycleParameter& Parameter, std::string_view Text, std::string_view Context,
                  double& Value, std::string& Error) {
    double value = 0;
    if (!ParseNumber(Text, value)) {
        Error = std::string(Context) + ": '" + std::string(Text) +
                "' is not a number; allowed: " + RangeText(Parameter);
        return false;
    }
    Error = OptionValueProblem(Parameter, value, Context, Text);
    if (!Error.empty()) return false;
    Value = value;
    return true;
}

std::string CheckApplies(const TCycleParameter& Parameter, TCycleVariant Variant) {
    return OptionAppliesProblem(Parameter, Variant);
}

} // namespace cli
