#include "CliRun.h"

#include "CliCommands.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int MakeTempFile(std::string& Path) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "frostline-cli-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    Path = pattern;
    return fd;
}

} // namespace

TCliRun RunInProcess(const std::vector<std::string>& Args) {
    std::ostringstream out, err;
    TCliRun run;
    run.Status = RunCli(Args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

TCliRun RunExecutable(const std::vector<std::string>& Args, int TimeLimitSeconds) {
    TCliRun run;
    std::string outPath, errPath;
    const int outFd = MakeTempFile(outPath);
    const int errFd = MakeTempFile(errPath);
    if (outFd < 0 || errFd < 0) return run;

    std::vector<std::string> words{FROSTLINE_CLI};
    words.insert(words.end(), Args.begin(), Args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeLimitSeconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.TimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(outFd);
    ::close(errFd);
    run.Status = (!run.TimedOut && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    run.Out = ReadAll(outPath);
    run.Err = ReadAll(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& Line) {
    std::string text = Line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return words;
        start = end + 1;
    }
}
