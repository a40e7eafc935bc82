#pragma once
// The 65 fluids and blends of the external property library's catalogue as the bridge sets
// them up: the texts its model carries, the fluid files and the mass fractions.
#include "CRefrigerant.h"

#include <string>
#include <vector>

struct TRefPropEntry {
    std::string RNumber; ///< as the model carries it ("RC318" where the list says "Rc318")
    std::string Formula; ///< "N/A" where the catalogue has none
    std::string ChemicalName;
    TCategorySet Category;
    std::vector<std::string> Files;    ///< fluid file names without ".fld"
    std::vector<double> MassFractions; ///< one per file
};

/// Entry n, 1..65.
TRefPropEntry RefPropEntry(int n);

/// Entry of ARNumber in the catalogue's R-number list regardless of ASCII case; 1 (R717) when
/// it is absent.
int FindRefPropEntry(const std::string& ARNumber);
