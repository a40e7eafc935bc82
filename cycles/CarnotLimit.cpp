/*
 * Takes each page's evaporator outlet and gas cooler outlet temperatures as In and Out, and turns
 * them into the Carnot cooling COP.
 */
#include "CarnotLimit.h"

#include <limits>

THeatTemperatures HeatTemperatures(const TOneStagePage& page) {
    return {page.T[6], page.T[3]};
}

THeatTemperatures HeatTemperatures(const TGasBypassPage& page) {
    return {page.FT[8], page.FT[3]};
}

THeatTemperatures HeatTemperatures(const TEjectorPage& page) {
    return {page.ET[8], page.ET[3]};
}

double CarnotCOP(const THeatTemperatures& t) {
    // The negated test also gives NaN for NaN inputs; In = 263 K and Out = 308 K give 263 / 45,
    // about 5.84.
    if (!(t.In > 0 && t.Out > t.In)) return std::numeric_limits<double>::quiet_NaN();
    return t.In / (t.Out - t.In);
}
