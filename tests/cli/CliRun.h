#pragma once
// Running frostline-cli from the tests: in process through RunCli, or the built executable as a
// child process with a time limit.
#include <string>
#include <vector>

struct TCliRun {
    int Status = -1; ///< exit status; -1 when the process did not exit normally
    std::string Out;
    std::string Err;
    bool TimedOut = false;
};

TCliRun RunInProcess(const std::vector<std::string>& Args);

/// The executable at FROSTLINE_CLI, killed after TimeLimitSeconds.
TCliRun RunExecutable(const std::vector<std::string>& Args, int TimeLimitSeconds = 30);

/// The executable with its standard output into the file OutPath (e.g. /dev/full); Out stays
/// empty.
TCliRun RunExecutableInto(const std::vector<std::string>& Args, const std::string& OutPath,
                          int TimeLimitSeconds = 30);

/// The executable with its standard output into a pipe whose reader takes ReadBytes and then
/// closes it, as `| head -c ReadBytes` does; Out holds what was read.
TCliRun RunIntoClosedPipe(const std::vector<std::string>& Args, std::size_t ReadBytes,
                          int TimeLimitSeconds = 60);

/// The lines of an output, without their line ends.
std::vector<std::string> Lines(const std::string& Text);

/// The words of one output line separated by single blanks, without the line end.
std::vector<std::string> Words(const std::string& Line);
