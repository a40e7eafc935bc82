/*
 * Installs Qt's own qtbase catalogue for a language code. A single static translator is kept
 * across calls, and it is removed at the start of each call, so at most one is installed at a
 * time.
 */
#include "kivQtCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool kivUseQtCatalogue(const QString& Code) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // For English or an empty code, nothing is installed, since any earlier catalogue was already
    // removed above.
    if (Code.isEmpty() || Code.startsWith(QLatin1String("en"))) return false;
    auto catalogue = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A catalogue of the language and region first, then of the language alone.
    const QString language = Code.section(QLatin1Char('_'), 0, 0);
    // For "de_AT" this tries "de_AT" and then "de"; for "da" it tries the same name twice.
    for (const QString& code : {Code, language})
        if (catalogue->load(QStringLiteral("qtbase_") + code, folder)) {
            QCoreApplication::installTranslator(catalogue.get());
            installed = std::move(catalogue);
            return true;
        }
    return false;
}
