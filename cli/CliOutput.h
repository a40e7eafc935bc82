#pragma once
// Standard output of the tool, checked: a full disk or a failing device must not leave a cut
// result behind a status of success.
#include <ostream>
#include <streambuf>
#include <vector>

namespace cli {

/// Thrown by TCheckedOutput when a write fails, with the system's error number. Deliberately
/// no std::exception, so that no command mistakes it for a failed computation; RunCli takes it.
struct TOutputFailure {
    int Error;
};

/// A buffered stream buffer over a file descriptor. A short write is continued; a failed one
/// ends the output by TOutputFailure, so the command stops at once. Nothing is written on
/// destruction: RunCli flushes, and after a failure the rest is dropped.
class TCheckedOutput : public std::streambuf {
public:
    explicit TCheckedOutput(int Fd);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void Drain();

    int FFd;
    std::vector<char> FBuffer;
};

/// The line and status for an output that failed with Error: a closed pipe (the reader, such as
/// `head`, has all it wanted) ends quietly with ExitDone; any other failure writes one line on
/// Err and gives ExitOutputFailed.
int OutputFailed(std::ostream& Err, int Error);

} // namespace cli
