/*
 * Tests the language selection dialog. It lists a leading English row, then one row per language
 * subfolder of a locale directory in name order. Each row shows the language's own name and a
 * percentage read from TranslatePct.ini, or 100 when the file has no entry for it. The tests also
 * cover mapping a code to a selected row and back, translating the dialog's own texts through the
 * shared translator, and closing with accept or reject. Each test builds its folders and ini file
 * in a fresh temporary directory.
 */
#include "CkivTranslator.h"
#include "DLanguage.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TRows = QList<std::pair<QString, QString>>;

// Reads the caption and percentage of every row in table order, so a whole listing can be compared
// in one expectation.
TRows Rows(const TLanguageDlg& dialog) {
    TRows rows;
    for (int r = 0; r < dialog.LVItems->rowCount(); ++r)
        rows << std::pair{dialog.LVItems->item(r, 0)->text(), dialog.LVItems->item(r, 1)->text()};
    return rows;
}

class LanguageDlgTest : public ::testing::Test {
protected:
    // The translator is shared by all tests, so switching it to English first keeps a language
    // left by an earlier test from changing the captions.
    void SetUp() override { kivTranslator().UseLanguage("en"); }

    // A bare <code>/LC_MESSAGES folder with no catalogue in it is enough for the dialog to list a
    // row.
    void AddFolders(const QStringList& codes) {
        for (const QString& code : codes)
            QDir().mkpath(FDir.filePath(code + "/LC_MESSAGES"));
    }
    // Writes the bytes verbatim, so tests can hand the dialog damaged input. ASSERT_TRUE in a void
    // helper ends only the helper, not the test.
    void WritePercentages(const QByteArray& text) {
        QFile file(FDir.filePath("TranslatePct.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString Dir() const { return FDir.path(); }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(LanguageDlgTest, ListsTheCataloguesOfTheBuild) {
    const TLanguageDlg dialog(nullptr, FROSTLINE_LOCALE_DIR);
    // Each language by its own name.
    EXPECT_EQ(Rows(dialog), TRows({{"English", "100"}, {"Dansk", "100"}, {"Deutsch", "100"}}));
    EXPECT_EQ(dialog.windowTitle(), "Select language");
    EXPECT_EQ(dialog.LVItems->horizontalHeaderItem(1)->text(), "% translated");
    EXPECT_EQ(dialog.LVItems->columnWidth(0), 200);
    EXPECT_EQ(dialog.LVItems->columnWidth(1), 100);
    EXPECT_TRUE(dialog.OKBtn->isDefault());
}

TEST_F(LanguageDlgTest, PercentagesComeFromTheIniFile) {
    AddFolders({"de", "da"});
    // Only Danish has an entry, so German shows 100. The capital key DA still matches the folder
    // da.
    WritePercentages("[TranslatePct]\nDA=85\n");
    const TLanguageDlg dialog(nullptr, Dir());
    EXPECT_EQ(Rows(dialog), TRows({{"English", "100"}, {"Dansk", "85"}, {"Deutsch", "100"}}));
}

TEST_F(LanguageDlgTest, UnknownFoldersGiveEmptyCaptions) {
    // Capitals sort first, so DA comes before en. DA and xx are no known codes and get empty
    // captions, yet the ini still supplies their percentages, and da matches DA.
    AddFolders({"DA", "en", "xx"});
    WritePercentages("[TranslatePct]\nda=85\nxx=3\n");
    const TLanguageDlg dialog(nullptr, Dir());
    EXPECT_EQ(Rows(dialog), TRows({{"English", "100"}, {"", "85"}, {"English", "100"}, {"", "3"}}));
}

TEST_F(LanguageDlgTest, MissingOrDamagedFilesGiveOnlyWhatIsThere) {
    // A directory that does not exist still yields the English row.
    EXPECT_EQ(Rows(TLanguageDlg(nullptr, Dir() + "/missing")), TRows({{"English", "100"}}));
    AddFolders({"de"});
    // A plain file beside the folders is not listed.
    QFile(FDir.filePath("stray.txt")).open(QIODevice::WriteOnly);
    static const char garbage[] = "\x00\xff\x95\x04\x12\xde[TranslatePct\nde\n=5";
    // sizeof minus one keeps the embedded zero bytes but drops the terminator. An ini the reader
    // cannot use leaves German at 100.
    WritePercentages(QByteArray(garbage, sizeof(garbage) - 1));
    EXPECT_EQ(Rows(TLanguageDlg(nullptr, Dir())), TRows({{"English", "100"}, {"Deutsch", "100"}}));
}

TEST_F(LanguageDlgTest, LangCodePreselectsAndReadsBack) {
    AddFolders({"da", "de", "en", "fr_BE", "wa"});
    TLanguageDlg dialog(nullptr, Dir());
    // Each pair is the code written and the code read back. Codes that match no row read back as
    // en, and wa reads back as fr_BE, the code the language table gives for the name Walloon.
    const std::pair<const char*, const char*> cases[] = {
        {"da", "da"}, {"da_DK", "da"}, {"de_AT", "en"},    {"vo", "en"},
        {"", "en"},   {"xx", "en"},    {"fr_BE", "fr_BE"}, {"wa", "fr_BE"}};
    for (const auto& [written, read] : cases) {
        dialog.SetLangCode(written);
        EXPECT_EQ(dialog.LangCode(), read) << written;
    }
    // With no row selected the dialog reports vo.
    dialog.LVItems->clearSelection();
    EXPECT_EQ(dialog.LangCode(), "vo");
}

TEST_F(LanguageDlgTest, RowWithoutKnownLanguageYieldsNoLanguage) {
    AddFolders({"xx"});
    TLanguageDlg dialog(nullptr, Dir());
    // Row 1 is the xx folder, whose language is unknown, so it also yields vo.
    dialog.LVItems->selectRow(1);
    EXPECT_EQ(dialog.LangCode(), "vo");
}

// Points the shared translator at the built catalogues in Danish, then restores English and the
// previous locale directory at the end. EXPECT failures do not abort, so the restore always runs.
TEST_F(LanguageDlgTest, TranslatesItselfAndRetranslates) {
    TkivTranslator& runtime = kivTranslator();
    const QString oldDir = runtime.LocaleDir();
    runtime.SetLocaleDir(FROSTLINE_LOCALE_DIR);
    runtime.TextDomain("Frostline");
    runtime.UseLanguage("da");
    TLanguageDlg dialog(nullptr, FROSTLINE_LOCALE_DIR);
    EXPECT_EQ(dialog.windowTitle(), "Vælg sprog");
    EXPECT_EQ(dialog.LVItems->horizontalHeaderItem(0)->text(), "Sprog");
    EXPECT_EQ(dialog.CancelBtn->text(), "Annuller");
    // Language names stay in their own language whatever the interface language is.
    EXPECT_EQ(dialog.LVItems->item(1, 0)->text(), "Dansk") << "in every language";

    dialog.show();
    const QImage image = dialog.grab().toImage();
    // The screenshot is saved for inspection only; nothing compares it.
    image.save(FROSTLINE_TEST_OUTPUT_DIR "/LanguageDlg_da.png");

    runtime.UseLanguage("de");
    // ReTranslate rereads every text from the translator after its language has changed.
    dialog.ReTranslate();
    EXPECT_EQ(dialog.windowTitle(), "Sprache wählen");
    EXPECT_EQ(dialog.LVItems->horizontalHeaderItem(1)->text(), "% übersetzt");
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    runtime.UseLanguage("en");
    runtime.SetLocaleDir(oldDir);
}

TEST_F(LanguageDlgTest, OkAndCancelCloseWithTheirResults) {
    TLanguageDlg dialog(nullptr, Dir());
    dialog.show();
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog is shown again because clicking OK closed it.
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
