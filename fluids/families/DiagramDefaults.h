#pragma once
// Start values of the log(p)-h, T-s and h-s diagrams of a fluid, from its critical point and
// lowest temperature, in the units the CO2 class keeps them (bar, degC, kJ/kg). The engine
// stores them for the diagrams and never reads them.
#include "CRefrigerant.h"

/// Fills Fluid's three diagram records; its limits must be set already.
void InitDiagramDefaults(TRefrigerant& Fluid);
