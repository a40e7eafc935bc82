// Every file written whole or not at all: the settings file and each picture format on a full,
// all but full, read-only or missing disk leave the old file as it was and say why; files
// that are written get the user's usual mode.
#include "../FaultyFolder.h"
#include "CkivIniFile.h"
#include "kivPictureFile.h"
#include "kivSafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Far more than the room an all but full disk leaves, in every format: random lines and texts
// that no compression squeezes much.
void BusyDrawing(QPainter& p) {
    QRandomGenerator random(7);
    for (int i = 0; i < 1500; ++i) {
        p.setPen(QColor::fromRgb(random.generate() | 0xff000000u));
        p.drawLine(QPointF(random.bounded(640.0), random.bounded(444.0)),
                   QPointF(random.bounded(640.0), random.bounded(444.0)));
    }
    for (int i = 0; i < 200; ++i)
        p.drawText(QPointF(random.bounded(600.0), random.bounded(440.0)),
                   QString::number(random.generate()));
}

// A settings file of 40 KB, as the users had whose files were cut on a full disk.
QByteArray LargeSettings() {
    QByteArray text = "; kept by hand\n[Global]\nLanguageID=da\nTabIdx=1\n\n[Notes]\n";
    for (int i = 0; text.size() < 40000; ++i)
        text += "Note" + QByteArray::number(i) + "=a line the program does not know\n";
    return text;
}

enum class TTarget { Settings, Png, Svg, Pdf };

struct TFaultCase {
    TTarget Target;
    TDiskFault Fault;
};

std::string CaseName(const testing::TestParamInfo<TFaultCase>& info) {
    static const char* const names[] = {"settings", "png", "svg", "pdf"};
    return std::string(names[int(info.param.Target)]) + "_" + FaultName(info.param.Fault);
}

// Writes the target as the program does; returns the reason it gives.
QString Save(TTarget target, const QString& file) {
    if (target == TTarget::Settings) {
        TkivIniFile ini(file);
        ini.WriteInteger("Global", "TabIdx", 3);
        ini.WriteString("Global", "PictureFolder", "/somewhere/else");
        QString reason;
        const bool written = ini.UpdateFile(&reason);
        EXPECT_EQ(written, reason.isEmpty());
        return reason;
    }
    return kivSavePicture(file, QSizeF(640, 444), BusyDrawing);
}

QString FileName(TTarget target) {
    static const char* const names[] = {"Frostline.ini", "chart.png", "chart.svg", "chart.pdf"};
    return QString::fromLatin1(names[int(target)]);
}

class WriteFailureTest : public testing::TestWithParam<TFaultCase> {};

TEST_P(WriteFailureTest, LeavesTheOldFileAsItWasAndSaysWhy) {
    TFaultyFolder disk(GetParam().Fault);
    if (!disk.Skip().empty()) GTEST_SKIP() << disk.Skip();
    const QString file = QString::fromStdString(disk.Folder()) + '/' + FileName(GetParam().Target);
    const bool folderThere = GetParam().Fault != TDiskFault::Missing;
    const std::string old = GetParam().Target == TTarget::Settings
                                ? LargeSettings().toStdString()
                                : std::string("an old picture the user keeps");
    if (folderThere) {
        ASSERT_TRUE(TFaultyFolder::WriteFile(file.toStdString(), old));
    }
    const std::string before = disk.Listing();

    disk.Arm();
    const QString reason = Save(GetParam().Target, file);
    disk.Disarm();

    EXPECT_TRUE(reason.contains(file)) << reason.toStdString();
    EXPECT_EQ(disk.Listing(), before); // no temporary file left behind
    if (folderThere) {
        EXPECT_EQ(TFaultyFolder::ReadFile(file.toStdString()), old);
    } else {
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(disk.Folder())));
    }
}

std::vector<TFaultCase> AllCases() {
    std::vector<TFaultCase> cases;
    for (TTarget t : {TTarget::Settings, TTarget::Png, TTarget::Svg, TTarget::Pdf})
        for (TDiskFault f :
             {TDiskFault::Full, TDiskFault::NearlyFull, TDiskFault::ReadOnly, TDiskFault::Missing})
            cases.push_back({t, f});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, WriteFailureTest, testing::ValuesIn(AllCases()), CaseName);

// The same saves on a healthy disk succeed, so the failures above are the disk's.
TEST(SafeFile, TheSameSavesSucceedWhereThereIsRoom) {
    QTemporaryDir dir;
    for (TTarget t : {TTarget::Settings, TTarget::Png, TTarget::Svg, TTarget::Pdf}) {
        const QString file = dir.filePath(FileName(t));
        ASSERT_TRUE(TFaultyFolder::WriteFile(file.toStdString(), LargeSettings().toStdString()));
        EXPECT_EQ(Save(t, file), QString()) << file.toStdString();
        EXPECT_GT(QFileInfo(file).size(), 10000) << file.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// A new file is made as any program makes one, under the user's umask; a replaced file keeps
// the mode its owner gave it.
TEST(SafeFile, ModesFollowTheUmaskOrTheReplacedFile) {
    QTemporaryDir dir;
    struct TModeCase {
        mode_t Umask;
        mode_t Existing; // 0: no file yet
        mode_t Expected;
    };
    const TModeCase cases[] = {
        {022, 0, 0644}, {027, 0, 0640}, {077, 0, 0600}, {022, 0600, 0600}, {077, 0664, 0664}};
    int n = 0;
    for (const TModeCase& c : cases) {
        const QString file = dir.filePath(QStringLiteral("file%1").arg(n++));
        if (c.Existing) {
            ASSERT_TRUE(TFaultyFolder::WriteFile(file.toStdString(), "old"));
            ::chmod(file.toLocal8Bit().constData(), c.Existing);
        }
        const mode_t saved = ::umask(c.Umask);
        const QString reason = kivWriteFile(file, QByteArray("new"));
        ::umask(saved);
        ASSERT_EQ(reason, QString());
        struct stat st {};
        ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.Expected) << std::oct << c.Umask << ' ' << c.Existing;
        EXPECT_EQ(TFaultyFolder::ReadFile(file.toStdString()), "new");
    }
}

// What stands at the target and is no regular file (a folder, a pipe, a link to a pipe) is
// never written over: renaming over it would destroy it.
TEST(SafeFile, OnlyARegularFileIsReplaced) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder"), fifo = dir.filePath("fifo"),
                  link = dir.filePath("link");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString& target : {folder, fifo, link}) {
        const QString reason = kivWriteFile(target, QByteArray("new"));
        EXPECT_TRUE(reason.contains(target)) << reason.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    struct stat st {};
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              3);
}

// A link to a regular file is followed: the file it names gets the new content, the link stays.
TEST(SafeFile, ALinkedFileIsReplacedBehindItsLink) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.ini"), link = dir.filePath("link.ini");
    ASSERT_TRUE(TFaultyFolder::WriteFile(real.toStdString(), "old"));
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(kivWriteFile(link, QByteArray("new")), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TFaultyFolder::ReadFile(real.toStdString()), "new");
}

// A writer that gives up (a picture it cannot draw) leaves the old file too.
TEST(SafeFile, AWriterThatFailsLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("kept.txt");
    ASSERT_TRUE(TFaultyFolder::WriteFile(file.toStdString(), "old"));
    const QString reason = kivWriteFile(file, [](QIODevice& d) {
        d.write("half of it");
        return false;
    });
    EXPECT_TRUE(reason.contains(file)) << reason.toStdString();
    EXPECT_EQ(TFaultyFolder::ReadFile(file.toStdString()), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
