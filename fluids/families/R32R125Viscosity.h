#pragma once
// Viscosity of the R32/R125 blends (R410A, R410B) as a function of temperature and density.

/// Pa s at T (K) and rho (kg/m3), liquid or vapour.
double R32R125Viscosity(double T, double rho);
