#pragma once
// The options of the cycle pages, in one table: what the sliders show, what the command-line
// tool takes and how a value in the option's unit becomes the page's SI field. Everything that
// needs a range, a start value or a unit factor of an option reads it here.
#include "kivUnitConv.h"

#include <array>
#include <string_view>

/// The options, in the order of CycleOptions.
enum TCycleOption { coTe, coEo, coIhx, coPg, coTgo, coEtaIs, coFQ, coTim, coEjectorEff };
inline constexpr int CycleOptionCount = 9;

/// How an option's number relates to the page field it sets.
enum class TOptionScale {
    Celsius, ///< degC in the option, K in the page
    Bar,     ///< bar in the option, Pa in the page
    Percent, ///< % in the option, a fraction in the page
    Plain    ///< the same number in both
};

struct TCycleOptionInfo {
    TCycleOption Option;
    std::string_view Name;  ///< as the tool spells it, without dashes
    std::string_view Alias; ///< older name, accepted only in the NAME=VALUE form; "" for none
    std::string_view Title; ///< the tool's description of the option
    std::string_view Unit;  ///< "" where the number has no single unit
    int Min;                ///< slider range, in the option's unit
    int Max;
    int Start;    ///< start value of every page that has the option
    int Step;     ///< one slider step
    int TickStep; ///< distance of the slider's ticks, and its page step
    TOptionScale Scale;
    std::string_view Caption; ///< message id of the slider caption's title
    std::string_view ToolTip; ///< message id of the slider's tool tip
};

/// Marks a text of the command-line tool (and of the Python module), which speaks English only.
constexpr std::string_view ToolText(std::string_view Text) {
    return Text;
}
/// The same for a literal that a std::string is built from ("..." + ToolText(" bar")).
constexpr const char* ToolText(const char* Text) {
    return Text;
}

// Caption and ToolTip are translated where the window shows them.
inline constexpr std::array<TCycleOptionInfo, CycleOptionCount> CycleOptions{{
    {coTe, ToolText("te"), ToolText(""), ToolText("evaporation temperature"), "\u00b0C", -50, 15, 0,
     1, 5, TOptionScale::Celsius, "Evaporation temperature",
     "Saturation temperature in the evaporator"},
    {coEo, ToolText("eo"), ToolText(""),
     ToolText("evaporator outlet: superheat in K, below 0 the quality (eo + 100) %"), "", -30, 15,
     0, 1, 5, TOptionScale::Plain, "Outlet from evaporator. Superheat",
     "Right of zero: superheat of the evaporator outlet in K. Left of zero: its vapour quality"},
    {coIhx, ToolText("ihx"), ToolText("epst"),
     ToolText("effectiveness of the internal heat exchanger"), "%", 0, 100, 30, 1, 10,
     TOptionScale::Percent, "Efficiency of internal heat exchanger",
     "Share of the largest possible heat exchange between gas cooler outlet and suction gas"},
    {coPg, ToolText("pg"), ToolText(""), ToolText("high pressure"), "bar", 50, 200, 90, 1, 10,
     TOptionScale::Bar, "High pressure", "Pressure in the gas cooler"},
    {coTgo, ToolText("tgo"), ToolText(""), ToolText("gas cooler outlet temperature"), "\u00b0C", 0,
     50, 25, 1, 5, TOptionScale::Celsius, "Outlet temperature from gas cooler",
     "Temperature of the CO2 leaving the gas cooler"},
    {coEtaIs, ToolText("etais"), ToolText(""), ToolText("isentropic efficiency of the compressor"),
     "%", 10, 100, 67, 1, 10, TOptionScale::Percent, "Isentropic efficiency",
     "Isentropic work of the compressor as a share of its actual work"},
    {coFQ, ToolText("fq"), ToolText(""),
     ToolText("heat-loss factor of the compressor, share of its work"), "%", 0, 100, 15, 1, 10,
     TOptionScale::Plain, "Heat loss factor",
     "Share of the compressor work given off as heat from the compressor housing"},
    {coTim, ToolText("tim"), ToolText(""), ToolText("intermediate (receiver) temperature"),
     "\u00b0C", -40, 25, 10, 1, 5, TOptionScale::Celsius, "Intermediate temperature",
     "Saturation temperature in the receiver between the expansion valves"},
    {coEjectorEff, ToolText("ejector-eff"), ToolText("epsej"), ToolText("ejector efficiency"), "%",
     0, 100, 30, 1, 10, TOptionScale::Percent, "Ejector efficiency",
     "Share of the motive flow's expansion work that the ejector recovers"},
}};

constexpr const TCycleOptionInfo& CycleOption(TCycleOption Option) {
    return CycleOptions[static_cast<std::size_t>(Option)];
}

/// Option value -> page field value.
constexpr double OptionToSI(TCycleOption Option, double Value) {
    switch (CycleOption(Option).Scale) {
    case TOptionScale::Celsius:
        return Value + kiv::CelsiusOffset;
    case TOptionScale::Bar:
        return Value * kiv::PaPerBar;
    case TOptionScale::Percent:
        return Value / 100.0;
    case TOptionScale::Plain:
        break;
    }
    return Value;
}

/// Page field value -> option value.
constexpr double OptionFromSI(TCycleOption Option, double PageValue) {
    switch (CycleOption(Option).Scale) {
    case TOptionScale::Celsius:
        return PageValue - kiv::CelsiusOffset;
    case TOptionScale::Bar:
        return PageValue / kiv::PaPerBar;
    case TOptionScale::Percent:
        return PageValue * 100.0;
    case TOptionScale::Plain:
        break;
    }
    return PageValue;
}

/// The start value as the page keeps it.
constexpr double OptionStartSI(TCycleOption Option) {
    return OptionToSI(Option, CycleOption(Option).Start);
}
