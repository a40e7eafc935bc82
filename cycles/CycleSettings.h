#pragma once
// One cycle to compute, as the command-line tool and the tests name it: the variant and every
// option's value in the option's unit, and the page fields these values set.
#include "CycleCapacity.h"
#include "CycleOptions.h"
#include "CyclePages.h"
#include "PointNumbering.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TCycleSettings {
    TCycleVariant Variant = TCycleVariant::OneStage;
    std::array<double, CycleOptionCount> Values{};
    bool Controlled = false;           ///< pg from the optimal-pressure correlation of tgo
    std::optional<TCapacity> Capacity; ///< the plant's size; none: per kg only

    double operator[](TCycleOption Option) const { return Values[Option]; }
    double& operator[](TCycleOption Option) { return Values[Option]; }
    bool operator==(const TCycleSettings&) const = default;
};

/// The page's start values.
TCycleSettings DefaultSettings(TCycleVariant Variant);

/// The page field an option sets; nullptr where the page has no such setting.
double TOneStagePage::*OptionField(TCycleOption Option, const TOneStagePage*);
double TGasBypassPage::*OptionField(TCycleOption Option, const TGasBypassPage*);
double TEjectorPage::*OptionField(TCycleOption Option, const TEjectorPage*);

bool AppliesTo(TCycleOption Option, TCycleVariant Variant);

/// The option of that name or alias; nullptr if there is none.
const TCycleOptionInfo* FindCycleOption(std::string_view Name);

/// "-50..15 °C"
std::string OptionRangeText(const TCycleOptionInfo& Option);

/// Empty when Value is a finite number within the option's range, else the line that refuses
/// it; Context names the value ("--te", "FROM of --vary te"), Text is the value as given.
std::string OptionValueProblem(const TCycleOptionInfo& Option, double Value,
                               std::string_view Context, std::string_view Text);

/// Empty when the option applies to the variant, else the line saying where it does.
std::string OptionAppliesProblem(const TCycleOptionInfo& Option, TCycleVariant Variant);

/// Sets the page field of Option from a value in the option's unit; an option the page lacks
/// is ignored.
template <class TPage> void SetOption(TPage& Page, TCycleOption Option, double Value) {
    if (auto field = OptionField(Option, &Page)) Page.*field = OptionToSI(Option, Value);
}

/// Every option of Settings that the page has.
template <class TPage> void ApplySettings(const TCycleSettings& Settings, TPage& Page) {
    for (const TCycleOptionInfo& o : CycleOptions)
        SetOption(Page, o.Option, Settings[o.Option]);
}

/// "one-stage", "gas-bypass", "ejector"
std::string_view VariantName(TCycleVariant Variant);
/// The window's page title: "One stage", ...
std::string_view VariantTitle(TCycleVariant Variant);
/// The names, with the quiet aliases onestage, gasbypass, 1, 2, 3.
std::optional<TCycleVariant> ParseVariant(std::string_view Word);
/// "one-stage, gas-bypass, ejector"
std::string VariantNames();
