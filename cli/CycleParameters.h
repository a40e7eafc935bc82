#pragma once
// The settings of a cycle as the tool takes them: one option per slider of the pages, in the
// slider's unit and range, with the page field it writes.
#include "CyclePages.h"
#include "PointNumbering.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// How an option's number relates to the page field it sets.
enum class TParameterScale {
    Celsius, ///< degC on the command line, K in the page
    Bar,     ///< bar on the command line, Pa in the page
    Percent, ///< % on the command line, a fraction in the page
    Plain    ///< the same number in both
};

/// The options, in the order of CycleParameters().
enum TCycleOption { coTe, coEo, coIhx, coPg, coTgo, coEtaIs, coFQ, coTim, coEjectorEff };
inline constexpr int CycleOptionCount = 9;

struct TCycleParameter {
    TCycleOption Option;
    std::string_view Name;  ///< option name without dashes
    std::string_view Alias; ///< older name, accepted only in the NAME=VALUE form; "" for none
    std::string_view Title;
    std::string_view Unit; ///< for help, messages and the text output; "" for none
    double Min;            ///< slider range, in the option's unit
    double Max;
    TParameterScale Scale;
    double TOneStagePage::*OneStage; ///< nullptr where the page has no such setting
    double TGasBypassPage::*GasBypass;
    double TEjectorPage::*Ejector;
};

/// Every option, indexed by TCycleOption.
const std::array<TCycleParameter, CycleOptionCount>& CycleParameters();

/// The option of that name or alias; nullptr if there is none.
const TCycleParameter* FindCycleParameter(std::string_view Name);

bool AppliesTo(const TCycleParameter& Parameter, TCycleVariant Variant);

/// Option value -> page field value, and back.
double ToPage(const TCycleParameter& Parameter, double Value);
double FromPage(const TCycleParameter& Parameter, double PageValue);

/// "-50..15 °C"
std::string RangeText(const TCycleParameter& Parameter);

/// Reads Text as a value of the option: a finite number within the slider range. Context names
/// the value in the error line ("--te", "FROM of --vary te").
bool ParseSetting(const TCycleParameter& Parameter, std::string_view Text, std::string_view Context,
                  double& Value, std::string& Error);

/// Empty when the option applies to the variant, else the error line saying where it does.
std::string CheckApplies(const TCycleParameter& Parameter, TCycleVariant Variant);

/// "one-stage", "gas-bypass", "ejector"
std::string_view VariantName(TCycleVariant Variant);
/// The window's page title: "One stage", ...
std::string_view VariantTitle(TCycleVariant Variant);
/// The names, with the quiet aliases onestage, gasbypass, 1, 2, 3.
std::optional<TCycleVariant> ParseVariant(std::string_view Word);
std::string VariantNames();

/// One cycle to compute: the variant and every option's value in the option's unit.
struct TCycleSettings {
    TCycleVariant Variant = TCycleVariant::OneStage;
    std::array<double, CycleOptionCount> Values{};
    bool Controlled = false; ///< pg from the optimal-pressure correlation of tgo

    double operator[](TCycleOption Option) const { return Values[Option]; }
    double& operator[](TCycleOption Option) { return Values[Option]; }
};

/// The page's start values.
TCycleSettings DefaultSettings(TCycleVariant Variant);

} // namespace cli
