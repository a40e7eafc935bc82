#include "CycleCsv.h"

#include "CliText.h"
#include "kivUnitConv.h"

namespace cli {

namespace {

constexpr int CapacityColumns = 5;

bool HasIntermediate(TCycleVariant v) {
    return v != TCycleVariant::OneStage;
}

bool IsEjector(TCycleVariant v) {
    return v == TCycleVariant::Ejector;
}

/// A text cell, quoted when it holds a separator or a quote.
std::string CsvText(const std::string& Text) {
    if (Text.find_first_of(",\"\n") == std::string::npos) return Text;
    std::string quoted = "\"";
    for (char c : Text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Optional(const std::optional<double>& Value, double Scale) {
    return Value ? "," + CsvNumber(*Value / Scale) : std::string(",");
}

} // namespace

std::string CsvUnit(const TCycleParameter& Parameter) {
    return Parameter.Scale == TParameterScale::Celsius ? "degC" : std::string(Parameter.Unit);
}

std::string CsvParameterHeader(const TCycleParameter& Parameter) {
    const std::string unit = CsvUnit(Parameter);
    return std::string(Parameter.Name) + (unit.empty() ? "" : " [" + unit + "]");
}

std::string CsvNumber(double Value) {
    return FormatShortest(Value);
}

std::string CsvResultHeader(const TCycleSettings& Settings) {
    const TCycleVariant Variant = Settings.Variant;
    std::string header =
        "Qe [kJ/kg],W [kJ/kg],Qc [kJ/kg],COPc,COPh,COP_Carnot,second_law_efficiency,liquid_warning";
    if (HasIntermediate(Variant)) header += ",m,P_interm [bar]";
    if (IsEjector(Variant)) header += ",m/(1+m),lift [bar]";
    if (Settings.Capacity)
        header += ",mass_flow [kg/s],compressor_power [kW],cooling_capacity [kW],gas_cooler_duty "
                  "[kW],suction_volume_flow [m3/h]";
    return header + ",warnings,problem";
}

std::string CsvResultCells(const TCycleOutcome& Outcome) {
    const TCycleVariant v = Outcome.Used.Variant;
    const int extras = (HasIntermediate(v) ? 2 : 0) + (IsEjector(v) ? 2 : 0) +
                       (Outcome.Used.Capacity ? CapacityColumns : 0);
    if (Outcome.Status != TCycleStatus::Valid)
        return std::string(9 + extras, ',') + CsvText(Outcome.Reason);
    const TCycleSummary& s = Outcome.Summary;
    std::string cells = CsvNumber(s.Energies.Qe / kiv::JPerKJ) + "," +
                        CsvNumber(s.Energies.W / kiv::JPerKJ) + "," +
                        CsvNumber(s.Energies.Qc / kiv::JPerKJ) + "," + CsvNumber(s.COPc) + "," +
                        CsvNumber(s.COPh) + "," + CsvNumber(s.CarnotCOP) + "," +
                        CsvNumber(s.SecondLawEfficiency) + "," + (s.LiquidWarning ? "yes" : "no");
    if (HasIntermediate(v)) cells += Optional(s.M, 1.0) + Optional(s.PInterm, kiv::PaPerBar);
    if (IsEjector(v)) cells += Optional(s.EvaporatorShare, 1.0) + Optional(s.Lift, kiv::PaPerBar);
    if (Outcome.Used.Capacity) {
        const auto& c = s.Capacity;
        cells +=
            Optional(c ? std::optional(c->MassFlow) : std::nullopt, 1.0) +
            Optional(c ? std::optional(c->CompressorPower) : std::nullopt, kiv::JPerKJ) +
            Optional(c ? std::optional(c->CoolingCapacity) : std::nullopt, kiv::JPerKJ) +
            Optional(c ? std::optional(c->GasCoolerDuty) : std::nullopt, kiv::JPerKJ) +
            Optional(c ? std::optional(c->SuctionVolumeFlow) : std::nullopt, 1.0 / SecondsPerHour);
    }
    std::string warnings;
    for (const std::string& w : s.Warnings)
        warnings += (warnings.empty() ? "" : "; ") + w;
    return cells + "," + CsvText(warnings) + ",";
}

} // namespace cli
