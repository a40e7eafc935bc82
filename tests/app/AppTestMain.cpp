// The program's application object for all tests, offscreen, in a throw-away home, so the
// settings file of the tests never touches the real one.
#include "AppTestSupport.h"

#include "CkivTranslator.h"
#include "TErrorReport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QString TestConfigDir() {
    static QTemporaryDir home;
    return home.path();
}

int main(int argc, char** argv) {
    const QString home = TestConfigDir();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (home + QStringLiteral("/etc/xdg")).toUtf8());
    qputenv("XDG_DATA_DIRS", (home + QStringLiteral("/usr/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TkivApplication app(argc, argv);
    kivTranslator().TextDomain(QStringLiteral("Frostline"));
    kivTranslator().SetLocaleDir(QStringLiteral(FROSTLINE_LOCALE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
