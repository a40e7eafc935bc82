#pragma once
// A page's settings as name=value lines, as the settings file keeps them between sessions:
// every option of the variant in its own unit under its tool name, "controlled", and the
// capacity with "heating". Numbers are written so they read back exactly.
#include "CycleSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using TSettingsEntries = std::vector<std::pair<std::string, std::string>>;

TSettingsEntries SettingsEntries(const TCycleSettings& Settings);

/// The settings of Variant from the lines Lookup finds by name. A line that is missing, no
/// number or out of its option's range leaves the start value: a file edited by hand never
/// gives a setting the window could not have made.
TCycleSettings
SettingsFromEntries(TCycleVariant Variant,
                    const std::function<std::optional<std::string>(const std::string&)>& Lookup);
