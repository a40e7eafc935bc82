#include "CRefrigWrapper.h"
#include "WrapperLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

namespace {

// The platform's path separator, '/' on POSIX and '\\' on Windows, narrowed to char so that it can
// be appended to std::string paths.
constexpr char PathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// Case-insensitive ordering of the list texts; byte order once the letters are folded.
bool LessTextAscii(const std::string& a, const std::string& b) {
    // Letters are folded first, and the bytes are then compared as unsigned, so non-ASCII bytes
    // sort after all ASCII ones. For example, "r22" sorts after "R134a" because '2' > '1'.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) <
               static_cast<unsigned char>(LowerAscii(y));
    });
}

double Finite(double r) {
    // NaN and both infinities become ErrorValue; every finite value, including ErrorValue itself,
    // passes unchanged.
    return std::isfinite(r) ? r : ErrorValue;
}

// Every model call of a property operation goes through one of these guards: no fluid, an
// exception (among them a refused argument or result) or a non-finite result all end as
// ErrorValue. Call converts its result out of SI only after wrapper::Result has passed it, so
// that no unit turns "no value" into a number.
template <class F> double Guard(const TRefrigerant* Model, F&& Call) {
    // Returns ErrorValue for a missing model. The catch-all also absorbs exceptions from the unit
    // conversions inside Call.
    if (!Model) return ErrorValue;
    try {
        return Finite(Call(*Model));
    } catch (...) {
        return ErrorValue;
    }
}

// Procedures: Call writes the converted outputs; on failure every output is ErrorValue.
template <class F>
bool GuardOut(const TRefrigerant* Model, std::initializer_list<double*> Outputs, F&& Call) {
    // Writes ErrorValue to every output, which overwrites any value Call wrote before it failed,
    // so a caller never sees a mix of new and stale outputs.
    auto fail = [&] {
        for (double* out : Outputs)
            *out = ErrorValue;
        return false;
    };
    if (!Model) return fail();
    try {
        Call(*Model);
    } catch (...) {
        return fail();
    }
    // Checked after Call has converted the outputs, so one non-finite output fails the whole set.
    if (std::any_of(Outputs.begin(), Outputs.end(),
                    [](double* out) { return !std::isfinite(*out); }))
        return fail();
    return true;
}

// The guesses of an operation, handed to the model as given or all as "no guess" (-1).
using TGuesses = std::array<double, 2>;

// Only a positive value counts as a guess. The single-guess calls build TGuesses from {guess},
// which sets the second slot to 0, so that slot never counts.
bool AnyGuess(const TGuesses& Guesses) {
    return Guesses[0] > 0 || Guesses[1] > 0;
}

// A guess may speed a solve but never decide its answer: a solve from the caller's guesses
// that gives no valid value is made again without them.
template <class F> double GuardGuessed(const TRefrigerant* Model, TGuesses Guesses, F&& Call) {
    // The first attempt is made only when there is a real guess. When it fails, the whole
    // operation, including the input checks, runs a second time, so a failing call costs two
    // solves.
    if (AnyGuess(Guesses)) {
        const double v = Guard(Model, [&](const TRefrigerant& m) { return Call(m, Guesses); });
        if (v != ErrorValue) return v;
    }
    return Guard(Model, [&](const TRefrigerant& m) { return Call(m, TGuesses{-1.0, -1.0}); });
}

template <class F>
void GuardOutGuessed(const TRefrigerant* Model, std::initializer_list<double*> Outputs,
                     TGuesses Guesses, F&& Call) {
    // When the guessed attempt fails, GuardOut has already written ErrorValue to the outputs; the
    // second attempt overwrites them only if it succeeds.
    if (AnyGuess(Guesses) &&
        GuardOut(Model, Outputs, [&](const TRefrigerant& m) { Call(m, Guesses); }))
        return;
    GuardOut(Model, Outputs, [&](const TRefrigerant& m) { Call(m, TGuesses{-1.0, -1.0}); });
}

using wrapper::Result;
using wrapper::SaturationP;
using wrapper::SaturationT;
using wrapper::StateP;
using wrapper::StateT;
using wrapper::StateV;
using R = wrapper::TResult;

// Removes every trailing separator and then appends exactly one. For example, "fluids//" becomes
// "fluids/". An empty text would become a lone separator, but SetRefProp calls this only when the
// folder is not empty.
std::string WithOneTrailingSeparator(std::string Dir) {
    while (!Dir.empty() && Dir.back() == PathSeparator)
        Dir.pop_back();
    return Dir + PathSeparator;
}

// Any byte up to and including the space, which covers control characters, and any comma or quote
// forces quoting. Bytes above 127 do not, and an empty item is not quoted, so it shows as nothing
// between two commas.
bool NeedsQuotes(const std::string& Item) {
    return std::any_of(Item.begin(), Item.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
    });
}

} // namespace

// Items are joined with commas. A quoted item has each inner quote doubled; for example {R22, Air,
// dry, a"b} gives R22,"Air, dry","a""b".
std::string ListCommaText(const std::vector<std::string>& List) {
    std::string text;
    for (std::size_t i = 0; i < List.size(); ++i) {
        if (i > 0) text += ',';
        const std::string& item = List[i];
        if (!NeedsQuotes(item)) {
            text += item;
            continue;
        }
        text += '"';
        for (char c : item) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Construction

TRefrigerantWrapper::TRefrigerantWrapper() {
    // The default object is in native mode with its catalogue built but no model selected, so
    // FError starts true.
    FRefProp = false;
    CommonCreate();
    FError = true;
}

TRefrigerantWrapper::TRefrigerantWrapper(const std::string& ARNumber, bool IsRefProp,
                                         const std::string& FDir, const std::string& MFile) {
    // These fields are set before CommonCreate because it reads FRefProp, and the later selection
    // in external mode uses the folder and the mixture file. SetRNumber then decides FError.
    FRefProp = IsRefProp;
    FFluidsDir = FDir;
    FMixFile = MFile;
    CommonCreate();
    FError = true;
    SetRNumber(ARNumber);
}

TRefrigerantWrapper::~TRefrigerantWrapper() {
    ReleaseModel();
}

void TRefrigerantWrapper::CommonCreate() {
    // Each (re)creation resets every unit to SI, so switching mode also discards the caller's
    // units.
    SetAllUnitsSI();
    FNumRefrig = FRefProp ? RefPropRefrigCount : NativeRefrigCount;
    // A model constructor can throw while the native catalogue is being built; the exception stops
    // the building and is not passed on.
    try {
        BuildCatalogue();
    } catch (...) {
        // A failing fluid class ends the building; the entries filled so far stay.
    }
    // No model stays selected after building, so a new object or a mode switch begins with nothing
    // selected.
    ReleaseModel();
}

void TRefrigerantWrapper::BuildCatalogue() {
    // External mode copies the fixed tables without creating any model, so it never fails on a
    // missing bridge.
    if (!FRefProp) return BuildNativeCatalogue();
    for (int n = 1; n <= RefPropRefrigCount; ++n) {
        const TCatalogueRow& row = RefPropCatalogue()[static_cast<std::size_t>(n - 1)];
        RNumbers[n] = std::string(row.RNumber);
        Formulas[n] = std::string(row.Formula);
        ChemicalNames[n] = std::string(row.ChemicalName);
        Categories[n] = row.Category;
        RNumbersSorted[n] = RefPropRNumbersSorted()[static_cast<std::size_t>(n - 1)];
    }
}

void TRefrigerantWrapper::BuildNativeCatalogue() {
    for (int n = 1; n <= NativeRefrigCount; ++n) {
        // Every native class is constructed once to read its texts. OnRNumberChange therefore
        // fires once for each entry during building.
        SelectModel(n);
        if (Refrigerant) {
            // Texts are cut to 15 characters for R-numbers and 40 for formulas and names.
            RNumbers[n] = CutText(Refrigerant->RNumber(), RNumberWidth);
            Formulas[n] = CutText(Refrigerant->Formula(), NameWidth);
            ChemicalNames[n] = CutText(Refrigerant->ChemicalName(), NameWidth);
            Categories[n] = Refrigerant->Category();
        } else {
            // The class of this entry is not part of the engine yet: its row stands in.
            const TCatalogueRow& row = NativeCatalogue()[static_cast<std::size_t>(n - 1)];
            RNumbers[n] = CutText(row.RNumber, RNumberWidth);
            Formulas[n] = CutText(row.Formula, NameWidth);
            ChemicalNames[n] = CutText(row.ChemicalName, NameWidth);
            Categories[n] = row.Category;
        }
        // The identity order before sorting, so that after the sort RNumbersSorted[k] is the entry
        // number of the k-th R-number.
        RNumbersSorted[n] = n;
    }
    // A copy is sorted, so RNumbers keeps entry order while RefrigerantNumbers receives the sorted
    // names. When a class throws above, this sort is never reached.
    TrpRNumbers sorted = RNumbers;
    BubbleSortRNumbers(sorted, RNumbersSorted, NativeRefrigCount);
    RefrigerantNumbers = sorted;
}

void TRefrigerantWrapper::SelectModel(int n) {
    // The old model is released before the new one is made. External mode passes an empty file
    // list and the R-number of entry n, the named-entry form of the bridge; with no bridge,
    // Refrigerant stays null and OnRNumberChange still fires.
    ReleaseModel();
    // A program without the bridge selects no model in external-library mode.
    if (FRefProp)
        Refrigerant = CreateRefPropRefrigerant(FFluidsDir, FMixFile, {""}, {0.0}, RNumbers[n]);
    else
        Refrigerant = CreateNativeRefrigerant(n);
    if (OnRNumberChange) OnRNumberChange(this);
}

void TRefrigerantWrapper::SelectMixture() {
    // A free mixture is possible only in external mode with at least one fluid file; otherwise the
    // current model stays and only FError is set.
    if (!FRefProp || FluidFiles.empty()) {
        FError = true;
        return;
    }
    ReleaseModel();
    Refrigerant = CreateRefPropRefrigerant(FFluidsDir, FMixFile, FluidFiles, Composition, "");
    if (OnRNumberChange) OnRNumberChange(this);
    FError = !Refrigerant;
}

// The folder and mixture file come first because SetRefProp checks them. SetRefProp rebuilds and
// resets units to SI, so the unit setters must follow it. When the external files are missing, the
// mode stays unchanged and copying goes on.
void TRefrigerantWrapper::Assign(const TRefrigerantWrapper& ARef) {
    FFluidsDir = ARef.FFluidsDir;
    FMixFile = ARef.FMixFile;
    SetRefProp(ARef.RefProp());
    SetTemperatureUnit(ARef.TemperatureUnit());
    SetPressureUnit(ARef.PressureUnit());
    SetVolumeUnit(ARef.VolumeUnit());
    SetEnthalpyUnit(ARef.EnthalpyUnit());
    SetEntropyUnit(ARef.EntropyUnit());
    SetSpecificHeatUnit(ARef.SpecificHeatUnit());
    SetViscosityUnit(ARef.ViscosityUnit());
    SetConductivityUnit(ARef.ConductivityUnit());
    SetVelocityUnit(ARef.VelocityUnit());
    const std::string rNumber = ARef.RNumber();
    // A source with no model reports NotAvailableText; nothing is selected and FError is set.
    if (SameTextAscii(rNumber, NotAvailableText)) {
        FError = true;
        return;
    }
    SetRNumber(rNumber);
    // The reference comes after the selection so that it lands on the new model. It is read in
    // ARef's units and written in this object's units, which match after the setters above.
    THSReferenceInfo info;
    ARef.GetHSReferenceInfo(info);
    SetHSReferenceInfo(info);
}

// ---------------------------------------------------------------------------------------------
// Selection

int TRefrigerantWrapper::InternalNumber() const {
    return Refrigerant ? Refrigerant->InternalNumber() : ErrorNumber;
}

int TRefrigerantWrapper::CurrentEntry() const {
    if (!Refrigerant) return ErrorNumber;
    // External models carry RefPropNumberBase + n, so for example an internal number of 1003 gives
    // entry 3.
    return Refrigerant->InternalNumber() - (FRefProp ? RefPropNumberBase : 0);
}

void TRefrigerantWrapper::SetInternalNumber(int V) {
    // Asking for the entry already selected is refused like an out-of-range number: FError is set
    // and the model stays.
    if (V <= 0 || V > FNumRefrig || V == CurrentEntry()) {
        FError = true;
        return;
    }
    SelectModel(V);
    FError = false;
}

int TRefrigerantWrapper::SortedNumber() const {
    const int current = CurrentEntry();
    // A linear search of the sorted positions for the selected entry.
    for (int k = 1; k <= FNumRefrig; ++k)
        if (RNumbersSorted[k] == current) return k;
    return ErrorNumber;
}

void TRefrigerantWrapper::SetSortedNumber(int V) {
    // V is a position in R-number order. For example, in external mode V = 1 selects entry 8, R11.
    if (V < 1 || V > FNumRefrig || RNumbersSorted[V] == CurrentEntry()) {
        FError = true;
        return;
    }
    SelectModel(RNumbersSorted[V]);
    FError = false;
}

std::string TRefrigerantWrapper::RNumber() const {
    return Refrigerant ? Refrigerant->RNumber() : NotAvailableText;
}

void TRefrigerantWrapper::SetRNumber(const std::string& V) {
    // The match ignores ASCII case. RNumError and TriedRNum are set whenever no new model is
    // selected, both when nothing matches and when the match is the entry already selected,
    // although FError stays false in the second case.
    const int n = FindEntry(TColumn::RNumber, V);
    FError = n == 0;
    if (n != 0 && SelectIfDifferent(n)) return;
    RNumError = true;
    TriedRNum = V;
}

std::string TRefrigerantWrapper::Formula() const {
    return Refrigerant ? Refrigerant->Formula() : NotAvailableText;
}

void TRefrigerantWrapper::SetFormula(const std::string& V) {
    SelectByText(TColumn::Formula, V);
}

std::string TRefrigerantWrapper::ChemicalName() const {
    return Refrigerant ? Refrigerant->ChemicalName() : NotAvailableText;
}

void TRefrigerantWrapper::SetChemicalName(const std::string& V) {
    SelectByText(TColumn::ChemicalName, V);
}

std::string TRefrigerantWrapper::FullName() const {
    return Refrigerant ? Refrigerant->FullName() : NotAvailableText;
}

void TRefrigerantWrapper::SetFullName(const std::string& V) {
    SelectByText(TColumn::FullName, V);
}

// Returns the first entry that matches, or 0 when none does. Full names are compared as the joined
// text that EntryText builds.
int TRefrigerantWrapper::FindEntry(TColumn Column, const std::string& Text) const {
    for (int n = 1; n <= FNumRefrig; ++n)
        if (SameTextAscii(EntryText(Column, n), Text)) return n;
    return 0;
}

bool TRefrigerantWrapper::SelectIfDifferent(int n) {
    if (n == CurrentEntry()) return false;
    SelectModel(n);
    return true;
}

// Unlike SetInternalNumber, a match that is already selected leaves FError false here.
void TRefrigerantWrapper::SelectByText(TColumn Column, const std::string& Text) {
    const int n = FindEntry(Column, Text);
    FError = n == 0;
    if (n != 0) SelectIfDifferent(n);
}

std::string TRefrigerantWrapper::EntryText(TColumn Column, int n) const {
    switch (Column) {
    case TColumn::RNumber:
        return RNumbers[n];
    case TColumn::Formula:
        return Formulas[n];
    case TColumn::ChemicalName:
        return ChemicalNames[n];
    case TColumn::FullName:
        break;
    }
    // The full name is built from the catalogue columns, for example "R744, CO2, Carbon dioxide",
    // not from the model's own FullName.
    return RNumbers[n] + ", " + Formulas[n] + ", " + ChemicalNames[n];
}

// ---------------------------------------------------------------------------------------------
// External-library mode

void TRefrigerantWrapper::SetRefProp(bool V) {
    // Setting the current mode does nothing, not even a rebuild.
    if (V == FRefProp) return;
    if (V) {
        // The folder keeps its normalised form even when the check below fails.
        if (!FFluidsDir.empty()) FFluidsDir = WithOneTrailingSeparator(FFluidsDir);
        std::error_code ec;
        // The error_code overloads make file-system failures give false instead of throwing; an
        // empty folder fails the check.
        const bool found = std::filesystem::is_directory(FFluidsDir, ec) &&
                           std::filesystem::is_regular_file(FFluidsDir + FMixFile, ec);
        // When the files are missing, the mode stays as it was and LoadedError records the
        // failure; switching back to native mode needs no check.
        if (!found) {
            LoadedError = true;
            return;
        }
    }
    FRefProp = V;
    // Switching rebuilds the catalogue, resets units to SI and leaves no model selected before
    // OnRefPropChange is told.
    CommonCreate();
    if (OnRefPropChange) OnRefPropChange(this);
}

// ---------------------------------------------------------------------------------------------
// Units

void TRefrigerantWrapper::SetAllUnitsSI() {
    // Sets the enums and the identity functions directly, because InstallUnit skips a unit equal
    // to the current one and would leave stale functions in place.
    FTemperatureUnit = tuK;
    FPressureUnit = puPa;
    FVolumeUnit = vuMKg;
    FEnthalpyUnit = euJKg;
    FEntropyUnit = euJKgK;
    FSpecificHeatUnit = suJKgK;
    FViscosityUnit = vuPaS;
    FConductivityUnit = cuWmK;
    FVelocityUnit = vuMS;
    for (TConversionFunc* f : {&FTToSI, &FTFromSI, &FPToSI, &FPFromSI, &FVToSI, &FVFromSI, &FHToSI,
                               &FHFromSI, &FSToSI, &FSFromSI, &FCToSI, &FCFromSI, &FMuToSI,
                               &FMuFromSI, &FCondToSI, &FCondFromSI, &FVelToSI, &FVelFromSI})
        *f = kiv::IdentityConv;
}

namespace {

template <class TUnit>
void InstallUnit(TUnit V, TUnit& Unit, TConversionFunc& ToSI, TConversionFunc& FromSI) {
    // Returning early relies on the functions already matching Unit, which SetAllUnitsSI sets up
    // at creation.
    if (V == Unit) return;
    Unit = V;
    ToSI = kiv::ToSI(V);
    FromSI = kiv::FromSI(V);
}

} // namespace

void TRefrigerantWrapper::SetTemperatureUnit(TTemperatureUnit V) {
    InstallUnit(V, FTemperatureUnit, FTToSI, FTFromSI);
}

void TRefrigerantWrapper::SetPressureUnit(TPressureUnit V) {
    InstallUnit(V, FPressureUnit, FPToSI, FPFromSI);
}

void TRefrigerantWrapper::SetVolumeUnit(TVolumeUnit V) {
    InstallUnit(V, FVolumeUnit, FVToSI, FVFromSI);
}

void TRefrigerantWrapper::SetEnthalpyUnit(TEnthalpyUnit V) {
    InstallUnit(V, FEnthalpyUnit, FHToSI, FHFromSI);
}

void TRefrigerantWrapper::SetEntropyUnit(TEntropyUnit V) {
    InstallUnit(V, FEntropyUnit, FSToSI, FSFromSI);
}

void TRefrigerantWrapper::SetSpecificHeatUnit(TSpecificHeatUnit V) {
    InstallUnit(V, FSpecificHeatUnit, FCToSI, FCFromSI);
}

void TRefrigerantWrapper::SetViscosityUnit(TViscosityUnit V) {
    InstallUnit(V, FViscosityUnit, FMuToSI, FMuFromSI);
}

void TRefrigerantWrapper::SetConductivityUnit(TConductivityUnit V) {
    InstallUnit(V, FConductivityUnit, FCondToSI, FCondFromSI);
}

void TRefrigerantWrapper::SetVelocityUnit(TVelocityUnit V) {
    InstallUnit(V, FVelocityUnit, FVelToSI, FVelFromSI);
}

void TRefrigerantWrapper::SetSI() {
    // Saves the caller's units only on the first call, so repeated calls do not overwrite them
    // with SI. Calls are not counted: one RestoreUnitSystem undoes any number of SetSI calls.
    if (!FSISet) {
        TOld = FTemperatureUnit;
        POld = FPressureUnit;
        VOld = FVolumeUnit;
        HOld = FEnthalpyUnit;
        SOld = FEntropyUnit;
        COld = FSpecificHeatUnit;
        MuOld = FViscosityUnit;
        CondOld = FConductivityUnit;
        VelOld = FVelocityUnit;
        SetTemperatureUnit(tuK);
        SetPressureUnit(puPa);
        SetVolumeUnit(vuMKg);
        SetEnthalpyUnit(euJKg);
        SetEntropyUnit(euJKgK);
        SetSpecificHeatUnit(suJKgK);
        SetViscosityUnit(vuPaS);
        SetConductivityUnit(cuWmK);
        SetVelocityUnit(vuMS);
    }
    FSISet = true;
}

void TRefrigerantWrapper::RestoreUnitSystem() {
    // Without a preceding SetSI, nothing changes.
    if (FSISet) {
        SetTemperatureUnit(TOld);
        SetPressureUnit(POld);
        SetVolumeUnit(VOld);
        SetEnthalpyUnit(HOld);
        SetEntropyUnit(SOld);
        SetSpecificHeatUnit(COld);
        SetViscosityUnit(MuOld);
        SetConductivityUnit(CondOld);
        SetVelocityUnit(VelOld);
    }
    FSISet = false;
}

// ---------------------------------------------------------------------------------------------
// Properties of the selected fluid (unguarded)

double TRefrigerantWrapper::TCK() const {
    // These reads call the model outside any guard, so an exception from the model passes to the
    // caller. The model's limits are in SI and are converted out.
    return Refrigerant ? FTFromSI(Refrigerant->TCK()) : ErrorValue;
}

double TRefrigerantWrapper::TMin() const {
    return Refrigerant ? FTFromSI(Refrigerant->TMIN()) : ErrorValue;
}

double TRefrigerantWrapper::TMax() const {
    return Refrigerant ? FTFromSI(Refrigerant->TMax()) : ErrorValue;
}

double TRefrigerantWrapper::PCK() const {
    return Refrigerant ? FPFromSI(Refrigerant->PCK()) : ErrorValue;
}

double TRefrigerantWrapper::PMin() const {
    return Refrigerant ? FPFromSI(Refrigerant->PMin()) : ErrorValue;
}

double TRefrigerantWrapper::PMax() const {
    return Refrigerant ? FPFromSI(Refrigerant->PMax()) : ErrorValue;
}

double TRefrigerantWrapper::VCK() const {
    return Refrigerant ? FVFromSI(Refrigerant->VCK()) : ErrorValue;
}

double TRefrigerantWrapper::RMOL() const {
    // The molar mass has no unit setting and passes unconverted.
    return Refrigerant ? Refrigerant->RMOL() : ErrorValue;
}

std::string TRefrigerantWrapper::RefTer() const {
    return Refrigerant ? Refrigerant->RefTer() : NotAvailableText;
}

std::string TRefrigerantWrapper::RefFys() const {
    return Refrigerant ? Refrigerant->RefFys() : NotAvailableText;
}

TCategorySet TRefrigerantWrapper::Category() const {
    return Refrigerant ? Refrigerant->Category() : TCategorySet{};
}

bool TRefrigerantWrapper::SupportLiq() const {
    return Refrigerant && Refrigerant->SupportLiq();
}

int TRefrigerantWrapper::NumComponents() const {
    return Refrigerant ? Refrigerant->NumComponents() : ErrorNumber;
}

bool TRefrigerantWrapper::CheckVals() const {
    // With no model the check flag reads true, and setting it does nothing.
    return Refrigerant ? Refrigerant->CheckVals : true;
}

void TRefrigerantWrapper::SetCheckVals(bool V) {
    if (Refrigerant) Refrigerant->CheckVals = V;
}

double TRefrigerantWrapper::HRef() const {
    return Refrigerant ? FHFromSI(Refrigerant->GetHRef()) : ErrorValue;
}

void TRefrigerantWrapper::SetHRef(double V) {
    if (Refrigerant) Refrigerant->SetHRef(FHToSI(V));
}

double TRefrigerantWrapper::SRef() const {
    return Refrigerant ? FSFromSI(Refrigerant->GetSRef()) : ErrorValue;
}

void TRefrigerantWrapper::SetSRef(double V) {
    if (Refrigerant) Refrigerant->SetSRef(FSToSI(V));
}

double TRefrigerantWrapper::TRef() const {
    return Refrigerant ? FTFromSI(Refrigerant->GetTRef()) : ErrorValue;
}

void TRefrigerantWrapper::SetTRef(double V) {
    if (Refrigerant) Refrigerant->SetTRef(FTToSI(V));
}

void TRefrigerantWrapper::GetHSReferenceInfo(THSReferenceInfo& Info) const {
    // Without a model, Info is left as the caller passed it.
    if (!Refrigerant) return;
    Info = Refrigerant->HSReferenceInfo();
    Info.H = FHFromSI(Info.H);
    Info.S = FSFromSI(Info.S);
    Info.T = FTFromSI(Info.T);
    Info.P = FPFromSI(Info.P);
}

void TRefrigerantWrapper::SetHSReferenceInfo(const THSReferenceInfo& Info) {
    if (!Refrigerant) return;
    // Every field is copied, and only the four with units are converted to SI.
    THSReferenceInfo si = Info;
    si.H = FHToSI(Info.H);
    si.S = FSToSI(Info.S);
    si.T = FTToSI(Info.T);
    si.P = FPToSI(Info.P);
    Refrigerant->SetHSReferenceInfo(si);
}

void TRefrigerantWrapper::GetInitDiagramVals(TInitDiagramVals& Vals) const {
    if (Refrigerant) Vals = Refrigerant->InitDiagramVals();
}

void TRefrigerantWrapper::GetInitDiagramValsTs(TInitDiagramValsTs& Vals) const {
    if (Refrigerant) Vals = Refrigerant->InitDiagramValsTs();
}

void TRefrigerantWrapper::GetInitDiagramValsHs(TInitDiagramValsHs& Vals) const {
    if (Refrigerant) Vals = Refrigerant->InitDiagramValsHs();
}

void TRefrigerantWrapper::GetVapourComposition(TConcentrationVector& C) const {
    if (Refrigerant) C = Refrigerant->VapourComposition();
}

void TRefrigerantWrapper::SetVapourComposition(const TConcentrationVector& C) {
    if (Refrigerant) Refrigerant->VapourComposition() = C;
}

void TRefrigerantWrapper::GetLiquidComposition(TConcentrationVector& C) const {
    if (Refrigerant) C = Refrigerant->LiquidComposition();
}

void TRefrigerantWrapper::SetLiquidComposition(const TConcentrationVector& C) {
    if (Refrigerant) Refrigerant->LiquidComposition() = C;
}

void TRefrigerantWrapper::GetConcentrations(TConcentrationVector& C) const {
    if (Refrigerant) C = Refrigerant->Concentrations();
}

void TRefrigerantWrapper::SetConcentrations(const TConcentrationVector& C) {
    if (Refrigerant) Refrigerant->Concentrations() = C;
}

void TRefrigerantWrapper::GetConcentrationsWeight(TConcentrationVector& C) const {
    if (Refrigerant) C = Refrigerant->ConcentrationsWeight();
}

void TRefrigerantWrapper::GetAccuracyEnvelope(TAccuracyEnvelope& E) const {
    if (!Refrigerant) return;
    E = Refrigerant->AccuracyEnvelope();
    const TAccuracyEnvelope& si = Refrigerant->AccuracyEnvelope();
    // A group is converted only when its lower bound is positive; any other group passes through
    // as stored, so the conversion never touches such values.
    if (si.TSatLow > 0) {
        E.TSatLow = FTFromSI(si.TSatLow);
        E.TSatHigh = FTFromSI(si.TSatHigh);
        E.PSatLow = FPFromSI(si.PSatLow);
        E.PSatHigh = FPFromSI(si.PSatHigh);
    }
    if (si.TLow > 0) {
        E.TLow = FTFromSI(si.TLow);
        E.THigh = FTFromSI(si.THigh);
        E.PHigh = FPFromSI(si.PHigh);
    }
}

// ---------------------------------------------------------------------------------------------
// Property operations: inputs into SI, model call, result checked and out of SI, all under a
// guard.

double TRefrigerantWrapper::PDewT(double T) const {
    // Each operation has the same shape: SaturationT checks the converted input, Result checks the
    // model's value as a saturation pressure, and only then is it converted out of SI.
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::SaturationP, m.PDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::DPDewDT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Positive, m.DPDewDT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::PBubT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::SaturationP, m.PBubT(SaturationT(m, FTToSI(T)))));
    });
}

// The unnamed second parameter is accepted and ignored; no guess reaches the model.
double TRefrigerantWrapper::VBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(Result(m, R::Positive, m.VBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::MuBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(Result(m, R::Positive, m.MuBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CondBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(Result(m, R::Positive, m.CondBubT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CpDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(Result(m, R::Positive, m.CpDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::MuDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(Result(m, R::Positive, m.MuDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::CondDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(Result(m, R::Positive, m.CondDewT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::RT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        // The result must be non-negative and is converted with the enthalpy unit.
        return FHFromSI(Result(m, R::NonNegative, m.RT(SaturationT(m, FTToSI(T)))));
    });
}

double TRefrigerantWrapper::VDewT(double T, double VGuess) const {
    // The one guess fills g[0]; when a guessed solve fails, the model is called again with -1.
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive, m.VDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::HDewT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FHFromSI(Result(m, R::Any, m.HDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::SDewT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(Result(m, R::Any, m.SDewT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::HBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FHFromSI(Result(m, R::Any, m.HBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::SBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(Result(m, R::Any, m.SBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::CpBubT(double T, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FCFromSI(Result(m, R::Positive, m.CpBubT(SaturationT(m, FTToSI(T)), g[0])));
    });
}

double TRefrigerantWrapper::TDewP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(Result(m, R::SaturationT, m.TDewP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::TBubP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::VDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            // Both guesses go to the model; the retry replaces both with -1.
            return FVFromSI(Result(m, R::Positive, m.VDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::HDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FHFromSI(Result(m, R::Any, m.HDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::SDewP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FSFromSI(Result(m, R::Any, m.SDewP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::HBubP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FHFromSI(Result(m, R::Any, m.HBubP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::SBubP(double P, double TGuess, double VGuess) const {
    return GuardGuessed(
        Refrigerant.get(), {TGuess, VGuess}, [&](const TRefrigerant& m, TGuesses g) {
            return FSFromSI(Result(m, R::Any, m.SBubP(SaturationP(m, FPToSI(P)), g[0], g[1])));
        });
}

double TRefrigerantWrapper::VBubP(double P, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive, m.VBubP(SaturationP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::TBubV(double V, double TGuess) const {
    // These use Guard rather than GuardGuessed, so TGuess goes to the model as given and a failed
    // solve is not repeated without it.
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubV(StateV(m, FVToSI(V)), TGuess)));
    });
}

double TRefrigerantWrapper::TDewV(double V, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TDewV(StateV(m, FVToSI(V)), TGuess)));
    });
}

double TRefrigerantWrapper::TBubH(double H, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubH(FHToSI(H), TGuess)));
    });
}

double TRefrigerantWrapper::TBubS(double S, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(Result(m, R::SaturationT, m.TBubS(FSToSI(S), TGuess)));
    });
}

void TRefrigerantWrapper::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &P, &V}, {TGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        // The model writes SI values into locals. Each output is set only after
                        // its check and conversion, and GuardOut overwrites all three if a later
                        // check throws.
                        double t = 0, p = 0, v = 0;
                        m.TPVDewS(FSToSI(S), t, p, v, g[0]);
                        T = FTFromSI(Result(m, R::SaturationT, t));
                        P = FPFromSI(Result(m, R::SaturationP, p));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

// The phase selector xLiqGas passes to the model unchanged.
double TRefrigerantWrapper::PTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(
            Result(m, R::StateP, m.PTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::HTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(
            Result(m, R::Any, m.HTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::STV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(
            Result(m, R::Any, m.STV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), xLiqGas)));
    });
}

double TRefrigerantWrapper::CvGasTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(
            Result(m, R::Positive, m.CvGasTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::IsentExpTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        // The isentropic exponent is dimensionless, so no unit is applied.
        return Result(m, R::Positive, m.IsentExpTV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V))));
    });
}

double TRefrigerantWrapper::DSDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.DSDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DSDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.DSDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DPDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Any, m.DPDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DPDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(Result(m, R::Any, m.DPDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DHDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::Any, m.DHDT(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::DHDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(Result(m, R::Any, m.DHDV(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)))));
    });
}

double TRefrigerantWrapper::SoundVelocityTVP(double T, double V, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVelFromSI(Result(
            m, R::Positive,
            m.SoundVelocityTVP(StateT(m, FTToSI(T)), StateV(m, FVToSI(V)), StateP(m, FPToSI(P)))));
    });
}

double TRefrigerantWrapper::MuGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(
            Result(m, R::Positive, m.MuGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)))));
    });
}

double TRefrigerantWrapper::CondGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(
            Result(m, R::Positive, m.CondGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)))));
    });
}

double TRefrigerantWrapper::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(Result(m, R::Positive,
                               m.VTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::HTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FHFromSI(
            Result(m, R::Any, m.HTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::STP(double T, double P, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FSFromSI(
            Result(m, R::Any, m.STP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::CpGasTP(double T, double P, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FCFromSI(
            Result(m, R::Positive, m.CpGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::VLiqTP(double T, double P, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(
            Result(m, R::Positive, m.VLiqTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), g[0])));
    });
}

double TRefrigerantWrapper::XTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        // The quality is checked and returned without any unit conversion.
        return Result(m, R::Any, m.XTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P))));
    });
}

double TRefrigerantWrapper::TVP(double V, double P, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.TVP(StateV(m, FVToSI(V)), StateP(m, FPToSI(P)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::VTS(double T, double S, Byte xLiqGas, double VGuess) const {
    return GuardGuessed(Refrigerant.get(), {VGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FVFromSI(
            Result(m, R::Positive, m.VTS(StateT(m, FTToSI(T)), FSToSI(S), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::TSV(double S, double V, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.TSV(FSToSI(S), StateV(m, FVToSI(V)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::THV(double H, double V, Byte xLiqGas, double TGuess) const {
    return GuardGuessed(Refrigerant.get(), {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FTFromSI(
            Result(m, R::StateT, m.THV(FHToSI(H), StateV(m, FVToSI(V)), xLiqGas, g[0])));
    });
}

double TRefrigerantWrapper::PHT(double H, double T, Byte xLiqGas, double PGuess) const {
    return GuardGuessed(Refrigerant.get(), {PGuess}, [&](const TRefrigerant& m, TGuesses g) {
        return FPFromSI(
            Result(m, R::StateP, m.PHT(FHToSI(H), StateT(m, FTToSI(T)), xLiqGas, g[0])));
    });
}

void TRefrigerantWrapper::TVSP(double S, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, xLiqGas, g[0], g[1]);
                        // T is converted first and V second; if the check on v throws, GuardOut
                        // still replaces T with ErrorValue.
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

void TRefrigerantWrapper::TVHP(double H, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVHP(FHToSI(H), StateP(m, FPToSI(P)), t, v, xLiqGas, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

void TRefrigerantWrapper::TVHS(double H, double S, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVHS(FHToSI(H), FSToSI(S), t, v, xLiqGas, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

void TRefrigerantWrapper::TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                                  double VGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &V}, {TGuess, VGuess},
                    [&](const TRefrigerant& m, TGuesses g) {
                        double t = 0, v = 0;
                        m.TVLiqSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, g[0], g[1]);
                        T = FTFromSI(Result(m, R::StateT, t));
                        V = FVFromSI(Result(m, R::Positive, v));
                    });
}

double TRefrigerantWrapper::HPX(double P, double X, double HGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        // X and HGuess go to the model as given, and there is no retry without the guess.
        return FHFromSI(Result(m, R::Any, m.HPX(SaturationP(m, FPToSI(P)), X, HGuess)));
    });
}

double TRefrigerantWrapper::SPX(double P, double X, double SGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(Result(m, R::Any, m.SPX(SaturationP(m, FPToSI(P)), X, SGuess)));
    });
}

double TRefrigerantWrapper::VPX(double P, double X, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(Result(m, R::Positive, m.VPX(SaturationP(m, FPToSI(P)), X, VGuess)));
    });
}

void TRefrigerantWrapper::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &X}, {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        double t = 0, x = 0;
        m.TXPH(SaturationP(m, FPToSI(P)), FHToSI(H), t, x, g[0]);
        T = FTFromSI(Result(m, R::StateT, t));
        // The quality is checked but not converted.
        X = Result(m, R::Any, x);
    });
}

void TRefrigerantWrapper::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    GuardOutGuessed(Refrigerant.get(), {&T, &X}, {TGuess}, [&](const TRefrigerant& m, TGuesses g) {
        double t = 0, x = 0;
        m.TXPS(SaturationP(m, FPToSI(P)), FSToSI(S), t, x, g[0]);
        T = FTFromSI(Result(m, R::StateT, t));
        X = Result(m, R::Any, x);
    });
}

void TRefrigerantWrapper::PXTH(double T, double H, double& P, double& X) const {
    // This has no guess, so it uses GuardOut directly.
    GuardOut(Refrigerant.get(), {&P, &X}, [&](const TRefrigerant& m) {
        double p = 0, x = 0;
        m.PXTH(SaturationT(m, FTToSI(T)), FHToSI(H), p, x);
        P = FPFromSI(Result(m, R::SaturationP, p));
        X = Result(m, R::Any, x);
    });
}

double TRefrigerantWrapper::HCK() const {
    // The critical enthalpy is computed by the model, so unlike TCK it runs under a guard.
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FHFromSI(Result(m, R::Any, m.HCK())); });
}

double TRefrigerantWrapper::SCK() const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FSFromSI(Result(m, R::Any, m.SCK())); });
}

// ---------------------------------------------------------------------------------------------
// Lists

std::vector<std::string> TRefrigerantWrapper::ColumnList(TColumn Column) const {
    // Entries are listed in entry order, 1..FNumRefrig.
    std::vector<std::string> list;
    for (int n = 1; n <= FNumRefrig; ++n)
        list.push_back(EntryText(Column, n));
    return list;
}

int TRefrigerantWrapper::AppendColumn(TColumn Column, std::vector<std::string>& StrList) const {
    // Appends to what StrList already holds and returns its total size, not the number appended.
    // After an exception it returns -1 and keeps the partial additions.
    try {
        for (int n = 1; n <= FNumRefrig; ++n)
            StrList.push_back(EntryText(Column, n));
    } catch (...) {
        return -1;
    }
    return static_cast<int>(StrList.size());
}

// Texts are single-byte here and pass unchanged; the length is their byte count.
int TRefrigerantWrapper::CopyCommaText(const std::vector<std::string>& List, char* AStr) const {
    // With AStr null, only the length is returned, so a caller can size a buffer first. A buffer
    // must hold the length plus one byte for the terminator.
    const std::string text = ListCommaText(List);
    if (AStr) {
        std::memcpy(AStr, text.data(), text.size());
        AStr[text.size()] = '\0';
    }
    return static_cast<int>(text.size());
}

std::vector<std::string> TRefrigerantWrapper::SortedFullNames() const {
    std::vector<std::string> list = ColumnList(TColumn::FullName);
    // stable_sort keeps entry order among names that are equal ignoring case.
    std::stable_sort(list.begin(), list.end(), LessTextAscii);
    return list;
}

int TRefrigerantWrapper::GetRNumbers(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::RNumber, StrList);
}

int TRefrigerantWrapper::GetFormulas(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::Formula, StrList);
}

int TRefrigerantWrapper::GetChemicalNames(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::ChemicalName, StrList);
}

int TRefrigerantWrapper::GetFullNames(std::vector<std::string>& StrList) const {
    return AppendColumn(TColumn::FullName, StrList);
}

int TRefrigerantWrapper::GetFullNamesSorted(std::vector<std::string>& StrList) const {
    const std::vector<std::string> sorted = SortedFullNames();
    StrList.insert(StrList.end(), sorted.begin(), sorted.end());
    // Unlike GetFullNames, this returns the length of the comma text of the sorted names, not the
    // size of the list.
    return static_cast<int>(ListCommaText(sorted).size());
}

int TRefrigerantWrapper::GetRNumbers(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::RNumber), AStr);
}

int TRefrigerantWrapper::GetFormulas(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::Formula), AStr);
}

int TRefrigerantWrapper::GetChemicalNames(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::ChemicalName), AStr);
}

int TRefrigerantWrapper::GetFullNames(char* AStr) const {
    return CopyCommaText(ColumnList(TColumn::FullName), AStr);
}

int TRefrigerantWrapper::GetFullNamesSorted(char* AStr) const {
    return CopyCommaText(SortedFullNames(), AStr);
}

void TRefrigerantWrapper::AppendByCategory(TColumn Column, std::vector<std::string>& StrList,
                                           TCategorySet SearchCat, bool BAnd) const {
    try {
        for (int n = 1; n <= FNumRefrig; ++n) {
            const TCategorySet c = Categories[n];
            const bool match =
                BAnd ? (c.Includes(SearchCat) || SearchCat.Includes(c)) : c.Intersects(SearchCat);
            if (match) StrList.push_back(EntryText(Column, n));
        }
    } catch (...) {
        // An error ends the listing; what was appended stays.
    }
}

// These four differ only in the column whose text is appended for each matching entry.
void TRefrigerantWrapper::GetRNumbersByCategory(std::vector<std::string>& StrList,
                                                TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::RNumber, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetFormulasByCategory(std::vector<std::string>& StrList,
                                                TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::Formula, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetChemicalNamesByCategory(std::vector<std::string>& StrList,
                                                     TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::ChemicalName, StrList, SearchCat, BAnd);
}

void TRefrigerantWrapper::GetFullNamesByCategory(std::vector<std::string>& StrList,
                                                 TCategorySet SearchCat, bool BAnd) const {
    AppendByCategory(TColumn::FullName, StrList, SearchCat, BAnd);
}
