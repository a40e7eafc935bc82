#include "CkivIniFile.h"

#include <QFile>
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

// Many keys: each found under its own value, the first of a repeated key winning, and erasing
// a section between others keeps the rest findable.
TEST(IniFile, ManyKeysAndSectionsAreAllFound) {
    QByteArray text = "[Global]\n";
    constexpr int keys = 20000;
    for (int k = 0; k < keys; ++k)
        text += "Key" + QByteArray::number(k) + '=' + QByteArray::number(k * 7) + '\n';
    text += "KEY5=repeated\n[A]\nx=1\n[B]\nx=2\n[C]\nx=3\n";
    TkivIniFile ini = TkivIniFile::FromText(text);
    EXPECT_EQ(ini.ReadSection("Global").size(), keys);
    for (int k : {0, 5, 9999, keys - 1})
        EXPECT_EQ(ini.ReadInteger("global", QStringLiteral("key%1").arg(k), -1), k * 7) << k;
    ini.EraseSection("b");
    EXPECT_EQ(ini.Sections(), QStringList({"Global", "A", "C"}));
    EXPECT_EQ(ini.ReadString("C", "X"), "3");
    ini.WriteString("c", "y", "4");
    EXPECT_EQ(ini.ReadSection("C"), QStringList({"x", "y"}));
}

// A file larger than any settings file is not read (it would hold start-up up), with a word
// in the log.
TEST(IniFile, OversizedFileIsIgnoredWithAWarning) {
    QTemporaryDir dir;
    const QString name = dir.filePath("Settings.ini");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Global]\nTabIdx=3\n");
        f.write(QByteArray(TkivIniFile::MaxFileSize, ';'));
    }
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg) warnings << m;
        });
    const TkivIniFile ini(name);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(ini.Sections().isEmpty());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(name));

    QFile::resize(name, 40); // small again: read as usual
    EXPECT_EQ(TkivIniFile(name).ReadInteger("Global", "TabIdx", 0), 3);
}
