/*
 * Copies the text, replacing each % followed by a digit with the matching number in fixed
 * notation.
 */
#include "CycleMessage.h"

#include "CycleCaptions.h"

#include <cctype>

std::string FormatMessage(const TCycleMessage& message, std::string_view text,
                          std::string_view decimalSeparator) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() &&
                                 std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!placeholder) {
            out += text[i];
            continue;
        }
        // Only one digit is read: %1 is index 0 and %12 is %1 followed by "2". %0 wraps to a huge
        // index, so it is dropped, like a digit beyond the numbers given.
        const std::size_t k = static_cast<std::size_t>(text[++i] - '1');
        if (k < message.Numbers.size()) {
            const TMessageNumber& n = message.Numbers[k];
            out += FormatFixed(n.Value, n.Decimals, decimalSeparator);
        }
    }
    return out;
}
