#include "FrostlineSettings.h"

#include "CkivIniFile.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"

namespace {
const QString Global = QStringLiteral("Global");
const QString LanguageKey = QStringLiteral("LanguageID");
const QString TabKey = QStringLiteral("TabIdx");
} // namespace

namespace settings {

QString& LanguageID() {
    static QString value;
    return value;
}

int& TabIdx() {
    static int value = 0;
    return value;
}

void LoadSettings() {
    const TkivIniFile ini(kivProductVersionHandler().IniFileName());
    LanguageID() = ini.ReadString(Global, LanguageKey, QString()).trimmed();
    TabIdx() = ini.ReadInteger(Global, TabKey, 0);
    if (!LanguageID().isEmpty()) kivTranslator().UseLanguage(LanguageID());
}

bool SaveSettings() {
    TkivIniFile ini(kivProductVersionHandler().IniFileName());
    ini.WriteString(Global, LanguageKey, LanguageID());
    ini.WriteInteger(Global, TabKey, TabIdx());
    return ini.UpdateFile();
}

} // namespace settings
