#pragma once
// A message of the cycle computations for the user: an untranslated source text whose
// placeholders %1, %2, ... stand for numbers. The window translates the text and writes the
// numbers with its decimal separator; the command-line tool writes them as they stand.
#include <string>
#include <string_view>
#include <vector>

struct TMessageNumber {
    double Value = 0;
    int Decimals = 0;
};

struct TCycleMessage {
    std::string Text; ///< untranslated; empty for no message
    std::vector<TMessageNumber> Numbers;

    bool empty() const { return Text.empty(); }
};

/// text (the translated Text of message) with %1, %2, ... replaced by the message's numbers in
/// fixed notation with the given decimal separator.
std::string FormatMessage(const TCycleMessage& message, std::string_view text,
                          std::string_view decimalSeparator);

/// The untranslated text with its numbers and a decimal point: for logs and the tool.
inline std::string FormatMessage(const TCycleMessage& message) {
    return FormatMessage(message, message.Text, ".");
}
