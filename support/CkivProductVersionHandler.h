#pragma once

#include "CkivProductVersionInfo.h"

#include <QString>

#include <utility>
#include <vector>

// Folder kinds a settings folder or file can be registered below. The odd ordinals 1 to 15
// are the all-users variants.
enum TProductDirKind {
    pdkAppDataDir,
    pdkAllUserAppDataDir,
    pdkCompanyAppDataDir,
    pdkAllUserCompanyAppDataDir,
    pdkPackageAppDataDir,
    pdkAllUserPackageAppDataDir,
    pdkProductAppDataDir,
    pdkAllUserProductAppDataDir,
    pdkDocDir,
    pdkAllUserDocDir,
    pdkCompanyDocDir,
    pdkAllUserCompanyDocDir,
    pdkPackageDocDir,
    pdkAllUserPackageDocDir,
    pdkProductDocDir,
    pdkAllUserProductDocDir,
    pdkPFDir,
    pdkCompanyPFDir,
    pdkPackagePFDir,
    pdkProductPFDir,
    pdkExeDir
};

// A folder formed once per variant (all users, current user) and then remembered.
struct TDirMemory {
    bool FoundAll = false;
    bool FoundCur = false;
    QString ValueAll;
    QString ValueCur;
};

struct TSettingsFileDir {
    TProductDirKind RelativeTo = pdkAppDataDir;
    TDirMemory DirMemory;
};

// The product's folder tree below the desktop's special folders, and the settings file name.
//
// Special folders are the XDG folders: roaming application data = the config home (~/.config),
// local application data = the data home (~/.local/share), documents = the user's documents
// folder, common application data = the first system config folder (/etc/xdg), common
// documents = the first system data folder, program files = the install prefix. Every folder
// ends with '/'.
class TkivProductVersionHandler : public TkivProductVersionInfo {
public:
    TkivProductVersionHandler();
    explicit TkivProductVersionHandler(const TkivVersionInfo& verInfo);

    const QString& PackageStr() const { return FPackageStr; }
    void SetPackageStr(const QString& value) { FPackageStr = value; }
    const QString& HelpExt() const { return FHelpExt; }
    void SetHelpExt(const QString& value) { FHelpExt = value; }
    const QString& IniExt() const { return FIniExt; }
    void SetIniExt(const QString& value) { FIniExt = value; }
    // Create folders when they are formed, and remember them.
    bool CreateDirs() const { return FCreateDirs; }
    void SetCreateDirs(bool value) { FCreateDirs = value; }
    bool IniInPackageDir() const { return FIniInPackageDir; }
    void SetIniInPackageDir(bool value) { FIniInPackageDir = value; }

    virtual QString AppDataDir();
    virtual QString DocDir();
    QString LocalAppDataDir();
    QString CompanyAppDataDir();
    QString PackageAppDataDir();
    QString ProductAppDataDir();
    QString CompanyDocDir();
    QString PackageDocDir();
    QString ProductDocDir();
    QString AllUserAppDataDir();
    QString AllUserCompanyAppDataDir();
    QString AllUserPackageAppDataDir();
    QString AllUserProductAppDataDir();
    QString AllUserDocDir();
    QString AllUserCompanyDocDir();
    QString AllUserPackageDocDir();
    QString AllUserProductDocDir();
    QString PFDir();
    QString CompanyPFDir();
    QString PackagePFDir();
    QString ProductPFDir();
    QString PathToExeFile() const;

    // The settings file; a block without a usable product name gives the settings a folder of
    // their own named after the program file, never a file directly in the shared folder.
    QString IniFileName();
    QString InstallTextFileName();
    QString HelpFileName() const;
    // Both test without creating folders and leave CreateDirs on afterwards.
    bool IniFileExits();
    bool InstallTextFileExits();

    // Register a sub-folder or file below a folder kind; a name already there is ignored.
    void AddSettingsFolder(TProductDirKind relativeTo, const QString& name);
    void AddSettingsFile(TProductDirKind relativeTo, const QString& name);

    // Writes the install record (names, versions, folders) to InstallTextFileName;
    // false when the file cannot be written.
    bool SaveToInstall();

protected:
    enum class TSpecialFolder {
        AppData,
        LocalAppData,
        CommonAppData,
        Documents,
        CommonDocuments,
        ProgramFiles
    };
    // The folder as the desktop gives it, created when create is set; empty when that fails.
    virtual QString QuerySpecialFolder(TSpecialFolder folder, bool create) const;
    virtual QString ProgramFilePath() const;

private:
    using TSettingsList = std::vector<std::pair<QString, TSettingsFileDir>>;
    using TFolderGetter = QString (TkivProductVersionHandler::*)();

    void Init();
    QString SpecialFolder(TSpecialFolder folder);
    QString Remember(TDirMemory& memory, const QString& path);
    QString CreateAndRemember(TDirMemory& memory, const QString& path);
    QString FormFolder(TDirMemory& memory, TFolderGetter base, const QString& name);
    QString OwnIniFileName();
    QString AllUsers(TFolderGetter getter);
    QString BaseFolder(TProductDirKind kind);
    QString GetSettingsFolder(const QString& name);
    QString GetSettingsFile(const QString& name);
    QString GetSetting(TSettingsList& list, const QString& name, bool isFolder);
    static void AddSetting(TSettingsList& list, TProductDirKind relativeTo, const QString& name);
    bool& Found(TDirMemory& memory) const;
    QString& Value(TDirMemory& memory) const;

    TSettingsList FSettingsFolders;
    TSettingsList FSettingsFiles;
    QString FPackageStr;
    bool FAllUsers = false;
    bool FOrgAllUsers = false;
    QString FHelpExt;
    QString FIniExt;
    bool FCreateDirs = true;
    TDirMemory FAppDataDir;
    TDirMemory FLocalAppDataDir;
    TDirMemory FCompanyAppDataDir;
    TDirMemory FPackageAppDataDir;
    TDirMemory FProductAppDataDir;
    TDirMemory FDocDir;
    TDirMemory FCompanyDocDir;
    TDirMemory FPackageDocDir;
    TDirMemory FProductDocDir;
    TDirMemory FPFDir;
    TDirMemory FCompanyPFDir;
    TDirMemory FPackagePFDir;
    TDirMemory FProductPFDir;
    bool FIniInPackageDir = false;
};

// The program's single handler, created on first use (at start-up) and kept to the end.
TkivProductVersionHandler& kivProductVersionHandler();
