#pragma once

#include <QString>

// Language codes and their English names. Both look-ups search from the top and compare
// exactly; where a name stands twice ("Walloon") name-to-code gives the first code.

struct TkivLanguageRow {
    const char* Code;
    const char* Name;
};

inline constexpr int kivLanguageCount = 193;
extern const TkivLanguageRow kivLanguages[kivLanguageCount];

// Empty when the code or name is not in the table.
QString kivLanguageCodeToName(const QString& code);
QString kivLanguageNameToCode(const QString& name);

/// The name a language has in itself ("Dansk" for "Danish", "Deutsch" for "German"), from the
/// locale data of Qt; the table's English name where Qt knows the language by no name of its own.
QString kivLanguageOwnName(const QString& name);
