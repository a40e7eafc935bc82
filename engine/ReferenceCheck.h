#pragma once
// Whether the enthalpy/entropy reference state written to a model took effect. The model
// never raises there: a reference it cannot evaluate silently leaves its offsets at 0, which
// the tool refuses instead of printing values in a reference nobody asked for.
#include "CRefrigerant.h"

#include <string>

/// Empty when the model's reference state holds. Otherwise one line "KEYWORD: problem": NBP
/// for a fluid whose saturation line misses one standard atmosphere, a SATLIQ temperature
/// outside TMIN..TCK, a TP state outside the fluid's range (or a pressure not above 0), or a
/// reference point that cannot be evaluated. Values in the line are SI.
std::string ReferenceProblem(const TRefrigerant& Model);
