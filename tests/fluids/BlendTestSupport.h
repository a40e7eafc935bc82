#pragma once
// The thirteen blend classes as the fluids layer registers them, for the blend tests.
#include "CMixture.h"
#include "CRefrigCatalogue.h"

#include <memory>
#include <vector>

struct TBlendEntry {
    const char* RNumber;
    int Entry;     ///< native catalogue entry and internal number
    bool Zeotrope; ///< a real mixture of three components
};

inline const std::vector<TBlendEntry>& BlendEntries() {
    static const std::vector<TBlendEntry> entries{
        {"R401A", 12, true}, {"R401B", 13, true}, {"R401C", 14, true}, {"R402A", 15, true},
        {"R402B", 16, true}, {"R404A", 17, true}, {"R407A", 18, true}, {"R407B", 19, true},
        {"R407C", 20, true}, {"R408A", 25, true}, {"R409A", 26, true}, {"CAS_554_12_1", 47, false},
        {"R407F", 49, true}};
    return entries;
}

/// The registered model of native entry n, or none when it is not a mixture model.
inline std::unique_ptr<TMixture> CreateBlend(int n) {
    std::unique_ptr<TRefrigerant> model = CreateNativeRefrigerant(n);
    if (!dynamic_cast<TMixture*>(model.get())) return nullptr;
    return std::unique_ptr<TMixture>(static_cast<TMixture*>(model.release()));
}
