#include "CRefrigWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

namespace {

constexpr char PathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// Case-insensitive ordering of the list texts; byte order once the letters are folded.
bool LessTextAscii(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(LowerAscii(x)) <
               static_cast<unsigned char>(LowerAscii(y));
    });
}

double Finite(double r) {
    return std::isfinite(r) ? r : ErrorValue;
}

// Every model call of a property operation goes through one of these two guards: no fluid, an
// exception or a non-finite result all end as ErrorValue.
template <class F> double Guard(const TRefrigerant* Model, F&& Call) {
    if (!Model) return ErrorValue;
    try {
        return Finite(Call(*Model));
    } catch (...) {
        return ErrorValue;
    }
}

// Procedures: Call writes the converted outputs; on failure every output is ErrorValue.
template <class F>
void GuardOut(const TRefrigerant* Model, std::initializer_list<double*> Outputs, F&& Call) {
    auto fail = [&] {
        for (double* out : Outputs)
            *out = ErrorValue;
    };
    if (!Model) return fail();
    try {
        Call(*Model);
    } catch (...) {
        return fail();
    }
    if (std::any_of(Outputs.begin(), Outputs.end(),
                    [](double* out) { return !std::isfinite(*out); }))
        fail();
}

// Arguments outside the model's range fail like a failure inside the model, while the model's
// CheckVals asks for the test. The limits get a relative slack, so that a limit converted to
// other units and back still passes.
constexpr double LimitSlack = 1e-9;

class EArgumentOutOfRange : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double StateT(const TRefrigerant& m, double T) {
    if (m.CheckVals && !(T >= m.TMIN() * (1 - LimitSlack) && T <= m.TMax() * (1 + LimitSlack)))
        throw EArgumentOutOfRange("temperature outside TMIN..TMax");
    return T;
}

// Saturation states exist below the critical temperature only.
double SaturationT(const TRefrigerant& m, double T) {
    StateT(m, T);
    if (m.CheckVals && !(T < m.TCK())) throw EArgumentOutOfRange("temperature not below TCK");
    return T;
}

double StateP(const TRefrigerant& m, double P) {
    if (m.CheckVals && !(P > 0 && P <= m.PMax() * (1 + LimitSlack)))
        throw EArgumentOutOfRange("pressure outside 0..PMax");
    return P;
}

std::string WithOneTrailingSeparator(std::string Dir) {
    while (!Dir.empty() && Dir.back() == PathSeparator)
        Dir.pop_back();
    return Dir + PathSeparator;
}

bool NeedsQuotes(const std::string& Item) {
    return std::any_of(Item.begin(), Item.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
    });
}

} // namespace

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

// ---------------------------------------------------------------------------------------------
// Units

void TRefrigerantWrapper::SetAllUnitsSI() {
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
    if (!Refrigerant) return;
    Info = Refrigerant->HSReferenceInfo();
    Info.H = FHFromSI(Info.H);
    Info.S = FSFromSI(Info.S);
    Info.T = FTFromSI(Info.T);
    Info.P = FPFromSI(Info.P);
}

void TRefrigerantWrapper::SetHSReferenceInfo(const THSReferenceInfo& Info) {
    if (!Refrigerant) return;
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

// ---------------------------------------------------------------------------------------------
// Property operations: inputs into SI, model call, result out of SI, all under Guard.

double TRefrigerantWrapper::PDewT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.PDewT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::DPDewDT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.DPDewDT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::PBubT(double T) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.PBubT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::VBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VBubT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::MuBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(m.MuBubT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::CondBubT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(m.CondBubT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::CpDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(m.CpDewT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::MuDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(m.MuDewT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::CondDewT(double T, double) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(m.CondDewT(SaturationT(m, FTToSI(T))));
    });
}

double TRefrigerantWrapper::RT(double T) const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FHFromSI(m.RT(SaturationT(m, FTToSI(T)))); });
}

double TRefrigerantWrapper::VDewT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VDewT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::HDewT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HDewT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::SDewT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.SDewT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::HBubT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HBubT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::SBubT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.SBubT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::CpBubT(double T, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(m.CpBubT(SaturationT(m, FTToSI(T)), VGuess));
    });
}

double TRefrigerantWrapper::TDewP(double P, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(m.TDewP(StateP(m, FPToSI(P)), TGuess));
    });
}

double TRefrigerantWrapper::TBubP(double P, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(m.TBubP(StateP(m, FPToSI(P)), TGuess));
    });
}

double TRefrigerantWrapper::VDewP(double P, double TGuess, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VDewP(StateP(m, FPToSI(P)), TGuess, VGuess));
    });
}

double TRefrigerantWrapper::HDewP(double P, double TGuess, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HDewP(StateP(m, FPToSI(P)), TGuess, VGuess));
    });
}

double TRefrigerantWrapper::SDewP(double P, double TGuess, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.SDewP(StateP(m, FPToSI(P)), TGuess, VGuess));
    });
}

double TRefrigerantWrapper::HBubP(double P, double TGuess, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HBubP(StateP(m, FPToSI(P)), TGuess, VGuess));
    });
}

double TRefrigerantWrapper::SBubP(double P, double TGuess, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.SBubP(StateP(m, FPToSI(P)), TGuess, VGuess));
    });
}

double TRefrigerantWrapper::VBubP(double P, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VBubP(StateP(m, FPToSI(P)), TGuess));
    });
}

double TRefrigerantWrapper::TBubV(double V, double TGuess) const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FTFromSI(m.TBubV(FVToSI(V), TGuess)); });
}

double TRefrigerantWrapper::TDewV(double V, double TGuess) const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FTFromSI(m.TDewV(FVToSI(V), TGuess)); });
}

double TRefrigerantWrapper::TBubH(double H, double TGuess) const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FTFromSI(m.TBubH(FHToSI(H), TGuess)); });
}

double TRefrigerantWrapper::TBubS(double S, double TGuess) const {
    return Guard(Refrigerant.get(),
                 [&](const TRefrigerant& m) { return FTFromSI(m.TBubS(FSToSI(S), TGuess)); });
}

void TRefrigerantWrapper::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const {
    GuardOut(Refrigerant.get(), {&T, &P, &V}, [&](const TRefrigerant& m) {
        double t = 0, p = 0, v = 0;
        m.TPVDewS(FSToSI(S), t, p, v, TGuess);
        T = FTFromSI(t);
        P = FPFromSI(p);
        V = FVFromSI(v);
    });
}

double TRefrigerantWrapper::PTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.PTV(StateT(m, FTToSI(T)), FVToSI(V), xLiqGas));
    });
}

double TRefrigerantWrapper::HTV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HTV(StateT(m, FTToSI(T)), FVToSI(V), xLiqGas));
    });
}

double TRefrigerantWrapper::STV(double T, double V, Byte xLiqGas) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.STV(StateT(m, FTToSI(T)), FVToSI(V), xLiqGas));
    });
}

double TRefrigerantWrapper::CvGasTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(m.CvGasTV(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::IsentExpTV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return m.IsentExpTV(StateT(m, FTToSI(T)), FVToSI(V));
    });
}

double TRefrigerantWrapper::DSDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.DSDT(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::DSDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.DSDV(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::DPDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.DPDT(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::DPDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.DPDV(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::DHDT(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.DHDT(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::DHDV(double T, double V) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.DHDV(StateT(m, FTToSI(T)), FVToSI(V)));
    });
}

double TRefrigerantWrapper::SoundVelocityTVP(double T, double V, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVelFromSI(
            m.SoundVelocityTVP(StateT(m, FTToSI(T)), FVToSI(V), StateP(m, FPToSI(P))));
    });
}

double TRefrigerantWrapper::MuGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FMuFromSI(m.MuGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P))));
    });
}

double TRefrigerantWrapper::CondGasTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCondFromSI(m.CondGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P))));
    });
}

double TRefrigerantWrapper::VTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, VGuess));
    });
}

double TRefrigerantWrapper::HTP(double T, double P, Byte xLiqGas, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, VGuess));
    });
}

double TRefrigerantWrapper::STP(double T, double P, Byte xLiqGas, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.STP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), xLiqGas, VGuess));
    });
}

double TRefrigerantWrapper::CpGasTP(double T, double P, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FCFromSI(m.CpGasTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), VGuess));
    });
}

double TRefrigerantWrapper::VLiqTP(double T, double P, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VLiqTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)), VGuess));
    });
}

double TRefrigerantWrapper::XTP(double T, double P) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return m.XTP(StateT(m, FTToSI(T)), StateP(m, FPToSI(P)));
    });
}

double TRefrigerantWrapper::TVP(double V, double P, Byte xLiqGas, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(m.TVP(FVToSI(V), StateP(m, FPToSI(P)), xLiqGas, TGuess));
    });
}

double TRefrigerantWrapper::VTS(double T, double S, Byte xLiqGas, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VTS(StateT(m, FTToSI(T)), FSToSI(S), xLiqGas, VGuess));
    });
}

double TRefrigerantWrapper::TSV(double S, double V, Byte xLiqGas, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(m.TSV(FSToSI(S), FVToSI(V), xLiqGas, TGuess));
    });
}

double TRefrigerantWrapper::THV(double H, double V, Byte xLiqGas, double TGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FTFromSI(m.THV(FHToSI(H), FVToSI(V), xLiqGas, TGuess));
    });
}

double TRefrigerantWrapper::PHT(double H, double T, Byte xLiqGas, double PGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FPFromSI(m.PHT(FHToSI(H), StateT(m, FTToSI(T)), xLiqGas, PGuess));
    });
}

void TRefrigerantWrapper::TVSP(double S, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOut(Refrigerant.get(), {&T, &V}, [&](const TRefrigerant& m) {
        double t = 0, v = 0;
        m.TVSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, xLiqGas, TGuess, VGuess);
        T = FTFromSI(t);
        V = FVFromSI(v);
    });
}

void TRefrigerantWrapper::TVHP(double H, double P, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOut(Refrigerant.get(), {&T, &V}, [&](const TRefrigerant& m) {
        double t = 0, v = 0;
        m.TVHP(FHToSI(H), StateP(m, FPToSI(P)), t, v, xLiqGas, TGuess, VGuess);
        T = FTFromSI(t);
        V = FVFromSI(v);
    });
}

void TRefrigerantWrapper::TVHS(double H, double S, double& T, double& V, Byte xLiqGas,
                               double TGuess, double VGuess) const {
    GuardOut(Refrigerant.get(), {&T, &V}, [&](const TRefrigerant& m) {
        double t = 0, v = 0;
        m.TVHS(FHToSI(H), FSToSI(S), t, v, xLiqGas, TGuess, VGuess);
        T = FTFromSI(t);
        V = FVFromSI(v);
    });
}

void TRefrigerantWrapper::TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                                  double VGuess) const {
    GuardOut(Refrigerant.get(), {&T, &V}, [&](const TRefrigerant& m) {
        double t = 0, v = 0;
        m.TVLiqSP(FSToSI(S), StateP(m, FPToSI(P)), t, v, TGuess, VGuess);
        T = FTFromSI(t);
        V = FVFromSI(v);
    });
}

double TRefrigerantWrapper::HPX(double P, double X, double HGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FHFromSI(m.HPX(StateP(m, FPToSI(P)), X, HGuess));
    });
}

double TRefrigerantWrapper::SPX(double P, double X, double SGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FSFromSI(m.SPX(StateP(m, FPToSI(P)), X, SGuess));
    });
}

double TRefrigerantWrapper::VPX(double P, double X, double VGuess) const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) {
        return FVFromSI(m.VPX(StateP(m, FPToSI(P)), X, VGuess));
    });
}

void TRefrigerantWrapper::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    GuardOut(Refrigerant.get(), {&T, &X}, [&](const TRefrigerant& m) {
        double t = 0, x = 0;
        m.TXPH(StateP(m, FPToSI(P)), FHToSI(H), t, x, TGuess);
        T = FTFromSI(t);
        X = x;
    });
}

void TRefrigerantWrapper::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    GuardOut(Refrigerant.get(), {&T, &X}, [&](const TRefrigerant& m) {
        double t = 0, x = 0;
        m.TXPS(StateP(m, FPToSI(P)), FSToSI(S), t, x, TGuess);
        T = FTFromSI(t);
        X = x;
    });
}

void TRefrigerantWrapper::PXTH(double T, double H, double& P, double& X) const {
    GuardOut(Refrigerant.get(), {&P, &X}, [&](const TRefrigerant& m) {
        double p = 0, x = 0;
        m.PXTH(SaturationT(m, FTToSI(T)), FHToSI(H), p, x);
        P = FPFromSI(p);
        X = x;
    });
}

double TRefrigerantWrapper::HCK() const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) { return FHFromSI(m.HCK()); });
}

double TRefrigerantWrapper::SCK() const {
    return Guard(Refrigerant.get(), [&](const TRefrigerant& m) { return FSFromSI(m.SCK()); });
}

// ---------------------------------------------------------------------------------------------
// Lists

std::vector<std::string> TRefrigerantWrapper::ColumnList(TColumn Column) const {
    std::vector<std::string> list;
    for (int n = 1; n <= FNumRefrig; ++n)
        list.push_back(EntryText(Column, n));
    return list;
}

int TRefrigerantWrapper::AppendColumn(TColumn Column, std::vector<std::string>& StrList) const {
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
    const std::string text = ListCommaText(List);
    if (AStr) {
        std::memcpy(AStr, text.data(), text.size());
        AStr[text.size()] = '\0';
    }
    return static_cast<int>(text.size());
}

std::vector<std::string> TRefrigerantWrapper::SortedFullNames() const {
    std::vector<std::string> list = ColumnList(TColumn::FullName);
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
