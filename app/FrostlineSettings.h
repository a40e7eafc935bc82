#pragma once
// The settings file: section "Global" with "LanguageID" and "TabIdx", in the file the version
// handler names, and "PictureFolder", where the last diagram was saved. The remembered values
// live here between reading and writing.
#include <QString>

namespace settings {

/// Language code chosen in the language window; empty means the default language.
QString& LanguageID();
/// Index of the active page.
int& TabIdx();

/// Reads both values (defaults when the file is missing, unreadable or damaged) and switches
/// the translation runtime to a stored language.
void LoadSettings();
/// Writes both values; false when the file cannot be written (the program closes anyway).
bool SaveSettings();

} // namespace settings
