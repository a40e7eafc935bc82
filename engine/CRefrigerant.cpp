#include "CRefrigerant.h"

#include <cmath>

TRefrigerant::TRefrigerant() {
    FConcentrations[1] = 1.0;
}

std::string TRefrigerant::GetFullName() const {
    return FRNumber + ", " + FFormula + ", " + FChemicalName;
}

void TRefrigerant::SetHRef(double value) {
    FHRef = value;
}
void TRefrigerant::SetSRef(double value) {
    FSRef = value;
}
void TRefrigerant::SetTRef(double value) {
    FTRef = value;
}
double TRefrigerant::GetHRef() const {
    return FHRef;
}
double TRefrigerant::GetSRef() const {
    return FSRef;
}
double TRefrigerant::GetTRef() const {
    return FTRef;
}
void TRefrigerant::SetH0(double value) {
    FH0 = value;
}
void TRefrigerant::SetS0(double value) {
    FS0 = value;
}
double TRefrigerant::GetH0() const {
    return FH0;
}
double TRefrigerant::GetS0() const {
    return FS0;
}

namespace {

// A failed evaluation leaves ErrorValue (or worse) behind; such an offset would shift every
// enthalpy by 1e38.
double SaneOffset(double offset) {
    if (std::isnan(offset) || std::fabs(offset) > 1e20) return 0.0;
    return offset;
}

} // namespace

void TRefrigerant::SetHSReferenceInfo(const THSReferenceInfo& info) {
    FHSReferenceInfo = info;
    SetH0(0.0);
    SetS0(0.0);
    try {
        switch (info.HSReference) {
        case hsASHRAE:
            if (FTCK > 233.15) {
                SetH0(-HBubT(233.15, -1.0));
                SetS0(-SBubT(233.15, -1.0));
            }
            break;
        case hsIIR:
            SetH0(200000.0 - HBubT(273.15, -1.0));
            SetS0(1000.0 - SBubT(273.15, -1.0));
            break;
        case hsSatLiq:
            if (FTCK > info.T) {
                SetH0(info.H - HBubT(info.T, -1.0));
                SetS0(info.S - SBubT(info.T, -1.0));
            }
            break;
        case hsTP:
            SetH0(info.H - HTP(info.T, info.P, 1, -1.0));
            SetS0(info.S - STP(info.T, info.P, 1, -1.0));
            break;
        case hsDefault:
        case hsNBP:
            break;
        }
    } catch (...) {
        // Offsets computed before the failure keep their values, the others stay 0.
    }
    SetH0(SaneOffset(GetH0()));
    SetS0(SaneOffset(GetS0()));
}

TConcentrationVector TRefrigerant::ConcentrationsWeight() const {
    return FConcentrations;
}

// A volume of ErrorValue (no converged vapour, or a liquid-density equation outside its range)
// would enter the product as -1.1e38 m3/kg. Near the critical point the vapour volume of the
// equation and the liquid volume of the correlation can cross: no latent heat where r < 0.
double TRefrigerant::RT(double T) const {
    const double vDew = VDewT(T, -1.0);
    if (IsErrorValue(vDew)) return ErrorValue;
    const double vBub = VBubT(T);
    if (IsErrorValue(vBub)) return ErrorValue;
    const double slope = DPDewDT(T);
    if (IsErrorValue(slope)) return ErrorValue;
    return LatentHeat(T * slope * (vDew - vBub));
}

double TRefrigerant::LatentHeat(double r) {
    return r >= 0 ? r : ErrorValue;
}

double TRefrigerant::EnthalpyStepAtDewPressure(double T) const {
    const double Pd = PDewT(T);
    if (IsErrorValue(Pd)) return ErrorValue;
    const double hVapour = HTP(T, Pd, 1, -1.0);
    const double TLiquid = TBubP(Pd, -1.0);
    if (IsErrorValue(hVapour) || IsErrorValue(TLiquid)) return ErrorValue;
    const double hLiquid = HBubT(TLiquid, -1.0);
    return IsErrorValue(hLiquid) ? ErrorValue : LatentHeat(hVapour - hLiquid);
}

double TRefrigerant::Power(double X, double Y) {
    return kiv::Exp(Y * kiv::Ln(X));
}

double TRefrigerant::Log10(double X) {
    return kiv::Ln(X) * 0.434294481903;
}

double TRefrigerant::HCK() const {
    return HTV(FTCK, FVCK, 1);
}

double TRefrigerant::SCK() const {
    return STV(FTCK, FVCK, 1);
}
