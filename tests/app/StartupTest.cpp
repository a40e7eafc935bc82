// Start-up and the settings file: page restored, defaults for missing or damaged files, the
// page written back when the window closes.
#include "../FaultyFolder.h"
#include "../FileDialogAnswer.h"
#include "AppTestSupport.h"

#include "CkivIniFile.h"
#include "TOneStagePageWidget.h"
#include "kivPictureFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TStartCase {
    const char* Name;
    QByteArray File; // empty: no settings file
    int Page;
};

class StartupTest : public testing::TestWithParam<TStartCase> {};

TEST_P(StartupTest, OpensTheRememberedPageOrOneStage) {
    QFile::remove(SettingsFile());
    if (!GetParam().File.isEmpty()) WriteSettings(GetParam().File);
    auto form = StartProgram();
    EXPECT_EQ(form->PCMain()->currentIndex(), GetParam().Page);
    EXPECT_FALSE(form->PCMain()->isTabVisible(TForm1::piFullScreenOff));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Frostline. Version 3.0.2"));
    EXPECT_EQ(form->centralWidget()->size(), QSize(1080, 711));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartupTest,
    testing::Values(TStartCase{"noFile", {}, 0}, TStartCase{"ejector", "[Global]\nTabIdx=3\n", 3},
                    TStartCase{"gasBypass", "[Global]\r\nLanguageID=\r\nTabIdx=1\r\n", 1},
                    TStartCase{"hiddenPage", "[Global]\nTabIdx=2\n", 0},
                    TStartCase{"noSuchPage", "[Global]\nTabIdx=17\n", 0},
                    TStartCase{"negative", "[Global]\nTabIdx=-1\n", 0},
                    TStartCase{"garbage", QByteArray("\x00\xff[Glo\nTabIdx=\x01zz\n", 16), 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Settings, ClosingWritesPageAndLanguage) {
    QFile::remove(SettingsFile());
    {
        auto form = StartProgram();
        form->PCMain()->setCurrentIndex(TForm1::piGasBypass);
        form->close();
    }
    const QByteArray text = ReadSettings();
    EXPECT_TRUE(text.contains("[Global]")) << text.constData();
    EXPECT_TRUE(text.contains("TabIdx=1")) << text.constData();
    EXPECT_TRUE(text.contains("LanguageID=")) << text.constData();
    auto again = StartProgram();
    EXPECT_EQ(again->PCMain()->currentIndex(), TForm1::piGasBypass);
}

TEST(Settings, TheFolderOfTheLastSavedDiagramIsKept) {
    WriteSettings("[Global]\nTabIdx=0\nPictureFolder=/somewhere/pictures\n");
    {
        auto form = StartProgram();
        EXPECT_EQ(kivPictureFolder(), QStringLiteral("/somewhere/pictures"));
        kivPictureFolder() = QStringLiteral("/elsewhere");
    }
    EXPECT_TRUE(ReadSettings().contains("PictureFolder=/elsewhere")) << ReadSettings().constData();
    kivPictureFolder().clear();
}

TEST(Settings, StoredLanguageIsSwitchedOnAtStart) {
    WriteSettings("[Global]\nLanguageID=da\nTabIdx=0\n");
    auto form = StartProgram();
    EXPECT_EQ(kivTranslator().CurrentLanguage(), QStringLiteral("da"));
    EXPECT_TRUE(
        Caption(form->PageOneStage(), "Te").startsWith(QStringLiteral("Fordampningstemperatur")))
        << Caption(form->PageOneStage(), "Te").toStdString();
    form.reset();
    kivTranslator().UseLanguage(QStringLiteral("en"));
    settings::LanguageID().clear();
}

TEST(Settings, UnwritableFileDoesNotStopClosing) {
    QFile::remove(SettingsFile());
    auto form = StartProgram();
    // A folder where the file should be: the write fails, the window still closes.
    QDir().mkpath(SettingsFile());
    EXPECT_FALSE(settings::SaveSettings().isEmpty());
    EXPECT_NO_THROW(form.reset());
    QDir(SettingsFile()).removeRecursively();
}

// Answers the modal windows that open while it lives: a file dialog with File, a message box
// by noting its text and closing it.
class TModalAnswers {
public:
    explicit TModalAnswers(QString file = QString()) : FFile(std::move(file)) {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Answer(); });
        FTimer.start(10);
    }
    QStringList Messages;

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (FAccepting == files) return;
            FAccepting = files;
            SelectFileAsTyped(files, FFile);
            // Later, outside this timer: accepting may ask "replace it?" in a loop of its own.
            QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click(); // the file dialog's "replace it?"
                return;
            }
            Messages << box->text();
            box->accept();
        }
    }
    QString FFile;
    QPointer<QFileDialog> FAccepting;
    QTimer FTimer;
};

// A settings file of 40 KB with a section the program does not know: more than an all but full
// disk takes.
QByteArray LargeSettings() {
    QByteArray text = "[Global]\nLanguageID=\nTabIdx=3\n\n; the user's own notes\n[Notes]\n";
    for (int i = 0; text.size() < 40000; ++i)
        text += "Note" + QByteArray::number(i) + "=kept whatever happens\n";
    return text;
}

// The settings file on a disk that fills up: closing the window leaves the old file byte for
// byte and says so while the window is still there.
TEST(Settings, ClosingOnAFullDiskKeepsTheFileAndSaysSo) {
    TFaultyFolder disk(TDiskFault::NearlyFull);
    if (!disk.Skip().empty()) GTEST_SKIP() << disk.Skip();
    const std::string real = disk.Folder() + "/Frostline.ini";
    ASSERT_TRUE(TFaultyFolder::WriteFile(real, LargeSettings().toStdString()));
    QFile::remove(SettingsFile());
    ASSERT_TRUE(QFile::link(QString::fromStdString(real), SettingsFile()));

    auto form = StartProgram();
    EXPECT_EQ(form->PCMain()->currentIndex(), TForm1::piEjector);
    form->PCMain()->setCurrentIndex(TForm1::piGasBypass);
    TModalAnswers answers;
    disk.Arm();
    form->close();
    form.reset();
    disk.Disarm();
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith("The settings could not be saved."))
        << answers.Messages[0].toStdString();
    EXPECT_TRUE(answers.Messages[0].contains(SettingsFile()));
    EXPECT_EQ(TFaultyFolder::ReadFile(real), LargeSettings().toStdString());

    // With room again the page is written, and the unknown section stays.
    form = StartProgram();
    form->PCMain()->setCurrentIndex(TForm1::piGasBypass);
    form->close();
    form.reset();
    const QByteArray text = ReadSettings();
    EXPECT_TRUE(text.contains("TabIdx=1\n")) << text.left(80).constData();
    EXPECT_TRUE(text.contains("; the user's own notes\n[Notes]\nNote0=kept whatever happens\n"));
    // Everything as it was but the page, with the pages' settings after it.
    EXPECT_TRUE(text.startsWith(LargeSettings().replace("TabIdx=3", "TabIdx=1")));
    EXPECT_TRUE(text.contains("[Page.one-stage]\n"));
    QFile::remove(SettingsFile());
}

// "Save diagram as" onto a full disk: the old picture stays as it was, and the window says so.
TEST(Settings, SavingTheDiagramOnAFullDiskKeepsTheOldPicture) {
    QFile::remove(SettingsFile());
    auto form = StartProgram();
    for (const char* name : {"chart.png", "chart.svg", "chart.pdf"}) {
        TFaultyFolder disk(TDiskFault::NearlyFull);
        if (!disk.Skip().empty()) GTEST_SKIP() << disk.Skip();
        const std::string file = disk.Folder() + '/' + name;
        ASSERT_TRUE(TFaultyFolder::WriteFile(file, "the picture of last week"));
        TModalAnswers answers(QString::fromStdString(file));
        disk.Arm();
        form->EditSaveDiagramCmdExecute();
        disk.Disarm();
        ASSERT_EQ(answers.Messages.size(), 1) << name;
        EXPECT_TRUE(answers.Messages[0].contains(QString::fromStdString(file)))
            << answers.Messages[0].toStdString();
        EXPECT_EQ(TFaultyFolder::ReadFile(file), "the picture of last week");
        EXPECT_EQ(disk.Listing(), name);
    }
    kivPictureFolder().clear();
}

// A settings file too large to be one: the window says once that it was not read, and the
// file is left as it is, however the window closes.
TEST(Settings, AnOversizedFileIsNotReadSaidOnceAndLeftAsItIs) {
    QByteArray text = "[Global]\nTabIdx=3\n";
    text += QByteArray(TkivIniFile::MaxFileSize, ';');
    WriteSettings(text);
    auto form = StartProgram();
    QApplication::processEvents();
    EXPECT_EQ(form->PCMain()->currentIndex(), TForm1::piOneStage);
    const auto boxes = form->findChildren<QMessageBox*>("SettingsNotRead");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[0]->text().contains(SettingsFile())) << boxes[0]->text().toStdString();
    EXPECT_TRUE(boxes[0]->text().contains("leaves the file as it is"));
    boxes[0]->accept();
    TModalAnswers answers;
    form->PCMain()->setCurrentIndex(TForm1::piGasBypass);
    form->close();
    form.reset();
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join('|').toStdString();
    EXPECT_EQ(ReadSettings(), text);
    QFile::remove(SettingsFile());
}

// A stored language that names a path rather than an installed catalogue gives English, and
// English is what is stored again.
TEST(Settings, AStoredLanguageIsACatalogueNeverAPath) {
    WriteSettings("[Global]\nLanguageID=../../../../elsewhere/evil\nTabIdx=0\n");
    auto form = StartProgram();
    EXPECT_EQ(kivTranslator().CurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(settings::LanguageID(), QStringLiteral("en"));
    EXPECT_TRUE(Caption(form->PageOneStage(), "Te").startsWith("Evaporation temperature"));
    form->close();
    form.reset();
    EXPECT_TRUE(ReadSettings().contains("LanguageID=en\n")) << ReadSettings().constData();
    settings::LanguageID().clear();
}

} // namespace
