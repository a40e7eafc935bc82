/*
 * Links each cycle option to the page field it sets on each of the three page types, through a
 * table of member pointers in which nullptr means that page has no such setting. OptionField and
 * AppliesTo both read that table. A second table holds each variant's name, window title and
 * aliases, which are used to print and parse variants. The checking helpers build the tool's
 * refusal lines from an option's range and from the variants the option applies to.
 */
#include "CycleSettings.h"

#include "CycleCaptions.h"

#include <algorithm>
#include <cmath>

namespace {

using P1 = TOneStagePage;
using P2 = TGasBypassPage;
using P3 = TEjectorPage;

// One row per option: the field each page type sets from it, or nullptr where that page lacks the
// setting.
struct TOptionFields {
    double P1::*OneStage;
    double P2::*GasBypass;
    double P3::*Ejector;
};

// Rows are indexed by TCycleOption value, so their order must follow the enumeration; the last two
// rows belong to the gas bypass page only and to the ejector page only.
constexpr std::array<TOptionFields, CycleOptionCount> Fields{{
    {&P1::FTe, &P2::FTeGasBypass, &P3::FTeEjector},
    {&P1::FEo, &P2::FEoGasBypass, &P3::FEoEjector},
    {&P1::FepsT, &P2::FepsTGasBypass, &P3::FepsTEjector},
    {&P1::FPg, &P2::FPgGasBypass, &P3::FPgEjector},
    {&P1::FTgO, &P2::FTgOGasBypass, &P3::FTgOEjector},
    {&P1::FEtaIs, &P2::FEtaIsGasBypass, &P3::FEtaIsEjector},
    {&P1::FfQ, &P2::FfQGasBypass, &P3::FfQEjector},
    {nullptr, &P2::FTimGasBypass, nullptr},
    {nullptr, nullptr, &P3::FEpsEjector},
}};

struct TVariantName {
    TCycleVariant Variant;
    std::string_view Name;
    std::string_view Title;
    std::string_view Aliases[2];
};

// ParseVariant accepts the name or either alias; the ejector's first alias is the same as its
// name.
constexpr std::array<TVariantName, 3> Variants{{
    {TCycleVariant::OneStage,
     ToolText("one-stage"),
     ToolText("One stage"),
     {ToolText("onestage"), "1"}},
    {TCycleVariant::GasBypass,
     ToolText("gas-bypass"),
     ToolText("One stage gas bypass"),
     {ToolText("gasbypass"), "2"}},
    {TCycleVariant::Ejector,
     ToolText("ejector"),
     ToolText("One stage ejector"),
     {ToolText("ejector"), "3"}},
}};

// Expects v to have a row in Variants, because the search result is dereferenced without a check.
const TVariantName& Variant(TCycleVariant v) {
    return *std::find_if(Variants.begin(), Variants.end(),
                         [v](const TVariantName& n) { return n.Variant == v; });
}

} // namespace

TCycleSettings DefaultSettings(TCycleVariant Variant) {
    TCycleSettings settings;
    settings.Variant = Variant;
    // Every option gets its start value, including options the variant lacks; ApplySettings skips
    // those through the nullptr fields.
    for (const TCycleOptionInfo& o : CycleOptions)
        settings[o.Option] = o.Start;
    return settings;
}

// The page pointer only picks the overload; its value is never read.
double P1::*OptionField(TCycleOption Option, const P1*) {
    return Fields[Option].OneStage;
}

double P2::*OptionField(TCycleOption Option, const P2*) {
    return Fields[Option].GasBypass;
}

double P3::*OptionField(TCycleOption Option, const P3*) {
    return Fields[Option].Ejector;
}

bool AppliesTo(TCycleOption Option, TCycleVariant Variant) {
    switch (Variant) {
    case TCycleVariant::OneStage:
        return Fields[Option].OneStage != nullptr;
    case TCycleVariant::GasBypass:
        return Fields[Option].GasBypass != nullptr;
    case TCycleVariant::Ejector:
        return Fields[Option].Ejector != nullptr;
    }
    // Reached only for a variant outside the three cases.
    return false;
}

std::string_view VariantName(TCycleVariant Variant) {
    // The :: is needed because the parameter named Variant hides the file-local function Variant.
    return ::Variant(Variant).Name;
}

std::string_view VariantTitle(TCycleVariant Variant) {
    return ::Variant(Variant).Title;
}

std::optional<TCycleVariant> ParseVariant(std::string_view Word) {
    for (const TVariantName& v : Variants)
        if (Word == v.Name || Word == v.Aliases[0] || Word == v.Aliases[1]) return v.Variant;
    return std::nullopt;
}

std::string VariantNames() {
    std::string names;
    for (const TVariantName& v : Variants)
        names += (names.empty() ? "" : ", ") + std::string(v.Name);
    return names;
}

const TCycleOptionInfo* FindCycleOption(std::string_view Name) {
    for (const TCycleOptionInfo& o : CycleOptions)
        if (o.Name == Name || (!o.Alias.empty() && o.Alias == Name)) return &o;
    return nullptr;
}

std::string OptionRangeText(const TCycleOptionInfo& Option) {
    std::string text = FormatFixed(Option.Min, 0, ".") + ".." + FormatFixed(Option.Max, 0, ".");
    if (!Option.Unit.empty()) text += " " + std::string(Option.Unit);
    return text;
}

// The lines are the tool's (ToolText): English only.
std::string OptionValueProblem(const TCycleOptionInfo& Option, double Value,
                               std::string_view Context, std::string_view Text) {
    std::string line(Context);
    // The finiteness test must come first: NaN fails both range comparisons and would otherwise
    // pass as in range.
    if (!std::isfinite(Value))
        return line.append(ToolText(": "))
            .append(Text)
            .append(ToolText(" is not a finite number; allowed: "))
            .append(OptionRangeText(Option));
    // Gives, for example, "--te 20 is outside the allowed range -50..15 °C (title)"; note the
    // space here instead of the colon used above.
    if (Value < Option.Min || Value > Option.Max)
        return line.append(" ")
            .append(Text)
            .append(ToolText(" is outside the allowed range "))
            .append(OptionRangeText(Option))
            .append(" (")
            .append(Option.Title)
            .append(")");
    return {};
}

std::string OptionAppliesProblem(const TCycleOptionInfo& Option, TCycleVariant Variant) {
    // Otherwise lists every variant whose page has the field; for the ejector-only row with the
    // one-stage variant, the line reads "... applies to ejector only, not to one-stage".
    if (AppliesTo(Option.Option, Variant)) return {};
    std::string where;
    for (TCycleVariant v :
         {TCycleVariant::OneStage, TCycleVariant::GasBypass, TCycleVariant::Ejector})
        if (AppliesTo(Option.Option, v))
            where.append(where.empty() ? "" : ", ").append(VariantName(v));
    return std::string("--")
        .append(Option.Name)
        .append(ToolText(", the "))
        .append(Option.Title)
        .append(ToolText(", applies to "))
        .append(where)
        .append(ToolText(" only, not to "))
        .append(VariantName(Variant));
}
