/*
 * Loads the settings file into process-wide values and writes them back. Each value is a
 * function-local static, returned by reference, so the window can read and change it between
 * LoadSettings and SaveSettings. Page settings go through SettingsFromEntries and SettingsEntries,
 * one INI section per variant.
 */
#include "FrostlineSettings.h"

#include "SettingsEntries.h"

#include "CkivIniFile.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "kivPictureFile.h"

namespace {
const QString Global = QStringLiteral("Global");
const QString LanguageKey = QStringLiteral("LanguageID");
const QString TabKey = QStringLiteral("TabIdx");
const QString PictureFolderKey = QStringLiteral("PictureFolder");
const QString RecentCasesSection = QStringLiteral("RecentCases");
constexpr int MaxRecentCases = 8;
// Order and count of the page sections: one for each variant, indexed by PageSettings.
constexpr TCycleVariant Variants[] = {TCycleVariant::OneStage, TCycleVariant::GasBypass,
                                      TCycleVariant::Ejector};

QString PageSection(TCycleVariant v) {
    return QStringLiteral("Page.") + QString::fromLatin1(VariantName(v).data());
}

std::optional<TCycleSettings> ReadPage(const TkivIniFile& ini, TCycleVariant v) {
    const QString section = PageSection(v);
    if (!ini.SectionExists(section)) return std::nullopt;
    // A key missing from the section is passed on as nullopt, and a present value is trimmed
    // before parsing.
    return SettingsFromEntries(v, [&](const std::string& key) -> std::optional<std::string> {
        const QString k = QString::fromStdString(key);
        if (!ini.ValueExists(section, k)) return std::nullopt;
        return ini.ReadString(section, k).trimmed().toStdString();
    });
}

void WritePage(TkivIniFile& ini, const TCycleSettings& s) {
    const QString section = PageSection(s.Variant);
    ini.EraseSection(section); // no capacity of an earlier session stays behind
    for (const auto& [key, value] : SettingsEntries(s))
        ini.WriteString(section, QString::fromStdString(key), QString::fromStdString(value));
}
} // namespace

namespace settings {

// Function-local statics are created on first use, so they are ready for any caller, whatever the
// order of static initialisation.
QString& LanguageID() {
    static QString value;
    return value;
}

int& TabIdx() {
    static int value = 0;
    return value;
}

std::optional<TCycleSettings>& PageSettings(TCycleVariant Variant) {
    static std::optional<TCycleSettings> pages[std::size(Variants)];
    // Index 0 is OneStage, because the variant's number is taken relative to it.
    return pages[int(Variant) - int(TCycleVariant::OneStage)];
}

QStringList& RecentCases() {
    static QStringList value;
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
    RecentCases().clear();
    // Reads keys "1" to "8" and skips empty ones, so gaps in the section close up in the list.
    for (int i = 1; i <= MaxRecentCases; ++i)
        if (const QString f = ini.ReadString(RecentCasesSection, QString::number(i)); !f.isEmpty())
            RecentCases() << f;
    for (TCycleVariant v : Variants)
        PageSettings(v) = ReadPage(ini, v);
    if (LanguageID().isEmpty()) return;
    kivTranslator().UseLanguage(LanguageID());
    LanguageID() = kivTranslator().CurrentLanguage(); // English in place of a stranger
}

QString SaveSettings() {
    TkivIniFile ini(kivProductVersionHandler().IniFileName());
    // A file that could not be read is not written over. If the problem is the same one reported
    // at start, nothing more is said; a new problem is returned.
    if (!ini.ReadProblem().isEmpty())
        return ini.ReadProblem() == LoadProblem() ? QString() : ini.ReadProblem();
    ini.WriteString(Global, LanguageKey, LanguageID());
    ini.WriteInteger(Global, TabKey, TabIdx());
    // An empty folder leaves any stored value in place.
    if (!kivPictureFolder().isEmpty())
        ini.WriteString(Global, PictureFolderKey, kivPictureFolder());
    // Keeps the newest eight: a list of ten loses its last two, and the section is rewritten as
    // keys 1 to 8.
    RecentCases() = RecentCases().mid(0, MaxRecentCases);
    ini.EraseSection(RecentCasesSection);
    for (qsizetype i = 0; i < RecentCases().size(); ++i)
        ini.WriteString(RecentCasesSection, QString::number(i + 1), RecentCases()[i]);
    // Pages without settings keep whatever section the file already has.
    for (TCycleVariant v : Variants)
        if (PageSettings(v)) WritePage(ini, *PageSettings(v));
    QString reason;
    ini.UpdateFile(&reason);
    return reason;
}

} // namespace settings
