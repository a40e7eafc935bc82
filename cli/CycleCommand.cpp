/*
 * Runs the "cycle" command. It parses the words into settings and switches, computes the cycle
 * once, and prints it in the chosen format. The usage text joins a fixed head, the option lines
 * built from the table the parser reads, and a fixed tail. On a parse error, refusal or failure,
 * one line goes to Err and nothing to Out. So anything on Out comes from a finished computation.
 */
#include "CycleCommand.h"

#include "CliText.h"
#include "CycleArguments.h"
#include "CycleCsv.h"
#include "CycleJson.h"
#include "CycleReport.h"
#include "CycleRunner.h"
#include "CycleTrace.h"

namespace cli {

namespace {

constexpr std::string_view UsageHead =
    R"(Usage: frostline-cli cycle VARIANT|--case FILE [OPTION...] [--json|--csv]
Computes one transcritical CO2 cycle as a page of the window does and prints its
state points and results.

VARIANT is one-stage, gas-bypass or ejector.

Options in the units of the window's sliders, start values in brackets. Values
are decimal numbers and may be fractional; an option takes its value as the next
word or after '=' (--te -10 or --te=-10), and is given once.
)";

constexpr std::string_view UsageTail = R"(
Output. The text gives the settings, the state points by scheme number (T degC,
p bar, v m3/kg, rho kg/m3, h kJ/kg, s kJ/(kg K)) with the window's point labels,
then Qe, W, Qc, h2w, COPc, COPh, the Carnot COP between evaporator outlet and
gas cooler outlet, the second-law efficiency COPc / Carnot COP, X5, the liquid
warning, the variant's mass flows and pressures, and warnings (a compressor
outlet above 150 degC, a wet compressor inlet). --json gives one object in SI
units: "variant", "parameters" (the page's settings as computed: te, tgo, tim in
K, pg in Pa after --controlled, ihx, etais, ejector-eff as fractions, fq in %,
eo as given, and "controlled"), "points" (slot, scheme or null, T K, P Pa,
V m3/kg, H J/kg, S J/(kg K)) and "results" (Qe, W, Qc, h2w in J/kg, COPc, COPh,
COP_Carnot, second_law_efficiency, X5, liquid_warning, where the variant has
them m (evaporator mass flow per kg of compressor flow), m/(1+m) (its share of
the ejector's outlet flow), P_interm Pa, lift Pa, with --capacity mass_flow
kg/s, compressor_power, cooling_capacity, gas_cooler_duty W and
suction_volume_flow m3/s, and "warnings", a list of texts); with --capacity the
parameters add "capacity" (W) and "heating". Numbers read back exactly, and the
object is a case: cycle --case FILE computes it again. --csv gives the settings
in the units of the options and the results in kJ/kg, bar, kW and m3/h.

Exit status: 0 done; 1 a program error while computing; 2 bad input, settings
outside the page's limits, or settings that give no valid cycle (one line on
standard error naming the reason, nothing on standard output); 3 standard output
could not be written whole (one line on standard error).

Examples:
  frostline-cli cycle one-stage --te -10 --pg 100 --tgo 35
  frostline-cli cycle gas-bypass --tim 5 --controlled
  frostline-cli cycle ejector --ejector-eff 40 --json > case.json
  frostline-cli cycle --case case.json --capacity 10
)";

} // namespace

std::string CycleUsage() {
    // The option lines sit between the two fixed parts, so the help lists the options the parser
    // accepts.
    return std::string(UsageHead) + CycleOptionsHelp(TCycleCommand::Cycle) + std::string(UsageTail);
}

int RunCycleCommand(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    TCycleArguments a;
    std::string error;
    if (!ParseCycleArguments(Args, TCycleCommand::Cycle, a, error))
        return BadInput(Err, "cycle: " + error);
    TCycleRunner runner;
    // Created before Run and kept until the function returns, so it spans the whole computation.
    // It is given Err, never Out.
    const TCycleTrace trace(a.Trace, Err);
    const TCycleOutcome outcome = runner.Run(a.Settings);
    const std::string where = "cycle " + std::string(VariantName(a.Settings.Variant)) + ": ";
    // Refused means the settings give no valid cycle and exits with status 2, like bad input;
    // Failed exits with status 1. The prefix names the variant that was computed.
    if (outcome.Status == TCycleStatus::Refused) return BadInput(Err, where + outcome.Reason);
    if (outcome.Status == TCycleStatus::Failed) return Failed(Err, where + outcome.Reason);
    // Only a computed outcome gets this far, so the status is settled before anything reaches Out.
    switch (a.Format) {
    case TCycleFormat::Json:
        Out << CycleJson(outcome);
        break;
    case TCycleFormat::Csv:
        Out << CycleCsv(outcome);
        break;
    case TCycleFormat::Text:
        // Only the text form takes the decimal separator; the parser already refused --decimal
        // together with --json or --csv.
        WriteCycleText(outcome, runner, a.Decimal, Out);
        break;
    }
    return ExitDone;
}

} // namespace cli
