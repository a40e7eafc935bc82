/*
 * Turns a page's settings into name and text pairs, and reads such pairs back over the variant's
 * default settings. Exact writes 17 significant digits, which is enough for Number's from_chars to
 * recover the same double. A value that does not parse, or that its option's check rejects, is
 * skipped.
 */
#include "SettingsEntries.h"

#include <charconv>
#include <cstdio>

namespace {

const std::string ControlledKey(ToolText("controlled"));
const std::string CapacityKey(ToolText("capacity"));
const std::string HeatingKey(ToolText("heating"));

std::string Exact(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::optional<double> Number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    double value = 0;
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    // Text left over after the number makes the whole entry invalid, so "12.5bar" is rejected.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

bool Flag(const std::optional<std::string>& text) {
    // Any text other than exactly "1", including a missing entry, reads as false.
    return text && *text == "1";
}

} // namespace

TSettingsEntries SettingsEntries(const TCycleSettings& s) {
    TSettingsEntries entries;
    for (const TCycleOptionInfo& o : CycleOptions)
        if (AppliesTo(o.Option, s.Variant))
            entries.emplace_back(std::string(o.Name), Exact(s[o.Option]));
    entries.emplace_back(ControlledKey, s.Controlled ? "1" : "0");
    // Without a capacity, neither the capacity entry nor the heating entry is written.
    if (s.Capacity) {
        entries.emplace_back(CapacityKey, Exact(s.Capacity->kW));
        entries.emplace_back(HeatingKey, s.Capacity->Heating ? "1" : "0");
    }
    return entries;
}

TCycleSettings
SettingsFromEntries(TCycleVariant Variant,
                    const std::function<std::optional<std::string>(const std::string&)>& Lookup) {
    TCycleSettings s = DefaultSettings(Variant);
    for (const TCycleOptionInfo& o : CycleOptions) {
        if (!AppliesTo(o.Option, Variant)) continue;
        const auto value = Number(Lookup(std::string(o.Name)));
        if (value && OptionValueProblem(o, *value, o.Name, "").empty()) s[o.Option] = *value;
    }
    // Controlled is always overwritten, so a missing entry switches it off instead of keeping the
    // default.
    s.Controlled = Flag(Lookup(ControlledKey));
    // Heating is only consulted when a valid capacity was read.
    if (const auto kW = Number(Lookup(CapacityKey)); kW && CapacityProblem(*kW, "").empty())
        s.Capacity = TCapacity{*kW, Flag(Lookup(HeatingKey))};
    return s;
}
