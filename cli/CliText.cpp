/*
 * Holds the text helpers the commands share. Two error-line writers pair a message with its exit
 * status. Number formatting keeps every bit of a double. The usage-entry layout wraps a
 * description at 80 terminal columns, counting UTF-8 characters rather than bytes.
 */
#include "CliText.h"

#include "CRefrigCatalogue.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cli {

int BadInput(std::ostream& Err, std::string_view Message) {
    Err << "frostline-cli: " << Message << '\n';
    return ExitBadInput;
}

int Failed(std::ostream& Err, std::string_view Message) {
    Err << "frostline-cli: " << Message << '\n';
    return ExitFailed;
}

std::string FormatNumber(double Value) {
    std::array<char, 64> buffer{};
    // "%.16e" gives one digit before the point and sixteen after, 17 significant digits in all.
    // For example, 0.1 prints as 1.0000000000000001e-01.
    std::snprintf(buffer.data(), buffer.size(), "%.16e", Value);
    return buffer.data();
}

bool SameText(std::string_view a, std::string_view b) {
    return SameTextAscii(a, b);
}

std::string Padded(std::string Text, std::size_t Width) {
    if (Text.size() < Width) Text.resize(Width, ' ');
    return Text + ' ';
}

namespace {

/// Columns a terminal gives the text: UTF-8 continuation bytes take none.
std::size_t Columns(std::string_view Text) {
    std::size_t n = 0;
    for (const char c : Text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

std::string HelpEntry(std::string_view Term, std::string_view Text, std::size_t Column) {
    constexpr std::size_t LineWidth = 80;
    const std::string indent(Column, ' ');
    std::string entry = "  " + std::string(Term);
    std::size_t used = Columns(entry);
    // The term needs at least one blank before its text. With Column 24, an entry of 23 columns
    // (two blanks and a 21-column term) keeps its text on the line; one of 24 moves it down.
    if (used + 1 > Column) {
        entry += "\n" + indent;
    } else {
        entry += std::string(Column - used, ' ');
    }
    used = Column;
    std::size_t start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find(' ', start);
        if (end == std::string_view::npos) end = Text.size();
        const std::string_view word = Text.substr(start, end - start);
        // used equals Column only before the first word of a line. So a first word is never
        // wrapped, even when it is longer than the line, and each later word gets one blank before
        // it.
        if (used > Column && used + 1 + Columns(word) > LineWidth) {
            entry += "\n" + indent;
            used = Column;
        } else if (used > Column) {
            entry += ' ';
            ++used;
        }
        entry += word;
        used += Columns(word);
        // Consecutive blanks in Text yield empty words, and each adds one blank to the output.
        start = end + 1;
    }
    return entry + "\n";
}

std::string Join(const std::vector<std::string>& Items, std::string_view Separator) {
    std::string text;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) text += Separator;
        text += Items[i];
    }
    return text;
}

} // namespace cli
