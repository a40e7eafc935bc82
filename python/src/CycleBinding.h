#pragma once
// The cycles as the module offers them: the option table, the variants and one cycle.
#include <pybind11/pybind11.h>

void BindCycles(pybind11::module_& Module);
