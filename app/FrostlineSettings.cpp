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

QString& LoadProblem() {
    static QString value;
    return value;
}

void LoadSettings() {
    const TkivIniFile ini(kivProductVersionHandler().IniFileName());
    LoadProblem() = ini.ReadProblem();
    LanguageID() = ini.ReadString(Global, LanguageKey, QString()).trimmed();
    TabIdx() = ini.ReadInteger(Global, TabKey, 0);
    kivPictureFolder() = ini.ReadString(Global, PictureFolderKey, QString());
    if (LanguageID().isEmpty()) return;
    kivTranslator().UseLanguage(LanguageID());
    LanguageID() = kivTranslator().CurrentLanguage(); // English in place of a stranger
}

QString SaveSettings() {
    TkivIniFile ini(kivProductVersionHandler().IniFileName());
    if (!ini.ReadProblem().isEmpty())
        return ini.ReadProblem() == LoadProblem() ? QString() : ini.ReadProblem();
    ini.WriteString(Global, LanguageKey, LanguageID());
    ini.WriteInteger(Global, TabKey, TabIdx());
    if (!kivPictureFolder().isEmpty())
        ini.WriteString(Global, PictureFolderKey, kivPictureFolder());
    QString reason;
    ini.UpdateFile(&reason);
    return reason;
}

} // namespace settings
