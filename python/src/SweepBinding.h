#pragma once
// Many cycles at once, on every core with the interpreter lock released: the module's sweeps
// and the high pressure of the highest COPc.
#include <pybind11/pybind11.h>

void BindSweeps(pybind11::module_& Module);
void BindOptimum(pybind11::module_& Module);
