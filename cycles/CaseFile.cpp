/*
 * Reads a case file's JSON into TCycleSettings. ReadCase parses the text and requires an object
 * whose "variant" is a string that ParseVariant knows. It starts from DefaultSettings of that
 * variant and hands each parameter to ReadParameter. ReadParameter sends controlled, capacity and
 * heating to their own readers, and any other key to an option that must apply to the variant and
 * lie within its range. Settings is written only when every step passes, and Problem is then
 * cleared.
 */
#include "CaseFile.h"

#include "CycleCaptions.h"
#include "JsonValue.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

using TKind = TJsonValue::TKind;

// The file holds capacity in W, while the settings hold kW.
constexpr double WPerKW = 1000.0;

// The keys of the tool's JSON.
const std::string VariantKey(ToolText("variant"));
const std::string ParametersKey(ToolText("parameters"));

// Twelve significant digits, for the value that a range message quotes.
std::string Shortest(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    return buffer;
}

/// The option value of a parameter in SI units, as the tool's option would give it.
bool ReadOption(const TCycleOptionInfo& o, const TJsonValue& v, TCycleSettings& s,
                std::string& Problem) {
    const std::string context = std::string(ToolText("parameter ")) + std::string(o.Name);
    if (v.Kind != TKind::Number) {
        Problem =
            context + std::string(ToolText(" is not a number; allowed: ")) + OptionRangeText(o);
        return false;
    }
    // The file holds SI values; the value is converted to the option's unit and rounded before the
    // range check, so the check sees the value that is stored.
    const double value = DecimalRounded(OptionFromSI(o.Option, v.Number));
    Problem = OptionValueProblem(o, value, context, Shortest(value));
    if (!Problem.empty()) return false;
    s[o.Option] = value;
    return true;
}

bool ReadBool(const std::string& Key, const TJsonValue& v, bool& Value, std::string& Problem) {
    if (v.Kind != TKind::Bool) {
        Problem = std::string(ToolText("parameter ")) + Key +
                  std::string(ToolText(" is not true or false"));
        return false;
    }
    Value = v.Bool;
    return true;
}

bool ReadCapacity(const TJsonValue& v, TCycleSettings& s, std::string& Problem) {
    // A non-number becomes NaN so that CapacityProblem reports it; a value of 5000 becomes 5 kW.
    const double kW = v.Kind == TKind::Number ? v.Number / WPerKW : std::nan("");
    Problem = CapacityProblem(kW, std::string(ToolText("parameter capacity")));
    if (!Problem.empty()) return false;
    // Keeps a heating flag read earlier, so the key order does not matter.
    s.Capacity = TCapacity{DecimalRounded(kW), s.Capacity && s.Capacity->Heating};
    return true;
}

bool ReadParameter(const std::string& Key, const TJsonValue& v, TCycleSettings& s,
                   std::string& Problem) {
    if (Key == "controlled") return ReadBool(Key, v, s.Controlled, Problem);
    if (Key == "capacity") return ReadCapacity(v, s, Problem);
    if (Key == "heating") {
        bool heating = false;
        if (!ReadBool(Key, v, heating, Problem)) return false;
        // Keeps a capacity read earlier; without one, kW stays 0, which ReadParameters rejects
        // once all keys are read.
        s.Capacity = TCapacity{s.Capacity ? s.Capacity->kW : 0, heating};
        return true;
    }
    const TCycleOptionInfo* o = FindCycleOption(Key);
    // A name must match the found option's own name exactly.
    if (!o || o->Name != Key) {
        Problem = std::string(ToolText("unknown parameter '")) + Key + "'";
        return false;
    }
    Problem = OptionAppliesProblem(*o, s.Variant);
    return Problem.empty() && ReadOption(*o, v, s, Problem);
}

bool ReadParameters(const TJsonValue& Parameters, TCycleSettings& s, std::string& Problem) {
    if (Parameters.Kind != TKind::Object) {
        Problem = std::string(ToolText("\"parameters\" is not an object"));
        return false;
    }
    for (const auto& [key, value] : Parameters.Object)
        if (!ReadParameter(key, value, s, Problem)) return false;
    // Checked after all keys, so capacity and heating may come in either order.
    if (s.Capacity && !(s.Capacity->kW > 0)) {
        Problem = std::string(ToolText("parameter heating is given without a capacity"));
        return false;
    }
    return true;
}

} // namespace

bool ReadCase(const std::string& Text, TCycleSettings& Settings, std::string& Problem) {
    TJsonValue json;
    try {
        json = ParseJson(Text);
    } catch (const std::runtime_error& e) {
        Problem = std::string(ToolText("not a case file: ")) + e.what();
        return false;
    }
    if (json.Kind != TKind::Object || !json.Has(VariantKey) ||
        json[VariantKey].Kind != TKind::String) {
        Problem = std::string(ToolText("not a case file: no \"variant\""));
        return false;
    }
    const auto variant = ParseVariant(json[VariantKey].String);
    if (!variant) {
        Problem = std::string(ToolText("unknown variant '")) + json[VariantKey].String +
                  std::string(ToolText("'; valid: ")) + VariantNames();
        return false;
    }
    TCycleSettings s = DefaultSettings(*variant);
    // A case without "parameters" opens with the variant's start values.
    if (json.Has(ParametersKey) && !ReadParameters(json[ParametersKey], s, Problem)) return false;
    Settings = s;
    Problem.clear();
    return true;
}
