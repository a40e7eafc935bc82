/*
 * Finds, opens and releases the external property library on each platform, and converts text
 * between UTF-8 strings and the library's fixed UTF-16 character buffer. Load tries the places
 * from Places in order and keeps the first handle the loader grants. EntryPoint then resolves the
 * single entry symbol from that handle, and Release closes the handle, as the destructor also
 * does. The conversion helpers emit surrogate pairs for code points above U+FFFF and read a buffer
 * back up to a NUL or a count.
 */
#include "RefPropLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
// One file name per platform; Places also tries it bare as the last place, where the loader's own
// search path decides.
const char* const TRefPropLibrary::FileName = "REFPROP.DLL";
#elif defined(__APPLE__)
const char* const TRefPropLibrary::FileName = "librefprop.dylib";
#else
const char* const TRefPropLibrary::FileName = "librefprop.so";
#endif
const char* const TRefPropLibrary::EntryName = "REFP32";

namespace {

// The platform's loader, reduced to what the bridge needs.
#ifdef _WIN32
void* OpenLibrary(const std::string& Path) {
    return reinterpret_cast<void*>(LoadLibraryA(Path.c_str()));
}
void CloseLibrary(void* Handle) {
    FreeLibrary(reinterpret_cast<HMODULE>(Handle));
}
void* FindSymbol(void* Handle, const char* Name) {
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(Handle), Name));
}
std::string LoaderMessage() {
    return "system error " + std::to_string(GetLastError());
}
std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A return of MAX_PATH or more means the path was cut short, so no program folder is offered
    // rather than a wrong one.
    if (n == 0 || n >= MAX_PATH) return {};
    return fs::path(path).parent_path().string();
}
#else
void* OpenLibrary(const std::string& Path) {
    return dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void CloseLibrary(void* Handle) {
    dlclose(Handle);
}
void* FindSymbol(void* Handle, const char* Name) {
    return dlsym(Handle, Name);
}
std::string LoaderMessage() {
    const char* text = dlerror();
    return text ? text : "unknown loader error";
}
std::string ProgramFolder() {
    std::error_code ec;
    // Reads the executable's path through the proc filesystem; where that link cannot be read, the
    // program folder is left out of the search.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}
#endif

std::string InFolder(const std::string& Folder) {
    return (fs::path(Folder) / TRefPropLibrary::FileName).string();
}

bool Exists(const std::string& Path) {
    std::error_code ec;
    return fs::exists(Path, ec);
}

// Code points of UTF-8 text; a malformed byte stands for itself.
std::u32string DecodeUtf8(const std::string& Text) {
    std::u32string out;
    for (std::size_t i = 0; i < Text.size();) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        // The lead byte gives the count of continuation bytes, and 0x3F >> extra keeps its payload
        // bits. For example, C3 A9 gives 0x03 and then (0x03 << 6) | 0x29 = 0xE9.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        // A sequence cut off by the end of the text, or with a byte not of the form 10xxxxxx,
        // emits the lead byte alone and resumes at the next byte.
        bool valid = i + static_cast<std::size_t>(extra) < Text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char d =
                static_cast<unsigned char>(Text[i + static_cast<std::size_t>(k)]);
            valid = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!valid) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::u16string ToUtf16(const std::string& Text) {
    std::u16string out;
    for (char32_t cp : DecodeUtf8(Text)) {
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
            continue;
        }
        // Example: U+1F600 less 0x10000 is 0xF600, which gives the pair 0xD83D, 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
    return out;
}

void AppendUtf8(std::string& Out, char32_t cp) {
    if (cp < 0x80) {
        Out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}

bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

} // namespace

// Counts UTF-16 units, so a code point above U+FFFF counts twice; one more unit is needed for the
// terminator.
std::size_t CStrUnits(const std::string& Text) {
    return ToUtf16(Text).size();
}

bool PutCStr(TCStr& Buffer, const std::string& Text) {
    const std::u16string units = ToUtf16(Text);
    // One unit is kept for the terminating NUL; on overflow the buffer is left unchanged and false
    // is returned.
    if (units.size() + 1 > Buffer.size()) return false;
    std::copy(units.begin(), units.end(), Buffer.begin());
    Buffer[units.size()] = u'\0';
    return true;
}

std::string GetCStr(const TCStr& Buffer, std::size_t From, std::size_t Count) {
    std::string out;
    const std::size_t end = std::min(Buffer.size(), From + Count);
    // Stops at the first NUL, at From + Count, or at the buffer's end. A surrogate without its
    // partner is written as its own code point.
    for (std::size_t i = From; i < end && Buffer[i] != u'\0'; ++i) {
        const char16_t u = Buffer[i];
        if (IsHighSurrogate(u) && i + 1 < end && IsLowSurrogate(Buffer[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (Buffer[i + 1] - 0xDC00));
            ++i;
            continue;
        }
        AppendUtf8(out, u);
    }
    return out;
}

TRefPropLibrary::~TRefPropLibrary() {
    Release();
}

std::vector<std::string> TRefPropLibrary::Places(const std::string& Folder) {
    std::vector<std::string> places;
    if (!Folder.empty()) places.push_back(InFolder(Folder));
    const std::string program = ProgramFolder();
    if (!program.empty()) places.push_back(InFolder(program));
    places.emplace_back(FileName);
    return places;
}

void TRefPropLibrary::Load(const std::string& Folder) {
    // Releasing first keeps a second Load from leaving the earlier handle open.
    Release();
    std::string looked;
    for (const std::string& place : Places(Folder)) {
        // The bare name goes to the loader without a file check, since the loader searches its own
        // path for it.
        const bool bare = place == FileName;
        if (!bare && !Exists(place)) {
            looked += (looked.empty() ? "" : ", ") + place;
            continue;
        }
        FHandle = OpenLibrary(place);
        if (FHandle) return;
        looked += (looked.empty() ? "" : ", ") + (bare ? "the system library path" : place) + " (" +
                  LoaderMessage() + ")";
    }
    // Reached only when every place failed; the message lists each place, with the loader's reason
    // where opening was tried.
    throw ERefPropError("Error loading Refprop DLL! Looked for " + std::string(FileName) +
                        " at: " + looked);
}

TRefPropProc* TRefPropLibrary::EntryPoint() {
    void* symbol = FHandle ? FindSymbol(FHandle, EntryName) : nullptr;
    if (symbol) return reinterpret_cast<TRefPropProc*>(symbol);
    // The handle is closed before raising, so a failed lookup leaves no library loaded.
    Release();
    throw ERefPropError("Error loading Refprop function! The library has no entry point " +
                        std::string(EntryName));
}

void TRefPropLibrary::Release() {
    if (FHandle) CloseLibrary(FHandle);
    // Resetting to null makes a later Release, such as the destructor's after EntryPoint failed,
    // do nothing.
    FHandle = nullptr;
}
