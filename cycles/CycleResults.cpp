/*
 * Holds one row per result of a valid cycle: its key, its text name for each variant, its unit,
 * the outputs that show it, a function that reads it from a TCycleSummary, and whether it needs a
 * sized plant. The outputs walk CycleResults() in order and call Shows() first, since a row's
 * Value may only be read where the variant and settings have that result. The unit helpers then
 * turn the SI value into the number and unit name of the text and CSV outputs.
 */
#include "CycleResults.h"

#include "kivUnitConv.h"

#include <cmath>

namespace {

using TNames = std::array<std::string_view, 3>;

// The same name for all three variants, so every variant has the result.
constexpr TNames Everywhere(std::string_view Name) {
    return {Name, Name, Name};
}

// Bit set of every TResultOutput; rows with fewer bits are missing from some outputs, such as h2w
// and X5, which are not in the CSV.
constexpr unsigned AllOutputs = roText | roJson | roCsv;

/// A result of the plant's size; not a number where the cycle gave none.
double AtCapacity(const TCycleSummary& s, double TCapacityResults::*Field) {
    // The member pointer picks the field, so each sized row needs only one line; an absent
    // Capacity gives NaN instead of throwing.
    return s.Capacity ? (*s.Capacity).*Field : std::nan("");
}

// The rows must number exactly CycleResultCount, 20 here; with fewer initialisers std::array would
// fill the rest with empty rows that have a null Value. Rows that read M, EvaporatorShare, PInterm
// or Lift with value() throw where the optional is empty, so their "" names must match the
// variants whose summary leaves it unset: the runner sets M and PInterm for the gas-bypass and
// ejector pages, EvaporatorShare and Lift for the ejector page only.
const std::array<TCycleResultInfo, CycleResultCount> Results{{
    {"Qe", Everywhere("Qe"), TResultUnit::EnergyPerMass, AllOutputs,
     [](const TCycleSummary& s) { return s.Energies.Qe; }},
    {"W", Everywhere("W"), TResultUnit::EnergyPerMass, AllOutputs,
     [](const TCycleSummary& s) { return s.Energies.W; }},
    {"Qc", Everywhere("Qc"), TResultUnit::EnergyPerMass, AllOutputs,
     [](const TCycleSummary& s) { return s.Energies.Qc; }},
    {"h2w", Everywhere("h2w"), TResultUnit::EnergyPerMass, roText | roJson,
     [](const TCycleSummary& s) { return s.h2w; }},
    {"COPc", Everywhere("COPc"), TResultUnit::Ratio, AllOutputs,
     [](const TCycleSummary& s) { return s.COPc; }},
    {"COPh", Everywhere("COPh"), TResultUnit::Ratio, AllOutputs,
     [](const TCycleSummary& s) { return s.COPh; }},
    {"COP_Carnot", Everywhere(ToolText("Carnot COP (evaporator outlet to gas cooler outlet)")),
     TResultUnit::Ratio, AllOutputs, [](const TCycleSummary& s) { return s.CarnotCOP; }},
    {"second_law_efficiency", Everywhere(ToolText("second-law efficiency COPc / Carnot COP")),
     TResultUnit::Ratio, AllOutputs, [](const TCycleSummary& s) { return s.SecondLawEfficiency; }},
    {"X5",
     {ToolText("X5, evaporator inlet quality"), ToolText("X5, receiver inlet quality"),
      ToolText("X5, ejector outlet quality")},
     TResultUnit::Ratio,
     roText | roJson,
     [](const TCycleSummary& s) { return s.X5; }},
    {"liquid_warning", Everywhere(ToolText("liquid warning (wet compressor inlet)")),
     TResultUnit::Flag, AllOutputs,
     [](const TCycleSummary& s) { return s.LiquidWarning ? 1.0 : 0.0; }},
    {"m",
     {"", ToolText("m, evaporator mass flow per kg of compressor flow"),
      ToolText("m, evaporator mass flow per kg of compressor flow")},
     TResultUnit::Ratio,
     AllOutputs,
     [](const TCycleSummary& s) { return s.M.value(); }},
    {"m/(1+m)",
     {"", "", ToolText("m/(1+m), evaporator share of the ejector outlet flow")},
     TResultUnit::Ratio,
     AllOutputs,
     [](const TCycleSummary& s) { return s.EvaporatorShare.value(); }},
    // The flash gas leaves the receiver as vapour: its flow is the receiver inlet's quality.
    {ToolText("bypass"),
     {"", ToolText("bypass (flash gas) mass flow per kg of compressor flow"), ""},
     TResultUnit::Ratio,
     roText,
     [](const TCycleSummary& s) { return s.X5; }},
    {"P_interm",
     {"", ToolText("receiver pressure"), ToolText("separator pressure")},
     TResultUnit::Pressure,
     AllOutputs,
     [](const TCycleSummary& s) { return s.PInterm.value(); }},
    {"lift",
     {"", "", ToolText("pressure lift by the ejector")},
     TResultUnit::Pressure,
     AllOutputs,
     [](const TCycleSummary& s) { return s.Lift.value(); }},
    // The plant at its capacity.
    {ToolText("mass_flow"), Everywhere(ToolText("compressor mass flow")), TResultUnit::MassFlow,
     AllOutputs, [](const TCycleSummary& s) { return AtCapacity(s, &TCapacityResults::MassFlow); },
     true},
    {ToolText("compressor_power"), Everywhere(ToolText("compressor shaft power")),
     TResultUnit::Power, AllOutputs,
     [](const TCycleSummary& s) { return AtCapacity(s, &TCapacityResults::CompressorPower); },
     true},
    {ToolText("cooling_capacity"), Everywhere(ToolText("cooling capacity (evaporator)")),
     TResultUnit::Power, AllOutputs,
     [](const TCycleSummary& s) { return AtCapacity(s, &TCapacityResults::CoolingCapacity); },
     true},
    {ToolText("gas_cooler_duty"), Everywhere(ToolText("gas cooler duty")), TResultUnit::Power,
     AllOutputs,
     [](const TCycleSummary& s) { return AtCapacity(s, &TCapacityResults::GasCoolerDuty); }, true},
    {ToolText("suction_volume_flow"), Everywhere(ToolText("suction volume flow")),
     TResultUnit::VolumeFlow, AllOutputs,
     [](const TCycleSummary& s) { return AtCapacity(s, &TCapacityResults::SuctionVolumeFlow); },
     true},
}};

} // namespace

const std::array<TCycleResultInfo, CycleResultCount>& CycleResults() {
    return Results;
}

std::string_view ResultText(const TCycleResultInfo& Result, TCycleVariant Variant) {
    // Variant minus one indexes Text, so the variants must number 1 to 3 in the order one-stage,
    // gas-bypass, ejector.
    return Result.Text[static_cast<std::size_t>(Variant) - 1];
}

bool HasResult(const TCycleResultInfo& Result, TCycleVariant Variant) {
    return !ResultText(Result, Variant).empty();
}

bool Shows(const TCycleResultInfo& Result, const TCycleSettings& Settings) {
    // A sized row needs a capacity in the settings as well: mass_flow is hidden on any variant
    // computed without one, so AtCapacity's NaN is never shown.
    return HasResult(Result, Settings.Variant) && (!Result.Sized || Settings.Capacity);
}

// Units without a case of their own break out to the default of 3 decimals.
int ResultDecimals(TResultUnit Unit) {
    switch (Unit) {
    case TResultUnit::EnergyPerMass:
    case TResultUnit::Pressure:
        return 2;
    case TResultUnit::MassFlow:
        return 4;
    case TResultUnit::Power:
    case TResultUnit::VolumeFlow:
    case TResultUnit::Ratio:
    case TResultUnit::Flag:
        break;
    }
    return 3;
}

std::string_view ResultUnitName(TResultUnit Unit) {
    switch (Unit) {
    case TResultUnit::EnergyPerMass:
        return "kJ/kg";
    case TResultUnit::Pressure:
        return "bar";
    case TResultUnit::MassFlow:
        return "kg/s";
    case TResultUnit::Power:
        return "kW";
    case TResultUnit::VolumeFlow:
        return "m3/h";
    case TResultUnit::Ratio:
    case TResultUnit::Flag:
        break;
    }
    return "";
}

// Power divides by JPerKJ because W to kW is the same factor of 1000 as J to kJ. VolumeFlow
// multiplies by seconds per hour, so 0.001 m3/s gives 3.6 m3/h. Mass flow, ratios and flags stay
// as they are.
double InResultUnit(TResultUnit Unit, double Value) {
    switch (Unit) {
    case TResultUnit::EnergyPerMass:
        return Value / kiv::JPerKJ;
    case TResultUnit::Pressure:
        return Value / kiv::PaPerBar;
    case TResultUnit::Power:
        return Value / kiv::JPerKJ;
    case TResultUnit::VolumeFlow:
        return Value * SecondsPerHour;
    case TResultUnit::MassFlow:
    case TResultUnit::Ratio:
    case TResultUnit::Flag:
        break;
    }
    return Value;
}

std::string JoinedWarnings(const TCycleSummary& Summary) {
    std::string line;
    // The separator goes before each warning once the line is no longer empty, so {"a", "b"} gives
    // "a; b" with nothing trailing.
    for (const std::string& w : Summary.Warnings)
        line.append(line.empty() ? "" : "; ").append(w);
    return line;
}
