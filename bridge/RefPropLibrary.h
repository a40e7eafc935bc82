#pragma once
// The external property library as a file: where it is looked for, its one entry point and the
// buffers that entry point exchanges.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32) && !defined(_WIN64)
#define REFPROP_CALL __stdcall
#else
#define REFPROP_CALL
#endif

/// Characters of 16 bits in the text buffer, its terminating zero included.
inline constexpr std::size_t CStrLength = 255;
/// The text buffer exchanged with the library: zero-terminated UTF-16.
using TCStr = std::array<char16_t, CStrLength>;
/// Input or output values of one request.
using TXinArray = std::array<double, 100>;

/// The entry point: text buffer, mode, input count, inputs, output count, outputs.
extern "C" {
using TRefPropProc = void REFPROP_CALL(TCStr& CStr, std::int32_t& Mode, std::int32_t& nIn,
                                       TXinArray& xIn, std::int32_t& nOut, TXinArray& xOut);
}

/// The library or its entry point could not be loaded, or a request cannot be put to it.
class ERefPropError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Puts Text (UTF-8) into Buffer with its terminator; false, with Buffer untouched, when it
/// does not fit.
bool PutCStr(TCStr& Buffer, const std::string& Text);

/// Characters From .. From + Count - 1 (counted from 0) of Buffer, up to its terminator, as
/// UTF-8.
std::string GetCStr(const TCStr& Buffer, std::size_t From, std::size_t Count);

/// Length of Text (UTF-8) in 16-bit characters.
std::size_t CStrUnits(const std::string& Text);

/// A loaded copy of the library; released when destroyed.
class TRefPropLibrary {
public:
    /// File name of the library on this platform.
    static const char* const FileName;
    /// Name of the entry point.
    static const char* const EntryName;

    TRefPropLibrary() = default;
    ~TRefPropLibrary();
    TRefPropLibrary(const TRefPropLibrary&) = delete;
    TRefPropLibrary& operator=(const TRefPropLibrary&) = delete;

    /// Loads FileName from the first place that has it: Folder (when given), the program's
    /// folder, the system's library search path. Raises "Error loading Refprop DLL!" with the
    /// places looked at when none has a loadable copy.
    void Load(const std::string& Folder);
    /// The entry point; without it the library is released and "Error loading Refprop
    /// function!" raised.
    TRefPropProc* EntryPoint();
    void Release();
    bool Loaded() const { return FHandle != nullptr; }

    /// The places Load tries for Folder, in order; the last is the bare file name, which the
    /// system looks up on its library search path.
    static std::vector<std::string> Places(const std::string& Folder);

private:
    void* FHandle = nullptr;
};
