#pragma once
// Qt's own texts (the buttons, file, print and message dialogs) in the window's language: the
// qtbase catalogue of the language from Qt's translations folder (Debian's
// qt6-translations-l10n), installed beside the program's own catalogue.
#include <QString>

/// Installs the qtbase catalogue of Code ("da", "de_AT": then "de"), removing the one before;
/// English, or a language Qt has no catalogue for, leaves Qt's texts in English. True when a
/// catalogue is in use.
bool kivUseQtCatalogue(const QString& Code);
