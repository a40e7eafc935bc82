// The wrapper's units: the unit of each quantity, its conversions into and out of SI.
#include "CRefrigWrapper.h"

// Writes the unit fields and the eighteen conversion pointers directly instead of through the
// setters. InstallUnit returns early when the unit already equals the stored one, so going through
// it could leave those pointers as they were.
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
    // An unchanged unit skips the lookup, so the two pointers keep their old values; they match
    // the unit only if they already did.
    if (V == Unit) return;
    Unit = V;
    ToSI = kiv::ToSI(V);
    FromSI = kiv::FromSI(V);
}

} // namespace

// Each setter pairs one unit field with that quantity's own two conversion pointers.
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
    // Saves the current units only on the first call, so a second SetSI before RestoreUnitSystem
    // cannot overwrite the saved units with SI ones.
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

// The flag is not a count: after two SetSI calls, the first RestoreUnitSystem already brings back
// the saved units, and the next one does nothing.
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
