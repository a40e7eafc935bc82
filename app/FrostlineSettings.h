#pragma once
// The settings file: section "Global" with "LanguageID" and "TabIdx", in the file the version
// handler names, "PictureFolder", where the last diagram was saved, and "RecentCases"; a
// section per page with its last settings. The remembered values
// live here between reading and writing. Whatever else the file holds is written back as it
// was; a file that could not be read is never written over.
#include "CycleSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace settings {

/// Language code chosen in the language window; empty means the default language.
QString& LanguageID();
/// Index of the active page.
int& TabIdx();
/// The last settings of a page, for the variant's page; none before the first session or for
/// a page without a section.
std::optional<TCycleSettings>& PageSettings(TCycleVariant Variant);
/// Case files opened or saved, newest first.
QStringList& RecentCases();
/// Why the settings file was not read at start (not a regular file, too large, unreadable):
/// empty when it was read or there was none.
QString& LoadProblem();

/// Reads the values (defaults when the file is missing, damaged or not read) and switches the
/// translation runtime to a stored language; a language that is not installed gives English.
void LoadSettings();
/// Writes the values; the reason of a failure, empty when written. A file that could not be
/// read at start is left as it is without a second word (LoadProblem said why).
QString SaveSettings();

} // namespace settings
