// Start-up and the settings file: page restored, defaults for missing or damaged files, the
// page written back when the window closes.
#include "AppTestSupport.h"

#include "TOneStagePageWidget.h"
#include "kivPictureFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>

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
    EXPECT_FALSE(settings::SaveSettings());
    EXPECT_NO_THROW(form.reset());
    QDir(SettingsFile()).removeRecursively();
}

} // namespace
