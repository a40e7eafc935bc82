#pragma once
// The results of a valid cycle, listed once for every output: the tool's text, its JSON and
// CSV, and the columns of the Python module. A new result is a new row here (and its field in
// TCycleSummary); the outputs follow.
#include "CycleOutcome.h"

#include <array>
#include <string>
#include <string_view>

/// How a result's number is shown beside its SI value.
enum class TResultUnit {
    EnergyPerMass, ///< J/kg; kJ/kg in the text and CSV
    Pressure,      ///< Pa; bar in the text and CSV
    Ratio,         ///< no unit
    Flag,          ///< 1 or 0; yes/no in the text and CSV, true/false in JSON
    MassFlow,      ///< kg/s
    Power,         ///< W; kW in the text and CSV
    VolumeFlow     ///< m3/s; m3/h in the text and CSV
};

/// The outputs that show a result.
enum TResultOutput : unsigned { roText = 1, roJson = 2, roCsv = 4 };

struct TCycleResultInfo {
    std::string_view Key; ///< JSON key and CSV column name
    /// Name in the text output per variant (one-stage, gas-bypass, ejector); "" where the
    /// variant has no such result.
    std::array<std::string_view, 3> Text;
    TResultUnit Unit;
    unsigned Outputs; ///< TResultOutput bits
    double (*Value)(const TCycleSummary&);
    bool Sized = false; ///< only for a plant sized for a capacity
};

inline constexpr int CycleResultCount = 20;

/// In the order of the text and JSON outputs.
const std::array<TCycleResultInfo, CycleResultCount>& CycleResults();

/// The result's name in the text output of the variant; "" where the variant has no such result.
std::string_view ResultText(const TCycleResultInfo& Result, TCycleVariant Variant);
bool HasResult(const TCycleResultInfo& Result, TCycleVariant Variant);
/// Whether the outputs of a cycle computed for Settings show the result: the variant has it,
/// and a result of the plant's size needs a capacity.
bool Shows(const TCycleResultInfo& Result, const TCycleSettings& Settings);

/// Decimals of the text output: 2 for kJ/kg and bar, 3 for kW, m3/h and numbers without a
/// unit, 4 for kg/s.
int ResultDecimals(TResultUnit Unit);

/// "kJ/kg", "bar", "kg/s", "kW", "m3/h" or "".
std::string_view ResultUnitName(TResultUnit Unit);

/// The SI value in the unit of the text and CSV outputs.
double InResultUnit(TResultUnit Unit, double Value);

/// The warnings of a valid cycle in one line, separated by "; ", as the CSV and the module's
/// sweeps give them; "" for none.
std::string JoinedWarnings(const TCycleSummary& Summary);
