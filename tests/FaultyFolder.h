#pragma once
// A folder where writing fails the way it does for users: a disk that is full or all but
// full, a folder that is read-only, a folder that is not there. Plain POSIX, for the tests of
// every layer that writes files.
//
// Where the test process may mount (root with the capability, as on the development
// machines), the disk is a small tmpfs of its own, mounted in a mount namespace private to
// the test, so nobody else sees it. Elsewhere a full disk is made by a limit on the size of
// the files the process writes (RLIMIT_FSIZE, with SIGXFSZ ignored): the kernel then cuts
// writes short and fails them just as a full disk does. A read-only folder without a mount
// is a folder without write permission, which only binds a user without root's privileges;
// where neither works, Skip() says why.
#include <string>

enum class TDiskFault {
    Full,       ///< not a byte more fits
    NearlyFull, ///< NearlyFullRoom bytes fit, then the disk is full: writes are cut short
    ReadOnly,   ///< nothing can be created or changed in the folder
    Missing     ///< the folder does not exist
};

inline constexpr long NearlyFullRoom = 4096; // bytes

/// The fault's name for test output ("full", "nearlyFull", ...).
const char* FaultName(TDiskFault Fault);

class TFaultyFolder {
public:
    explicit TFaultyFolder(TDiskFault Fault);
    ~TFaultyFolder();
    TFaultyFolder(const TFaultyFolder&) = delete;
    TFaultyFolder& operator=(const TFaultyFolder&) = delete;

    /// Non-empty when the fault cannot be made here: the reason to skip.
    const std::string& Skip() const { return FSkip; }
    /// The folder; files put there before Arm() are written in full.
    const std::string& Folder() const { return FFolder; }
    /// From now on the fault holds: the disk is filled, the folder made read-only (for Missing
    /// the folder simply is not there). Undone by Disarm() or the destructor.
    void Arm();
    void Disarm();

    /// Writes a file as the test's setup does (before Arm).
    static bool WriteFile(const std::string& Path, const std::string& Bytes);
    static std::string ReadFile(const std::string& Path);
    /// The names in Folder, hidden ones included ("." and ".." left out).
    std::string Listing() const;

private:
    bool MountTmpfs();
    void Fill();

    TDiskFault FFault;
    std::string FRoot;   ///< the test's temporary folder
    std::string FFolder; ///< the folder handed out
    std::string FSkip;
    bool FMounted = false;
    bool FArmed = false;
    bool FLimited = false;
    long long FOldSoftLimit = 0;
    void (*FOldSignal)(int) = nullptr;
};
