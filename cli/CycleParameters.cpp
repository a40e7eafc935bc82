#include "CycleParameters.h"

#include "CliText.h"
#include "CycleCaptions.h"

#include <cmath>

namespace cli {

const TCycleParameter* FindCycleParameter(std::string_view Name) {
    for (const TCycleParameter& p : CycleParameters())
        if (p.Name == Name || (!p.Alias.empty() && p.Alias == Name)) return &p;
    return nullptr;
}

std::string RangeText(const TCycleParameter& Parameter) {
    std::string text =
        FormatFixed(Parameter.Min, 0, ".") + ".." + FormatFixed(Parameter.Max, 0, ".");
    if (!Parameter.Unit.empty()) text += " " + std::string(Parameter.Unit);
    return text;
}

bool ParseSetting(const TCycleParameter& Parameter, std::string_view Text, std::string_view Context,
                  double& Value, std::string& Error) {
    const std::string allowed = "; allowed: " + RangeText(Parameter);
    double value = 0;
    if (!ParseNumber(Text, value)) {
        Error = std::string(Context) + ": '" + std::string(Text) + "' is not a number" + allowed;
        return false;
    }
    if (!std::isfinite(value)) {
        Error =
            std::string(Context) + ": " + std::string(Text) + " is not a finite number" + allowed;
        return false;
    }
    if (value < Parameter.Min || value > Parameter.Max) {
        Error = std::string(Context) + " " + std::string(Text) + " is outside the allowed range " +
                RangeText(Parameter) + " (" + std::string(Parameter.Title) + ")";
        return false;
    }
    Value = value;
    return true;
}

std::string CheckApplies(const TCycleParameter& Parameter, TCycleVariant Variant) {
    if (AppliesTo(Parameter, Variant)) return {};
    std::string where;
    for (TCycleVariant v :
         {TCycleVariant::OneStage, TCycleVariant::GasBypass, TCycleVariant::Ejector})
        if (AppliesTo(Parameter, v))
            where += (where.empty() ? "" : ", ") + std::string(VariantName(v));
    return "--" + std::string(Parameter.Name) + ", the " + std::string(Parameter.Title) +
           ", applies to " + where + " only, not to " + std::string(VariantName(Variant));
}

} // namespace cli
