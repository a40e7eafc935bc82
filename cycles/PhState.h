#pragma once
// The state of the fluid at a pressure and an enthalpy, as the chart's readout shows it: the
// temperature, entropy and specific volume, and the quality where the point lies under the
// saturation dome.
#include "CRefrigWrapper.h"

#include <optional>

struct TPhState {
    double T = 0;                  ///< K
    double S = 0;                  ///< J/(kg K)
    double V = 0;                  ///< m3/kg
    std::optional<double> Quality; ///< vapour mass fraction 0..1, under the dome only
};

/// The state at P (Pa) and H (J/kg) of the wrapper's fluid in SI units; none where the model
/// has no state there (outside its range, a solver that finds none).
std::optional<TPhState> StateAtPH(const TRefrigerantWrapper& Fluid, double P, double H);
