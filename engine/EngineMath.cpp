#include "EngineMath.h"

#include <cmath>

namespace kiv {

void RaiseMathError(const char* what) { throw EMathError(what); }

double Ln(double x)
{
    if (!(x > 0.0)) RaiseMathError("Invalid floating point operation: logarithm of a non-positive number");
    return std::log(x);
}

double Sqrt(double x)
{
    if (!(x >= 0.0)) RaiseMathError("Invalid floating point operation: square root of a negative number");
    return std::sqrt(x);
}

double Exp(double x)
{
    const double r = std::exp(x);
    if (!std::isfinite(r)) RaiseMathError("Floating point overflow");
    return r;
}

double Div(double a, double b)
{
    if (b == 0.0) RaiseMathError("Floating point division by zero");
    return Finite(a / b, "Floating point overflow");
}

double Finite(double x, const char* where)
{
    if (!std::isfinite(x)) RaiseMathError(where);
    return x;
}

} // namespace kiv
