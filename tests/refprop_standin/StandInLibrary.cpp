// A stand-in for the external property library, built for the tests and never installed. Its
// one entry point REFP32 takes the library's requests (setup text with fluid files, reference
// states, numbered property requests) and answers them from the engine's own fluid models, in
// the library's units: K, kPa, mol/L, L/mol, J/mol, J/(mol K), uPa s. A failed request returns
// a non-zero mode and its message in the text buffer. It knows the fluid files of the pure
// fluids the engine has a model for. Written from the request table alone: it shares no code
// with the bridge, so the two check each other.
//
// For the tests it also exports how often each request came and what the last one held.
#include "CRefrigCatalogue.h"
#include "StandInFluid.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::size_t BufferLength = 255; // 16-bit characters with the terminator
constexpr std::size_t ValueCount = 100;
constexpr int BlockSize = 15; // plus the number of components
constexpr double UnitFraction = 1e-12;

using TKey = std::pair<int, int>; // mode, request or reference code

struct TLastRequest {
    std::array<double, ValueCount> Inputs{};
    int Count = 0;
};

struct TLibrary {
    std::vector<std::unique_ptr<TRefrigerant>> Components; // for names and molar masses
    std::unique_ptr<TStandInFluid> Fluid;                  // a single component only
    int NumComponents = 0;
    double M = 0; // g/mol
    std::map<TKey, long> Calls;
    std::map<TKey, TLastRequest> Last;
    std::string SetupText;
};

TLibrary& Library() {
    static TLibrary library;
    return library;
}

// The buffer up to its terminator; a buffer without one is refused.
std::string ReadText(const char16_t* CStr) {
    std::string text;
    for (std::size_t i = 0; i < BufferLength; ++i) {
        if (CStr[i] == u'\0') return text;
        text.push_back(CStr[i] < 0x80 ? static_cast<char>(CStr[i]) : '?');
    }
    throw EStandInError(StandInOutOfRange, "text buffer without terminator");
}

void WriteText(char16_t* CStr, const std::string& Text) {
    const std::size_t n = std::min(Text.size(), BufferLength - 1);
    for (std::size_t i = 0; i < n; ++i)
        CStr[i] = static_cast<unsigned char>(Text[i]);
    CStr[n] = u'\0';
}

std::string Lower(std::string Text) {
    for (char& c : Text)
        c = LowerAscii(c);
    return Text;
}

std::vector<std::string> Split(const std::string& Text, char Separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = Text.find(Separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(Text.substr(start, end - start));
    parts.push_back(Text.substr(start));
    return parts;
}

// The R-number a fluid file stands for: the few named after their substance, else the file's
// own name.
std::string FluidOfFile(const std::string& File) {
    std::string name = File.substr(File.find_last_of("/\\") + 1);
    if (Lower(name).ends_with(".fld")) name.resize(name.size() - 4);
    static const std::map<std::string, std::string> named{
        {"ammonia", "R717"},   {"butane", "R600"},  {"co2", "R744"},       {"ethane", "R170"},
        {"isobutan", "R600a"}, {"propane", "R290"}, {"propylen", "R1270"}, {"pentane", "R601"}};
    const auto it = named.find(Lower(name));
    return it != named.end() ? it->second : name;
}

std::unique_ptr<TRefrigerant> NativeModel(const std::string& RNumber) {
    for (int n = 1; n <= NativeRefrigCount; ++n) {
        std::unique_ptr<TRefrigerant> model = CreateNativeRefrigerant(n);
        if (model && SameTextAscii(model->RNumber(), RNumber)) return model;
    }
    return nullptr;
}

// The arguments of one call.
struct TCall {
    char16_t* CStr;
    std::int32_t& Mode;
    std::int32_t nIn;
    const double* xIn;
    std::int32_t& nOut;
    double* xOut;

    double In(int i) const { return xIn[i]; }
};

void ExpectCount(const TCall& c, int Count) {
    if (c.nIn != Count)
        throw EStandInError(StandInBadCount, "expected " + std::to_string(Count) + " inputs, got " +
                                                 std::to_string(c.nIn));
}

// A pure fluid's composition at From must be the single component 1.
void ExpectComposition(const TCall& c, int From) {
    if (std::fabs(c.In(From) - 1) > UnitFraction)
        throw EStandInError(StandInOutOfRange, "composition at input " + std::to_string(From) +
                                                   " is not that of the fluid set up");
}

const std::vector<std::unique_ptr<TRefrigerant>>& Components() {
    const TLibrary& lib = Library();
    if (lib.Components.empty()) throw EStandInError(StandInNoFluid, "no fluid set up");
    return lib.Components;
}

TStandInFluid& Fluid() {
    TLibrary& lib = Library();
    Components();
    if (!lib.Fluid) throw EStandInError(StandInUnknownRequest, "the stand-in has no mixture model");
    return *lib.Fluid;
}

// Mole fractions from the mass fractions at From; M becomes the mixture's molar mass (g/mol).
std::vector<double> MoleFractions(const TCall& c, int From, double& M) {
    const auto& parts = Components();
    std::vector<double> x;
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        x.push_back(c.In(From + static_cast<int>(i)) / parts[i]->RMOL());
        sum += x.back();
    }
    for (double& xi : x)
        xi /= sum;
    M = 1 / sum;
    return x;
}

// Mass fractions from the mole fractions at From.
std::vector<double> MassFractions(const TCall& c, int From) {
    const auto& parts = Components();
    std::vector<double> w;
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        w.push_back(c.In(From + static_cast<int>(i)) * parts[i]->RMOL());
        sum += w.back();
    }
    for (double& wi : w)
        wi /= sum;
    return w;
}

void PutVector(const TCall& c, const std::vector<double>& Values) {
    std::copy(Values.begin(), Values.end(), c.xOut);
    c.nOut = static_cast<int>(Values.size());
}

// Every fluid file must name a fluid the engine has; thermodynamics only for one of them.
void Setup(const TCall& c) {
    TLibrary& lib = Library();
    lib.Fluid.reset();
    lib.Components.clear();
    lib.NumComponents = 0;
    ExpectCount(c, 3);
    lib.SetupText = ReadText(c.CStr);
    const std::vector<std::string> parts = Split(lib.SetupText, '|');
    const int n = static_cast<int>(c.In(0));
    if (n < 1 || parts.size() < 4 || !parts.back().empty() ||
        static_cast<int>(parts.size()) - 3 != n)
        throw EStandInError(StandInSetupFailed,
                            "setup text does not list " + std::to_string(n) + " fluid files");
    std::vector<std::unique_ptr<TRefrigerant>> components;
    for (int i = 0; i < n; ++i) {
        const std::string& file = parts[static_cast<std::size_t>(i + 2)];
        std::unique_ptr<TRefrigerant> model = NativeModel(FluidOfFile(file));
        if (!model) throw EStandInError(StandInSetupFailed, "no fluid file " + file);
        components.push_back(std::move(model));
    }
    if (n == 1) lib.Fluid = std::make_unique<TStandInFluid>(NativeModel(FluidOfFile(parts[2])));
    lib.Components = std::move(components);
    lib.NumComponents = n;
    lib.M = lib.Components.front()->RMOL();
}

void Reference(const TCall& c) {
    TLibrary& lib = Library();
    TStandInFluid& fluid = Fluid();
    const int n = lib.NumComponents;
    ExpectCount(c, n + 7);
    ExpectComposition(c, 7);
    TRefrigerant& m = fluid.Model();
    THSReferenceInfo info;
    switch (static_cast<int>(c.In(0))) {
    case 1:
        info.HSReference = hsNBP;
        break;
    case 2:
        info.HSReference = hsASHRAE;
        break;
    case 3:
        info.HSReference = hsIIR;
        break;
    case 4: {
        info.T = c.In(2);
        info.P = c.In(3) * 1000;
        info.H = c.In(4) / (lib.M / 1000);
        info.S = c.In(5) / (lib.M / 1000);
        const double Pb = info.T < m.TCK() ? m.PBubT(info.T) : ErrorValue;
        const bool onBubbleLine = Pb > 0 && std::fabs(info.P / Pb - 1) < 1e-9;
        info.HSReference = onBubbleLine ? hsSatLiq : hsTP;
        break;
    }
    default:
        throw EStandInError(StandInOutOfRange, "unknown reference code");
    }
    m.SetHSReferenceInfo(info);
}

void PutBlock(const TCall& c, int Block, const TStandInState& s) {
    const TLibrary& lib = Library();
    const int n = lib.NumComponents;
    double* b = c.xOut + Block * (BlockSize + n);
    const double vm = s.V * lib.M; // L/mol
    b[0] = s.T;
    b[1] = s.P / 1000;
    b[2] = 1 / vm;
    b[3] = vm;
    b[4] = (s.H - s.P * s.V) * lib.M / 1000; // internal energy
    b[5] = s.H * lib.M / 1000;
    b[6] = s.S * lib.M / 1000;
    b[7] = s.Cv * lib.M / 1000;
    b[8] = s.Cp * lib.M / 1000;
    b[9] = s.W;
    b[10] = s.Q;
    for (int i = 0; i < n; ++i)
        b[BlockSize + i] = 1.0;
}

void PutFlash(const TCall& c, const TStandInState& s) {
    PutBlock(c, 0, s);
    PutBlock(c, 1, s); // the phase compositions of a pure fluid
    PutBlock(c, 2, s);
    c.nOut = 3 * (BlockSize + Library().NumComponents);
}

void PutSaturation(const TCall& c, const TStandInSaturation& sat) {
    PutBlock(c, 1, sat.Liquid);
    PutBlock(c, 2, sat.Vapour);
    c.nOut = 3 * (BlockSize + Library().NumComponents);
}

void PutValues(const TCall& c, std::initializer_list<double> Values) {
    int i = 0;
    for (double v : Values)
        c.xOut[i++] = v;
    c.nOut = i;
}

// The requests about the components, answered for mixtures too.
bool ComponentRequest(const TCall& c) {
    const auto& parts = Components();
    const int n = static_cast<int>(parts.size());
    switch (static_cast<int>(c.In(0))) {
    case 19:
        ExpectCount(c, n + 1);
        PutVector(c, MassFractions(c, 1));
        return true;
    case 20: {
        ExpectCount(c, n + 1);
        double M = 0;
        std::vector<double> x = MoleFractions(c, 1, M);
        x.push_back(M);
        PutVector(c, x);
        return true;
    }
    case 21: {
        ExpectCount(c, 2);
        const int i = static_cast<int>(c.In(1));
        if (i < 1 || i > n) throw EStandInError(StandInOutOfRange, "no such component");
        const TRefrigerant& m = *parts[static_cast<std::size_t>(i - 1)];
        std::string name = m.RNumber();
        name.resize(12, ' ');
        WriteText(c.CStr, name + m.ChemicalName());
        c.nOut = 0;
        return true;
    }
    default:
        return false;
    }
}

void Property(const TCall& c) {
    if (ComponentRequest(c)) return;
    const TLibrary& lib = Library();
    TStandInFluid& fluid = Fluid();
    const TRefrigerant& m = fluid.Model();
    const int n = lib.NumComponents;
    const double M = lib.M;
    const auto volume = [&](double Density) { return 1 / (Density * M); }; // mol/L -> m3/kg
    const auto mass = [&](double Molar) { return Molar / (M / 1000); };    // J/mol -> J/kg
    switch (static_cast<int>(c.In(0))) {
    case 1:
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        return PutFlash(c, fluid.FlashTP(c.In(1), c.In(2) * 1000));
    case 2:
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        return PutFlash(c, fluid.FlashTV(c.In(1), volume(c.In(2))));
    case 3:
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        return PutFlash(c, fluid.FlashPH(c.In(1) * 1000, mass(c.In(2))));
    case 4:
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        return PutFlash(c, fluid.FlashPS(c.In(1) * 1000, mass(c.In(2))));
    case 6:
        ExpectCount(c, n + 2);
        ExpectComposition(c, 2);
        return PutSaturation(c, fluid.SaturationAtT(c.In(1)));
    case 7:
        ExpectCount(c, n + 2);
        ExpectComposition(c, 2);
        return PutSaturation(c, fluid.SaturationAtP(c.In(1) * 1000));
    case 8:
        ExpectCount(c, n + 1);
        ExpectComposition(c, 1);
        return PutValues(c, {m.TCK(), m.PCK() / 1000, 1 / (m.VCK() * M)});
    case 9: {
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        double mu = 0, cond = 0;
        fluid.Transport(c.In(1), volume(c.In(2)), mu, cond);
        return PutValues(c, {mu * 1e6, cond});
    }
    case 23:
        ExpectCount(c, n + 5);
        ExpectComposition(c, 5);
        return PutValues(c, {m.TMIN(), m.TMax(), m.PMax() / 1000});
    case 25: {
        ExpectCount(c, n + 6);
        ExpectComposition(c, 3);
        const bool guessed = c.In(n + 4) == 1;
        const double guess = guessed ? volume(c.In(n + 5)) : -1.0;
        PutBlock(c, 0,
                 fluid.StateInPhase(c.In(1), c.In(2) * 1000, static_cast<int>(c.In(n + 3)), guess));
        c.nOut = BlockSize + n;
        return;
    }
    case 29:
        ExpectCount(c, 2 * n + 2);
        ExpectComposition(c, 2);
        ExpectComposition(c, n + 2);
        return PutValues(c, {c.In(1)}); // a pure fluid: by mass as by moles
    case 33:
        ExpectCount(c, n + 3);
        ExpectComposition(c, 3);
        return PutValues(c, {m.DPDewDT(c.In(1)) / 1000});
    default:
        throw EStandInError(StandInUnknownRequest, "unknown request");
    }
}

void Answer(const TCall& c) {
    switch (c.Mode) {
    case -1:
        return Setup(c);
    case -2:
        return Reference(c);
    case 0:
        return Property(c);
    default:
        throw EStandInError(StandInUnknownRequest, "unknown mode");
    }
}

bool AllFinite(const TCall& c) {
    for (int i = 0; i < c.nOut; ++i)
        if (!std::isfinite(c.xOut[i])) return false;
    return true;
}

} // namespace

STANDIN_EXPORT void REFP32(char16_t* CStr, std::int32_t* Mode, std::int32_t* nIn, double* xIn,
                           std::int32_t* nOut, double* xOut) {
    TLibrary& lib = Library();
    const int code = *Mode == -1 ? 0 : static_cast<int>(xIn[0]);
    const TKey key{*Mode, code};
    ++lib.Calls[key];
    TLastRequest& last = lib.Last[key];
    std::copy(xIn, xIn + ValueCount, last.Inputs.begin());
    last.Count = *nIn;
    const TCall c{CStr, *Mode, *nIn, xIn, *nOut, xOut};
    try {
        Answer(c);
        if (!AllFinite(c)) throw EStandInError(StandInNotConverged, "no finite result");
        *Mode = 0;
    } catch (const EStandInError& e) {
        *Mode = e.Code();
        WriteText(CStr, "[stand-in " + std::to_string(e.Code()) + "] " + e.what());
    } catch (const std::exception& e) {
        *Mode = StandInNotConverged;
        WriteText(CStr, std::string("[stand-in] ") + e.what());
    }
}

/// Calls of REFP32 with Mode and Code (the request or reference code; 0 for the setup).
STANDIN_EXPORT long StandInCalls(int Mode, int Code) {
    const auto it = Library().Calls.find({Mode, Code});
    return it == Library().Calls.end() ? 0 : it->second;
}

/// Every call of REFP32 so far.
STANDIN_EXPORT long StandInAllCalls() {
    long total = 0;
    for (const auto& [key, count] : Library().Calls)
        total += count;
    return total;
}

/// The 100 inputs of the last call with Mode and Code into Values; returns its input count,
/// or -1 when there was none.
STANDIN_EXPORT int StandInLastInputs(int Mode, int Code, double* Values) {
    const auto it = Library().Last.find({Mode, Code});
    if (it == Library().Last.end()) return -1;
    std::copy(it->second.Inputs.begin(), it->second.Inputs.end(), Values);
    return it->second.Count;
}

/// The last setup text, cut to Size - 1 bytes and terminated; returns its full length.
STANDIN_EXPORT int StandInSetupText(char* Buffer, int Size) {
    const std::string& text = Library().SetupText;
    if (Size > 0) {
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(Size - 1));
        std::memcpy(Buffer, text.data(), n);
        Buffer[n] = '\0';
    }
    return static_cast<int>(text.size());
}
