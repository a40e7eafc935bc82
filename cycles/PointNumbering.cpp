#include "PointNumbering.h"

#include <array>

namespace {

using enum TPressureLevel;

constexpr std::array<TSlotInfo, 6> OneStageSlots{{
    {1, Low, true},  // compressor inlet, suction-side outlet of the internal heat exchanger
    {2, High, true}, // compressor outlet
    {3, High, true}, // gas cooler outlet
    {4, High, true}, // high-pressure outlet of the internal heat exchanger
    {5, Low, true},  // evaporator inlet
    {6, Low, true},  // evaporator outlet
}};

constexpr std::array<TSlotInfo, 12> GasBypassSlots{{
    {1, Low, true},
    {2, High, true},
    {3, High, true},
    {4, High, true},
    {5, Intermediate, true},  // receiver inlet
    {6, Intermediate, true},  // receiver liquid
    {7, Low, false},          // evaporator inlet
    {8, Low, true},           // evaporator outlet
    {0, Low, false},          // repeats slot 8
    {9, Intermediate, false}, // receiver vapour
    {10, Low, true},          // bypass gas after the valve
    {11, Low, true},          // mixture, suction-side inlet of the internal heat exchanger
}};

constexpr std::array<TSlotInfo, 12> EjectorSlots{{
    {1, Intermediate, true},
    {2, High, true},
    {3, High, true},
    {4, High, true},          // motive inlet of the ejector
    {5, Intermediate, true},  // ejector outlet
    {6, Intermediate, true},  // separator liquid
    {7, Low, false},          // evaporator inlet
    {8, Low, true},           // evaporator outlet, suction inlet of the ejector
    {0, Low, false},          // repeats slot 8
    {9, Intermediate, true},  // separator vapour
    {0, Intermediate, false}, // repeats slot 10
    {0, Intermediate, false}, // repeats slot 10
}};

} // namespace

std::span<const TSlotInfo> SlotTable(TCycleVariant variant) {
    switch (variant) {
    case TCycleVariant::OneStage:
        return OneStageSlots;
    case TCycleVariant::GasBypass:
        return GasBypassSlots;
    case TCycleVariant::Ejector:
        return EjectorSlots;
    }
    return {};
}
