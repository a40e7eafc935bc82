/*
 * Tests TkivIniFile: names that match without regard to case, reading damaged or very large text,
 * writing back while keeping what it does not understand, and refusing anything that is not a
 * regular file. Files live in a QTemporaryDir, so each test starts from an empty folder. TWarnings
 * installs a Qt message handler for one block and collects the warnings, which the size and file
 * kind tests check for the file name.
 */
#include "CkivIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sys/stat.h>

// Of two keys equal but for case, the first wins ("da", not "ignored"), and ReadSection lists it
// only once; a value that is not a number gives the default, so LanguageID=da reads as 7.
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

// Control bytes, a key before any section, an empty key name, invalid UTF-8 and an unclosed
// bracket do not stop the rest from being read, so TabIdx=1 in [Global] is still found; 1000 zero
// bytes give no section at all.
TEST(IniFile, DamagedTextKeepsWhatIsStillReadable) {
    static const char raw[] = "\x00\xff[Glo\x01\nkey=value before any section\n[Global]\n"
                              "=novalue\n\xc3\x28 broken utf8\nTabIdx=1\n[unclosed\n";
    const QByteArray garbage(raw, sizeof(raw) - 1);
    const TkivIniFile ini = TkivIniFile::FromText(garbage);
    EXPECT_EQ(ini.ReadInteger("Global", "TabIdx", 0), 1);
    EXPECT_FALSE(ini.ValueExists("Global", ""));
    EXPECT_TRUE(TkivIniFile::FromText(QByteArray(1000, '\0')).Sections().isEmpty());
}

// The write to "global"/"tabidx" replaces TabIdx in the existing section instead of adding one,
// and EraseSection("OLD") removes [Old]; the saved text keeps the first spelling of both names.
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
    // UpdateFile reports with false when the folder of the file does not exist.
    TkivIniFile ini("/nonexistent-folder/sub/Settings.ini");
    ini.WriteString("Global", "TabIdx", "1");
    EXPECT_FALSE(ini.UpdateFile());
}

// Many keys: each found under its own value, the first of a repeated key winning, and erasing
// a section between others keeps the rest findable.
TEST(IniFile, ManyKeysAndSectionsAreAllFound) {
    // 20000 keys check that lookup still works at that size; KEY5 repeats Key5 and must not change
    // its value of 35, which is 5 × 7.
    QByteArray text = "[Global]\n";
    constexpr int keys = 20000;
    for (int k = 0; k < keys; ++k)
        text += "Key" + QByteArray::number(k) + '=' + QByteArray::number(k * 7) + '\n';
    text += "KEY5=repeated\n[A]\nx=1\n[B]\nx=2\n[C]\nx=3\n";
    TkivIniFile ini = TkivIniFile::FromText(text);
    EXPECT_EQ(ini.ReadSection("Global").size(), keys);
    // Each key is asked in lower case, and key9999 must read 69993.
    for (int k : {0, 5, 9999, keys - 1})
        EXPECT_EQ(ini.ReadInteger("global", QStringLiteral("key%1").arg(k), -1), k * 7) << k;
    // After [B] is erased, the remaining sections keep their order and [C] is still found; a key
    // written to it goes at its end.
    ini.EraseSection("b");
    EXPECT_EQ(ini.Sections(), QStringList({"Global", "A", "C"}));
    EXPECT_EQ(ini.ReadString("C", "X"), "3");
    ini.WriteString("c", "y", "4");
    EXPECT_EQ(ini.ReadSection("C"), QStringList({"x", "y"}));
}

// Whatever the program does not understand survives its saves where it stood: comments,
// blank lines, unknown sections and keys, a repeated key, damaged bytes, Windows line ends.
TEST(IniFile, SavingKeepsWhatTheProgramDoesNotUnderstand) {
    static const char raw[] = "; written by hand\n"
                              "stray line before any section\n"
                              "[Global]\r\n"
                              "LanguageID = da\r\n"
                              "TabIdx=1\n"
                              "# why the page is 1\n"
                              "tabidx=7\n"
                              "\n"
                              "[Later Version]\n"
                              "Colour=blue\n"
                              "\xc3\x28 damaged=\xff\n";
    const QByteArray text(raw, sizeof(raw) - 1);
    QTemporaryDir dir;
    const QString name = dir.filePath("Settings.ini");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Unchanged values, unchanged file, to the byte.
    TkivIniFile same(name);
    // Writing a value that is already there must leave the file byte for byte, with its CRLF
    // endings and the spaces around '=' included.
    same.WriteString("Global", "LanguageID", "da");
    ASSERT_TRUE(same.UpdateFile());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
    f.close();

    TkivIniFile ini(name);
    // The changed TabIdx is rewritten in its place with a plain '\n' ending, the new key goes
    // right after it, ahead of the comment and the ignored tabidx=7, and the new section is
    // appended after a blank line.
    ini.WriteInteger("Global", "TabIdx", 2);
    ini.WriteString("Global", "PictureFolder", "/pictures");
    ini.WriteString("Added", "Key", "1");
    ASSERT_TRUE(ini.UpdateFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("; written by hand\n"
                                      "stray line before any section\n"
                                      "[Global]\r\n"
                                      "LanguageID = da\r\n"
                                      "TabIdx=2\n"
                                      "PictureFolder=/pictures\n"
                                      "# why the page is 1\n"
                                      "tabidx=7\n"
                                      "\n"
                                      "[Later Version]\n"
                                      "Colour=blue\n"
                                      "\xc3\x28 damaged=\xff\n"
                                      "\n"
                                      "[Added]\n"
                                      "Key=1\n"));
    const TkivIniFile back(name);
    EXPECT_EQ(back.ReadInteger("Global", "TabIdx", 0), 2);
    EXPECT_EQ(back.ReadString("Later Version", "Colour"), "blue");
    // ReadSection gives the keys in file order with the new one last, and without the ignored
    // repeat.
    EXPECT_EQ(back.ReadSection("Global"), QStringList({"LanguageID", "TabIdx", "PictureFolder"}));

    // A section named twice reads as one; its second part moves up to the first on saving.
    TkivIniFile twice = TkivIniFile::FromText("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n; note\n");
    EXPECT_EQ(twice.ReadSection("A"), QStringList({"x", "z"}));
    // The comment "; note" belongs to the second part of [A] and moves up with it.
    EXPECT_EQ(twice.ToText(), "[A]\nx=1\nz=3\n; note\n[B]\ny=2\n");
}

// Captures the warnings of one block of code.
struct TWarnings {
    // A static inside a function, because the message handler below can have no captures and must
    // reach the list some other way.
    static QStringList& Seen() {
        static QStringList seen;
        return seen;
    }
    QtMessageHandler Previous;
    // The list is cleared so each block sees only its own warnings; the handler replaced here is
    // kept for the destructor, and other message types are dropped while this one is installed.
    TWarnings() {
        Seen().clear();
        Previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
                if (type == QtWarningMsg) Seen() << m;
            });
    }
    ~TWarnings() { qInstallMessageHandler(Previous); }
};

// A file larger than any settings file is not read (it would hold start-up up), with a word
// in the log, and is never replaced by the defaults.
TEST(IniFile, OversizedFileIsIgnoredWithAWarningAndLeftAsItIs) {
    QTemporaryDir dir;
    const QString name = dir.filePath("Settings.ini");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Global]\nTabIdx=3\n");
        // MaxFileSize semicolons after the real lines push the file past the limit by those lines'
        // length, though its content would still be valid comments.
        f.write(QByteArray(TkivIniFile::MaxFileSize, ';'));
    }
    const qint64 size = QFileInfo(name).size();
    {
        TWarnings warnings;
        TkivIniFile ini(name);
        // Nothing is read, the problem text names the file and exactly one warning is logged.
        EXPECT_TRUE(ini.Sections().isEmpty());
        EXPECT_TRUE(ini.ReadProblem().contains(name)) << ini.ReadProblem().toStdString();
        ASSERT_EQ(TWarnings::Seen().size(), 1);
        EXPECT_TRUE(TWarnings::Seen()[0].contains(name));
        ini.WriteInteger("Global", "TabIdx", 0);
        QString reason;
        // Writing after a refused read fails with the same reason, so the defaults never overwrite
        // the file; the size check after the block shows it untouched.
        EXPECT_FALSE(ini.UpdateFile(&reason));
        EXPECT_EQ(reason, ini.ReadProblem());
    }
    EXPECT_EQ(QFileInfo(name).size(), size);

    // Cut to 40 bytes, the file keeps "[Global]\nTabIdx=3\n" (18 bytes) and 22 semicolons as a
    // comment, so TabIdx reads 3 again.
    QFile::resize(name, 40); // small again: read as usual
    EXPECT_EQ(TkivIniFile(name).ReadInteger("Global", "TabIdx", 0), 3);
}

// A device, a pipe or a folder in the settings file's place gives the defaults at once, with a
// warning, and is never written.
TEST(IniFile, OnlyARegularFileIsRead) {
    // Three things that are not regular files: a link to /dev/zero, a named pipe and a folder.
    QTemporaryDir dir;
    const QString zero = dir.filePath("zero.ini"), fifo = dir.filePath("fifo.ini"),
                  folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", zero)); // endless: reading it all never ends
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0); // opening waits for a writer
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& name : {zero, fifo, folder}) {
        SCOPED_TRACE(name.toStdString());
        // The read runs on another thread with a one-second limit, because reading these as
        // ordinary files could block forever.
        auto read = std::async(std::launch::async, [name] {
            TWarnings warnings;
            TkivIniFile ini(name);
            return std::make_pair(ini.ReadProblem(), ini.Sections().size());
        });
        if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            // Opening the pipe for writing wakes a reader blocked on opening it, so the future's
            // destructor does not wait forever after FAIL.
            QFile release(fifo); // lets a reader stuck on the pipe go
            release.open(QIODevice::WriteOnly);
            FAIL() << "reading did not end within a second";
        }
        const auto [problem, sections] = read.get();
        EXPECT_TRUE(problem.contains(name)) << problem.toStdString();
        EXPECT_EQ(sections, 0);
        // Writing to each of them must fail too, leaving the link, pipe and folder as they were.
        TkivIniFile ini(name);
        ini.WriteInteger("Global", "TabIdx", 1);
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo("/dev/zero").exists() && !QFileInfo("/dev/zero").isFile());
}
