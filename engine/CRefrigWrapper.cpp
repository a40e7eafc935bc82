// The wrapper's core: construction, the catalogue it builds, the selection of a fluid and of
// the external library's mode.
#include "CRefrigWrapper.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

constexpr char PathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

std::string WithOneTrailingSeparator(std::string Dir) {
    while (!Dir.empty() && Dir.back() == PathSeparator)
        Dir.pop_back();
    return Dir + PathSeparator;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TRefrigerantWrapper::TRefrigerantWrapper() {
    FRefProp = false;
    CommonCreate();
    FError = true;
}

TRefrigerantWrapper::TRefrigerantWrapper(const std::string& ARNumber, bool IsRefProp,
                                         const std::string& FDir, const std::string& MFile) {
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
    SetAllUnitsSI();
    FNumRefrig = FRefProp ? RefPropRefrigCount : NativeRefrigCount;
    try {
        BuildCatalogue();
    } catch (...) {
        // A failing fluid class ends the building; the entries filled so far stay.
    }
    ReleaseModel();
}

void TRefrigerantWrapper::BuildCatalogue() {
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
        SelectModel(n);
        if (Refrigerant) {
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
        RNumbersSorted[n] = n;
    }
    TrpRNumbers sorted = RNumbers;
    BubbleSortRNumbers(sorted, RNumbersSorted, NativeRefrigCount);
    RefrigerantNumbers = sorted;
}

void TRefrigerantWrapper::SelectModel(int n) {
    ReleaseModel();
    // A program without the bridge selects no model in external-library mode.
    if (FRefProp)
        Refrigerant = CreateRefPropRefrigerant(FFluidsDir, FMixFile, {""}, {0.0}, RNumbers[n]);
    else
        Refrigerant = CreateNativeRefrigerant(n);
    if (OnRNumberChange) OnRNumberChange(this);
}

void TRefrigerantWrapper::SelectMixture() {
    if (!FRefProp || FluidFiles.empty()) {
        FError = true;
        return;
    }
    ReleaseModel();
    Refrigerant = CreateRefPropRefrigerant(FFluidsDir, FMixFile, FluidFiles, Composition, "");
    if (OnRNumberChange) OnRNumberChange(this);
    FError = !Refrigerant;
}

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
    if (SameTextAscii(rNumber, NotAvailableText)) {
        FError = true;
        return;
    }
    SetRNumber(rNumber);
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
    return Refrigerant->InternalNumber() - (FRefProp ? RefPropNumberBase : 0);
}

void TRefrigerantWrapper::SetInternalNumber(int V) {
    if (V <= 0 || V > FNumRefrig || V == CurrentEntry()) {
        FError = true;
        return;
    }
    SelectModel(V);
    FError = false;
}

int TRefrigerantWrapper::SortedNumber() const {
    const int current = CurrentEntry();
    for (int k = 1; k <= FNumRefrig; ++k)
        if (RNumbersSorted[k] == current) return k;
    return ErrorNumber;
}

void TRefrigerantWrapper::SetSortedNumber(int V) {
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
    return RNumbers[n] + ", " + Formulas[n] + ", " + ChemicalNames[n];
}

// ---------------------------------------------------------------------------------------------
// External-library mode

void TRefrigerantWrapper::SetRefProp(bool V) {
    if (V == FRefProp) return;
    if (V) {
        if (!FFluidsDir.empty()) FFluidsDir = WithOneTrailingSeparator(FFluidsDir);
        std::error_code ec;
        const bool found = std::filesystem::is_directory(FFluidsDir, ec) &&
                           std::filesystem::is_regular_file(FFluidsDir + FMixFile, ec);
        if (!found) {
            LoadedError = true;
            return;
        }
    }
    FRefProp = V;
    CommonCreate();
    if (OnRefPropChange) OnRefPropChange(this);
}
