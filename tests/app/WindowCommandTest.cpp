// Commands of the main window: full screen and back, copy, print, language switch.
#include "../PdfProbe.h"
#include "AppTestSupport.h"
#include "TOneStagePageWidget.h"

#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using WindowCommandTest = TMainWindowTest;

TEST_F(WindowCommandTest, F11TwiceRestoresBoundsMenuAndHiddenTab) {
    Form->setGeometry(100, 80, 1080, 740);
    QApplication::processEvents();
    const QRect before = Form->geometry();
    QTest::keyClick(Form.get(), Qt::Key_F11);
    EXPECT_TRUE(Form->FullScreen());
    EXPECT_FALSE(Form->menuBar()->isVisible());
    EXPECT_TRUE(Form->PCMain()->isTabVisible(TForm1::piFullScreenOff));
    EXPECT_EQ(Form->geometry(), Form->screen()->geometry());
    QTest::keyClick(Form.get(), Qt::Key_F11);
    EXPECT_FALSE(Form->FullScreen());
    EXPECT_TRUE(Form->menuBar()->isVisible());
    EXPECT_FALSE(Form->PCMain()->isTabVisible(TForm1::piFullScreenOff));
    EXPECT_EQ(Form->geometry(), before);
}

TEST_F(WindowCommandTest, FullScreenOffTabLeavesFullScreenAndKeepsThePage) {
    Form->PCMain()->setCurrentIndex(TForm1::piEjector);
    Form->FullScreenCmd->trigger();
    ASSERT_TRUE(Form->FullScreen());
    Form->PCMain()->setCurrentIndex(TForm1::piFullScreenOff); // the click on its tab
    EXPECT_FALSE(Form->FullScreen());
    EXPECT_EQ(Form->PCMain()->currentIndex(), TForm1::piEjector);
    EXPECT_FALSE(Form->PCMain()->isTabVisible(TForm1::piFullScreenOff));
}

TEST_F(WindowCommandTest, CopyPutsTheClientAreaOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(1080, 711));
}

// The print is drawn, not a screen grab: its texts can be read back, and it fills the page's
// width in either orientation.
TEST_F(WindowCommandTest, PrintIsVectorAndFillsThePageWidth) {
    QTemporaryDir dir;
    Repaint(Form->PageOneStage());
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        const QString file = dir.filePath(QStringLiteral("window%1.pdf").arg(int(orientation)));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageOrientation(orientation);
            Form->PrintTo(printer);
        }
        const QString text = PdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("Evaporation temperature: 0")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Frostline")));        // the title
        EXPECT_TRUE(text.contains(QStringLiteral("183.00")));           // Qe
        EXPECT_TRUE(text.contains(QStringLiteral("saturated liquid"))); // the chart's own text
        const QImage page = PdfPage(file);
        ASSERT_FALSE(page.isNull());
        EXPECT_GE(InkWidthShare(page), 0.8);
        EXPECT_EQ(orientation == QPageLayout::Landscape, page.width() > page.height());
    }
}

TEST_F(WindowCommandTest, LanguageSwitchTranslatesAndChangesTheNumberFormat) {
    auto* one = Form->PageOneStage();
    Repaint(one);
    EXPECT_EQ(one->QeVal()->text(), QStringLiteral("183.00"));
    Form->ApplyLanguage(QStringLiteral("da"));
    EXPECT_EQ(settings::LanguageID(), QStringLiteral("da"));
    // Page 1 is recomputed at once with the new decimal separator.
    EXPECT_EQ(one->QeVal()->text(), QStringLiteral("183,00"));
    EXPECT_EQ(one->PointLabel(1)->text(), QStringLiteral("6,6 °C,35 bar"));
    EXPECT_TRUE(Caption(one, "Te").startsWith(QStringLiteral("Fordampningstemperatur: 0")));
    EXPECT_NE(Form->PCMain()->tabText(0), QStringLiteral("One stage"));
    Form->ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(Form->PCMain()->tabText(0), QStringLiteral("One stage"));
    EXPECT_EQ(Caption(one, "Te"), QStringLiteral("Evaporation temperature: 0 °C"));
    EXPECT_EQ(one->QeVal()->text(), QStringLiteral("183.00"));
    settings::LanguageID().clear();
}

} // namespace
