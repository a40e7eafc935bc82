/*
 * Entry and dispatch of the command-line tool. RunCli makes output failures throw, then Dispatch
 * answers --help first, skips the leading property options to find the command word, and calls
 * that row's handler with every other word, the leading options included. The command table also
 * drives the usage text and the lists of valid commands in error messages. Exceptions of any kind
 * become an exit status with one line on standard error.
 */
#include "CliCommands.h"

#include "CliOptions.h"
#include "CliOutput.h"
#include "CliText.h"
#include "CycleCommand.h"
#include "ListCommands.h"
#include "PropCommand.h"
#include "SweepCommand.h"

#include <algorithm>
#include <exception>
#include <sstream>

namespace {

using cli::HelpEntry;
using cli::Join;
using cli::Padded;

constexpr std::string_view UsageHead =
    "Usage: frostline-cli [--units UNITS] [--ref REF] [--refprop DIR] COMMAND [ARG...]\n";

constexpr std::string_view UsageNotes = R"(
list prints tab-separated: entry number, R-number, formula, chemical name,
categories, sorted position and, for the native catalogue, "model" or "no model"
as the engine holds the fluid's class ('--refprop': the external library's
catalogue).
FLUID is an R-number in any case (R744, r744), an entry number (11) or a full
name ("R744, CO2, Carbon dioxide") as 'frostline-cli list' shows it.
The numbers after NAME are its arguments in the order 'frostline-cli ops' shows,
written as decimal numbers (2500000, 2.5e6; no hexadecimal, inf or nan),
guesses and phase flags included; trailing guesses may be left off. A guess of
-1 (any value <= 0) means none; a guess is always in SI units. xLiqGas 0 selects the liquid branch, any other
value the vapour branch. Results are printed on one line, separated by blanks,
with 17 significant digits. A value that cannot be computed (an argument
outside the fluid's range, an iteration that does not converge) prints nothing
on standard output: one line on standard error says so, and the exit status is 1.

Options, before the command or between 'prop' and FLUID, each given once;
--units may come again (both places add up) as long as each quantity comes once:
  --units Q=U[,Q=U...]  units of arguments and results (SI when not given):
)";

constexpr std::string_view UsageTail =
    R"(  --ref REF             enthalpy and entropy reference state: default, ASHRAE,
                        IIR, NBP, SATLIQ:T:H:S or TP:T:P:H:S (values in the
                        units of --units)
  --refprop DIR         properties from the external property library
                        (librefprop.so) instead of the program's own models: the
                        library is looked for in DIR, beside the program and on
                        the system library path; DIR is also the folder of its
                        fluid files. FLUID is then one of 'list --refprop'.

Exit status: 0 done; 1 the fluid has no model yet, the evaluation failed or the
external library could not be loaded;
2 bad input (one line on standard error names the problem and the choices);
3 standard output could not be written whole (a full disk, a failing device: one
line on standard error says why). A reader that closes the pipe early, as
'| head' does, ends the output quietly with status 0.

cycle and sweep compute the cycles of the window's three pages (one-stage,
gas-bypass, ejector) with options such as --te -10 --pg 95: see
'frostline-cli cycle --help' and 'frostline-cli sweep --help'.

Examples:
  frostline-cli prop R744 PDewT 273.15
  frostline-cli prop r744 VTP 263.15 2500000 0 -1
  frostline-cli --units T=C,P=bar prop R744 PDewT 0
  frostline-cli prop --ref IIR R744 HBubT 273.15 -1
  frostline-cli cycle one-stage --te -10 --pg 100 --tgo 35 --json
  frostline-cli sweep one-stage --vary pg=70:130:1 --best
  frostline-cli --refprop /opt/proplib prop R744 PDewT 273.15
)";

// The table's command names joined by commas, in table order, for error messages: "list, ops,
// prop, cycle, sweep".
std::string CommandNames() {
    std::vector<std::string> names;
    for (const TCliCommand& c : CliCommands())
        names.emplace_back(c.Name);
    return Join(names, ", ");
}

bool IsHelp(const std::string& Word) {
    return Word == "--help" || Word == "-h";
}

// An exact, case-sensitive match against the table, or nullptr when none matches; the pointer
// refers into the static table and so stays valid.
const TCliCommand* FindCommand(const std::string& Name) {
    const auto& commands = CliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const TCliCommand& c) { return c.Name == Name; });
    return command == commands.end() ? nullptr : &*command;
}

/// The usage text asked for by --help: a command's own when the help follows its name.
bool PrintHelp(const std::vector<std::string>& Args, std::ostream& Out) {
    // Help is printed when Args is empty, or when --help or -h stands anywhere in it, even where
    // an option value was expected; false lets Dispatch go on.
    const auto help = std::find_if(Args.begin(), Args.end(), IsHelp);
    if (!Args.empty() && help == Args.end()) return false;
    // Only words before the first help flag can name the command. "cycle --help" gives cycle's own
    // text, while "--help cycle" gives the general one, as does a command whose row has no Usage.
    const auto named = std::find_if(Args.begin(), help,
                                    [](const std::string& w) { return FindCommand(w) != nullptr; });
    const TCliCommand* command = named == help ? nullptr : FindCommand(*named);
    Out << (command && command->Usage ? command->Usage() : CliUsage());
    return true;
}

int Dispatch(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    if (PrintHelp(Args, Out)) return cli::ExitDone;
    std::size_t i = 0;
    // Options are parsed here only to find where the command word stands and to reject bad ones
    // before any command runs. The handler parses them again from rest, so this result is thrown
    // away.
    cli::TPropertyOptions unused;
    std::string error;
    if (!cli::ParsePropertyOptions(Args, i, unused, error)) return cli::BadInput(Err, error);
    if (i == Args.size())
        return cli::BadInput(Err, "no command given; valid commands: " + CommandNames());
    const TCliCommand* command = FindCommand(Args[i]);
    if (!command)
        return cli::BadInput(Err, "unknown command '" + Args[i] + "'; valid commands: " +
                                      CommandNames() + " (see frostline-cli --help)");
    // The command word is dropped and every other word is kept in order. For "--units T=C prop
    // R744 PDewT 0" the command is prop at i = 2, and it gets "--units T=C R744 PDewT 0".
    std::vector<std::string> rest(Args.begin(), Args.begin() + static_cast<std::ptrdiff_t>(i));
    rest.insert(rest.end(), Args.begin() + static_cast<std::ptrdiff_t>(i + 1), Args.end());
    return command->Run(rest, Out, Err);
}

} // namespace

// Built once, on first call. Rows without a fifth entry keep Usage nullptr, so list, ops and prop
// fall back to the general help text.
const std::vector<TCliCommand>& CliCommands() {
    // A further command is one more row here.
    static const std::vector<TCliCommand> commands{
        {"list", "[--refprop [DIR]]", "the fluid catalogue, one fluid per line",
         cli::RunListCommand},
        {"ops", "", "every operation: NAME ARG... -> RESULT...", cli::RunOpsCommand},
        {"prop", "FLUID NAME [ARG...]", "the operation or property NAME of FLUID",
         cli::RunPropCommand},
        {"cycle", "VARIANT [OPTION...]", "state points and results of a cycle variant",
         cli::RunCycleCommand, cli::CycleUsage},
        {"sweep", "VARIANT --vary NAME=FROM:TO:STEP", "one cycle per step of an option, as CSV",
         cli::RunSweepCommand, cli::SweepUsage},
    };
    return commands;
}

// The text is built in a fixed order: the head, one padded entry per command and one for --help,
// the notes (whose last line introduces --units), the table of unit quantities under that line,
// then the tail.
std::string CliUsage() {
    std::ostringstream text;
    text << UsageHead << "\nCommands:\n";
    for (const TCliCommand& c : CliCommands()) {
        const std::string synopsis = c.Synopsis.empty()
                                         ? std::string(c.Name)
                                         : std::string(c.Name) + " " + std::string(c.Synopsis);
        text << HelpEntry(synopsis, c.Summary, 28);
    }
    text << HelpEntry("--help", "this text; COMMAND --help: its own", 28) << UsageNotes;
    // One row per quantity: its key padded to 3 columns, its title padded to 21, then its unit
    // symbols joined by commas, indented to sit under the --units line.
    for (const TUnitQuantity& q : UnitQuantities()) {
        std::vector<std::string> symbols(q.Symbols.begin(), q.Symbols.end());
        text << "      " << Padded(std::string(q.Key), 3) << Padded(std::string(q.Title), 21)
             << Join(symbols, ", ") << '\n';
    }
    text << UsageTail;
    return text.str();
}

int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
    // A failing stream buffer (cli::TCheckedOutput) throws; with badbit among the stream's
    // exceptions its throw comes through, so the command stops at the first failed write.
    Out.exceptions(std::ios::badbit);
    // Nothing may end the tool but its own exit status.
    try {
        // The flush stays inside the try, so that output failing only on flushing is reported
        // through the same handlers as a failed write.
        const int status = Dispatch(Args, Out, Err);
        Out.flush();
        return status;
    } catch (const cli::TOutputFailure& failure) {
        return cli::OutputFailed(Err, failure.Error);
    } catch (const std::exception& e) {
        return cli::Failed(Err, std::string("internal error: ") + e.what());
    } catch (...) {
        return cli::Failed(Err, "internal error");
    }
}
