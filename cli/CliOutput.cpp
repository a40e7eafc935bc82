/*
 * Writes standard output through a 64 KiB buffer that goes to the file descriptor whenever it
 * fills or the stream syncs. overflow and xsputn fill the put area and call Drain once it is full,
 * and sync drains whatever is left. Drain keeps writing after short writes and retries on EINTR. A
 * failed or zero-byte write resets the put area and throws TOutputFailure, so the stream stays
 * usable and the unwritten bytes are gone. OutputFailed turns the caught error number into an exit
 * status.
 */
#include "CliOutput.h"

#include "CliText.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace cli {

namespace {
constexpr std::size_t BufferSize = 64 * 1024; // bytes

// One write call: the bytes taken, or -1 with errno.
long long WriteSome(int Fd, const char* Data, std::size_t Size) {
#ifdef _WIN32
    return _write(Fd, Data, static_cast<unsigned>(Size));
#else
    return ::write(Fd, Data, Size);
#endif
}

} // namespace

TCheckedOutput::TCheckedOutput(int Fd) : FFd(Fd), FBuffer(BufferSize) {
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

void TCheckedOutput::Drain() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0) {
        const long long written = WriteSome(FFd, data, left);
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that takes zero bytes without an error would loop forever, so it is reported
            // as EIO.
            const int error = written < 0 ? errno : EIO;
            setp(FBuffer.data(), FBuffer.data() + FBuffer.size()); // the rest is dropped
            throw TOutputFailure{error};
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

TCheckedOutput::int_type TCheckedOutput::overflow(int_type c) {
    Drain();
    // overflow(eof) is only a flush request; not_eof tells the stream that it succeeded. Otherwise
    // Drain has just emptied the put area, so there is room for c.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize TCheckedOutput::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        // Drain runs only when the buffer is full, so a large block goes out in buffer-sized
        // pieces. For example, 150 KiB leaves as two 64 KiB writes, and 22 KiB stays buffered.
        if (pptr() == epptr()) Drain();
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), n - done);
        traits_type::copy(pptr(), s + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int TCheckedOutput::sync() {
    Drain();
    return 0;
}

int OutputFailed(std::ostream& Err, int Error) {
    if (Error == EPIPE) return ExitDone;
    Err << "frostline-cli: cannot write to standard output: "
        << std::generic_category().message(Error) << '\n';
    return ExitOutputFailed;
}

} // namespace cli
