#include "StandIn.h"

#include <dlfcn.h>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

std::string StandInDir() {
    return STANDIN_DIR;
}

fs::path StandInFile() {
    return fs::path(STANDIN_DIR) / "librefprop.so";
}

namespace {

// Looks up Name in the open library and casts it to the function pointer type F; a missing symbol
// throws with its name instead of leaving a null pointer behind.
template <class F> F Symbol(void* Handle, const char* Name) {
    void* symbol = dlsym(Handle, Name);
    if (!symbol) throw std::runtime_error(std::string("stand-in lacks ") + Name);
    return reinterpret_cast<F>(symbol);
}

} // namespace

TStandInProbe::TStandInProbe() {
    FHandle = dlopen(StandInFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) throw std::runtime_error(dlerror());
    FCalls = Symbol<long (*)(int, int)>(FHandle, "StandInCalls");
    FAllCalls = Symbol<long (*)()>(FHandle, "StandInAllCalls");
    FLastInputs = Symbol<int (*)(int, int, double*)>(FHandle, "StandInLastInputs");
    FSetupText = Symbol<int (*)(char*, int)>(FHandle, "StandInSetupText");
}

TStandInProbe::~TStandInProbe() {
    dlclose(FHandle);
}

long TStandInProbe::Calls(int Mode, int Code) const {
    return FCalls(Mode, Code);
}

long TStandInProbe::AllCalls() const {
    return FAllCalls();
}

std::array<double, 100> TStandInProbe::LastInputs(int Mode, int Code, int& Count) const {
    std::array<double, 100> values{};
    Count = FLastInputs(Mode, Code, values.data());
    return values;
}

// The first call, with no buffer, gives the text's length; the buffer is one longer for the
// terminating null, which pop_back drops. A 12-character text gets a 13-character buffer and comes
// back as 12 characters.
std::string TStandInProbe::SetupText() const {
    std::string text(static_cast<std::size_t>(FSetupText(nullptr, 0)) + 1, '\0');
    FSetupText(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

TScratchFolder::TScratchFolder(std::size_t Length) {
    std::string pattern = (fs::temp_directory_path() / "frostline-bridge-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    FRoot = FPath = pattern;
    std::string path = FPath.string();
    // A requested length must leave room for a separator and at least one character after the
    // mkdtemp path.
    if (Length != 0 && Length < path.size() + 2) throw std::runtime_error("folder too short");
    while (Length != 0 && path.size() < Length) {
        const std::size_t room = Length - path.size() - 1; // after a separator
        // While more than 200 characters remain, parts of 100 are added; the rest goes in one
        // part. From a 30-character path to 300: room 269 adds 100 (path 131), then room 168 adds
        // 168 (path 300).
        const std::size_t part = room > 200 ? std::min<std::size_t>(100, room - 2) : room;
        path += "/" + std::string(part, 'd');
    }
    FPath = path;
    fs::create_directories(FPath);
}

// Removing from FRoot takes the nested parts too; the error_code overload keeps a failed removal
// from throwing out of the destructor.
TScratchFolder::~TScratchFolder() {
    std::error_code ec;
    fs::remove_all(FRoot, ec);
}

void TScratchFolder::Link(const std::string& Name, const fs::path& Target) const {
    fs::create_symlink(Target, FPath / Name);
}

void TScratchFolder::Write(const std::string& Name, const std::string& Content) const {
    std::ofstream(FPath / Name) << Content;
}
