#include "CkivIniFile.h"
#include "CkivProductVersionHandler.h"
#include "TempEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Block(const QString& company, const QString& product,
                 const QString& fileVersion = "1.2.3.4",
                 const QString& copyright = "Acme 2020-2024") {
    // The Translation pair matches the StringFileInfo section name, so the strings below are found
    // under the block's first translation.
    return QStringLiteral("[VarFileInfo]\nTranslation=0x0406 0x04E4\n[StringFileInfo\\040604E4]\n"
                          "CompanyName=%1\nProductName=%2\nFileVersion=%3\nLegalCopyright=%4\n")
        .arg(company, product, fileVersion, copyright)
        .toUtf8();
}

TkivVersionInfo Info(const QString& company, const QString& product,
                     const QString& fileVersion = "1.2.3.4",
                     const QString& copyright = "Acme 2020-2024") {
    return TkivVersionInfo::FromBlock(Block(company, product, fileVersion, copyright));
}

// A handler whose special folders and program file the test decides.
class TTestHandler : public TkivProductVersionHandler {
public:
    using TkivProductVersionHandler::TkivProductVersionHandler;

    // When set, QuerySpecialFolder returns Special for every folder instead of asking the system.
    bool OwnSpecialFolders = false;
    QString Special; // every special folder when OwnSpecialFolders; empty: the query fails
    QString Program;
    // Mutable because the const override counts each query, including those passed on to the base
    // class; tests use it to see which folders are remembered.
    mutable int Queries = 0;

protected:
    QString QuerySpecialFolder(TSpecialFolder folder, bool create) const override {
        ++Queries;
        return OwnSpecialFolders ? Special
                                 : TkivProductVersionHandler::QuerySpecialFolder(folder, create);
    }
    // An empty Program keeps the base path, so only tests that set it move the program folder.
    QString ProgramFilePath() const override {
        return Program.isEmpty() ? TkivProductVersionHandler::ProgramFilePath() : Program;
    }
};

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

} // namespace

TEST(ProductVersionHandler, SettingsFileLiesInConfigCompanyProduct) {
    TTempHome home;
    TkivProductVersionHandler handler;
    // The defaults come from the test program's own version block, so the company is only checked
    // for being set.
    const QString company = handler.CompanyName();
    ASSERT_FALSE(company.isEmpty());
    EXPECT_EQ(handler.ProductName(), "Frostline");
    EXPECT_EQ(handler.Version(), "3.0.2");
    EXPECT_EQ(handler.BuildVersion(), "3.0.2.0");
    EXPECT_EQ(handler.ApplicationTitle(), company + " Frostline");
    EXPECT_EQ(handler.RegistryKey(), company + "\\Frostline");
    EXPECT_EQ(handler.PackageStr(), "Common");

    const QString folder = home.Config() + '/' + company + "/Frostline/";
    // IniFileExits creates nothing, while asking for IniFileName creates its folder, as the next
    // two checks show.
    EXPECT_FALSE(handler.IniFileExits());
    EXPECT_FALSE(Exists(folder));
    EXPECT_EQ(handler.IniFileName(), folder + "Frostline.ini");
    EXPECT_TRUE(QDir(folder).exists());
    // Opening for writing makes an empty settings file; the temporary QFile closes it at once.
    QFile(folder + "Frostline.ini").open(QIODevice::WriteOnly);
    EXPECT_TRUE(handler.IniFileExits());

    EXPECT_EQ(handler.PathToExeFile(), QCoreApplication::applicationDirPath() + '/');
    // Folders end in a slash, so the help file name is a plain concatenation.
    EXPECT_EQ(handler.HelpFileName(), handler.PathToExeFile() + "Frostline.pdf");
}

TEST(ProductVersionHandler, StoredCopyrightWithYearRangeIsShownAsStored) {
    const TkivProductVersionInfo own;
    const TkivVersionInfo block(TkivVersionInfo::ProgramFileName());
    EXPECT_EQ(own.Copyright(), block.GetString(block.GetTranslation(0), "LegalCopyright"));
}

TEST(ProductVersionHandler, VersionIsTheFirstThreePartsOfFileVersion) {
    // Dots and commas both split parts, even mixed, and a fourth part is dropped: "3.0,2.9" gives
    // "3.0.2", while BuildVersion keeps the stored string unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"3.0.2.0", "3.0.2"}, {"3,0,2,0", "3.0.2"}, {"10.4.1", "10.4.1"}, {"3.0,2.9", "3.0.2"}};
    for (const auto& [fileVersion, version] : cases) {
        const TkivProductVersionInfo info(Info("Acme", "Frost", fileVersion));
        EXPECT_EQ(info.Version(), version) << fileVersion;
        EXPECT_EQ(info.BuildVersion(), fileVersion);
    }
}

TEST(ProductVersionHandler, CopyrightYearRule) {
    const QString year = QString::number(QDate::currentDate().year());
    struct TCase {
        const char* Stored;
        bool AddYear;
        QString Shown;
    };
    // With AddYear a single year before the first comma becomes a range to this year, so "Acme
    // 2019, all rights reserved" gives "Acme 2019 - <year>, all rights reserved"; a stored range,
    // no comma, or AddYear off leave the text as stored, and later commas stay.
    const TCase cases[] = {
        {"Acme 2019, all rights reserved", true, "Acme 2019 - " + year + ", all rights reserved"},
        {"Acme 2019, all rights reserved", false, "Acme 2019, all rights reserved"},
        {"Acme 2019-2024, all rights reserved", true, "Acme 2019-2024, all rights reserved"},
        {"Acme 2019", true, "Acme 2019"},
        {"Acme 2019, a, b", true, "Acme 2019 - " + year + ", a, b"}};
    for (const TCase& c : cases) {
        TkivProductVersionInfo info(Info("Acme", "Frost", "1.0.0.0", c.Stored));
        info.SetAddCurrentYearToCopyRight(c.AddYear);
        EXPECT_EQ(info.Copyright(), c.Shown) << c.Stored;
    }
}

TEST(ProductVersionHandler, FileNamesDropBlanksAndTabsFolderNamesKeepThem) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme Cooling", "Frost \tLine Pro"));
    // Blanks and tabs are dropped from the file name ("Frost \tLine Pro" gives "FrostLinePro"),
    // while folder names keep them.
    EXPECT_EQ(handler.ProductFileName(), "FrostLinePro");
    EXPECT_EQ(handler.IniFileName(),
              home.Config() + "/Acme Cooling/Frost \tLine Pro/FrostLinePro.ini");
    // The settings move to the package folder named by PackageStr, and the extension is given
    // without a dot.
    handler.SetIniInPackageDir(true);
    handler.SetIniExt("cfg");
    EXPECT_EQ(handler.IniFileName(), home.Config() + "/Acme Cooling/Common/FrostLinePro.cfg");
    // The install text is named from the company name with Install.txt appended, no separator
    // between them.
    EXPECT_EQ(handler.InstallTextFileName(),
              home.Config() + "/Acme Cooling/Common/Acme CoolingInstall.txt");
}

TEST(ProductVersionHandler, EveryFolderOfTheTree) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme", "Frost"));
    // Seventeen getters, each expected with a trailing slash and existing afterwards; current-user
    // folders derive from Config, Data and Documents, all-user ones from SystemConfig and
    // SystemData.
    const std::pair<QString, QString> cases[] = {
        {handler.AppDataDir(), home.Config() + '/'},
        {handler.LocalAppDataDir(), home.Data() + '/'},
        {handler.CompanyAppDataDir(), home.Config() + "/Acme/"},
        {handler.PackageAppDataDir(), home.Config() + "/Acme/Common/"},
        {handler.ProductAppDataDir(), home.Config() + "/Acme/Frost/"},
        {handler.DocDir(), home.Documents() + '/'},
        {handler.CompanyDocDir(), home.Documents() + "/Acme/"},
        {handler.PackageDocDir(), home.Documents() + "/Acme/Common/"},
        {handler.ProductDocDir(), home.Documents() + "/Acme/Frost/"},
        {handler.AllUserAppDataDir(), home.SystemConfig() + '/'},
        {handler.AllUserCompanyAppDataDir(), home.SystemConfig() + "/Acme/"},
        {handler.AllUserPackageAppDataDir(), home.SystemConfig() + "/Acme/Common/"},
        {handler.AllUserProductAppDataDir(), home.SystemConfig() + "/Acme/Frost/"},
        {handler.AllUserDocDir(), home.SystemData() + '/'},
        {handler.AllUserCompanyDocDir(), home.SystemData() + "/Acme/"},
        {handler.AllUserPackageDocDir(), home.SystemData() + "/Acme/Common/"},
        {handler.AllUserProductDocDir(), home.SystemData() + "/Acme/Frost/"}};
    for (const auto& [folder, expected] : cases) {
        EXPECT_EQ(folder, expected);
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    }
}

TEST(ProductVersionHandler, AllUsersAndCurrentUserFoldersAreRememberedApart) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme", "Frost"));
    const QString allUsers = handler.AllUserProductAppDataDir();
    const QString current = handler.ProductAppDataDir();
    EXPECT_EQ(allUsers, home.SystemConfig() + "/Acme/Frost/");
    EXPECT_EQ(current, home.Config() + "/Acme/Frost/");
    // Once asked, each folder is remembered: moving the configuration folder changes neither
    // answer, and the two are remembered apart.
    home.MoveConfig("elsewhere");
    EXPECT_EQ(handler.ProductAppDataDir(), current);
    EXPECT_EQ(handler.AllUserProductAppDataDir(), allUsers);
}

TEST(ProductVersionHandler, WithoutCreateDirsNothingIsCreatedOrRemembered) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme", "Frost"));
    handler.SetCreateDirs(false);
    // With CreateDirs off the path is computed but neither created nor remembered, so after the
    // move the new location comes back.
    const QString first = handler.ProductAppDataDir();
    EXPECT_EQ(first, home.Config() + "/Acme/Frost/");
    EXPECT_FALSE(Exists(first));

    home.MoveConfig("second");
    handler.SetCreateDirs(true);
    const QString second = handler.ProductAppDataDir();
    EXPECT_EQ(second, home.Path("second") + "/Acme/Frost/");
    EXPECT_TRUE(QDir(second).exists());

    // Once CreateDirs is on, the second answer was created and remembered, so the third move has
    // no effect.
    home.MoveConfig("third");
    EXPECT_EQ(handler.ProductAppDataDir(), second);
}

TEST(ProductVersionHandler, ProgramFilesFolderIsRememberedButNotCreated) {
    TTempHome home;
    TTestHandler handler(Info("Acme", "Frost"));
    handler.OwnSpecialFolders = true;
    handler.Special = home.Path("prefix");
    handler.SetCreateDirs(false);
    EXPECT_EQ(handler.PFDir(), home.Path("prefix") + '/');
    EXPECT_EQ(handler.PFDir(), home.Path("prefix") + '/');
    // PFDir asks the system once and remembers the answer even with CreateDirs off, yet creates
    // nothing.
    EXPECT_EQ(handler.Queries, 1);
    EXPECT_FALSE(Exists(home.Path("prefix")));

    // AppDataDir asks on every call while CreateDirs is off: two calls raise the count from 1 to
    // 3.
    handler.AppDataDir();
    handler.AppDataDir();
    EXPECT_EQ(handler.Queries, 3);
}

TEST(ProductVersionHandler, FileTestsLeaveCreateDirsOnAndCreateNothing) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme", "Frost"));
    // Each existence test leaves CreateDirs on, whatever it was before, and creates no folder.
    handler.SetCreateDirs(false);
    EXPECT_FALSE(handler.IniFileExits());
    EXPECT_TRUE(handler.CreateDirs());
    handler.SetCreateDirs(false);
    EXPECT_FALSE(handler.InstallTextFileExits());
    EXPECT_TRUE(handler.CreateDirs());
    EXPECT_FALSE(Exists(home.Config() + "/Acme"));
}

TEST(ProductVersionHandler, FailingQueryFallsBackToProgramFolderThenTemporaryFolder) {
    TTempHome home;
    QDir().mkpath(home.Path("bin"));
    TTestHandler handler(Info("Acme", "Frost"));
    handler.OwnSpecialFolders = true;
    handler.Program = home.Path("bin/frostline");
    // With Special empty every query fails; the folder of Program takes the special folder's place
    // and the tree goes below it, without any file written there.
    EXPECT_EQ(handler.AppDataDir(), home.Path("bin") + '/');
    EXPECT_EQ(handler.ProductAppDataDir(), home.Path("bin") + "/Acme/Frost/");
    EXPECT_EQ(QDir(home.Path("bin")).entryList(QDir::Files), QStringList());

    TTestHandler unwritable(Info("Acme", "Frost"));
    unwritable.OwnSpecialFolders = true;
    unwritable.Program = "/nonexistent-folder/bin/frostline";
    // When the program folder does not exist and nothing may be created, the temporary folder is
    // used.
    unwritable.SetCreateDirs(false);
    EXPECT_EQ(unwritable.DocDir(), QDir::tempPath() + '/');
}

TEST(ProductVersionHandler, MissingBlockMakesCompanyAndProductFoldersTheAppDataFolder) {
    TTempHome home;
    // Empty company and product names collapse the company and product folders onto the
    // configuration folder itself.
    TkivProductVersionHandler handler(TkivVersionInfo::FromBlock(""));
    EXPECT_TRUE(handler.Version().isEmpty());
    EXPECT_EQ(handler.CompanyAppDataDir(), home.Config() + '/');
    EXPECT_EQ(handler.ProductAppDataDir(), home.Config() + '/');
}

// An empty or damaged block must not put the settings into the shared configuration folder or
// outside it: they get a folder named after the program file.
TEST(ProductVersionHandler, EmptyOrDamagedBlockStillGivesTheSettingsAFolderOfTheirOwn) {
    TTempHome home;
    const QString own = home.Config() + "/frostline/frostline.ini";
    static const char damaged[] = "\x00\xff[StringFileInfo\n";
    struct TBlockCase {
        const char* Name;
        QByteArray Block;
        QString Expected;
    };
    // Empty, damaged or dot-only names fall back to the program file's name for folder and file;
    // separators are removed, so "../../Evil" becomes "....Evil" and stays inside the
    // configuration folder.
    const TBlockCase cases[] = {
        {"empty", "", own},
        {"damaged", QByteArray(damaged, sizeof(damaged) - 1), own},
        {"dotted", Block("..", ".."), own},
        {"separators", Block("../..", "../../Evil"), home.Config() + "/..../....Evil/....Evil.ini"},
    };
    for (const TBlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestHandler handler(TkivVersionInfo::FromBlock(c.Block));
        handler.Program = "/opt/frostline/bin/frostline";
        EXPECT_EQ(handler.IniFileName().toStdString(), c.Expected.toStdString());
        // Asking for IniFileName creates the folder it names.
        EXPECT_TRUE(QFileInfo(QFileInfo(c.Expected).path()).isDir());
    }
}

TEST(ProductVersionHandler, SaveToInstallWritesNamesFoldersAndRegisteredSettings) {
    TTempHome home;
    TkivProductVersionHandler handler(
        Info("Acme Cooling", "Frost Line", "2.1.0.7", "Acme 2020, all rights reserved"));
    handler.AddSettingsFolder(pdkProductAppDataDir, "Charts");
    handler.AddSettingsFolder(pdkAllUserCompanyAppDataDir, "Shared");
    // Differs from Charts only in letter case; the record lists just Charts and Shared under
    // AppDataDirEx, so no third key appears.
    handler.AddSettingsFolder(pdkProductDocDir, "charts"); // already there
    handler.AddSettingsFile(pdkProductDocDir, "Notes.txt");
    // A file registered under the program folder still goes to the DocDirEx section, with
    // PathToExeFile as its folder.
    handler.AddSettingsFile(pdkExeDir, "Defaults.ini");
    const QString iniFileName = handler.IniFileName();

    // The record lies in the company's package folder; its section is named by ProductFileName,
    // here FrostLine.
    const QString recordName = home.Config() + "/Acme Cooling/Common/Acme CoolingInstall.txt";
    ASSERT_TRUE(QDir().mkpath(home.Config() + "/Acme Cooling/Common"));
    {
        QFile old(recordName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The product's own section is rewritten whole, dropping Stale, while another product's
        // section is left as it was.
        old.write("[FrostLine]\nStale=1\n[Other]\nKeep=yes\n");
    }
    // SaveToInstall turns CreateDirs back on, and creates no folder but the record's own.
    handler.SetCreateDirs(false);
    ASSERT_TRUE(handler.SaveToInstall());
    EXPECT_TRUE(handler.CreateDirs());

    const TkivIniFile record(recordName);
    EXPECT_EQ(record.ReadString("Other", "Keep"), "yes");
    EXPECT_EQ(record.ReadSection("FrostLine"),
              QStringList({"Copyright", "ApplicationTitle", "CompanyName", "ProductName",
                           "ProductFileName", "Comments", "Package", "BuildVersion", "RegistryKey",
                           "HelpExt", "IniExt", "PackageStr", "IniFileName", "InstallTextFileName",
                           "HelpFileName", "AppDataDir_CurUser", "CompanyAppDataDir_CurUser",
                           "ProductAppDataDir_CurUser"}));
    EXPECT_EQ(record.ReadString("FrostLine", "Copyright"), "Acme 2020, all rights reserved");
    EXPECT_EQ(record.ReadString("FrostLine", "BuildVersion"), "2.1.0.7");
    EXPECT_EQ(record.ReadString("FrostLine", "RegistryKey"), "Acme Cooling\\Frost Line");
    EXPECT_EQ(record.ReadString("FrostLine", "IniFileName"), iniFileName);
    EXPECT_EQ(record.ReadString("FrostLine", "InstallTextFileName"), recordName);
    EXPECT_EQ(record.ReadString("FrostLine", "ProductAppDataDir_CurUser"),
              home.Config() + "/Acme Cooling/Frost Line/");

    EXPECT_EQ(record.ReadSection("FrostLine_AppDataDirEx"), QStringList({"Charts", "Shared"}));
    EXPECT_EQ(record.ReadString("FrostLine_AppDataDirEx", "Charts"),
              home.Config() + "/Acme Cooling/Frost Line/Charts/");
    EXPECT_EQ(record.ReadString("FrostLine_AppDataDirEx", "Shared"),
              home.SystemConfig() + "/Acme Cooling/Shared/");
    EXPECT_EQ(record.ReadString("FrostLine_DocDirEx", "Notes.txt"),
              home.Documents() + "/Acme Cooling/Frost Line/Notes.txt");
    EXPECT_EQ(record.ReadString("FrostLine_DocDirEx", "Defaults.ini"),
              handler.PathToExeFile() + "Defaults.ini");

    // Saving creates no folder but the record's own.
    EXPECT_FALSE(Exists(home.Config() + "/Acme Cooling/Frost Line/Charts"));
    EXPECT_FALSE(Exists(home.Documents() + "/Acme Cooling"));
    EXPECT_FALSE(Exists(home.SystemConfig() + "/Acme Cooling"));
}

TEST(ProductVersionHandler, InstallRecordFolderIsMadeOnAFreshSystem) {
    TTempHome home;
    TkivProductVersionHandler handler(Info("Acme", "Frost"));
    ASSERT_TRUE(handler.SaveToInstall());
    // On a fresh home the record's folder does not exist yet; SaveToInstall makes it.
    EXPECT_TRUE(Exists(home.Config() + "/Acme/Common/AcmeInstall.txt"));
}
