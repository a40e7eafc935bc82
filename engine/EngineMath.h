#pragma once
// Checked arithmetic for the fluid models: a floating-point fault becomes EMathError instead of
// a NaN or infinity travelling on as if it were a value.
#include <stdexcept>
#include <string>

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace kiv {

[[noreturn]] void RaiseMathError(const char* what);

// Natural logarithm; x must be positive.
double Ln(double x);
// Square root; x must not be negative.
double Sqrt(double x);
// exp(x); overflow raises.
double Exp(double x);
// a / b; a zero divisor raises.
double Div(double a, double b);
// Raises when x is NaN or infinite; returns x otherwise.
double Finite(double x, const char* where);

} // namespace kiv
