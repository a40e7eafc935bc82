/*
 * Makes a temporary folder in which writing fails in a chosen way, for tests of code that writes
 * files. The constructor creates the folder and, where possible, mounts a small tmpfs on it in a
 * private mount namespace. Arm brings on the fault, either by filling that tmpfs, by lowering the
 * process's file-size limit, or by making the folder read-only. Disarm reverses whatever Arm did,
 * and the destructor disarms, unmounts and removes the temporary tree.
 */
#include "FaultyFolder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The size is passed as the tmpfs mount option.
constexpr const char* TmpfsSize = "size=256k"; // room for the old files and some more
constexpr std::size_t FillChunk = 4096;        // bytes, one page of tmpfs

// One mount namespace of the test's own, entered once per process: mounts there stay private.
bool PrivateMountNamespace() {
    // The namespace is entered at most once per process, because the static initialiser runs only
    // once. Making "/" recursively private keeps the mounts made later from reaching the rest of
    // the system.
    static const bool entered = [] {
        if (::unshare(CLONE_NEWNS) != 0) return false;
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return entered;
}

} // namespace

const char* FaultName(TDiskFault Fault) {
    switch (Fault) {
    case TDiskFault::Full:
        return "full";
    case TDiskFault::NearlyFull:
        return "nearlyFull";
    case TDiskFault::ReadOnly:
        return "readOnly";
    case TDiskFault::Missing:
        return "missing";
    }
    // This is reached only for a value outside the enumeration.
    return "";
}

TFaultyFolder::TFaultyFolder(TDiskFault Fault) : FFault(Fault) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "frostline-disk-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
    if (!::mkdtemp(pattern.data())) {
        FSkip = "no temporary folder";
        return;
    }
    FRoot = pattern;
    FFolder = FRoot + "/disk";
    // For Missing, the folder is a path under the root that is never created.
    if (FFault == TDiskFault::Missing) {
        FFolder = FRoot + "/missing/folder";
        return;
    }
    ::mkdir(FFolder.c_str(), 0755);
    // Without a mount, Full and NearlyFull fall back to the file-size limit in Arm, so only
    // ReadOnly can end up skipped here. This happens for root, whom a folder without write
    // permission does not stop.
    if (MountTmpfs()) return;
    if (FFault == TDiskFault::ReadOnly && ::geteuid() == 0)
        FSkip = "a read-only folder needs a mount or a user without root's privileges";
}

TFaultyFolder::~TFaultyFolder() {
    Disarm();
    // A lazy detach lets the unmount succeed even while something still uses the mount.
    if (FMounted) ::umount2(FFolder.c_str(), MNT_DETACH);
    if (!FRoot.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(FRoot, ignored);
    }
}

bool TFaultyFolder::MountTmpfs() {
    if (!PrivateMountNamespace()) return false;
    FMounted = ::mount("tmpfs", FFolder.c_str(), "tmpfs", 0, TmpfsSize) == 0;
    return FMounted;
}

// Pages are written until a write fails or writes nothing, so the disk ends up full. For
// NearlyFull, truncating the filler by NearlyFullRoom frees that many bytes again.
void TFaultyFolder::Fill() {
    const std::string filler = FFolder + "/.filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const std::vector<char> page(FillChunk, 'f');
    off_t size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, page.data(), page.size());
        if (n <= 0) break;
        size += n;
    }
    if (FFault == TDiskFault::NearlyFull)
        ::ftruncate(fd, std::max<off_t>(0, size - NearlyFullRoom));
    ::close(fd);
}

void TFaultyFolder::Arm() {
    // Arming twice, or arming a folder marked to be skipped, does nothing.
    if (FArmed || !FSkip.empty()) return;
    FArmed = true;
    switch (FFault) {
    case TDiskFault::Full:
    case TDiskFault::NearlyFull:
        if (FMounted) {
            Fill();
            return;
        }
        {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            FOldSoftLimit = static_cast<long long>(limit.rlim_cur);
            // The soft limit is 0 for Full and NearlyFullRoom for NearlyFull. The old soft limit
            // is saved so that Disarm can restore it.
            limit.rlim_cur = FFault == TDiskFault::Full ? 0 : NearlyFullRoom;
            // SIGXFSZ is ignored so that a write past the limit fails with an error instead of
            // ending the test process.
            FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
            FLimited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
        return;
    case TDiskFault::ReadOnly:
        // On the tmpfs, a read-only remount binds root as well. Otherwise, mode 0555 removes write
        // permission.
        if (FMounted)
            ::mount(nullptr, FFolder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        else
            ::chmod(FFolder.c_str(), 0555);
        return;
    case TDiskFault::Missing:
        return;
    }
}

// Only what Arm changed is undone, and FArmed makes repeated calls harmless. The filler is
// unlinked in every case.
void TFaultyFolder::Disarm() {
    if (!FArmed) return;
    FArmed = false;
    if (FLimited) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(FOldSoftLimit);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, FOldSignal);
        FLimited = false;
    }
    if (FFault == TDiskFault::ReadOnly) {
        if (FMounted)
            ::mount(nullptr, FFolder.c_str(), nullptr, MS_REMOUNT, nullptr);
        else
            ::chmod(FFolder.c_str(), 0755);
    }
    ::unlink((FFolder + "/.filler").c_str());
}

bool TFaultyFolder::WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out << Bytes;
    out.close();
    // good() after close also reflects a failure to flush the written bytes.
    return out.good();
}

std::string TFaultyFolder::ReadFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TFaultyFolder::Listing() const {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(FFolder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // The filler is left out, so the listing names only the files of the test and of the
            // code under test.
            if (name != "." && name != ".." && name != ".filler") names.push_back(name);
        }
        ::closedir(dir);
    }
    // The names are sorted, so the listing does not depend on the directory's order; for example,
    // "b a" comes out as "a b".
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : " ") + n;
    return text;
}
