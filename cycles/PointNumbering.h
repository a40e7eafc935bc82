#pragma once
// Slot and scheme numbers of the state points of each page. A slot indexes the page's arrays;
// the scheme number is the number printed at the point in the plant picture, the diagram and
// the Detailed window's table (0: the slot repeats another one and is neither drawn nor listed).
#include <span>

enum class TCycleVariant { OneStage = 1, GasBypass = 2, Ejector = 3 };

enum class TPressureLevel { Low, High, Intermediate };

struct TSlotInfo {
    int SchemeNumber;
    TPressureLevel Level;
    bool HasLabel; ///< a clickable point label shows this slot and toggles its isotherm
};

/// Slots 1..N of a page, element 0 = slot 1.
std::span<const TSlotInfo> SlotTable(TCycleVariant variant);

/// Number of slots of a page: 6 or 12.
inline int SlotCount(TCycleVariant variant) {
    return static_cast<int>(SlotTable(variant).size());
}
