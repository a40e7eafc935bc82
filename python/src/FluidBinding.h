#pragma once
// The fluids of the engine as the module offers them: the catalogue, the operations' table and
// a fluid object that evaluates any operation on numbers or on arrays.
#include <pybind11/pybind11.h>

void BindFluids(pybind11::module_& Module);
