#pragma once
// The stand-in library beside the bridge in the tests: where it is built, its counters read
// through a handle of the tests' own (the same loaded copy the bridge uses), and folders to
// put it in.
#include <array>
#include <filesystem>
#include <string>

// Request modes and codes of the library, as its request table numbers them.
inline constexpr int ModeSetup = -1;
inline constexpr int ModeReference = -2;
inline constexpr int ModeProperty = 0;
inline constexpr int RequestFlashTP = 1;
inline constexpr int RequestFlashTD = 2;
inline constexpr int RequestSaturationT = 6;
inline constexpr int ReferenceGivenState = 4;

/// Folder of the built stand-in, librefprop.so.
std::string StandInDir();
/// The stand-in's file.
std::filesystem::path StandInFile();

class TStandInProbe {
public:
    TStandInProbe();
    ~TStandInProbe();
    TStandInProbe(const TStandInProbe&) = delete;
    TStandInProbe& operator=(const TStandInProbe&) = delete;

    /// Calls with Mode and Code (the request or reference code; 0 for the setup).
    long Calls(int Mode, int Code) const;
    long AllCalls() const;
    /// The inputs of the last call with Mode and Code; Count is its input count, -1 for none.
    std::array<double, 100> LastInputs(int Mode, int Code, int& Count) const;
    /// The last setup text.
    std::string SetupText() const;

private:
    void* FHandle = nullptr;
    long (*FCalls)(int, int) = nullptr;
    long (*FAllCalls)() = nullptr;
    int (*FLastInputs)(int, int, double*) = nullptr;
    int (*FSetupText)(char*, int) = nullptr;
};

/// A new folder below the temporary folder whose path has exactly Length characters (nested
/// when longer than a file name may be), removed with the object.
class TScratchFolder {
public:
    explicit TScratchFolder(std::size_t Length = 0);
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string Text() const { return FPath.string(); }
    /// Puts a link named Name to Target into the folder.
    void Link(const std::string& Name, const std::filesystem::path& Target) const;
    /// Writes a small text file Name into the folder.
    void Write(const std::string& Name, const std::string& Content) const;

private:
    std::filesystem::path FRoot;
    std::filesystem::path FPath;
};
