#pragma once
// What the wrapper lets into a model and what it lets out: arguments inside the model's range,
// results that are values of the state asked. Every check is made in SI units, before any
// conversion, and fails by raising ENoValue, which the wrapper's guards turn into ErrorValue.
#include "CRefrigerant.h"

#include <stdexcept>

namespace wrapper {

class ENoValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Relative slack on the range limits, so that a limit converted to other units and back
/// still passes.
inline constexpr double LimitSlack = 1e-9;
/// K: a result temperature this close outside its range is the range's end (the engine's
/// temperature solvers stop within 0.01 K).
inline constexpr double ResultTTolerance = 0.01;

/// @name Arguments (checked while the model's CheckVals is set)
/// @{
double StateT(const TRefrigerant& m, double T);      ///< TMIN..TMax
double SaturationT(const TRefrigerant& m, double T); ///< TMIN..TMax and below TCK
double StateP(const TRefrigerant& m, double P);      ///< above 0, up to PMax
/// From PMin (the vapour pressure at TMIN) up to, not including, the model's
/// SaturationPressureLimit (PCK): where saturated states exist.
double SaturationP(const TRefrigerant& m, double P);
double StateV(const TRefrigerant& m, double V); ///< above 0
/// @}

/// What a result must be to leave the wrapper.
enum class TResult {
    Any,         ///< a value (h, s, a derivative, a quality)
    Positive,    ///< volume, heat capacity, transport property, speed of sound
    NonNegative, ///< latent heat (0 at the critical point)
    StateT,      ///< TMIN..TMax
    SaturationT, ///< TMIN..TCK
    StateP,      ///< above 0, up to PMax
    SaturationP  ///< above 0, up to PMax (a saturation pressure beyond is none of the model's)
};

/// V unless it is ErrorValue, not finite or not a value of Kind; a temperature within
/// ResultTTolerance outside its range comes back as the range's end. The ranges are checked
/// while CheckVals is set, the rest always.
double Result(const TRefrigerant& m, TResult Kind, double V);

} // namespace wrapper
