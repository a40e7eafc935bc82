#pragma once
// Command dispatch of frostline-cli, apart from main() so that tests can run it in process.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// A command: its words after the command name, with the options --units and --ref that stood
/// before the name in front of them.
using TCliHandler = int (*)(const std::vector<std::string>& Args, std::ostream& Out,
                            std::ostream& Err);

struct TCliCommand {
    std::string_view Name;
    std::string_view Synopsis; ///< arguments after the name, for the usage text
    std::string_view Summary;  ///< one line for the usage text
    TCliHandler Run;
    std::string (*Usage)() = nullptr; ///< its own --help text; nullptr for the general one
};

/// Every command, in the order of the usage text.
const std::vector<TCliCommand>& CliCommands();

/// The usage text of --help.
std::string CliUsage();

/// Args without the program name. Returns the exit status: 0 done, 1 no result could be
/// given, 2 bad input (one line on Err naming the problem and the valid choices), 3 Out could
/// not be written whole (one line on Err; a closed pipe ends quietly with 0). Out is flushed.
int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);
