#include "FrostlineSettings.h"

#include "CkivIniFile.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "kivPictureFile.h"

namespace {
const QString Global = QStringLiteral("Global");
const QString LanguageKey = QStringLiteral("LanguageID");
const QString TabKey = QStringLiteral("TabIdx");
const QString PictureFolderKey = QStringLiteral("PictureFolder");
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
    kivPictureFolder() = ini.ReadString(Global, PictureFolderKey, QString());
    if (!LanguageID().isEmpty()) kivTranslator().UseLanguage(LanguageID());
}

bool SaveSettings() {
    TkivIniFile ini(kivProductVersionHandler().IniFileName());
    ini.WriteString(Global, LanguageKey, LanguageID());
    ini.WriteInteger(Global, TabKey, TabIdx());
    if (!kivPictureFolder().isEmpty())
        ini.WriteString(Global, PictureFolderKey, kivPictureFolder());
    return ini.UpdateFile();
}

} // namespace settings
