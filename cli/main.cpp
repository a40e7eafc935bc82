#include "CliCommands.h"
#include "CliOutput.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    // A closed pipe shows as a failed write, which ends the output quietly, rather than as a
    // signal that kills the tool.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    cli::TCheckedOutput buffer(fileno(stdout));
    std::ostream out(&buffer);
    return RunCli(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
