// What a page shows after a computation: no results for settings that give no physical cycle,
// captions that always show their slider's value, COP labels that never touch, and texts
// that fit their labels in every language.
#include "AppTestSupport.h"
#include "CkivMathLabel.h"
#include "CkivSortStringGrid.h"
#include "CyclePlausibility.h"
#include "DDetailed.h"
#include "PhChartMapping.h"
#include "TEjectorPageWidget.h"
#include "TErrorReport.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using PageResultsTest = TMainWindowTest;

// The suffix of a page's panel names: "" on page 1, "GasBypass", "Ejector".
const char* const Suffixes[] = {"", "GasBypass", "Ejector"};

const char* Panel(const char* kind, int page, std::string& buffer) {
    buffer = std::string(kind) + Suffixes[page];
    return buffer.c_str();
}

// Markers are filled black on a valid cycle and grey on one the settings do not allow.
QColor MarkerFill(const QImage& image, double h, double p) {
    const TPixel at = TPhChartMapping::MainWindow().PhToPixel(h, p);
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(qRound(at.X * dpr), qRound(at.Y * dpr));
}

bool IsGrey(const QColor& c) {
    return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12 &&
           c.lightness() > 90 && c.lightness() < 170;
}

// Evaporation at 15 degC (51 bar) under a high pressure of 50 bar: on every page the rule
// says there is no valid cycle; the results give way to the reason, the COPs to a dash, the
// cycle turns grey, and the Detailed window says the same.
TEST_F(PageResultsTest, ImpossibleSettingsShowTheReasonInsteadOfResults) {
    std::string name;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i + 1);
        TCyclePageWidget* page = Form->Pages()[i];
        Form->PCMain()->setCurrentWidget(page);
        const QImage valid = Repaint(page);
        EXPECT_TRUE(page->Implausibility().empty());
        EXPECT_FALSE(page->ReasonLabel()->isVisibleTo(page));
        EXPECT_TRUE(page->QeVal()->isVisibleTo(page));
        EXPECT_FALSE(page->COPc()->text().contains(QChar(0x2014)));

        Move(page, Panel("Te", i, name), 15);
        Move(page, Panel("Pg", i, name), 50);
        const QImage invalid = Repaint(page);
        EXPECT_EQ(page->Implausibility(), HighPressureNotAboveEvaporation);
        EXPECT_TRUE(page->ReasonLabel()->isVisibleTo(page));
        EXPECT_EQ(page->ReasonLabel()->text(), QString::fromUtf8(HighPressureNotAboveEvaporation));
        EXPECT_FALSE(page->QeVal()->isVisibleTo(page));
        EXPECT_EQ(page->COPc()->text(), QStringLiteral("COP;_;c;^; = \u2014"));
        EXPECT_EQ(page->COPh()->text(), QStringLiteral("COP;_;h;^; = \u2014"));
        // The gas cooler outlet (slot 3) stays marked, in grey.
        const double* h3 = i == 0   ? &Form->PageOneStage()->Data.H[3]
                           : i == 1 ? &Form->PageGasBypass()->Data.FH[3]
                                    : &Form->PageEjector()->Data.EH[3];
        const QColor fill = MarkerFill(invalid, *h3, 50);
        EXPECT_TRUE(IsGrey(fill)) << fill.name().toStdString();

        QString row;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TDetailedDlg*>(QApplication::activeModalWidget());
            if (!dlg) return;
            if (dlg->ReasonRow() >= 0) row = dlg->SGStatePoints->Cells(0, dlg->ReasonRow());
            dlg->reject();
        });
        Form->OpenDetailed(i);
        EXPECT_EQ(row, QString::fromUtf8(HighPressureNotAboveEvaporation));

        Move(page, Panel("Te", i, name), 0);
        Move(page, Panel("Pg", i, name), 120);
        Repaint(page);
        EXPECT_TRUE(page->Implausibility().empty());
        EXPECT_TRUE(page->QeVal()->isVisibleTo(page));
    }
}

TEST_F(PageResultsTest, TheReasonIsTranslated) {
    auto* one = Form->PageOneStage();
    Move(one, "Te", 15);
    Move(one, "Pg", 50);
    Form->ApplyLanguage(QStringLiteral("de"));
    Repaint(one);
    EXPECT_TRUE(one->ReasonLabel()->text().startsWith(QStringLiteral("Kein gültiger")))
        << one->ReasonLabel()->text().toStdString();
}

// The number in a caption is the slider's value (quality captions show position + 100 %).
int CaptionNumber(const QString& caption) {
    static const QRegularExpression number(QStringLiteral(": (-?\\d+) "));
    const auto m = number.match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
}

void ExpectCaptionsFollowSliders(TCyclePageWidget* page, const char* step) {
    for (TSliderPanel* panel : page->findChildren<TSliderPanel*>()) {
        const int position = panel->Position();
        const bool quality =
            panel->objectName().startsWith(QStringLiteral("PanelEo")) && position < 0;
        EXPECT_EQ(CaptionNumber(panel->Caption()->text()), quality ? position + 100 : position)
            << step << ": " << panel->Caption()->text().toStdString();
    }
}

// Limit corrections, "Controlled" on and off, moves by hand: whatever happened before, no
// caption keeps a value its slider has left.
TEST_F(PageResultsTest, EveryCaptionShowsItsSlidersValue) {
    std::string name, box;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i + 1);
        TCyclePageWidget* page = Form->Pages()[i];
        Form->PCMain()->setCurrentWidget(page);
        auto* controlled = page->findChild<QCheckBox*>();
        ASSERT_NE(controlled, nullptr);
        Repaint(page);
        Move(page, Panel("Pg", i, name), 60); // below the critical pressure: limits apply
        Move(page, Panel("Tgo", i, name), 50);
        Repaint(page);
        ExpectCaptionsFollowSliders(page, "after a limit correction");
        controlled->click();
        Repaint(page);
        Move(page, Panel("Tgo", i, name), 45);
        Repaint(page);
        ExpectCaptionsFollowSliders(page, "controlled, gas cooler moved");
        EXPECT_EQ(Caption(page, Panel("Tgo", i, name)),
                  QStringLiteral("Outlet temperature from gas cooler: 45 °C"));
        controlled->click();
        Move(page, Panel("Pg", i, name), 120);
        Repaint(page);
        ExpectCaptionsFollowSliders(page, "controlled off, high pressure moved");
        EXPECT_EQ(Caption(page, Panel("Pg", i, name)), QStringLiteral("High pressure: 120 bar"));
    }
}

TEST_F(PageResultsTest, LanguageSwitchRetranslatesCaptionsWrittenByTheComputation) {
    auto* ejector = Form->PageEjector();
    Form->PCMain()->setCurrentWidget(ejector);
    ejector->findChild<QCheckBox*>()->click();
    Repaint(ejector); // the optimal-pressure step writes the high-pressure caption
    Form->ApplyLanguage(QStringLiteral("de"));
    Repaint(ejector);
    EXPECT_TRUE(Caption(ejector, "PgEjector").startsWith(QStringLiteral("Hochdruck: ")))
        << Caption(ejector, "PgEjector").toStdString();
}

// The heating COP starts right of the cooling COP, both left of the chart, whatever the
// values and the decimal separator.
TEST_F(PageResultsTest, COPLabelsNeverTouch) {
    const double values[] = {-99.99, -10.5, 0, 3.01, 9.99, 10.21, 99.99};
    for (const char* language : {"en", "da", "de"}) {
        Form->ApplyLanguage(QString::fromLatin1(language));
        for (TCyclePageWidget* page : Form->Pages())
            for (double c : values)
                for (double h : {values[0], values[4], values[6]}) {
                    page->ShowCOP(c, h);
                    const QRect cop_c = page->COPc()->geometry(), cop_h = page->COPh()->geometry();
                    SCOPED_TRACE(testing::Message() << language << " " << c << " " << h);
                    EXPECT_EQ(cop_c.size(), page->COPc()->sizeHint()); // its measured text
                    EXPECT_EQ(cop_h.size(), page->COPh()->sizeHint());
                    EXPECT_GT(cop_h.left(), cop_c.right() + 4);
                    EXPECT_LT(cop_h.right(), page->PaintBox()->x());
                }
    }
}

// Every label of every page holds its whole text after a switch to a language with longer
// words, and stays inside its parent; the title stays clear of the chart.
TEST_F(PageResultsTest, NoTextIsClippedInDanishOrGerman) {
    for (const char* language : {"da", "de"}) {
        Form->ApplyLanguage(QString::fromLatin1(language));
        for (int i = 0; i < 3; ++i) {
            TCyclePageWidget* page = Form->Pages()[i];
            Form->PCMain()->setCurrentWidget(page);
            Repaint(page);
            page->Sheet()->grab(); // lays out and paints everything once
            int checked = 0;
            for (QLabel* label : page->Sheet()->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(page) || label->text().isEmpty()) continue;
                if (qobject_cast<TkivMathLabel*>(label)) continue; // sized by its markup
                SCOPED_TRACE(testing::Message()
                             << language << " " << label->objectName().toStdString() << " \""
                             << label->text().toStdString() << "\"");
                const QRect need =
                    label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, label->text());
                EXPECT_LE(need.width(), label->contentsRect().width());
                EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
                ++checked;
            }
            EXPECT_GT(checked, 40);
            for (QCheckBox* box : page->Sheet()->findChildren<QCheckBox*>()) {
                EXPECT_GE(box->width(), box->sizeHint().width()) << language;
                EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry()));
                EXPECT_LT(
                    page->Panel(QStringLiteral("Pg") + Suffixes[i])->Caption()->geometry().right(),
                    box->x());
            }
            EXPECT_LT(page->Title()->geometry().right(), page->PaintBox()->x()) << language;
            EXPECT_LT(page->Title()->fontMetrics().horizontalAdvance(page->Title()->text()),
                      page->Title()->width() + 1);
        }
    }
}

TEST_F(PageResultsTest, ErrorReportWindowIsTranslated) {
    kivTranslator().UseLanguage(QStringLiteral("da"));
    TErrorReportDlg dlg(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fejlrapport"));
    QStringList buttons;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Kopiér"))) << buttons.join(',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Luk"))) << buttons.join(',').toStdString();
}

} // namespace
