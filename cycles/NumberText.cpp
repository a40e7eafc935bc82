/*
 * Turns doubles into text with std::to_chars, which without a precision writes the shortest text
 * that reads back exactly, and rounds values to 12 significant digits by printing and reading them
 * back.
 */
#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

void AppendShortest(std::string& Text, double Value) {
    // Plain decimals where they stay short (9000000, not 9e+06), exponents beyond.
    constexpr double FixedFrom = 1e-5;
    constexpr double FixedBelow = 1e15;
    const double magnitude = std::fabs(Value);
    // 9e6 lies inside the fixed range and gives "9000000"; 1e-7 lies below 1e-5 and gets the
    // general form "1e-07".
    const auto format = magnitude >= FixedFrom && magnitude < FixedBelow
                            ? std::chars_format::fixed
                            : std::chars_format::general;
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value, format).ptr;
    Text.append(buffer.data(), end);
}

std::string FormatShortest(double Value) {
    std::string text;
    AppendShortest(text, Value);
    return text;
}

double DecimalRounded(double Value) {
    std::array<char, 32> buffer{};
    // "%.12g" turns 70.30000000000001 into "70.3", which strtod reads back as 70.3.
    std::snprintf(buffer.data(), buffer.size(), "%.12g", Value);
    return std::strtod(buffer.data(), nullptr);
}
