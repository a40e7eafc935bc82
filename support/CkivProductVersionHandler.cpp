/*
 * Forms the product's folder tree and file names on top of the desktop's special folders. Each
 * level appends a sanitised company, package or product name to the level above, and results are
 * kept in a TDirMemory that has one half for the current user and one for all users. FAllUsers
 * chooses the half that Found and Value touch; AllUsers and GetSetting switch it with a TFlagGuard
 * for one chain of calls. FCreateDirs decides whether forming a folder also makes and remembers
 * it; the existence tests and SaveToInstall turn it off so that they only form names.
 * SaveToInstall then writes the names, the remembered folders and the registered settings entries
 * to an ini record.
 */
#include "CkivProductVersionHandler.h"

#include "CkivIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

#ifndef FROSTLINE_INSTALL_PREFIX
// Install prefix used for ProgramFiles when the build defines none.
#define FROSTLINE_INSTALL_PREFIX "/usr/local"
#endif

namespace {

// Empty stays empty rather than becoming "/", so a missing folder is never turned into the root.
// For example, "a" gives "a/", and "a/" is kept as it is.
QString WithDelimiter(const QString& path) {
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

// Whether a file can be created in folder: a temporary "test" file is made and removed.
bool CanCreateFileIn(const QString& folder) {
    // QTemporaryFile fills in the XXXXXX and by default deletes the file when probe goes out of
    // scope, so nothing stays behind.
    QTemporaryFile probe(WithDelimiter(folder) + QStringLiteral("testXXXXXX"));
    return probe.open();
}

// The first entry of a search list that is not the user's own, writable folder.
QString FirstSystemLocation(QStandardPaths::StandardLocation type) {
    // Example: for config, the list may be the user's own folder followed by system folders such
    // as /etc/xdg. Skipping the writable one gives the first system folder, and a list holding
    // only the user's folder gives empty.
    const QString own = QStandardPaths::writableLocation(type);
    const QStringList all = QStandardPaths::standardLocations(type);
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const QString& p) { return p != own; });
    return it == all.end() ? QString() : *it;
}

// A name from the version block as one folder or file name: path separators dropped, and "."
// or ".." (which would leave the folder) taken as no name at all.
QString OneFolderName(const QString& name) {
    // Example: "a/b" becomes "ab" and ".." becomes empty, so the caller appends nothing and stays
    // in its base folder.
    QString safe = name;
    safe.remove(u'/').remove(u'\\');
    return safe == QLatin1String(".") || safe == QLatin1String("..") ? QString() : safe;
}

bool IsAllUserKind(TProductDirKind kind) {
    // The range check matters: pdkCompanyPFDir (17) and pdkProductPFDir (19) are odd too, but they
    // have no all-users variant.
    return kind >= pdkAllUserAppDataDir && kind <= pdkAllUserProductDocDir && kind % 2 == 1;
}

// Switches a flag for the lifetime of the guard and sets it to a fixed value afterwards.
class TFlagGuard {
public:
    // The flag ends as after, not as it was before the guard. A caller that had switched the flag
    // off therefore finds it on again once a guard with after set to true ends.
    TFlagGuard(bool& flag, bool during, bool after) : FFlag(flag), FAfter(after) { flag = during; }
    ~TFlagGuard() { FFlag = FAfter; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FAfter;
};

} // namespace

TkivProductVersionHandler::TkivProductVersionHandler() {
    Init();
}

TkivProductVersionHandler::TkivProductVersionHandler(const TkivVersionInfo& verInfo)
    : TkivProductVersionInfo(verInfo) {
    Init();
}

// Both constructors end here, so each handler starts out creating folders, in the current-user
// variant, with "Common" standing in for an empty package name.
void TkivProductVersionHandler::Init() {
    FCreateDirs = true;
    FAllUsers = false;
    FPackageStr = Package().isEmpty() ? QStringLiteral("Common") : Package();
    FHelpExt = QStringLiteral("pdf");
    FIniExt = QStringLiteral("ini");
}

// Found and Value return references into the half of memory chosen by FAllUsers. This lets one
// folder getter serve both variants and write through them.
bool& TkivProductVersionHandler::Found(TDirMemory& memory) const {
    return FAllUsers ? memory.FoundAll : memory.FoundCur;
}

QString& TkivProductVersionHandler::Value(TDirMemory& memory) const {
    return FAllUsers ? memory.ValueAll : memory.ValueCur;
}

QString TkivProductVersionHandler::QuerySpecialFolder(TSpecialFolder folder, bool create) const {
    QString path;
    switch (folder) {
    case TSpecialFolder::AppData:
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case TSpecialFolder::LocalAppData:
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case TSpecialFolder::CommonAppData:
        path = FirstSystemLocation(QStandardPaths::GenericConfigLocation);
        break;
    case TSpecialFolder::Documents:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case TSpecialFolder::CommonDocuments:
        path = FirstSystemLocation(QStandardPaths::GenericDataLocation);
        break;
    case TSpecialFolder::ProgramFiles:
        path = QStringLiteral(FROSTLINE_INSTALL_PREFIX);
        break;
    }
    // An empty path means the desktop has no such folder or it could not be made; SpecialFolder
    // then falls back.
    if (path.isEmpty() || (create && !QDir().mkpath(path))) return QString();
    return path;
}

QString TkivProductVersionHandler::ProgramFilePath() const {
    return TkivVersionInfo::ProgramFileName();
}

// Fallback chain: the desktop folder; else the program's folder, when a file can be created there;
// else the temporary folder.
QString TkivProductVersionHandler::SpecialFolder(TSpecialFolder folder) {
    const QString path = QuerySpecialFolder(folder, FCreateDirs);
    if (!path.isEmpty()) return WithDelimiter(path);
    // The program's folder gets its delimiter too: without it every folder formed below
    // would be glued onto the folder name.
    const QString exeDir = QFileInfo(ProgramFilePath()).absolutePath();
    if (CanCreateFileIn(exeDir)) return WithDelimiter(exeDir);
    const QString temp = WithDelimiter(QDir::tempPath());
    // The result is empty only when creating is on and even the temporary folder cannot be made.
    // With creating off, the temp path is returned unchecked.
    if (FCreateDirs && !QDir().mkpath(temp)) return QString();
    return temp;
}

QString TkivProductVersionHandler::Remember(TDirMemory& memory, const QString& path) {
    Found(memory) = true;
    Value(memory) = path;
    return path;
}

// With creating off, the path is formed but not remembered, so a later call with creating on still
// makes the folder. The result of mkpath is not checked.
QString TkivProductVersionHandler::CreateAndRemember(TDirMemory& memory, const QString& path) {
    if (!FCreateDirs) return path;
    QDir().mkpath(path);
    return Remember(memory, path);
}

// The remembered value is returned before base is called, so parent folders are only formed on
// first use. Example: base "~/.config/" and name "Co" give "~/.config/Co/"; an empty or unusable
// name leaves the base folder itself.
QString TkivProductVersionHandler::FormFolder(TDirMemory& memory, TFolderGetter base,
                                              const QString& name) {
    if (Found(memory)) return Value(memory);
    return CreateAndRemember(memory, WithDelimiter((this->*base)() + OneFolderName(name)));
}

QString TkivProductVersionHandler::AllUsers(TFolderGetter getter) {
    // Every getter reached through getter, parents included, uses and fills the all-users halves.
    // Afterwards FAllUsers is false, even if it was true before.
    TFlagGuard allUsers(FAllUsers, true, false);
    return (this->*getter)();
}

QString TkivProductVersionHandler::AppDataDir() {
    if (Found(FAppDataDir)) return Value(FAppDataDir);
    const auto folder = FAllUsers ? TSpecialFolder::CommonAppData : TSpecialFolder::AppData;
    return CreateAndRemember(FAppDataDir, SpecialFolder(folder));
}

QString TkivProductVersionHandler::LocalAppDataDir() {
    if (Found(FLocalAppDataDir)) return Value(FLocalAppDataDir);
    // The all-users variant maps to the same common folder as AppDataDir.
    const auto folder = FAllUsers ? TSpecialFolder::CommonAppData : TSpecialFolder::LocalAppData;
    return CreateAndRemember(FLocalAppDataDir, SpecialFolder(folder));
}

QString TkivProductVersionHandler::DocDir() {
    if (Found(FDocDir)) return Value(FDocDir);
    const auto folder = FAllUsers ? TSpecialFolder::CommonDocuments : TSpecialFolder::Documents;
    return CreateAndRemember(FDocDir, SpecialFolder(folder));
}

QString TkivProductVersionHandler::PFDir() {
    if (Found(FPFDir)) return Value(FPFDir);
    // Only the query's create flag applies here; the folder is remembered in any case.
    return Remember(FPFDir, SpecialFolder(TSpecialFolder::ProgramFiles));
}

QString TkivProductVersionHandler::CompanyAppDataDir() {
    return FormFolder(FCompanyAppDataDir, &TkivProductVersionHandler::AppDataDir, CompanyName());
}

// The package and product folders are siblings, both formed below the company folder.
QString TkivProductVersionHandler::PackageAppDataDir() {
    return FormFolder(FPackageAppDataDir, &TkivProductVersionHandler::CompanyAppDataDir,
                      FPackageStr);
}

QString TkivProductVersionHandler::ProductAppDataDir() {
    return FormFolder(FProductAppDataDir, &TkivProductVersionHandler::CompanyAppDataDir,
                      ProductName());
}

QString TkivProductVersionHandler::CompanyDocDir() {
    return FormFolder(FCompanyDocDir, &TkivProductVersionHandler::DocDir, CompanyName());
}

QString TkivProductVersionHandler::PackageDocDir() {
    return FormFolder(FPackageDocDir, &TkivProductVersionHandler::CompanyDocDir, FPackageStr);
}

QString TkivProductVersionHandler::ProductDocDir() {
    return FormFolder(FProductDocDir, &TkivProductVersionHandler::CompanyDocDir, ProductName());
}

QString TkivProductVersionHandler::CompanyPFDir() {
    return FormFolder(FCompanyPFDir, &TkivProductVersionHandler::PFDir, CompanyName());
}

QString TkivProductVersionHandler::PackagePFDir() {
    return FormFolder(FPackagePFDir, &TkivProductVersionHandler::CompanyPFDir, FPackageStr);
}

QString TkivProductVersionHandler::ProductPFDir() {
    return FormFolder(FProductPFDir, &TkivProductVersionHandler::CompanyPFDir, ProductName());
}

QString TkivProductVersionHandler::AllUserAppDataDir() {
    return AllUsers(&TkivProductVersionHandler::AppDataDir);
}

QString TkivProductVersionHandler::AllUserCompanyAppDataDir() {
    return AllUsers(&TkivProductVersionHandler::CompanyAppDataDir);
}

QString TkivProductVersionHandler::AllUserPackageAppDataDir() {
    return AllUsers(&TkivProductVersionHandler::PackageAppDataDir);
}

QString TkivProductVersionHandler::AllUserProductAppDataDir() {
    return AllUsers(&TkivProductVersionHandler::ProductAppDataDir);
}

QString TkivProductVersionHandler::AllUserDocDir() {
    return AllUsers(&TkivProductVersionHandler::DocDir);
}

QString TkivProductVersionHandler::AllUserCompanyDocDir() {
    return AllUsers(&TkivProductVersionHandler::CompanyDocDir);
}

QString TkivProductVersionHandler::AllUserPackageDocDir() {
    return AllUsers(&TkivProductVersionHandler::PackageDocDir);
}

QString TkivProductVersionHandler::AllUserProductDocDir() {
    return AllUsers(&TkivProductVersionHandler::ProductDocDir);
}

QString TkivProductVersionHandler::PathToExeFile() const {
    return WithDelimiter(QFileInfo(ProgramFilePath()).absolutePath());
}

QString TkivProductVersionHandler::IniFileName() {
    // Example: product name "My App" gives ProductFileName "MyApp" and the file "<product
    // folder>MyApp.ini". IniInPackageDir moves the file to the package folder instead.
    const QString name = OneFolderName(ProductFileName());
    if (name.isEmpty()) return OwnIniFileName();
    const QString folder = FIniInPackageDir ? PackageAppDataDir() : ProductAppDataDir();
    return folder + name + u'.' + FIniExt;
}

// Without a product name the company and product folders are the application-data folder
// itself; the settings still get a folder of their own, named after the program file.
QString TkivProductVersionHandler::OwnIniFileName() {
    // completeBaseName drops only the last suffix, so "tool.x.y" gives "tool.x".
    QString own = OneFolderName(QFileInfo(ProgramFilePath()).completeBaseName());
    if (own.isEmpty()) own = QStringLiteral("Frostline");
    const QString folder = WithDelimiter(AppDataDir() + own);
    // This folder is made here directly and never remembered, because it is not formed through
    // CreateAndRemember.
    if (FCreateDirs) QDir().mkpath(folder);
    return folder + own + u'.' + FIniExt;
}

QString TkivProductVersionHandler::InstallTextFileName() {
    // With no package, the stem is the company name, while the folder still uses PackageStr, which
    // is "Common" by default.
    const QString stem = Package().isEmpty() ? CompanyName() : Package();
    return PackageAppDataDir() + stem + QStringLiteral("Install.txt");
}

QString TkivProductVersionHandler::HelpFileName() const {
    // The help file sits beside the program, and its name is not passed through OneFolderName.
    return PathToExeFile() + ProductFileName() + u'.' + FHelpExt;
}

bool TkivProductVersionHandler::IniFileExits() {
    // With creating off, forming the name makes no folders on disk and remembers nothing.
    TFlagGuard noCreate(FCreateDirs, false, true);
    return QFileInfo::exists(IniFileName());
}

bool TkivProductVersionHandler::InstallTextFileExits() {
    TFlagGuard noCreate(FCreateDirs, false, true);
    return QFileInfo::exists(InstallTextFileName());
}

void TkivProductVersionHandler::AddSetting(TSettingsList& list, TProductDirKind relativeTo,
                                           const QString& name) {
    // Names compare case-insensitively; on a duplicate, the folder kind of the first registration
    // stays.
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (!known) list.push_back({name, TSettingsFileDir{relativeTo, {}}});
}

void TkivProductVersionHandler::AddSettingsFolder(TProductDirKind relativeTo, const QString& name) {
    AddSetting(FSettingsFolders, relativeTo, name);
}

void TkivProductVersionHandler::AddSettingsFile(TProductDirKind relativeTo, const QString& name) {
    AddSetting(FSettingsFiles, relativeTo, name);
}

// Each all-users kind maps to the same getter as its current-user twin. The variant comes from
// FAllUsers, which GetSetting has set before calling here.
QString TkivProductVersionHandler::BaseFolder(TProductDirKind kind) {
    switch (kind) {
    case pdkAppDataDir:
    case pdkAllUserAppDataDir:
        return AppDataDir();
    case pdkCompanyAppDataDir:
    case pdkAllUserCompanyAppDataDir:
        return CompanyAppDataDir();
    case pdkPackageAppDataDir:
    case pdkAllUserPackageAppDataDir:
        return PackageAppDataDir();
    case pdkProductAppDataDir:
    case pdkAllUserProductAppDataDir:
        return ProductAppDataDir();
    case pdkDocDir:
    case pdkAllUserDocDir:
        return DocDir();
    case pdkCompanyDocDir:
    case pdkAllUserCompanyDocDir:
        return CompanyDocDir();
    case pdkPackageDocDir:
    case pdkAllUserPackageDocDir:
        return PackageDocDir();
    case pdkProductDocDir:
    case pdkAllUserProductDocDir:
        return ProductDocDir();
    case pdkPFDir:
        return PFDir();
    case pdkCompanyPFDir:
        return CompanyPFDir();
    case pdkPackagePFDir:
        return PackagePFDir();
    case pdkProductPFDir:
        return ProductPFDir();
    case pdkExeDir:
        return PathToExeFile();
    }
    // Reached only for a value outside the enum, giving an empty base.
    return QString();
}

QString TkivProductVersionHandler::GetSetting(TSettingsList& list, const QString& name,
                                              bool isFolder) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == list.end()) return QString();
    TSettingsFileDir& setting = it->second;
    // The current variant is kept so that the guard restores it, unlike AllUsers, which always
    // ends false. Example: an entry under pdkAllUserDocDir requested while FAllUsers is false is
    // formed below CommonDocuments, and then FAllUsers is false again.
    FOrgAllUsers = FAllUsers;
    TFlagGuard variant(FAllUsers, FAllUsers || IsAllUserKind(setting.RelativeTo), FOrgAllUsers);
    // Each entry has its own memory, checked after the variant is chosen, so the two variants are
    // remembered separately.
    if (Found(setting.DirMemory)) return Value(setting.DirMemory);
    const QString base = BaseFolder(setting.RelativeTo);
    // The stored spelling of the name is used, not the caller's. A folder ends with '/', a file
    // does not.
    const QString path = isFolder ? WithDelimiter(base + it->first) : base + it->first;
    if (!FCreateDirs) return path;
    // For a file, only its containing folder is made.
    QDir().mkpath(isFolder ? path : base);
    return Remember(setting.DirMemory, path);
}

QString TkivProductVersionHandler::GetSettingsFolder(const QString& name) {
    return GetSetting(FSettingsFolders, name, true);
}

QString TkivProductVersionHandler::GetSettingsFile(const QString& name) {
    return GetSetting(FSettingsFiles, name, false);
}

bool TkivProductVersionHandler::SaveToInstall() {
    // Creating is off for the whole save and on again afterwards, whatever it was before.
    TFlagGuard noCreate(FCreateDirs, false, true);
    const QString fileName = InstallTextFileName();
    const QString section = ProductFileName();
    TkivIniFile ini(fileName);
    // The section is cleared first, so keys from an earlier save that are not written this time do
    // not linger.
    ini.EraseSection(section);
    const std::pair<const char*, QString> values[] = {{"Copyright", StoredCopyright()},
                                                      {"ApplicationTitle", ApplicationTitle()},
                                                      {"CompanyName", CompanyName()},
                                                      {"ProductName", ProductName()},
                                                      {"ProductFileName", ProductFileName()},
                                                      {"Comments", Comments()},
                                                      {"Package", Package()},
                                                      {"BuildVersion", BuildVersion()},
                                                      {"RegistryKey", RegistryKey()},
                                                      {"HelpExt", FHelpExt},
                                                      {"IniExt", FIniExt},
                                                      {"PackageStr", FPackageStr},
                                                      {"IniFileName", IniFileName()},
                                                      {"InstallTextFileName", fileName},
                                                      {"HelpFileName", HelpFileName()}};
    for (const auto& [key, value] : values)
        ini.WriteString(section, QLatin1String(key), value);

    const std::pair<const char*, const TDirMemory*> folders[] = {
        {"AppDataDir", &FAppDataDir},
        {"LocalAppDataDir", &FLocalAppDataDir},
        {"CompanyAppDataDir", &FCompanyAppDataDir},
        {"PackageAppDataDir", &FPackageAppDataDir},
        {"ProductAppDataDir", &FProductAppDataDir},
        {"DocDir", &FDocDir},
        {"CompanyDocDir", &FCompanyDocDir},
        {"PackageDocDir", &FPackageDocDir},
        {"ProductDocDir", &FProductDocDir},
        {"PFDir", &FPFDir},
        {"CompanyPFDir", &FCompanyPFDir},
        {"PackagePFDir", &FPackagePFDir},
        {"ProductPFDir", &FProductPFDir}};
    // Only halves remembered before the save are written, each key suffixed _AllUser or _CurUser.
    // A folder not yet requested leaves no key.
    for (const auto& [key, memory] : folders) {
        if (memory->FoundAll)
            ini.WriteString(section, QLatin1String(key) + "_AllUser", memory->ValueAll);
        if (memory->FoundCur)
            ini.WriteString(section, QLatin1String(key) + "_CurUser", memory->ValueCur);
    }

    const QString folderSection = section + QStringLiteral("_AppDataDirEx");
    ini.EraseSection(folderSection);
    // Each registered name's value comes from GetSettingsFolder. With creating off, that forms the
    // path without making or remembering it, unless the entry was already remembered.
    for (const auto& entry : FSettingsFolders)
        ini.WriteString(folderSection, entry.first, GetSettingsFolder(entry.first));
    const QString fileSection = section + QStringLiteral("_DocDirEx");
    ini.EraseSection(fileSection);
    for (const auto& entry : FSettingsFiles)
        ini.WriteString(fileSection, entry.first, GetSettingsFile(entry.first));

    // The record's own folder is made even though no other folder is: otherwise the record
    // could never be written on a fresh system, and nobody would notice.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    return ini.UpdateFile();
}

// A function-local static, built on the first call and shared from then on; the default
// constructor reads the running program's version block.
TkivProductVersionHandler& kivProductVersionHandler() {
    static TkivProductVersionHandler handler;
    return handler;
}
