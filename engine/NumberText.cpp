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
    std::snprintf(buffer.data(), buffer.size(), "%.12g", Value);
    return std::strtod(buffer.data(), nullptr);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Digits from At on; At moves past them.
std::size_t SkipDigits(std::string_view Text, std::size_t& At) {
    const std::size_t start = At;
    while (At < Text.size() && IsDigit(Text[At]))
        ++At;
    return At - start;
}

/// [sign] digits [. digits] [e [sign] digits], with a digit before or after the point.
bool IsDecimal(std::string_view Text) {
    std::size_t at = 0;
    if (at < Text.size() && (Text[at] == '+' || Text[at] == '-')) ++at;
    std::size_t digits = SkipDigits(Text, at);
    if (at < Text.size() && Text[at] == '.') {
        ++at;
        digits += SkipDigits(Text, at);
    }
    if (digits == 0) return false;
    if (at < Text.size() && (Text[at] == 'e' || Text[at] == 'E')) {
        ++at;
        if (at < Text.size() && (Text[at] == '+' || Text[at] == '-')) ++at;
        if (SkipDigits(Text, at) == 0) return false;
    }
    return at == Text.size();
}

} // namespace

bool ParseNumber(std::string_view Text, double& Value) {
    if (!IsDecimal(Text)) return false;
    const std::string text(Text);
    // Out-of-range input such as 1e400 stays a number (inf or 0) for the caller to answer.
    Value = std::strtod(text.c_str(), nullptr);
    return true;
}

bool ParseCount(std::string_view Text, int& Value) {
    constexpr std::size_t MaxDigits = 9;
    if (Text.empty() || Text.size() > MaxDigits) return false;
    int value = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    Value = value;
    return true;
}
