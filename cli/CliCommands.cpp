#include "CliCommands.h"

#include "CliOptions.h"
#include "CliText.h"
#include "CycleCommand.h"
#include "ListCommands.h"
#include "PropCommand.h"

#include <algorithm>
#include <exception>
#include <sstream>

namespace {

using cli::Join;

constexpr std::string_view UsageHead =
    "Usage: frostline-cli [--units UNITS] [--ref REF] COMMAND [ARG...]\n";

constexpr std::string_view UsageNotes = R"(
list prints tab-separated: entry number, R-number, formula, chemical name,
categories, sorted position and, for the native catalogue, "model" or "no model"
as the engine holds the fluid's class ('--refprop': the external library's
catalogue).
FLUID is an R-number in any case (R744, r744), an entry number (11) or a full
name ("R744, CO2, Carbon dioxide") as 'frostline-cli list' shows it.
The numbers after NAME are its arguments in the order 'frostline-cli ops' shows,
guesses and phase flags included. A guess of -1 (any value <= 0) means none; a
guess is always in SI units. xLiqGas 0 selects the liquid branch, any other
value the vapour branch. Results are printed on one line, separated by blanks,
with 17 significant digits. A value that cannot be computed (an argument
outside the fluid's range, an iteration that does not converge) prints nothing
on standard output: one line on standard error says so, and the exit status is 1.

Options, before the command or between 'prop' and FLUID:
  --units Q=U[,Q=U...]  units of arguments and results (SI when not given):
)";

constexpr std::string_view UsageTail =
    R"(  --ref REF             enthalpy and entropy reference state: default, ASHRAE,
                        IIR, NBP, SATLIQ:T:H:S or TP:T:P:H:S (values in the
                        units of --units)

Exit status: 0 done; 1 the fluid has no model yet or the evaluation failed;
2 bad input (one line on standard error names the problem and the choices).

Examples:
  frostline-cli prop R744 PDewT 273.15
  frostline-cli prop r744 VTP 263.15 2500000 0 -1
  frostline-cli --units T=C,P=bar prop R744 PDewT 0
  frostline-cli prop --ref IIR R744 HBubT 273.15 -1
)";

std::string CommandNames() {
    std::vector<std::string> names;
    for (const TCliCommand& c : CliCommands())
        names.emplace_back(c.Name);
    return Join(names, ", ");
}

std::string Padded(std::string Text, std::size_t Width) {
    if (Text.size() < Width) Text.resize(Width, ' ');
    return Text + ' ';
}

bool AsksForHelp(const std::vector<std::string>& Args) {
    return std::any_of(Args.begin(), Args.end(),
                       [](const std::string& w) { return w == "--help" || w == "-h"; });
}

int Dispatch(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    if (Args.empty() || AsksForHelp(Args)) {
        Out << CliUsage();
        return cli::ExitDone;
    }
    std::size_t i = 0;
    cli::TPropertyOptions unused;
    std::string error;
    if (!cli::ParsePropertyOptions(Args, i, unused, error)) return cli::BadInput(Err, error);
    if (i == Args.size())
        return cli::BadInput(Err, "no command given; valid commands: " + CommandNames());
    const auto& commands = CliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const TCliCommand& c) { return c.Name == Args[i]; });
    if (command == commands.end())
        return cli::BadInput(Err, "unknown command '" + Args[i] + "'; valid commands: " +
                                      CommandNames() + " (see frostline-cli --help)");
    std::vector<std::string> rest(Args.begin(), Args.begin() + static_cast<std::ptrdiff_t>(i));
    rest.insert(rest.end(), Args.begin() + static_cast<std::ptrdiff_t>(i + 1), Args.end());
    return command->Run(rest, Out, Err);
}

} // namespace

const std::vector<TCliCommand>& CliCommands() {
    // A further command is one more row here.
    static const std::vector<TCliCommand> commands{
        {"list", "[--refprop]", "the fluid catalogue, one fluid per line", cli::RunListCommand},
        {"ops", "", "every operation: NAME ARG... -> RESULT...", cli::RunOpsCommand},
        {"prop", "FLUID NAME [ARG...]", "the operation or property NAME of FLUID",
         cli::RunPropCommand},
        {"cycle", "VARIANT [NAME=VALUE...]", "state points and results of a cycle variant",
         RunCycleCommand},
    };
    return commands;
}

std::string CliUsage() {
    std::ostringstream text;
    text << UsageHead << "\nCommands:\n";
    for (const TCliCommand& c : CliCommands()) {
        const std::string synopsis = c.Synopsis.empty()
                                         ? std::string(c.Name)
                                         : std::string(c.Name) + " " + std::string(c.Synopsis);
        text << "  " << Padded(synopsis, 25) << c.Summary << '\n';
    }
    text << "  " << Padded("--help", 25) << "this text\n" << UsageNotes;
    for (const cli::TUnitQuantity& q : cli::UnitQuantities()) {
        std::vector<std::string> symbols(q.Symbols.begin(), q.Symbols.end());
        text << "      " << Padded(std::string(q.Key), 3) << Padded(std::string(q.Title), 21)
             << Join(symbols, ", ") << '\n';
    }
    text << UsageTail;
    return text.str();
}

int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    // Nothing may end the tool but its own exit status.
    try {
        return Dispatch(Args, Out, Err);
    } catch (const std::exception& e) {
        return cli::Failed(Err, std::string("internal error: ") + e.what());
    } catch (...) {
        return cli::Failed(Err, "internal error");
    }
}
