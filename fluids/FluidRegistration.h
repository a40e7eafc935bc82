#pragma once
// Each fluid class of this layer installs itself for its native catalogue entry while the
// program starts: one registration object in the class's own source file,
//
//     namespace { const TNativeFluidRegistration Registration{2, CreateFluid<TRefrigR22>}; }
//
// The layer is linked whole (target frostline_fluid_classes), so no registration is dropped
// by the linker although nothing refers to it by name.
#include "CRefrigCatalogue.h"

#include <memory>

/// Model factory of a fluid class with a constructor without arguments.
template <class TFluid> std::unique_ptr<TRefrigerant> CreateFluid() {
    return std::make_unique<TFluid>();
}

/// Registers Creator for native entry N (its internal number) when constructed.
struct TNativeFluidRegistration {
    TNativeFluidRegistration(int N, TRefrigerantCreator Creator);
};
