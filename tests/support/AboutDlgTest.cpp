/*
 * Tests the about dialog in a shown window: its texts, size, colours and OK button in English,
 * that no label is clipped or overlaps in German, the Danish translations, and the partner badges
 * and links. The fixture points the translator at the test locale folder and replaces the URL
 * opener with one that records each address, so clicks open nothing. TearDown puts the opener,
 * language, locale folder and default locale back for the next test. Pictures of the dialog go to
 * the test output folder so they can be checked by eye.
 */
#include "CkivEMailLabel.h"
#include "CkivPartnerBadge.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "CkivUrlOpener.h"
#include "DAboutFrostline.h"
#include "URLLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutDlgTest : public ::testing::Test {
protected:
    // The old locale folder is stored before it is changed so TearDown can restore it, and English
    // is chosen explicitly because an earlier test may have left another language.
    void SetUp() override {
        FOldDir = kivTranslator().LocaleDir();
        kivTranslator().SetLocaleDir(FROSTLINE_LOCALE_DIR);
        kivTranslator().TextDomain("Frostline");
        kivTranslator().UseLanguage("en");
        // Returning true reports the address as opened; the lambda captures this, so it must be
        // removed before the fixture goes away.
        kivSetUrlOpener([this](const QUrl& url) {
            FOpened << url.toString();
            return true;
        });
    }
    void TearDown() override {
        // An empty opener replaces the recording lambda, which points into this fixture and its
        // list.
        kivSetUrlOpener({});
        kivTranslator().UseLanguage("en");
        kivTranslator().SetLocaleDir(FOldDir);
        // FLocale was taken when the fixture was built, so the default locale returns to what it
        // was before the test.
        QLocale::setDefault(FLocale);
    }

    // An ASSERT inside a helper only leaves the helper, so the calling test goes on after a failed
    // exposure and its later checks fail on their own.
    static void Show(TAboutFrostlineDlg& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QLocale FLocale;
    QString FOldDir;
    QStringList FOpened;
};

} // namespace

TEST_F(AboutDlgTest, ShowsNameVersionAndCopyright) {
    TAboutFrostlineDlg dialog;
    Show(dialog);
    dialog.grab().save(FROSTLINE_TEST_OUTPUT_DIR "/About_en.png");
    EXPECT_EQ(dialog.windowTitle(), "Frostline");
    EXPECT_EQ(dialog.size(), QSize(609, 455));
    EXPECT_EQ(dialog.LblProgName->text(), "Frostline");
    EXPECT_EQ(dialog.LblVersion->text(), "Version 3.0.2");
    const QString copyright = kivProductVersionHandler().Copyright();
    EXPECT_TRUE(copyright.contains(u'-'));
    EXPECT_EQ(dialog.LabelCpr->text(), copyright);
    EXPECT_EQ(dialog.LblProgName->palette().color(QPalette::WindowText), QColor(21, 107, 62));
    EXPECT_EQ(dialog.LblProgName->font().pixelSize(), 27);
    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(523, 420, 75, 25));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
}

TEST_F(AboutDlgTest, NoTextIsClipped) {
    kivTranslator().UseLanguage("de"); // the longest texts
    TAboutFrostlineDlg dialog;
    Show(dialog);
    // Every label but the picture must lie inside its parent and be at least as wide as its size
    // hint, or its text would be cut.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label == dialog.Image1) continue;
        const QWidget* parent = label->parentWidget();
        EXPECT_TRUE(parent->rect().contains(label->geometry()))
            << label->text().toStdString() << " leaves its box";
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    // Badges, e-mail label and link label are compared in pairs, but only when they share a
    // parent, because geometry is relative to the parent.
    QList<QWidget*> parts(dialog.Partners.begin(), dialog.Partners.end());
    parts << dialog.EMailLabel << dialog.URLLabel;
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            if (parts[i]->parentWidget() == parts[j]->parentWidget()) {
                EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()));
            }
}

TEST_F(AboutDlgTest, TranslatesWhenShown) {
    kivTranslator().UseLanguage("da");
    TAboutFrostlineDlg dialog;
    Show(dialog);
    dialog.grab().save(FROSTLINE_TEST_OUTPUT_DIR "/About_da.png");
    EXPECT_EQ(dialog.GBContact->title(), "Kontaktoplysninger:");
    EXPECT_EQ(dialog.GroupBox1->title(), "Projektgruppe");
    EXPECT_EQ(dialog.LblDepartment->text(), "Frostline-projektet");
    EXPECT_EQ(dialog.LblVersion->text(), "Version 3.0.2");
    EXPECT_EQ(dialog.windowTitle(), "Frostline");
}

TEST_F(AboutDlgTest, PartnersAndLinksOpenTheirAddresses) {
    TAboutFrostlineDlg dialog;
    Show(dialog);
    // The badges are clicked in order, and the recorded addresses must come in the same order as
    // each badge's own Url().
    ASSERT_EQ(dialog.Partners.size(), 8u);
    QStringList expected;
    for (TkivPartnerBadge* badge : dialog.Partners) {
        EXPECT_EQ(badge->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(20, 20));
        expected << badge->Url();
    }
    EXPECT_EQ(FOpened, expected);
    EXPECT_TRUE(FOpened.contains("https://www.qt.io"));

    FOpened.clear();
    QTest::mouseClick(dialog.EMailLabel, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(dialog.URLLabel, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(FOpened,
              QStringList({"mailto:" + dialog.EMailLabel->Email(), dialog.URLLabel->URL()}));
    EXPECT_EQ(dialog.URLLabel->ColorNormal(), QColor(0, 0, 128));

    FOpened.clear();
    // A press inside and a release outside the badge, at x = -30, must open nothing; a click
    // counts only when it is released on the badge.
    QTest::mousePress(dialog.Partners[0], Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(dialog.Partners[0], Qt::LeftButton, {}, QPoint(-30, 20));
    EXPECT_TRUE(FOpened.isEmpty());
}

TEST_F(AboutDlgTest, OkClosesWithOk) {
    TAboutFrostlineDlg dialog;
    Show(dialog);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}
