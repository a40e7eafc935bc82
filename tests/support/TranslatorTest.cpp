/*
 * Google Test cases for TkivTranslator. They cover switching a widget tree between catalogues and
 * back, which texts it leaves alone, and how a language code picks a catalogue file. They check
 * that damaged, non-UTF-8, non-regular or path-like catalogues are refused, and that the default
 * QLocale follows the language. The fixture points the translator at the installed locale folder
 * and collects message-sink calls in FMessages. TSampleWindow builds one widget of each translated
 * kind, and Texts reads them back in the order the English, Danish and German lists use.
 */
#include "CkivTranslator.h"
#include "MoBuilder.h"
#include "kivTr.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {

// Parent folders are created first. ASSERT_TRUE in a void helper returns only from this function
// on failure, so the calling test goes on and fails later on its expectations.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A window with one text of every kind the runtime translates, in English.
struct TSampleWindow {
    QWidget Window;
    QLabel* Label;
    QPushButton* Button;
    QGroupBox* Group;
    QCheckBox* Check;
    QTabWidget* Tabs;
    QMenu* FileMenu;
    QAction* Print;
    QTableWidget* Table;
    QLineEdit* Edit;

    // Every child gets Window or Group as parent, so Qt owns them and the raw pointers stay valid
    // for the struct's life; the tab pages have no parent until addTab reparents them into Tabs.
    TSampleWindow() {
        Window.setWindowTitle("Select language");
        Label = new QLabel("Evaporation temperature: 0 °C", &Window);
        Label->setToolTip("High pressure");
        Button = new QPushButton("Cancel", &Window);
        Group = new QGroupBox("Project Group", &Window);
        Check = new QCheckBox("Controlled", Group);
        Tabs = new QTabWidget(&Window);
        Tabs->addTab(new QWidget, "One stage");
        Tabs->addTab(new QWidget, "One stage ejector");
        auto* menuBar = new QMenuBar(&Window);
        FileMenu = menuBar->addMenu("&File");
        Print = FileMenu->addAction("&Print...");
        Print->setStatusTip("Print");
        Table = new QTableWidget(0, 2, &Window);
        Table->setHorizontalHeaderItem(0, new QTableWidgetItem("Language"));
        Table->setHorizontalHeaderItem(1, new QTableWidgetItem("% translated"));
        Edit = new QLineEdit(&Window);
        Edit->setText("Cancel"); // typed by the user: never translated
        Edit->setPlaceholderText("Language");
    }

    // The order must match the expected lists entry by entry. Print's tool tip is never set, so Qt
    // derives it from "&Print..." without the ampersand and dots, which is why the lists expect
    // Print twice in a row.
    QStringList Texts() const {
        return {Window.windowTitle(),
                Label->text(),
                Label->toolTip(),
                Button->text(),
                Group->title(),
                Check->text(),
                Tabs->tabText(0),
                Tabs->tabText(1),
                FileMenu->title(),
                Print->text(),
                Print->statusTip(),
                Print->toolTip(),
                Table->horizontalHeaderItem(0)->text(),
                Table->horizontalHeaderItem(1)->text(),
                Edit->text(),
                Edit->placeholderText()};
    }
};

// The second-to-last entry is the line edit's typed text, which stays Cancel in every list because
// user input is not translated.
const QStringList English = {"Select language", "Evaporation temperature: 0 °C",
                             "High pressure",   "Cancel",
                             "Project Group",   "Controlled",
                             "One stage",       "One stage ejector",
                             "&File",           "&Print...",
                             "Print",           "Print",
                             "Language",        "% translated",
                             "Cancel",          "Language"};
const QStringList Danish = {"Vælg sprog",    "Fordampningstemperatur: 0 °C",
                            "Højtryk",       "Annuller",
                            "Projektgruppe", "Reguleret",
                            "Ettrins",       "Ettrins med ejektor",
                            "&Filer",        "&Udskriv...",
                            "Udskriv",       "Udskriv",
                            "Sprog",         "% oversat",
                            "Cancel",        "Sprog"};
const QStringList German = {"Sprache wählen", "Verdampfungstemperatur: 0 °C",
                            "Hochdruck",      "Abbrechen",
                            "Projektgruppe",  "Geregelt",
                            "Einstufig",      "Einstufig mit Ejektor",
                            "&Datei",         "&Drucken...",
                            "Drucken",        "Drucken",
                            "Sprache",        "% übersetzt",
                            "Cancel",         "Sprache"};

class TranslatorTest : public ::testing::Test {
protected:
    // Each test starts from the installed catalogues. The sink joins title and text with a bar so
    // one string comparison checks both.
    void SetUp() override {
        FTranslator.SetLocaleDir(FROSTLINE_LOCALE_DIR);
        FTranslator.TextDomain("Frostline");
        FTranslator.SetMessageSink(
            [this](const QString& title, const QString& text) { FMessages << title + '|' + text; });
    }
    // UseLanguage changes the default QLocale, so the value captured when the fixture was
    // constructed is put back for later tests.
    void TearDown() override { QLocale::setDefault(FLocale); }

    // A locale folder of the test's own with one catalogue.
    QString OwnCatalogue(const QString& code, const QByteArray& bytes) {
        // The translator looks for <folder>/<code>/LC_MESSAGES/<domain>.mo. The path is returned
        // so a test can compare it with CatalogueFile or a message text.
        const QString file = FDir.filePath(code + "/LC_MESSAGES/Frostline.mo");
        WriteFile(file, bytes);
        // From here on the installed catalogues are no longer found in this test, only those
        // written under FDir.
        FTranslator.SetLocaleDir(FDir.path());
        return file;
    }

    // Initialised before any UseLanguage runs, so it holds the default locale the test began with.
    QLocale FLocale;
    QTemporaryDir FDir;
    TkivTranslator FTranslator;
    QStringList FMessages;
};

} // namespace

// The first pass uses TranslateComponent and later switches use RetranslateComponent. Going back
// to en must give the original English after two translations, with no sink message.
TEST_F(TranslatorTest, SwitchesAWindowBetweenLanguagesAndBack) {
    TSampleWindow window;
    FTranslator.UseLanguage("da");
    FTranslator.TranslateComponent(&window.Window);
    EXPECT_EQ(window.Texts(), Danish);

    FTranslator.UseLanguage("de");
    FTranslator.RetranslateComponent(&window.Window);
    EXPECT_EQ(window.Texts(), German);

    FTranslator.UseLanguage("en");
    FTranslator.RetranslateComponent(&window.Window);
    EXPECT_EQ(window.Texts(), English);
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(TranslatorTest, TextsTheProgramWroteStayAndNewControlsJoinIn) {
    TSampleWindow window;
    FTranslator.UseLanguage("da");
    FTranslator.TranslateComponent(&window.Window);
    // The program overwrites a translated text; retranslation must keep this value instead of
    // replacing it.
    window.Label->setText("Fordampningstemperatur: -10 °C");
    // A label added after the first pass is picked up by RetranslateComponent and translated from
    // its English text.
    auto* late = new QLabel("High pressure", &window.Window);

    FTranslator.UseLanguage("de");
    FTranslator.RetranslateComponent(&window.Window);
    EXPECT_EQ(window.Label->text(), "Fordampningstemperatur: -10 °C");
    EXPECT_EQ(late->text(), "Hochdruck");
    EXPECT_EQ(window.Button->text(), "Abbrechen");
}

TEST_F(TranslatorTest, ExcludedClassesAreLeftAlone) {
    TSampleWindow window;
    // QPushButton and QCheckBox both derive from QAbstractButton, so both are skipped. The
    // QGroupBox that holds the check box is still translated.
    FTranslator.ExcludeClass("QAbstractButton");
    FTranslator.UseLanguage("de");
    FTranslator.TranslateComponent(&window.Window);
    EXPECT_EQ(window.Button->text(), "Cancel");
    EXPECT_EQ(window.Check->text(), "Controlled");
    EXPECT_EQ(window.Group->title(), "Projektgruppe");
}

TEST_F(TranslatorTest, RegionFallsBackToItsLanguage) {
    // da_DK has no catalogue of its own, so the da one is used while CurrentLanguage keeps the
    // full region code.
    FTranslator.UseLanguage("da_DK");
    EXPECT_EQ(FTranslator.CurrentLanguage(), "da_DK");
    EXPECT_TRUE(FTranslator.CatalogueFile().endsWith("/da/LC_MESSAGES/Frostline.mo"));
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Annuller");
}

TEST_F(TranslatorTest, RegionCatalogueComesBeforeTheLanguageOne) {
    OwnCatalogue("de", BuildMo({{"", MoHeader()}, {"Cancel", "Abbrechen"}}, false));
    const QString region =
        OwnCatalogue("de_AT", BuildMo({{"", MoHeader()}, {"Cancel", "Abbruch"}}, true));
    // Both de_AT and de catalogues exist; the region's file is chosen and its translation wins.
    FTranslator.UseLanguage("de_AT");
    EXPECT_EQ(FTranslator.CatalogueFile(), region);
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Abbruch");
}

TEST_F(TranslatorTest, CatalogueWithoutUtf8IsRefusedWithAMessage) {
    const QString file = OwnCatalogue(
        "xx",
        BuildMo({{"", MoHeader("text/plain; charset=ISO-8859-1")}, {"Cancel", "Annuller"}}, false));
    // A charset other than utf-8 turns translation off. There is exactly one sink message,
    // Translate returns its input, CatalogueFile is empty, and a later TranslateComponent adds no
    // second message.
    FTranslator.UseLanguage("xx");
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_EQ(FMessages[0], "Localization problem|The translation for the language code xx (in " +
                                file +
                                ") does not have charset=utf-8 in its Content-Type. Translations "
                                "are turned off.");
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Cancel");
    EXPECT_TRUE(FTranslator.CatalogueFile().isEmpty());
    TSampleWindow window;
    FTranslator.TranslateComponent(&window.Window);
    EXPECT_EQ(window.Texts(), English);
    EXPECT_EQ(FMessages.size(), 1);
}

TEST_F(TranslatorTest, DamagedOrMissingCataloguesLeaveTextsUntranslatedWithoutAWord) {
    QFile real(FROSTLINE_LOCALE_DIR "/da/LC_MESSAGES/Frostline.mo");
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    OwnCatalogue("empty", QByteArray());
    // The installed da catalogue is read only to cut it in half; the others are empty or filled
    // with one repeated byte.
    OwnCatalogue("truncated", whole.left(whole.size() / 2));
    OwnCatalogue("garbage", QByteArray(4096, '\x95'));
    // mkpath turns the catalogue path itself into a directory, so a folder stands where the file
    // is expected.
    QDir().mkpath(FDir.filePath("folder/LC_MESSAGES/Frostline.mo"));
    // An unknown code (fr) and the empty code are included. Each round builds a fresh window so an
    // earlier language cannot leak into the check.
    for (const char* code : {"empty", "truncated", "garbage", "folder", "fr", ""}) {
        FTranslator.UseLanguage(code);
        TSampleWindow window;
        FTranslator.TranslateComponent(&window.Window);
        EXPECT_EQ(window.Texts(), English) << code;
        EXPECT_TRUE(FTranslator.CatalogueFile().isEmpty()) << code;
    }
    EXPECT_TRUE(FMessages.isEmpty());
}

// A language code from the settings names a catalogue in the locale folder, never a path: a
// catalogue that a path could reach stays unread, and English is used with a warning.
TEST_F(TranslatorTest, ALanguageNamesAnInstalledCatalogueNeverAPath) {
    const QByteArray evil = BuildMo({{"", MoHeader()}, {"Cancel", "Taken over"}}, false);
    WriteFile(FDir.filePath("elsewhere/evil/LC_MESSAGES/Frostline.mo"), evil);
    WriteFile(FDir.filePath("locale/de/LC_MESSAGES/Frostline.mo"),
              BuildMo({{"", MoHeader()}, {"Cancel", "Abbrechen"}}, false));
    // The OS resolves de/.. because de exists, so this writes locale/evil: a catalogue reachable
    // under the locale folder, which the codes de/../evil and evil/ must still not reach.
    WriteFile(FDir.filePath("locale/de/../evil/LC_MESSAGES/Frostline.mo"), evil);
    FTranslator.SetLocaleDir(FDir.filePath("locale"));
    // Static because only a lambda without captures converts to QtMessageHandler, so the handler
    // cannot capture a local list.
    static QStringList warnings;
    warnings.clear();
    // Warnings are counted only while this handler is installed; the previous handler is put back
    // before the count is checked.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg) warnings << m;
        });
    const QStringList codes = {"../elsewhere/evil",
                               "../../elsewhere/evil",
                               FDir.filePath("elsewhere/evil"),
                               "de/../evil",
                               "evil/",
                               "de_AT/..",
                               "fr"};
    for (const QString& code : codes) {
        // Each code follows de, so a refusal is shown by a switch to en rather than by de staying
        // in place.
        FTranslator.UseLanguage("de");
        FTranslator.UseLanguage(code);
        EXPECT_EQ(FTranslator.CurrentLanguage(), "en") << code.toStdString();
        EXPECT_EQ(FTranslator.Translate("Cancel"), "Cancel") << code.toStdString();
        // The default locale is reset to English on each refusal as well, so numbers use a decimal
        // point.
        EXPECT_EQ(QLocale().toString(2.5, 'f', 1), "2.5") << code.toStdString();
    }
    qInstallMessageHandler(previous);
    // Exactly one Qt warning per refused code, and none through the message sink.
    EXPECT_EQ(warnings.size(), codes.size());
    EXPECT_TRUE(FMessages.isEmpty());
    // The installed ones pass, a region through its language.
    for (const char* code : {"de", "de_AT", "en", "en_GB", "vo"})
        EXPECT_TRUE(FTranslator.IsInstalled(code)) << code;
    // locale has no de_AT folder, so this reaches de's catalogue through the language.
    FTranslator.UseLanguage("de_AT");
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Abbrechen");
}

// A pipe or a device in a catalogue's place is not read: opening the pipe would wait for a
// writer for ever, reading the device would never end.
TEST_F(TranslatorTest, ACatalogueThatIsNoRegularFileIsNotRead) {
    OwnCatalogue("xx", BuildMo({{"", MoHeader()}, {"Cancel", "Annuller"}}, false));
    FTranslator.UseLanguage("xx");
    ASSERT_EQ(FTranslator.Translate("Cancel"), "Annuller");
    // Separate folders, so each special file sits alone at the catalogue path.
    QTemporaryDir pipeDir, deviceDir;
    const QString fifo = pipeDir.filePath("xx/LC_MESSAGES/Frostline.mo");
    QDir().mkpath(QFileInfo(fifo).path());
    // A named pipe at the catalogue path; opening it for reading would block until a writer
    // appears.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString device = deviceDir.filePath("xx/LC_MESSAGES/Frostline.mo");
    QDir().mkpath(QFileInfo(device).path());
    // The symlink makes the catalogue path lead to a character device that never reaches end of
    // file.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& dir : {pipeDir.path(), deviceDir.path()}) {
        FTranslator.SetLocaleDir(dir); // the language stays; its catalogue is looked for again
        // Translate runs on another thread so a blocking open or an endless read shows up as a
        // one-second timeout instead of hanging the test run.
        auto translated =
            std::async(std::launch::async, [this] { return FTranslator.Translate("Cancel"); });
        // On a timeout, opening the fifo for writing releases a reader blocked in open. Without
        // this, the future's destructor, which waits for the async task, would hang.
        if (translated.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            QFile release(fifo);
            release.open(QIODevice::WriteOnly);
            FAIL() << "the catalogue in " << dir.toStdString() << " held the translation up";
        }
        EXPECT_EQ(translated.get(), "Cancel") << dir.toStdString();
        EXPECT_TRUE(FTranslator.CatalogueFile().isEmpty());
    }
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(TranslatorTest, OtherTextDomainHasNoCatalogue) {
    FTranslator.UseLanguage("de");
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Abbrechen");
    // The domain names the catalogue file, and the locale folder holds none for this domain.
    FTranslator.TextDomain("Other");
    EXPECT_EQ(FTranslator.Translate("Cancel"), "Cancel");
}

TEST_F(TranslatorTest, EmptyTextStaysEmpty) {
    FTranslator.UseLanguage("de");
    // In a catalogue the empty msgid holds the header, so translating the empty string must not
    // return it.
    EXPECT_EQ(FTranslator.Translate(""), "");
}

TEST_F(TranslatorTest, StartsWithTheSystemLanguage) {
    // A translator that was never given a language starts with the system locale's name.
    const TkivTranslator fresh;
    EXPECT_EQ(fresh.CurrentLanguage(), QLocale::system().name());
    EXPECT_EQ(TkivTranslator::SystemLanguage(), QLocale::system().name());
}

TEST_F(TranslatorTest, NumbersFollowTheChosenLanguage) {
    FTranslator.UseLanguage("de");
    // UseLanguage also sets the default QLocale, so German formats 2.5 with a decimal comma.
    EXPECT_EQ(QLocale().toString(2.5, 'f', 2), "2,50");
    FTranslator.UseLanguage("en");
    EXPECT_EQ(QLocale().toString(2.5, 'f', 2), "2.50");
    FTranslator.UseLanguage("vo");
    EXPECT_EQ(QLocale(), QLocale::system());
}

TEST_F(TranslatorTest, DefaultLocaleFolderIsBesideTheProgram) {
    EXPECT_EQ(TkivTranslator::DefaultLocaleDir(),
              QCoreApplication::applicationDirPath() + "/locale");
}

// kivTr goes through the process-wide runtime, which other code shares. Its folder and the default
// locale are saved first and put back at the end.
TEST(Translation, MarkedTextsGoThroughTheProgramsRuntime) {
    const QLocale locale;
    TkivTranslator& runtime = kivTranslator();
    const QString oldDir = runtime.LocaleDir();
    runtime.SetLocaleDir(FROSTLINE_LOCALE_DIR);
    runtime.TextDomain("Frostline");
    runtime.UseLanguage("de");
    EXPECT_EQ(kivTr("Cancel"), "Abbrechen");
    EXPECT_EQ(kivTr(QString("High pressure")), "Hochdruck");
    // kivTrNoop hands the text on unchanged, so kivTr translates it here.
    EXPECT_EQ(kivTr(kivTrNoop("Unit tests")), "Modultests");
    runtime.UseLanguage("en");
    EXPECT_EQ(kivTr("Cancel"), "Cancel");
    runtime.SetLocaleDir(oldDir);
    QLocale::setDefault(locale);
}
