// Commands of the main window: full screen and back, copy, print, language switch.
#include "../PdfProbe.h"
#include "AppTestSupport.h"
#include "DLanguage.h"
#include "SchemeView.h"
#include "TCapacityPanel.h"
#include "TEjectorPageWidget.h"
#include "TOneStagePageWidget.h"
#include "TSliderPanel.h"
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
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

// "Save diagram as" on the Edit menu writes the chart of the page on show, with its cycle.
TEST_F(WindowCommandTest, SaveDiagramWritesTheActivePagesChart) {
    QMenu* edit = Form->menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(Form->EditSaveDiagramCmd));
    EXPECT_EQ(Form->EditSaveDiagramCmd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    QTemporaryDir dir;
    auto* ejector = Form->PageEjector();
    Form->PCMain()->setCurrentWidget(ejector);
    for (const char* name : {"d.png", "d.svg", "d.pdf"})
        EXPECT_EQ(Form->SaveDiagram(dir.filePath(name)), QString()) << name;
    const QImage png(dir.filePath("d.png"));
    ASSERT_EQ(png.size(), QSize(1280, 888));
    const auto mapping = TPhChartMapping::MainWindow();
    for (int slot : {2, 3, 5, 10})
        EXPECT_TRUE(
            MarkerAt(png, mapping.PhToPixel(ejector->Data.EH[slot], ejector->Data.EP[slot]), 2))
            << "slot " << slot;
    QSvgRenderer svg(dir.filePath("d.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 640, 444));
    EXPECT_TRUE(PdfText(dir.filePath("d.pdf")).contains(QStringLiteral("saturated liquid")));
}

TEST_F(WindowCommandTest, CancelInTheLanguageWindowChangesNothing) {
    const QString tab = Form->PCMain()->tabText(0);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TLanguageDlg*>(QApplication::activeModalWidget());
        if (!dlg) return;
        dlg->SetLangCode(QStringLiteral("de"));
        dlg->CancelBtn->click();
    });
    Form->FileLanguageCmdExecute();
    EXPECT_EQ(kivTranslator().CurrentLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(settings::LanguageID().isEmpty());
    EXPECT_EQ(Form->PCMain()->tabText(0), tab);
    EXPECT_EQ(Caption(Form->PageOneStage(), "Te"), QStringLiteral("Evaporation temperature: 0 °C"));
}

TEST_F(WindowCommandTest, OpensCentredOnItsScreen) {
    const QRect screen = Form->screen()->availableGeometry();
    EXPECT_LE((Form->frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

// Beyond the designed size the chart grows with the window, keeping its proportions, and is
// drawn at the new size; the slider panels move down below it. Back at the designed size, or
// in full screen, everything is where it belongs.
// A larger window grows the whole page in proportion: the chart and the scheme, the sliders'
// width, and the places of the results, so that no quarter of the screen stays empty.
TEST_F(WindowCommandTest, ALargerWindowGrowsThePage) {
    auto* page = Form->PageOneStage();
    const QRect designed(422, 0, 640, 444);
    EXPECT_EQ(page->PaintBox()->geometry(), designed);
    EXPECT_EQ(page->Panel(QStringLiteral("Te"))->pos(), QPoint(3, 450));
    QWidget* scheme = nullptr;
    for (QWidget* w : page->Sheet()->findChildren<QWidget*>())
        if (dynamic_cast<TSchemeView*>(w)) scheme = w;
    ASSERT_TRUE(scheme);
    const QRect schemeAt = scheme->geometry();
    const QRect resultsAt = page->QeVal()->parentWidget()->geometry();

    Form->resize(1600, 1000);
    QApplication::processEvents();
    const QRect chart = page->PaintBox()->geometry();
    const double scale = chart.width() / 640.0;
    EXPECT_GT(scale, 1.3);
    EXPECT_NEAR(chart.height(), 444 * scale, 1);
    EXPECT_NEAR(chart.x(), 422 * scale, 1);
    EXPECT_NEAR(scheme->width(), schemeAt.width() * scale, 1);
    EXPECT_NEAR(scheme->x(), schemeAt.x() * scale, 1);
    const QRect results = page->QeVal()->parentWidget()->geometry();
    EXPECT_NEAR(results.y(), resultsAt.y() * scale, 1);
    EXPECT_LT(results.right(), chart.left());
    for (const char* name : {"Te", "Pg", "fQ"}) {
        const TSliderPanel* panel = page->Panel(QString::fromLatin1(name));
        EXPECT_NEAR(panel->width(), 350 * scale, 1) << name;
        EXPECT_GT(panel->y(), chart.bottom()) << name;
        EXPECT_LE(panel->geometry().bottom(), page->viewport()->height()) << name;
    }
    EXPECT_LE(page->CapacityPanel()->geometry().bottom(), page->viewport()->height());
    EXPECT_EQ(page->PlusButton()->geometry().right(), chart.right());
    const QImage image = Repaint(page);
    EXPECT_EQ(image.size(), chart.size() * image.devicePixelRatio());
    const auto mapping = TPhChartMapping::MainWindow();
    for (int slot = 2; slot <= 6; ++slot)
        EXPECT_TRUE(
            MarkerAt(image, mapping.PhToPixel(page->Data.H[slot], page->Data.P[slot]), scale))
            << "slot " << slot;
    // A new computation lays its texts out again: they stay where the page has grown to.
    Move(page, "Pg", 95);
    Repaint(page);
    EXPECT_EQ(page->QeVal()->parentWidget()->geometry().topLeft(), results.topLeft());

    Form->FullScreenCmd->trigger();
    QApplication::processEvents();
    EXPECT_GT(page->PaintBox()->width(), chart.width());
    EXPECT_LE(page->Panel(QStringLiteral("fQ"))->geometry().bottom(), page->viewport()->height());
    Form->FullScreenCmd->trigger();
    Form->resize(1080, 711 + Form->menuBar()->height() + Form->statusBar()->height());
    QApplication::processEvents();
    EXPECT_EQ(page->PaintBox()->geometry(), designed);
    EXPECT_EQ(page->Panel(QStringLiteral("Te"))->pos(), QPoint(3, 450));
    EXPECT_EQ(scheme->geometry(), schemeAt);
    EXPECT_EQ(page->QeVal()->parentWidget()->geometry().topLeft(), resultsAt.topLeft());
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

// The picture of the client area and, beside it, the page's values as text.
TEST_F(WindowCommandTest, CopyPutsTheClientAreaAndTheValuesOnTheClipboard) {
    Move(Form->PageOneStage(), "Te", -10);
    Repaint(Form->PageOneStage());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(1080, 711));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Point\tT [°C]\tP [bar]")));
    // Point 1 at -10 degC evaporation: its pressure as the table shows it.
    EXPECT_EQ(lines[1].split(QLatin1Char('\t'))[2],
              QString::number(Form->PageOneStage()->Data.P[1], 'f', 2));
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
    EXPECT_EQ(one->PointLabel(1)->text(), QStringLiteral("6,6 °C / 35 bar"));
    EXPECT_TRUE(Caption(one, "Te").startsWith(QStringLiteral("Fordampningstemperatur: 0")));
    EXPECT_NE(Form->PCMain()->tabText(0), QStringLiteral("One stage"));
    Form->ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(Form->PCMain()->tabText(0), QStringLiteral("One stage"));
    EXPECT_EQ(Caption(one, "Te"), QStringLiteral("Evaporation temperature: 0 °C"));
    EXPECT_EQ(one->QeVal()->text(), QStringLiteral("183.00"));
    settings::LanguageID().clear();
}

} // namespace
