#pragma once
// The values of a sweep: From + i * Step, as the tool's sweep and the module's optimum take them.
#include <vector>

/// Steps that meet the far end only to rounding still count it.
inline constexpr double StepRounding = 1e-9;

/// How many values lie from From towards To by Step, both ends included when the steps meet
/// To. Step is not zero and has the sign of To - From.
int SweepStepCount(double From, double To, double Step);

/// From + i * Step for i = 0 .. Count - 1, each rounded to 12 significant digits so that
/// decimal steps give the decimal values they name, and kept between From and To.
std::vector<double> SweepSteps(double From, double To, double Step, int Count);
