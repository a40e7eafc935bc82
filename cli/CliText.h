#pragma once
// Number and text forms of the command-line tool.
#include "CRefrigerant.h"
#include "NumberText.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1; ///< the input was sound but no result could be given
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitOutputFailed = 3; ///< standard output could not be written whole

/// One line "frostline-cli: Message" on Err; returns ExitBadInput.
int BadInput(std::ostream& Err, std::string_view Message);

/// One line "frostline-cli: Message" on Err; returns ExitFailed.
int Failed(std::ostream& Err, std::string_view Message);

/// 17 significant digits in exponent form, so that every double reads back unchanged.
std::string FormatNumber(double Value);

/// Equal regardless of the case of ASCII letters.
bool SameText(std::string_view a, std::string_view b);

/// Text padded with blanks to Width, then one blank.
std::string Padded(std::string Text, std::size_t Width);

/// One entry of a usage text: two blanks, Term, and Text from column Column on, wrapped at 80
/// columns; a term too long for its column puts the text on the next line.
std::string HelpEntry(std::string_view Term, std::string_view Text, std::size_t Column);

/// Items joined by Separator.
std::string Join(const std::vector<std::string>& Items, std::string_view Separator);

} // namespace cli
