#pragma once
// Numbers as text, as the tool and the module write and read them: written exact, short and
// plain; read strictly.
#include <string>
#include <string_view>

/// The shortest text that reads back as exactly Value ("9000000", "3.0081", "1e-07"); "nan", "inf"
/// and "-inf" for the values that are no numbers.
std::string FormatShortest(double Value);

/// FormatShortest(Value) appended to Text, without a string of its own.
void AppendShortest(std::string& Text, double Value);

/// Value rounded to 12 significant digits: 70.30000000000001 becomes 70.3.
double DecimalRounded(double Value);

/// The whole of Text as a decimal number: an optional sign, digits with an optional point and
/// an optional exponent ("-10", "92.5", ".5", "2.5e6"). Hexadecimal, "inf", "nan", blanks and
/// anything after the number are refused. A number beyond a double reads as infinity or 0.
bool ParseNumber(std::string_view Text, double& Value);

/// Text as a decimal integer without sign or blanks.
bool ParseCount(std::string_view Text, int& Value);
