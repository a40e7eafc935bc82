#pragma once
// Numbers as the tool and the module write them for programs: exact, short and plain.
#include <string>

/// The shortest text that reads back as exactly Value ("9000000", "3.0081", "1e-07"); "nan", "inf"
/// and "-inf" for the values that are no numbers.
std::string FormatShortest(double Value);

/// FormatShortest(Value) appended to Text, without a string of its own.
void AppendShortest(std::string& Text, double Value);

/// Value rounded to 12 significant digits: 70.30000000000001 becomes 70.3.
double DecimalRounded(double Value);
