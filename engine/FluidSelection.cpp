/*
 * Resolves the text a user types for a fluid against the wrapper's catalogue, and builds the lines
 * shown when that fails. SelectFluid tries an entry number, then an R-number, then a full name,
 * each through the wrapper's setters and its Error flag. The two reason builders collect the
 * accepted names by walking the catalogue.
 */
#include "FluidSelection.h"

#include "NumberText.h"

namespace {

std::string JoinNames(const std::vector<std::string>& Names) {
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

bool SelectFluid(TRefrigerantWrapper& Wrapper, const std::string& Fluid) {
    int n = 0;
    // Text of digits alone is taken only as an entry number and never falls through to the
    // R-number or full-name lookups.
    if (ParseCount(Fluid, n)) {
        Wrapper.SetInternalNumber(n);
        return !Wrapper.Error();
    }
    // The full-name lookup runs only after the R-number lookup has left Error set.
    Wrapper.SetRNumber(Fluid);
    if (!Wrapper.Error()) return true;
    Wrapper.SetFullName(Fluid);
    return !Wrapper.Error();
}

std::string UnknownFluidReason(const TRefrigerantWrapper& Wrapper, const std::string& Fluid) {
    std::vector<std::string> names;
    for (int k = 1; k <= Wrapper.NumRefrig(); ++k)
        names.push_back(Wrapper.CatalogueRNumber(Wrapper.CatalogueSorted(k)));
    return "unknown fluid '" + Fluid + "'; valid: R-numbers in any case (" + JoinNames(names) +
           "), entry numbers 1-" + std::to_string(Wrapper.NumRefrig()) +
           " or full names as 'frostline-cli list' shows";
}

std::string NoModelReason(const TRefrigerantWrapper& Wrapper, const std::string& Fluid) {
    std::vector<std::string> names;
    // Only native entries for which NativeRefrigerantCreator gives a creator are listed.
    for (int n = 1; n <= NativeRefrigCount; ++n)
        if (NativeRefrigerantCreator(n)) names.push_back(Wrapper.CatalogueRNumber(n));
    return "fluid '" + Fluid +
           "' has no property model yet; fluids with a model: " + JoinNames(names);
}
