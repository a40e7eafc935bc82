// Properties of the selected fluid (unguarded): constants, limits and texts of the model in the
// wrapper's units.
#include "CRefrigWrapper.h"

// Every getter here first checks for a selected fluid; without one it returns a fixed fallback
// (ErrorValue, NotAvailableText, an empty set, false or ErrorNumber) and does not touch the model.
// Values with units leave through the matching FromSI conversion.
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

// Returned as the model gives it, with no unit conversion, unlike the limits above.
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

// The && short-circuits: without a fluid the model is not touched and the answer is false.
bool TRefrigerantWrapper::SupportLiq() const {
    return Refrigerant && Refrigerant->SupportLiq();
}

int TRefrigerantWrapper::NumComponents() const {
    return Refrigerant ? Refrigerant->NumComponents() : ErrorNumber;
}

// Unlike the other getters, the fallback without a fluid is true rather than an error marker.
bool TRefrigerantWrapper::CheckVals() const {
    return Refrigerant ? Refrigerant->CheckVals : true;
}

// Without a fluid, the setters do nothing and report nothing, so the caller cannot tell that the
// value was dropped.
void TRefrigerantWrapper::SetCheckVals(bool V) {
    if (Refrigerant) Refrigerant->CheckVals = V;
}

double TRefrigerantWrapper::HRef() const {
    return Refrigerant ? FHFromSI(Refrigerant->GetHRef()) : ErrorValue;
}

// The value arrives in the wrapper's units and is stored after FHToSI; HRef applies the conversion
// out of SI when reading it back.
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

// Without a fluid, Info keeps whatever the caller passed in. Otherwise the model's record is
// copied whole and only H, S, T and P are converted; other fields such as HSReference pass through
// unchanged.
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
    // Copying Info first keeps the fields that need no conversion; only the four unit values are
    // replaced by their SI forms.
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

// The composition getters leave C as it was when no fluid is selected. The setters assign through
// the model's accessor.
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

// E first receives the full record; conversions are then applied group by group, reading from si,
// the copy that has not been converted.
void TRefrigerantWrapper::GetAccuracyEnvelope(TAccuracyEnvelope& E) const {
    if (!Refrigerant) return;
    E = Refrigerant->AccuracyEnvelope();
    const TAccuracyEnvelope& si = Refrigerant->AccuracyEnvelope();
    // A group is converted only when its low temperature is positive. Otherwise all its values
    // stay exactly as the model holds them.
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
