#pragma once
// The second law's bound on a cycle's cooling COP. Heat is taken in at temperatures up to the
// evaporator outlet and given off (the compressor's heat loss included) at temperatures down to
// the gas cooler outlet, so no cycle between them can do better than a Carnot cycle between
// these two temperatures.
#include "CyclePages.h"

/// K: the warmest point where the cycle takes heat in, the coldest where it gives heat off.
struct THeatTemperatures {
    double In = 0;  ///< evaporator outlet
    double Out = 0; ///< gas cooler outlet
};

THeatTemperatures HeatTemperatures(const TOneStagePage& page);
THeatTemperatures HeatTemperatures(const TGasBypassPage& page);
THeatTemperatures HeatTemperatures(const TEjectorPage& page);

/// Carnot COP for cooling, In / (Out - In); NaN unless Out > In > 0.
double CarnotCOP(const THeatTemperatures& t);
