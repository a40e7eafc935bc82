#include "CkivIniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    const TkivIniFile ini = TkivIniFile::FromText("; comment\n[Global]\r\nLanguageID = da\n"
                                                  "TabIdx=3\nlanguageid=ignored\n\n[Other]\nA=1\n");
    EXPECT_EQ(ini.Sections(), QStringList({"Global", "Other"}));
    EXPECT_EQ(ini.ReadString("GLOBAL", "languageID"), "da");
    EXPECT_EQ(ini.ReadInteger("Global", "TabIdx", 0), 3);
    EXPECT_EQ(ini.ReadSection("global"), QStringList({"LanguageID", "TabIdx"}));
    EXPECT_EQ(ini.ReadString("Global", "Missing", "default"), "default");
    EXPECT_EQ(ini.ReadInteger("Global", "LanguageID", 7), 7);
}

TEST(IniFile, DamagedTextKeepsWhatIsStillReadable) {
    static const char raw[] = "\x00\xff[Glo\x01\nkey=value before any section\n[Global]\n"
                              "=novalue\n\xc3\x28 broken utf8\nTabIdx=1\n[unclosed\n";
    const QByteArray garbage(raw, sizeof(raw) - 1);
    const TkivIniFile ini = TkivIniFile::FromText(garbage);
    EXPECT_EQ(ini.ReadInteger("Global", "TabIdx", 0), 1);
    EXPECT_FALSE(ini.ValueExists("Global", ""));
    EXPECT_TRUE(TkivIniFile::FromText(QByteArray(1000, '\0')).Sections().isEmpty());
}

TEST(IniFile, WritesErasesAndReadsBack) {
    QTemporaryDir dir;
    const QString name = dir.filePath("Settings.ini");
    TkivIniFile ini(name);
    ini.WriteString("Global", "LanguageID", "de");
    ini.WriteInteger("Global", "TabIdx", 1);
    ini.WriteString("Old", "Key", "gone soon");
    ini.WriteString("global", "tabidx", "2");
    ini.EraseSection("OLD");
    ASSERT_TRUE(ini.UpdateFile());

    const TkivIniFile back(name);
    EXPECT_EQ(back.Sections(), QStringList({"Global"}));
    EXPECT_EQ(back.ReadString("Global", "LanguageID"), "de");
    EXPECT_EQ(back.ReadInteger("Global", "TabIdx", 0), 2);
    EXPECT_EQ(back.ToText(), "[Global]\nLanguageID=de\nTabIdx=2\n");
}

TEST(IniFile, UnwritableFileIsReported) {
    TkivIniFile ini("/nonexistent-folder/sub/Settings.ini");
    ini.WriteString("Global", "TabIdx", "1");
    EXPECT_FALSE(ini.UpdateFile());
}
