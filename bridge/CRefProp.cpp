// The bridge's creation, its requests with their conversions and stored states, and the
// operations that are one or two requests each. Its own iterations: CRefPropSolvers.cpp.
#include "CRefProp.h"

#include "CRefrigCatalogue.h"
#include "DiagramDefaults.h"
#include "RefPropFluids.h"
#include "kivUnitConv.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using kiv::Div;

namespace {

// Request modes.
constexpr std::int32_t ModeSetup = -1;
// Request treats the call as successful only when the library leaves its mode at 0; any other
// value counts as a failed request.
constexpr std::int32_t ModeReference = -2;
constexpr std::int32_t ModeProperty = 0;

// Property request codes (input 0).
constexpr int CodeSaturationT = 6;
constexpr int CodeSaturationP = 7;
constexpr int CodeCritical = 8;
constexpr int CodeTransport = 9;
constexpr int CodeMassFractions = 19;
constexpr int CodeMolarComposition = 20;
constexpr int CodeNames = 21;
constexpr int CodeLimits = 23;
// Asks for a state at T and P in a chosen phase, optionally with a density guess (see
// StateInPhase).
constexpr int CodeStateInPhase = 25;
constexpr int CodeMassQuality = 29;
constexpr int CodeSaturationSlope = 33;

// Positions inside a result block; the phase composition follows from PosComposition.
constexpr int PosT = 0, PosP = 1, PosV = 3, PosH = 5, PosS = 6, PosCv = 7, PosCp = 8, PosW = 9,
              PosQ = 10, PosComposition = 15;

// Reference codes of the library.
constexpr int RefNBP = 1;
// Sent by SendReferenceOf; RefGivenState is the only one that carries a temperature, pressure,
// enthalpy and entropy.
constexpr int RefASHRAE = 2;
constexpr int RefDefault = 3;
constexpr int RefGivenState = 4;

// An absolute difference in the stored units (K, Pa, m3/kg, J/kg, J/(kg K)): a given
// 101325.000000005 Pa reuses a stored 101325 Pa.
constexpr double ReuseTolerance = 1e-8;   // of a stored state's T, P, V, H or S
// GasFallback uses it to decide that the library has put the state on the liquid side of
// saturation.
constexpr double SaturatedQuality = 1e-8; // |q| below this: the library reports saturated liquid
// PutComposition always writes this many values, and SetUpFluid rejects mixtures with more
// components.
constexpr int MaxComponents = 12;
// Passed to StateInPhase; PhaseOf maps xLiqGas 3 to this same phase.
constexpr int PhaseVapour = 2;

// Name and full-name fields of the component-names answer.
constexpr std::size_t NameFrom = 0, NameCount = 12;
// The full name is read from characters 12 to 79 of the answer text.
constexpr std::size_t FullNameFrom = 12, FullNameCount = 68;

// Any comparison with NaN is false, so a forgotten value never passes Matches and always forces a
// new request.
const double NoState = std::numeric_limits<double>::quiet_NaN();

bool Matches(double Given, double Stored) {
    return std::fabs(Given - Stored) < ReuseTolerance;
}

// Trailing blanks and control characters go.
std::string TrimEnd(std::string Text) {
    // The cast keeps bytes above 127 from turning negative and being trimmed as control
    // characters.
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.pop_back();
    return Text;
}

// Removes every trailing preferred or '/' separator and then appends exactly one preferred
// separator; on POSIX "fluids//" becomes "fluids/", and an empty folder yields the separator
// alone.
std::string WithoutTrailingSeparators(std::string Dir) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    while (!Dir.empty() && (Dir.back() == separator || Dir.back() == '/'))
        Dir.pop_back();
    return Dir + separator;
}

// Folder, mixture file, then every fluid file with its suffix, each closed by "|".
std::string SetupText(const std::string& FluidDir, const std::string& MixFile,
                      const std::vector<std::string>& Files, const std::string& Suffix) {
    // Example on POSIX: folder "d", mixture file "m.mix", files {"R32", "R125"} and suffix ".fld"
    // give "d/|m.mix|R32.fld|R125.fld|".
    std::string text = WithoutTrailingSeparators(FluidDir) + "|" + MixFile + "|";
    for (const std::string& file : Files)
        text += file + Suffix + "|";
    return text;
}

std::unique_ptr<TRefrigerant> CreateRefProp(const std::string& FluidDir, const std::string& MixFile,
                                            const std::vector<std::string>& FluidFiles,
                                            const std::vector<double>& Composition,
                                            const std::string& ARNumber) {
    // Installed as the engine's RefProp creator by the registration object below.
    return std::make_unique<TRefProp>(FluidDir, MixFile, FluidFiles, Composition, ARNumber);
}

// The wrapper creates the bridge through the engine's creator, installed while the program
// starts; the layer is linked whole, so this object is not dropped.
const struct TRefPropRegistration {
    // Runs during static initialisation, so the creator is in place before any wrapper asks for
    // the bridge.
    TRefPropRegistration() { RegisterRefPropCreator(CreateRefProp); }
} Registration;

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TRefProp::TRefProp(const std::string& FluidDir, const std::string& MixFile,
                   const std::vector<std::string>& FluidFiles,
                   const std::vector<double>& Composition, const std::string& ARNumber) {
    // Every stored state starts as NaN, so nothing can be reused before the first real answer.
    ForgetStates();
    FSupportLiq = true;
    // The order matters: the library must be loaded and its entry point taken before setup;
    // ReadFixedPoints needs the set-up fluid; SetDiagramValues needs the critical point and
    // limits, and it calls TDewP.
    FDLLHandle.Load(FluidDir);
    FRefProp = FDLLHandle.EntryPoint();
    // The catalogue path in SetUpFluid adds the entry's index to this base; a file mixture keeps
    // the base.
    FInternalNumber = RefPropNumberBase;
    FHRef = FSRef = FH0 = FS0 = 0;
    SetUpFluid(FluidDir, MixFile, FluidFiles, Composition, ARNumber);
    ReadFixedPoints();
    // Catalogue entries already supplied their names in SetUpFluid, so only file mixtures ask the
    // library.
    if (ARNumber.empty()) ReadComponentNames();
    SetDiagramValues();
    FRefTer = FRefFys = "NIST RefProp";
}

void TRefProp::SetUpFluid(const std::string& FluidDir, const std::string& MixFile,
                          const std::vector<std::string>& FluidFiles,
                          const std::vector<double>& Composition, const std::string& ARNumber) {
    std::string text;
    std::vector<double> fractions;
    if (ARNumber.empty()) {
        // Requires 1 to 12 mass fractions with one fluid file for each; anything else throws
        // before the library is touched.
        if (Composition.empty() || static_cast<int>(Composition.size()) > MaxComponents ||
            Composition.size() != FluidFiles.size())
            throw ERefPropError("A mixture of the property library needs 1 to 12 fluid files "
                                "with one mass fraction each (" +
                                std::to_string(FluidFiles.size()) + " files, " +
                                std::to_string(Composition.size()) + " fractions)");
        fractions = Composition;
        text = SetupText(FluidDir, MixFile, FluidFiles, "");
    } else {
        // A catalogue fluid takes its names, mass fractions and files from its entry, and the
        // files get the ".fld" suffix.
        const int n = FindRefPropEntry(ARNumber);
        const TRefPropEntry entry = RefPropEntry(n);
        FRNumber = entry.RNumber;
        FFormula = entry.Formula;
        FChemicalName = entry.ChemicalName;
        FCategory = entry.Category;
        FInternalNumber = RefPropNumberBase + n;
        FFullName = FRNumber + ", " + FFormula + ", " + FChemicalName;
        fractions = entry.MassFractions;
        text = SetupText(FluidDir, MixFile, entry.Files, ".fld");
    }
    // PutCStr fails when the text does not fit the fixed buffer; the message gives its length
    // against the CStrLength - 1 limit.
    if (!PutCStr(FCStr, text))
        throw ERefPropError("The property library's fluid folder and files take " +
                            std::to_string(CStrUnits(text)) +
                            " characters; its setup text holds at most " +
                            std::to_string(CStrLength - 1) + ": choose a shorter folder");
    FNumComponents = static_cast<int>(fractions.size());
    // Resetting first leaves every slot above the component count at zero, since PutComposition
    // always sends all twelve; slot 0 stays unused because the vector is read from 1.
    FConcentrations = {};
    for (int i = 1; i <= FNumComponents; ++i)
        FConcentrations[i] = fractions[static_cast<std::size_t>(i - 1)];
    FxIn[0] = FNumComponents;
    FxIn[1] = 3;
    FxIn[2] = 2;
    // The result is not checked; a failed setup only raises FFailedRequests and makes the
    // following requests fail.
    Request(ModeSetup, 3); // a failed setup shows in the requests that follow
}

// Molar composition and mass, the library's reference state, critical point and limits.
void TRefProp::ReadFixedPoints() {
    const int n = FNumComponents;
    PutComposition(1, FConcentrations);
    // The answer holds n molar fractions followed by the molar mass; from here on FConcentrations
    // holds these molar values, and every later request sends them.
    if (Ask(CodeMolarComposition, n + 1)) {
        for (int i = 1; i <= n; ++i)
            FConcentrations[i] = FxOut[static_cast<std::size_t>(i - 1)];
        FRMOL = FxOut[static_cast<std::size_t>(n)];
    }
    SendReference(RefDefault, 0, 0, 0, 0);
    // If the critical request fails, these stay 0 and the limits request below is sent with zeros.
    double tc = 0, pc = 0, dc = 0; // K, kPa, mol/L
    PutComposition(1, FConcentrations);
    if (Ask(CodeCritical, n + 1)) {
        tc = FxOut[0];
        pc = FxOut[1];
        dc = FxOut[2];
        FTCK = tc;
        FPCK = pc * 1000;
        // mol/L inverts to L/mol, and dividing by g/mol gives L/g, which equals m3/kg: 5 mol/L and
        // 44 g/mol give 0.2 / 44 = 0.004545 m3/kg.
        FVCK = Div(Div(1.0, dc), FRMOL);
    }
    FxIn[1] = 1;
    FxIn[2] = tc;
    FxIn[3] = dc;
    FxIn[4] = pc;
    PutComposition(5, FConcentrations);
    // The count n + 5 covers the flag, the critical values in FxIn[1..4] and the n fractions
    // placed from index 5.
    if (Ask(CodeLimits, n + 5)) {
        FTMIN = FxOut[0];
        FTMax = FxOut[1];
        // kPa to Pa, like the critical pressure above.
        FPMax = FxOut[2] * 1000;
    }
}

void TRefProp::ReadComponentNames() {
    FRNumber.clear();
    FFormula.clear();
    FChemicalName.clear();
    FFullName.clear();
    FCategory = {};
    // A failed answer still adds the comma, so fields keep their positions: two components whose
    // second answer fails give "R32,".
    for (int i = 1; i <= FNumComponents; ++i) {
        FxIn[1] = i;
        const bool answered = Ask(CodeNames, 2);
        const std::string separator = i > 1 ? "," : "";
        FRNumber += separator + (answered ? TrimEnd(GetCStr(FCStr, NameFrom, NameCount)) : "");
        FFullName +=
            separator + (answered ? TrimEnd(GetCStr(FCStr, FullNameFrom, FullNameCount)) : "");
    }
}

void TRefProp::SetDiagramValues() {
    // The diagrams run up to the lower of critical and maximum pressure: a critical point at 42.5
    // bar below the limit gives PMax 42.5 and PMin 37.5 bar.
    const double Pm = std::min(FPCK, FPMax) / kiv::PaPerBar;           // bar
    const double tm = std::min(FTCK + 10, FTMax) - kiv::CelsiusOffset; // degC
    FillDiagramValues(*this,
                      {.PMin = Pm - 5,
                       .PMax = Pm,
                       .TMin = TDewP((Pm - 5) * kiv::PaPerBar, -1), // K, as the bridge has given it
                       .TMax = tm,
                       .HsPMin = Pm - 5,
                       .HsPMax = Pm,
                       .HsTMax = tm},
                      {.TNumInt = 20,
                       .HStep = 100,
                       .HNumInt = 100,
                       .PhIsochors = 10,
                       .TsIsobars = 2,
                       .HsTNumInt = 20,
                       .HsVMinFac = 1,
                       .HsIsochors = 2,
                       .HsIsobars = 2,
                       .HsXMax = 90});
}

std::string TRefProp::GetFullName() const {
    return FFullName;
}

// ---------------------------------------------------------------------------------------------
// Requests

bool TRefProp::Request(std::int32_t Mode, std::int32_t Count) const {
    // Mode and count are written to shared members that the library overwrites, and each answer
    // replaces FxOut, so callers must read a result before making the next request.
    FMode = Mode;
    FnIn = Count;
    FRefProp(FCStr, FMode, FnIn, FxIn, FnOut, FxOut);
    if (FMode != 0) ++FFailedRequests;
    return FMode == 0;
}

bool TRefProp::Ask(int Code, std::int32_t Count) const {
    // Input 0 always holds the property code, so each caller's own inputs start at FxIn[1].
    FxIn[0] = Code;
    return Request(ModeProperty, Count);
}

// All twelve values, although the count covers only NumComponents of them.
void TRefProp::PutComposition(int From, const TConcentrationVector& C) const {
    // Writes FxIn[From..From + 11]: From 3 fills indices 3 to 14 whatever the component count.
    for (int i = 1; i <= MaxComponents; ++i)
        FxIn[static_cast<std::size_t>(From + i - 1)] = C[i];
}

// The callers read block 0 as the overall state, block 1 as the liquid or bubble side and block 2
// as the vapour or dew side.
double TRefProp::Out(int Block, int Position) const {
    return FxOut[static_cast<std::size_t>(BlockStart(Block) + Position)];
}

void TRefProp::StoreState() const {
    // Converts to the bridge's units: P from kPa to Pa, molar volume in L/mol divided by g/mol to
    // m3/kg, and H, S, Cv and Cp through FromMolar; Fq is stored unchanged and is sent back to the
    // library unchanged by MassQuality.
    FT = Out(0, PosT);
    FP = Out(0, PosP) * 1000;
    FV = Div(Out(0, PosV), FRMOL);
    FH = FromMolar(Out(0, PosH));
    FS = FromMolar(Out(0, PosS));
    FCv = FromMolar(Out(0, PosCv));
    FCp = FromMolar(Out(0, PosCp));
    Fw = Out(0, PosW);
    Fq = Out(0, PosQ);
}

void TRefProp::StorePhaseCompositions() const {
    for (int i = 1; i <= FNumComponents; ++i) {
        // Only Flash stores these; StateInPhase leaves the compositions of an earlier flash, and
        // MassQuality reads whatever is stored here.
        FLiquidComposition[i] = Out(1, PosComposition + i - 1);
        FVapourComposition[i] = Out(2, PosComposition + i - 1);
    }
}

// One answer fills both sides, so a following request for the other side at the same T or P can be
// answered from storage.
void TRefProp::StoreSaturation() const {
    FTBub = Out(1, PosT);
    FPBub = Out(1, PosP) * 1000;
    FVBub = Div(Out(1, PosV), FRMOL);
    FHBub = FromMolar(Out(1, PosH));
    FSBub = FromMolar(Out(1, PosS));
    FTDew = Out(2, PosT);
    FPDew = Out(2, PosP) * 1000;
    FVDew = Div(Out(2, PosV), FRMOL);
    FHDew = FromMolar(Out(2, PosH));
    FSDew = FromMolar(Out(2, PosS));
}

void TRefProp::ForgetStates() const {
    // Transport values and phase compositions are not cleared here.
    for (double* f : {&FT, &FP, &FV, &FH, &FS, &FCv, &FCp, &Fw, &Fq, &FTDew, &FPDew, &FVDew, &FSDew,
                      &FHDew, &FTBub, &FPBub, &FVBub, &FSBub, &FHBub})
        *f = NoState;
}

bool TRefProp::Flash(TFlash Kind, double A, double B) const {
    double stored = NoState, second = NoState; // B's stored counterpart; B in library units
    // B's stored counterpart is in the bridge's units, while second is B converted for the
    // library: kPa, density or molar values.
    switch (Kind) {
    case TFlash::TP:
        stored = FP;
        second = B / 1000;
        break;
    case TFlash::TD:
        stored = FV;
        second = Density(B);
        break;
    case TFlash::PH:
        stored = FH;
        second = ToMolar(B);
        break;
    case TFlash::PS:
        stored = FS;
        second = ToMolar(B);
        break;
    }
    const bool givenT = Kind == TFlash::TP || Kind == TFlash::TD;
    // Reuse compares A with FT for the T-based flashes and with FP for the P-based ones, and B
    // with its stored counterpart in the caller's units; both must match and CheckVals must be
    // set.
    if (CheckVals && Matches(A, givenT ? FT : FP) && Matches(B, stored)) return true;
    FxIn[1] = givenT ? A : A / 1000;
    FxIn[2] = second;
    PutComposition(3, FConcentrations);
    // The flash kind's value is the request code itself; the count n + 3 covers FxIn[0..n + 2].
    if (!Ask(static_cast<int>(Kind), FNumComponents + 3)) return false;
    StoreState();
    StorePhaseCompositions();
    return true;
}

bool TRefProp::StateInPhase(double T, double P, int Phase, double VGuess) const {
    // Reuse compares T and P only, so the phase and the volume guess do not take part in it.
    if (CheckVals && Matches(T, FT) && Matches(P, FP)) return true;
    const int n = FNumComponents;
    FxIn[1] = T;
    FxIn[2] = P / 1000;
    PutComposition(3, FConcentrations);
    // Phase, guess flag and density guess follow the n fractions; a VGuess of 0 or below sends
    // flag 0 with density 0.
    FxIn[static_cast<std::size_t>(n + 3)] = Phase;
    FxIn[static_cast<std::size_t>(n + 4)] = VGuess > 0 ? 1 : 0;
    FxIn[static_cast<std::size_t>(n + 5)] = VGuess > 0 ? Density(VGuess) : 0;
    if (!Ask(CodeStateInPhase, n + 6)) return false;
    StoreState();
    return true;
}

bool TRefProp::SaturationAtT(double T, TSide Side) const {
    // Side only chooses which stored temperature decides reuse; a new answer refreshes both sides.
    if (CheckVals && Matches(T, Side == TSide::Dew ? FTDew : FTBub)) return true;
    FxIn[1] = T;
    PutComposition(2, FConcentrations);
    if (!Ask(CodeSaturationT, FNumComponents + 2)) return false;
    StoreSaturation();
    return true;
}

bool TRefProp::SaturationAtP(double P, TSide Side) const {
    if (CheckVals && Matches(P, Side == TSide::Dew ? FPDew : FPBub)) return true;
    FxIn[1] = P / 1000;
    PutComposition(2, FConcentrations);
    if (!Ask(CodeSaturationP, FNumComponents + 2)) return false;
    StoreSaturation();
    return true;
}

// Always asks the library; no stored transport values are reused.
bool TRefProp::Transport(double T, double V) const {
    FxIn[1] = T;
    FxIn[2] = Density(V);
    PutComposition(3, FConcentrations);
    if (!Ask(CodeTransport, FNumComponents + 3)) return false;
    FVis = FxOut[0] / 1e6; // uPa s -> Pa s
    // The conductivity is stored exactly as the library gives it.
    FCond = FxOut[1];
    return true;
}

double TRefProp::MassQuality() const {
    const int n = FNumComponents;
    FxIn[1] = Fq;
    // Sends the stored quality with the liquid compositions from index 2 and the vapour
    // compositions from n + 2, so the result belongs to the last flash.
    PutComposition(2, FLiquidComposition);
    PutComposition(n + 2, FVapourComposition);
    return Ask(CodeMassQuality, 2 * n + 2) ? FxOut[0] : ErrorValue;
}

bool TRefProp::GasFallback(Byte xLiqGas, double Given, double Critical) const {
    // Applies only for xLiqGas 1 below the critical value: a T-V flash below FTCK that lands at
    // zero quality makes PTV return PDewT(T) instead of FP.
    return xLiqGas == 1 && std::fabs(Fq) < SaturatedQuality && Given < Critical;
}

// ---------------------------------------------------------------------------------------------
// Reference state

void TRefProp::SendReference(int Code, double T, double PkPa, double hMolar, double sMolar) {
    // Layout: code, flag 2, T, P in kPa, molar h and s, component count and, from index 7, the
    // composition.
    FxIn[0] = Code;
    FxIn[1] = 2;
    FxIn[2] = T;
    FxIn[3] = PkPa;
    FxIn[4] = hMolar;
    FxIn[5] = sMolar;
    FxIn[6] = FNumComponents;
    PutComposition(7, FConcentrations);
    // Stored states are not cleared here; SetHSReferenceInfo does that after sending.
    Request(ModeReference, FNumComponents + 7); // a failure shows in later requests
}

void TRefProp::SendReferenceOf(const THSReferenceInfo& info) {
    switch (info.HSReference) {
    case hsSatLiq: {
        // PBubT gives Pa, converted to kPa; nothing is sent unless the pressure is positive.
        const double Pb = PBubT(info.T);
        if (Pb > 0)
            SendReference(RefGivenState, info.T, Pb / 1000, ToMolar(info.H), ToMolar(info.S));
        return;
    }
    case hsTP:
        // Sent only when both P and T are above -1; otherwise the library keeps its former
        // reference.
        if (info.P > -1 && info.T > -1)
            SendReference(RefGivenState, info.T, info.P / 1000, ToMolar(info.H), ToMolar(info.S));
        return;
    case hsASHRAE:
        return SendReference(RefASHRAE, 0, 0, 0, 0);
    case hsNBP:
        return SendReference(RefNBP, 0, 0, 0, 0);
    // IIR is sent with the library's default reference code.
    case hsDefault:
    case hsIIR:
        return SendReference(RefDefault, 0, 0, 0, 0);
    }
}

void TRefProp::SetHSReferenceInfo(const THSReferenceInfo& info) {
    // The new reference is kept even when sending it fails.
    FHSReferenceInfo = info;
    try {
        SendReferenceOf(info);
    } catch (...) {
        // Never raises; a failed reference shows in later requests.
    }
    // Stored states carry the enthalpies and entropies of the former reference.
    ForgetStates();
}

TConcentrationVector TRefProp::ConcentrationsWeight() const {
    TConcentrationVector w;
    const int n = FNumComponents;
    PutComposition(1, FConcentrations);
    // Sends the molar composition and reads mass fractions back; if the request fails, each of the
    // n entries is ErrorValue.
    const bool answered = Ask(CodeMassFractions, n + 1);
    for (int i = 1; i <= n; ++i)
        w[i] = answered ? FxOut[static_cast<std::size_t>(i - 1)] : ErrorValue;
    return w;
}

// ---------------------------------------------------------------------------------------------
// Saturation

double TRefProp::PDewT(double T) const {
    // Each saturation accessor goes through SaturationAtT or SaturationAtP, so with CheckVals set
    // a repeated T or P reads stored values without a request.
    return SaturationAtT(T, TSide::Dew) ? FPDew : ErrorValue;
}

double TRefProp::PBubT(double T) const {
    return SaturationAtT(T, TSide::Bubble) ? FPBub : ErrorValue;
}

double TRefProp::VBubT(double T) const {
    return SaturationAtT(T, TSide::Bubble) ? FVBub : ErrorValue;
}

double TRefProp::VDewT(double T, double /*VGuess*/) const {
    return SaturationAtT(T, TSide::Dew) ? FVDew : ErrorValue;
}

double TRefProp::HDewT(double T, double /*VGuess*/) const {
    return SaturationAtT(T, TSide::Dew) ? FHDew : ErrorValue;
}

double TRefProp::SDewT(double T, double /*VGuess*/) const {
    return SaturationAtT(T, TSide::Dew) ? FSDew : ErrorValue;
}

double TRefProp::TDewP(double P, double /*TGuess*/) const {
    return SaturationAtP(P, TSide::Dew) ? FTDew : ErrorValue;
}

double TRefProp::TBubP(double P, double /*TGuess*/) const {
    return SaturationAtP(P, TSide::Bubble) ? FTBub : ErrorValue;
}

double TRefProp::VDewP(double P, double /*TGuess*/, double /*VGuess*/) const {
    return SaturationAtP(P, TSide::Dew) ? FVDew : ErrorValue;
}

double TRefProp::HDewP(double P, double /*TGuess*/, double /*VGuess*/) const {
    return SaturationAtP(P, TSide::Dew) ? FHDew : ErrorValue;
}

double TRefProp::SDewP(double P, double /*TGuess*/, double /*VGuess*/) const {
    return SaturationAtP(P, TSide::Dew) ? FSDew : ErrorValue;
}

double TRefProp::HBubT(double T, double /*VGuess*/) const {
    // Success is taken as a positive bubble pressure, after which the bubble values stored with it
    // are returned.
    return PBubT(T) > 0 ? FHBub : ErrorValue;
}

double TRefProp::SBubT(double T, double /*VGuess*/) const {
    return PBubT(T) > 0 ? FSBub : ErrorValue;
}

double TRefProp::HBubP(double P, double /*TGuess*/, double /*VGuess*/) const {
    // Success is taken as a positive bubble temperature, after which the bubble values stored with
    // it are returned.
    return TBubP(P, -1.0) > 0 ? FHBub : ErrorValue;
}

double TRefProp::SBubP(double P, double /*TGuess*/, double /*VGuess*/) const {
    return TBubP(P, -1.0) > 0 ? FSBub : ErrorValue;
}

double TRefProp::VBubP(double P, double /*TGuess*/) const {
    return TBubP(P, -1.0) > 0 ? FVBub : ErrorValue;
}

double TRefProp::RT(double T) const {
    if (!SaturationAtT(T, TSide::Dew)) return ErrorValue;
    // A blend's latent heat at constant pressure: its bubble point lies below T.
    if (FNumComponents > 1 && !SaturationAtP(FPDew, TSide::Bubble)) return ErrorValue;
    // For a pure fluid, both enthalpies come from the single answer at T.
    return FHDew - FHBub;
}

// The slope along the dew line at T: the request describes the saturated vapour at T.
double TRefProp::DPDewDT(double T) const {
    if (!SaturationAtT(T, TSide::Dew)) return ErrorValue;
    FxIn[1] = T;
    FxIn[2] = FVDew * FRMOL;
    PutComposition(3, FConcentrations);
    // The library's slope is per kPa and is multiplied by 1000 to give Pa/K.
    return Ask(CodeSaturationSlope, FNumComponents + 3) ? FxOut[0] * 1000 : ErrorValue;
}

// ---------------------------------------------------------------------------------------------
// Single phase

double TRefProp::PTV(double T, double V, Byte xLiqGas) const {
    if (!Flash(TFlash::TD, T, V)) return ErrorValue;
    // The T-V accessors share one flash and differ only in the stored value they return or in the
    // dew-line value that replaces it.
    return GasFallback(xLiqGas, T, FTCK) ? PDewT(T) : FP;
}

double TRefProp::HTV(double T, double V, Byte xLiqGas) const {
    if (!Flash(TFlash::TD, T, V)) return ErrorValue;
    return GasFallback(xLiqGas, T, FTCK) ? HDewT(T, -1.0) : FH;
}

double TRefProp::STV(double T, double V, Byte xLiqGas) const {
    if (!Flash(TFlash::TD, T, V)) return ErrorValue;
    return GasFallback(xLiqGas, T, FTCK) ? SDewT(T, -1.0) : FS;
}

namespace {

// The T-P request of VTP, HTP and STP: phase flags from 2 up ask for a given phase.
int PhaseOf(Byte xLiqGas) {
    // 0 and 1 give 0, which means a plain flash; 2 gives phase 1; and 3 gives phase 2, the vapour.
    return xLiqGas >= 2 ? xLiqGas - 1 : 0;
}

} // namespace

double TRefProp::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    const int phase = PhaseOf(xLiqGas);
    // A nonzero phase asks for that phase at T and P; otherwise the library flashes at T and P.
    if (!(phase ? StateInPhase(T, P, phase, VGuess) : Flash(TFlash::TP, T, P))) return ErrorValue;
    return GasFallback(xLiqGas, T, FTCK) ? VDewT(T, -1.0) : FV;
}

double TRefProp::HTP(double T, double P, Byte xLiqGas, double VGuess) const {
    const int phase = PhaseOf(xLiqGas);
    if (!(phase ? StateInPhase(T, P, phase, VGuess) : Flash(TFlash::TP, T, P))) return ErrorValue;
    return GasFallback(xLiqGas, T, FTCK) ? HDewT(T, -1.0) : FH;
}

double TRefProp::STP(double T, double P, Byte xLiqGas, double VGuess) const {
    const int phase = PhaseOf(xLiqGas);
    if (!(phase ? StateInPhase(T, P, phase, VGuess) : Flash(TFlash::TP, T, P))) return ErrorValue;
    return GasFallback(xLiqGas, T, FTCK) ? SDewT(T, -1.0) : FS;
}

double TRefProp::VLiqTP(double T, double P, double /*VGuess*/) const {
    // A plain T-P flash whose result does not depend on any phase flag.
    return Flash(TFlash::TP, T, P) ? FV : ErrorValue;
}

void TRefProp::FlashTV(TFlash Kind, double P, double Given, double& T, double& V,
                       Byte xLiqGas) const {
    // Both outputs start as ErrorValue and keep that value on any failed request; the fallback
    // compares the pressure with the critical pressure.
    T = V = ErrorValue;
    if (!Flash(Kind, P, Given)) return;
    if (!GasFallback(xLiqGas, P, FPCK)) {
        T = FT;
        V = FV;
        return;
    }
    if (!SaturationAtP(P, TSide::Dew)) return;
    T = FTDew;
    V = FVDew;
}

void TRefProp::TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double /*TGuess*/,
                    double /*VGuess*/) const {
    FlashTV(TFlash::PS, P, S, T, V, xLiqGas);
}

void TRefProp::TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double /*TGuess*/,
                    double /*VGuess*/) const {
    FlashTV(TFlash::PH, P, H, T, V, xLiqGas);
}

void TRefProp::TVLiqSP(double S, double P, double& T, double& V, double /*TGuess*/,
                       double /*VGuess*/) const {
    // A flag of 0 keeps GasFallback off, so the flashed T and V are always returned.
    FlashTV(TFlash::PS, P, S, T, V, 0);
}

double TRefProp::CpGasTP(double T, double P, double VGuess) const {
    // A failed vapour-phase request falls back to a plain T-P flash.
    if (StateInPhase(T, P, PhaseVapour, VGuess) || Flash(TFlash::TP, T, P)) return FCp;
    return ErrorValue;
}

double TRefProp::CvGasTV(double T, double V) const {
    // P comes from PTV with the gas fallback, so below TCK at zero quality it is the dew pressure;
    // if the vapour-phase request fails, a T-D flash supplies Cv.
    const double P = PTV(T, V, 1);
    if (!IsErrorValue(P) && StateInPhase(T, P, PhaseVapour, -1.0)) return FCv;
    return Flash(TFlash::TD, T, V) ? FCv : ErrorValue;
}

double TRefProp::SoundVelocityTVP(double T, double /*V*/, double P) const {
    // The state is found from T and P alone, so V takes no part in the result.
    return Flash(TFlash::TP, T, P) ? Fw : ErrorValue;
}

double TRefProp::IsentExpTV(double T, double V) const {
    const double P = PTV(T, V, 1);
    if (IsErrorValue(P)) return ErrorValue;
    const double cp = FCp, cv = FCv; // of that flash; DPDV makes further ones
    const double dPdV = DPDV(T, V);
    if (IsErrorValue(dPdV)) return ErrorValue;
    // Computes k = -(V/P)(cp/cv)(dP/dV): V 0.1, P 2e5, cp/cv 1.2 and dP/dV -2e6 give
    // -(5e-7)(1.2)(-2e6) = 1.2.
    return -Div(V, P) * Div(cp, cv) * dPdV;
}

// ---------------------------------------------------------------------------------------------
// Saturated liquid and transport

double TRefProp::CpBubT(double T, double /*VGuess*/) const {
    // The saturation request at T also stores the bubble side, and the T-P flash at that bubble
    // point then supplies Cp.
    if (!(PDewT(T) > 0)) return ErrorValue;
    return Flash(TFlash::TP, FTBub, FPBub) ? FCp : ErrorValue;
}

double TRefProp::MuGasTP(double T, double P) const {
    // The transport request uses the T and V stored by the vapour-phase state.
    if (!StateInPhase(T, P, PhaseVapour, -1.0) || !Transport(FT, FV)) return ErrorValue;
    return FVis;
}

double TRefProp::CondGasTP(double T, double P) const {
    if (!StateInPhase(T, P, PhaseVapour, -1.0) || !Transport(FT, FV)) return ErrorValue;
    return FCond;
}

double TRefProp::MuBubT(double T) const {
    // PDewT at T stores the bubble temperature and volume used here.
    if (!(PDewT(T) > 0) || !Transport(FTBub, FVBub)) return ErrorValue;
    return FVis;
}

double TRefProp::CondBubT(double T) const {
    if (!(PDewT(T) > 0) || !Transport(FTBub, FVBub)) return ErrorValue;
    return FCond;
}

// ---------------------------------------------------------------------------------------------
// Derivatives

double TRefProp::DiffT(double (TRefProp::*Value)(double, double, Byte) const, double T,
                       double V) const {
    // A forward difference with gas flag 1, so the fallback may apply; f0 is computed last, which
    // leaves the stored state at (T, V) afterwards.
    constexpr double step = 0.05; // K
    const double f1 = (this->*Value)(T + step, V, 1);
    const double f0 = (this->*Value)(T, V, 1);
    if (IsErrorValue(f1) || IsErrorValue(f0)) return ErrorValue;
    return (f1 - f0) / step;
}

double TRefProp::DiffV(double (TRefProp::*Value)(double, double, Byte) const, double T,
                       double V) const {
    // The step scales with V: V = 0.05 m3/kg gives 5e-5.
    const double step = V * 0.001; // m3/kg
    const double f1 = (this->*Value)(T, V + step, 1);
    const double f0 = (this->*Value)(T, V, 1);
    if (IsErrorValue(f1) || IsErrorValue(f0)) return ErrorValue;
    return Div(f1 - f0, step);
}

double TRefProp::DSDT(double T, double V) const {
    return DiffT(&TRefProp::STV, T, V);
}

double TRefProp::DPDT(double T, double V) const {
    return DiffT(&TRefProp::PTV, T, V);
}

double TRefProp::DHDT(double T, double V) const {
    return DiffT(&TRefProp::HTV, T, V);
}

double TRefProp::DSDV(double T, double V) const {
    return DiffV(&TRefProp::STV, T, V);
}

double TRefProp::DPDV(double T, double V) const {
    return DiffV(&TRefProp::PTV, T, V);
}

double TRefProp::DHDV(double T, double V) const {
    return DiffV(&TRefProp::HTV, T, V);
}

// ---------------------------------------------------------------------------------------------
// Two-phase region

void TRefProp::TXPH(double P, double H, double& T, double& X, double /*TGuess*/) const {
    T = X = ErrorValue;
    // X comes from MassQuality, which uses the quality and phase compositions stored by this same
    // flash.
    if (!Flash(TFlash::PH, P, H)) return;
    T = FT;
    X = MassQuality();
}

void TRefProp::TXPS(double P, double S, double& T, double& X, double /*TGuess*/) const {
    T = X = ErrorValue;
    if (!Flash(TFlash::PS, P, S)) return;
    T = FT;
    X = MassQuality();
}

void TRefProp::PXTH(double T, double H, double& P, double& X) const {
    // P comes from PHT with gas flag 1; X is asked only for a positive pressure and is built from
    // the quality and compositions stored by the last flash.
    P = PHT(H, T, 1, -1.0);
    X = P > 0 ? MassQuality() : ErrorValue;
}

double TRefProp::XTP(double T, double P) const {
    // A T-P flash stores the quality and phase compositions that MassQuality then sends.
    return Flash(TFlash::TP, T, P) ? MassQuality() : ErrorValue;
}
