/*
 * Runs the command line tool for the tests, either in process through RunCli with string streams
 * or as a forked child running the executable at FROSTLINE_CLI. Every child run takes the same
 * path: MakeTempFile creates a temporary file for standard error (and, in RunExecutable, one for
 * standard output), Start forks and execs with those descriptors copied onto 1 and 2, and Finish
 * polls waitpid until the child exits or kills it at the deadline. After that the files are read
 * back and removed. The parent closes its copies of file descriptors only once the child has
 * ended, while RunIntoClosedPipe closes the pipe's write end straight after the fork. Lines and
 * Words split the captured text.
 */
#include "CliRun.h"

#include "CliCommands.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Binary mode and rdbuf copy every byte of the file unchanged, line ends included.
std::string ReadAll(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkstemp fills in the XXXXXX in place and creates the file, opened for reading and writing. Path
// is set even when the descriptor is negative, so callers check the descriptor first.
int MakeTempFile(std::string& Path) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "frostline-cli-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    Path = pattern;
    return fd;
}

} // namespace

// No child and no time limit here: the status is whatever RunCli returns, and TimedOut stays
// false.
TCliRun RunInProcess(const std::vector<std::string>& Args) {
    std::ostringstream out, err;
    TCliRun run;
    run.Status = RunCli(Args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

namespace {

// Starts the executable with its standard output on OutFd and standard error on ErrFd.
pid_t Start(const std::vector<std::string>& Args, int OutFd, int ErrFd) {
    // argv[0] is the executable's path, which execv runs. argv points into the buffers of words,
    // so words must stay alive until execv, and both are built before the fork.
    std::vector<std::string> words{FROSTLINE_CLI};
    words.insert(words.end(), Args.begin(), Args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // In the child, standard output and error are replaced and the tool is executed. Exit status
    // 127 marks an exec that failed, and _exit leaves out the stream flushes and destructors the
    // child inherited from the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(OutFd, STDOUT_FILENO);
        ::dup2(ErrFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits for the process until the deadline, then kills it; the exit status or -1.
int Finish(pid_t Pid, int TimeLimitSeconds, bool& TimedOut) {
    int status = 0;
    // steady_clock keeps the deadline from moving when the system clock is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeLimitSeconds);
    // With WNOHANG, waitpid returns 0 while the child is still running, so the loop polls every 5
    // ms.
    while (::waitpid(Pid, &status, WNOHANG) == 0) {
        // Past the deadline the child is killed, and a blocking waitpid then reaps it so that no
        // zombie stays behind.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, &status, 0);
            TimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The result is -1 for a run that was killed at the deadline or ended by a signal, and the
    // exit code 0..255 otherwise.
    return (!TimedOut && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
}

// Runs Args with standard output into OutFd, which it closes, and standard error collected.
TCliRun RunWithOutput(const std::vector<std::string>& Args, int OutFd, int TimeLimitSeconds) {
    // If the error file cannot be made, OutFd is still closed as promised, and the run comes back
    // with Status -1 and empty texts.
    TCliRun run;
    std::string errPath;
    const int errFd = MakeTempFile(errPath);
    if (errFd < 0) {
        ::close(OutFd);
        return run;
    }
    const pid_t pid = Start(Args, OutFd, errFd);
    // Both descriptors are closed only after the child has ended. Standard error is then read by
    // path, which yields everything the child wrote to the shared file.
    run.Status = Finish(pid, TimeLimitSeconds, run.TimedOut);
    ::close(OutFd);
    ::close(errFd);
    run.Err = ReadAll(errPath);
    std::filesystem::remove(errPath);
    return run;
}

} // namespace

TCliRun RunExecutable(const std::vector<std::string>& Args, int TimeLimitSeconds) {
    std::string outPath;
    const int outFd = MakeTempFile(outPath);
    // The default TCliRun has Status -1.
    if (outFd < 0) return {};
    TCliRun run = RunWithOutput(Args, outFd, TimeLimitSeconds);
    run.Out = ReadAll(outPath);
    std::filesystem::remove(outPath);
    return run;
}

TCliRun RunExecutableInto(const std::vector<std::string>& Args, const std::string& OutPath,
                          int TimeLimitSeconds) {
    // O_TRUNC discards an earlier file's content. For /dev/full, every write the child makes fails
    // with ENOSPC.
    const int outFd = ::open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0) return {};
    return RunWithOutput(Args, outFd, TimeLimitSeconds);
}

TCliRun RunIntoClosedPipe(const std::vector<std::string>& Args, std::size_t ReadBytes,
                          int TimeLimitSeconds) {
    TCliRun run;
    std::string errPath;
    int pipeFds[2];
    const int errFd = MakeTempFile(errPath);
    // Close-on-exec, so that only the tool's standard output keeps the pipe open.
    if (errFd < 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    // The copy that dup2 places at standard output does not carry close-on-exec, so it is the only
    // end that survives exec.
    const pid_t pid = Start(Args, pipeFds[1], errFd);
    ::close(pipeFds[1]);
    // The parent's write end is already closed, so read returns 0 as soon as the child's output
    // ends, and a short output ends the loop early.
    std::string read(ReadBytes, '\0');
    std::size_t got = 0;
    // read may deliver fewer bytes than asked for. The loop stops at ReadBytes, at end of file or
    // on an error (n <= 0).
    while (got < ReadBytes) {
        const ssize_t n = ::read(pipeFds[0], read.data() + got, ReadBytes - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(pipeFds[0]); // the reader has all it wants
    // Out holds only the bytes that were actually read, which may be fewer than ReadBytes.
    run.Out = read.substr(0, got);
    // The wait comes after the read end is closed. The child's next write then fails with EPIPE or
    // SIGPIPE, instead of blocking forever on a full pipe.
    run.Status = Finish(pid, TimeLimitSeconds, run.TimedOut);
    ::close(errFd);
    run.Err = ReadAll(errPath);
    std::filesystem::remove(errPath);
    return run;
}

// getline drops each '\n', and a final line end adds no empty entry: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits at every single blank, so two blanks in a row give an empty word and an empty text gives
// one empty word. "1 2\n" gives "1" and "2".
std::vector<std::string> Words(const std::string& Line) {
    std::string text = Line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(' ', start);
        // When no blank is found, end is npos and substr takes the rest of the text.
        words.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return words;
        start = end + 1;
    }
}
