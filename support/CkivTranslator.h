#pragma once

#include "CkivMoFile.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The translation runtime: GNU gettext catalogues below a locale folder, one text domain.
//
// The catalogue of language code is <locale folder>/<code>/LC_MESSAGES/<domain>.mo; for a
// code with a region ("da_DK") the catalogue of the language alone ("da") is accepted too.
// Until a language is chosen the runtime uses the user's language from the system settings.
// A language is chosen by its code, never by a path: a code that names no installed catalogue
// gives English, with a warning in the log. An empty or damaged catalogue leaves every text
// untranslated without a word; a catalogue whose header does not declare UTF-8 is refused
// with a "Localization problem" message through the message sink.
class TkivTranslator {
public:
    using TMessageSink = std::function<void(const QString& title, const QString& text)>;

    TkivTranslator();

    void TextDomain(const QString& domain);
    const QString& Domain() const { return FDomain; }
    // The folder that holds the per-language catalogue folders and TranslatePct.ini.
    void SetLocaleDir(const QString& dir);
    const QString& LocaleDir() const { return FLocaleDir; }
    // "locale" beside the running program.
    static QString DefaultLocaleDir();
    // The user's language from the system settings, language and country joined by '_'.
    static QString SystemLanguage();

    // Objects that inherit className are never touched by window translation. Fonts are not
    // objects here and only texts are translated, so fonts are always left alone.
    void ExcludeClass(const QString& className);

    // Switches to language code and loads its catalogue at once; numbers are formatted the
    // way that language writes them from now on. "vo" stands for no chosen language. A code
    // that names no installed language (IsInstalled) gives English, with a warning in the log.
    void UseLanguage(const QString& code);
    // Whether code names a language of the locale folder: a plain code (letters, an optional
    // region after '_'; never a path) whose catalogue, or that of its language without the
    // region, is a regular file there. English, the program's own language, "vo" and the
    // empty code (no chosen language) always are.
    bool IsInstalled(const QString& code) const;
    const QString& CurrentLanguage() const { return FLanguage; }
    // The catalogue in use, empty when texts stay untranslated.
    QString CatalogueFile();

    QString Translate(const QString& text);

    // Replaces every text of root and its children (window titles, tool and status tips,
    // label, button and action texts, group and menu titles, tab texts, table headers) by
    // its translation, from the untranslated text the object had when it was first
    // translated. A text the program has changed since is its own and stays.
    void TranslateComponent(QObject* root);
    void RetranslateComponent(QObject* root);

    // Where messages go; without a sink they go to a message box (or the log without one).
    void SetMessageSink(TMessageSink sink) { FMessageSink = std::move(sink); }

private:
    static bool IsPlainCode(const QString& code);
    QString CatalogueOf(const QString& code) const;
    // The code and its language without the region, each a catalogue to try; none for a code
    // that is not plain.
    QStringList CatalogueCodes(const QString& code) const;
    void EnsureLoaded();
    void Load();
    void ShowMessage(const QString& title, const QString& text) const;
    bool IsExcluded(const QObject* object) const;
    void TranslateObject(QObject* object);
    void TranslateProperties(QObject* object);
    void TranslateTabs(QObject* object);
    void TranslateHeaders(QObject* object);

    QString FDomain = QStringLiteral("default");
    QString FLocaleDir;
    QString FLanguage;
    QStringList FExcludedClasses;
    TkivMoFile FCatalogue;
    QString FCatalogueFile;
    bool FLoaded = false;
    TMessageSink FMessageSink;
};

// The program's runtime.
TkivTranslator& kivTranslator();
