#pragma once
// Checked arithmetic for the fluid models: a floating-point fault becomes EMathError instead of
// a NaN or infinity travelling on as if it were a value.
#include <cmath>
#include <stdexcept>

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace kiv {

[[noreturn]] void RaiseMathError(const char* what);

/// Raises when x is NaN or infinite; returns x otherwise.
inline double Finite(double x, const char* what = "Floating point overflow") {
    if (!std::isfinite(x)) RaiseMathError(what);
    return x;
}

/// Natural logarithm; x must be positive.
inline double Ln(double x) {
    if (!(x > 0.0))
        RaiseMathError("Invalid floating point operation: logarithm of a non-positive number");
    return std::log(x);
}

/// Square root; x must not be negative.
inline double Sqrt(double x) {
    if (!(x >= 0.0))
        RaiseMathError("Invalid floating point operation: square root of a negative number");
    return std::sqrt(x);
}

/// exp(x); overflow raises.
inline double Exp(double x) {
    return Finite(std::exp(x));
}

/// a / b; a zero divisor or an infinite quotient raises.
inline double Div(double a, double b) {
    if (b == 0.0) RaiseMathError("Floating point division by zero");
    return Finite(a / b);
}

/// +1 for positive and zero, -1 for negative values.
inline double Sign(double x) {
    return x < 0.0 ? -1.0 : 1.0;
}

} // namespace kiv
