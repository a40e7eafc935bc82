#include "CycleParameters.h"

#include "CliText.h"
#include "CycleCaptions.h"
#include "PageControls.h"
#include "kivUnitConv.h"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

using enum TParameterScale;
using P1 = TOneStagePage;
using P2 = TGasBypassPage;
using P3 = TEjectorPage;

struct TRange {
    double Min;
    double Max;
};

TRange Range(const TSliderValue& Slider) {
    return {double(Slider.Min), double(Slider.Max)};
}

std::array<TCycleParameter, CycleOptionCount> MakeParameters() {
    // The sliders the cycle layer moves itself carry their ranges there; the others are the
    // window's ranges.
    const TGasBypassControls controls;
    const TRange te = Range(controls.TBTe);
    const TRange pg = Range(controls.TBPg);
    const TRange tgo = Range(controls.TBTgo);
    const TRange tim = Range(controls.TBTim);
    return {{
        {coTe, "te", "", "evaporation temperature", "\u00b0C", te.Min, te.Max, Celsius, &P1::FTe,
         &P2::FTeGasBypass, &P3::FTeEjector},
        {coEo, "eo", "", "evaporator outlet: superheat in K, below 0 the quality (eo + 100) %", "",
         -30, 15, Plain, &P1::FEo, &P2::FEoGasBypass, &P3::FEoEjector},
        {coIhx, "ihx", "epst", "effectiveness of the internal heat exchanger", "%", 0, 100, Percent,
         &P1::FepsT, &P2::FepsTGasBypass, &P3::FepsTEjector},
        {coPg, "pg", "", "high pressure", "bar", pg.Min, pg.Max, Bar, &P1::FPg, &P2::FPgGasBypass,
         &P3::FPgEjector},
        {coTgo, "tgo", "", "gas cooler outlet temperature", "\u00b0C", tgo.Min, tgo.Max, Celsius,
         &P1::FTgO, &P2::FTgOGasBypass, &P3::FTgOEjector},
        {coEtaIs, "etais", "", "isentropic efficiency of the compressor", "%", 10, 100, Percent,
         &P1::FEtaIs, &P2::FEtaIsGasBypass, &P3::FEtaIsEjector},
        {coFQ, "fq", "", "heat-loss factor of the compressor, share of its work", "%", 0, 100,
         Plain, &P1::FfQ, &P2::FfQGasBypass, &P3::FfQEjector},
        {coTim, "tim", "", "intermediate (receiver) temperature", "\u00b0C", tim.Min, tim.Max,
         Celsius, nullptr, &P2::FTimGasBypass, nullptr},
        {coEjectorEff, "ejector-eff", "epsej", "ejector efficiency", "%", 0, 100, Percent, nullptr,
         nullptr, &P3::FEpsEjector},
    }};
}

struct TVariantName {
    TCycleVariant Variant;
    std::string_view Name;
    std::string_view Title;
    std::string_view Aliases[2];
};

constexpr std::array<TVariantName, 3> Variants{{
    {TCycleVariant::OneStage, "one-stage", "One stage", {"onestage", "1"}},
    {TCycleVariant::GasBypass, "gas-bypass", "One stage gas bypass", {"gasbypass", "2"}},
    {TCycleVariant::Ejector, "ejector", "One stage ejector", {"ejector", "3"}},
}};

const TVariantName& Variant(TCycleVariant v) {
    return *std::find_if(Variants.begin(), Variants.end(),
                         [v](const TVariantName& n) { return n.Variant == v; });
}

/// The start value of an option on the variant's page; an option the page lacks takes the
/// value of the first page that has it.
double StartValue(const TCycleParameter& p, TCycleVariant v) {
    static const P1 one;
    static const P2 bypass;
    static const P3 ejector;
    const bool any = !AppliesTo(p, v);
    if (p.OneStage && (any || v == TCycleVariant::OneStage)) return FromPage(p, one.*p.OneStage);
    if (p.GasBypass && (any || v == TCycleVariant::GasBypass))
        return FromPage(p, bypass.*p.GasBypass);
    return FromPage(p, ejector.*p.Ejector);
}

} // namespace

const std::array<TCycleParameter, CycleOptionCount>& CycleParameters() {
    static const std::array<TCycleParameter, CycleOptionCount> parameters = MakeParameters();
    return parameters;
}

const TCycleParameter* FindCycleParameter(std::string_view Name) {
    for (const TCycleParameter& p : CycleParameters())
        if (p.Name == Name || (!p.Alias.empty() && p.Alias == Name)) return &p;
    return nullptr;
}

bool AppliesTo(const TCycleParameter& Parameter, TCycleVariant Variant) {
    switch (Variant) {
    case TCycleVariant::OneStage:
        return Parameter.OneStage != nullptr;
    case TCycleVariant::GasBypass:
        return Parameter.GasBypass != nullptr;
    case TCycleVariant::Ejector:
        return Parameter.Ejector != nullptr;
    }
    return false;
}

double ToPage(const TCycleParameter& Parameter, double Value) {
    switch (Parameter.Scale) {
    case Celsius:
        return Value + kiv::CelsiusOffset;
    case Bar:
        return Value * kiv::PaPerBar;
    case Percent:
        return Value / 100.0;
    case Plain:
        break;
    }
    return Value;
}

double FromPage(const TCycleParameter& Parameter, double PageValue) {
    switch (Parameter.Scale) {
    case Celsius:
        return PageValue - kiv::CelsiusOffset;
    case Bar:
        return PageValue / kiv::PaPerBar;
    case Percent:
        return PageValue * 100.0;
    case Plain:
        break;
    }
    return PageValue;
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
    for (const TVariantName& v : Variants)
        if (AppliesTo(Parameter, v.Variant))
            where += (where.empty() ? "" : ", ") + std::string(v.Name);
    return "--" + std::string(Parameter.Name) + ", the " + std::string(Parameter.Title) +
           ", applies to " + where + " only, not to " + std::string(VariantName(Variant));
}

std::string_view VariantName(TCycleVariant Variant) {
    return cli::Variant(Variant).Name;
}

std::string_view VariantTitle(TCycleVariant Variant) {
    return cli::Variant(Variant).Title;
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

TCycleSettings DefaultSettings(TCycleVariant Variant) {
    TCycleSettings settings;
    settings.Variant = Variant;
    for (const TCycleParameter& p : CycleParameters())
        settings[p.Option] = StartValue(p, Variant);
    return settings;
}

} // namespace cli
