#pragma once

// Marking texts for translation.
//
// Every user-visible text that code builds at run time goes through kivTr("..."): the English
// literal is the key into the catalogues (resources/locale/*.po), the result is the text in
// the current language. A literal that must be marked where it is written but translated
// later (a table of captions, say) is written kivTrNoop("...") and passed through kivTr at
// the place it is shown. Designed window texts (setText, setWindowTitle, setToolTip, menu and
// action texts, tab texts ...) are written as plain English literals; the window translates
// them all at once from the texts it was created with (TkivTranslator::TranslateComponent).
// tools/check_catalogues.py takes every literal out of the sources (xgettext) and fails when
// a catalogue lacks one that a user can see, however it reaches the widget.

#include <QString>

QString kivTr(const char* text);
QString kivTr(const QString& text);

#define kivTrNoop(text) text

// A text shown as it stands in every language: a name (of a product, a language), a symbol, a
// file name, or a message of the translation runtime itself. Marked so that the catalogue
// check knows it is meant to stay untranslated.
#define kivNoTr(text) text
