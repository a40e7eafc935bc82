#pragma once
// Each fluid class of this layer installs itself for its native catalogue entry while the
// program starts: one registration object in the class's own source file,
//
//     namespace { const TNativeFluidRegistration<2, TRefrigR22> Registration; }
//
// The entry's catalogue row gives the model its identity (CreateCatalogued). The layer is
// linked whole (target frostline_fluid_classes), so no registration is dropped by the linker
// although nothing refers to it by name.
#include "CRefrigCatalogue.h"

/// Registers class TFluid for native entry N (its internal number) when constructed.
template <int N, class TFluid> struct TNativeFluidRegistration {
    TNativeFluidRegistration() { RegisterNativeRefrigerant(N, CreateCatalogued<N, TFluid>); }
};
