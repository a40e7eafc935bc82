// frostline._core: the engine, fluids and cycles behind the Python package frostline.
#include "CycleBinding.h"
#include "FluidBinding.h"
#include "PropertyError.h"
#include "SweepBinding.h"

#include <pybind11/pybind11.h>

PYBIND11_MODULE(_core, m) {
    m.doc() = "Frostline's fluid-property engine and cycles (used through the frostline package)";
    pybind11::register_exception<EPropertyError>(m, "PropertyError", PyExc_ValueError);
    BindFluids(m);
    BindCycles(m);
    BindSweeps(m);
    BindOptimum(m);
}
