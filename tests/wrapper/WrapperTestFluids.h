#pragma once
// Stand-in classes for catalogue entries whose fluids are not part of the engine yet.
#include "CRefrigCatalogue.h"
#include "CRefrigR744.h"

#include <memory>
#include <string>

/// The CO2 equations under other texts.
class TRenamedFluid : public TRefrigR744 {
public:
    TRenamedFluid(std::string RNumber, std::string Formula, std::string ChemicalName, int Entry) {
        FRNumber = std::move(RNumber);
        FFormula = std::move(Formula);
        FChemicalName = std::move(ChemicalName);
        FInternalNumber = Entry;
        FCategory = {Mixture};
    }
};

/// Installs a class for native entry n for the life of the object, then puts back the entry's
/// own class.
class TScopedNativeClass {
public:
    TScopedNativeClass(int n, TRefrigerantCreator Creator)
        : FEntry(n), FPrevious(NativeRefrigerantCreator(n)) {
        RegisterNativeRefrigerant(n, Creator);
    }
    ~TScopedNativeClass() { RegisterNativeRefrigerant(FEntry, FPrevious); }
    TScopedNativeClass(const TScopedNativeClass&) = delete;
    TScopedNativeClass& operator=(const TScopedNativeClass&) = delete;

private:
    int FEntry;
    TRefrigerantCreator FPrevious;
};
