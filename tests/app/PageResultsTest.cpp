// What a page shows after a computation: no results for settings that give no physical cycle,
// captions that always show their slider's value, COP labels that never touch, and texts
// that fit their labels in every language.
#include "AppTestSupport.h"
#include "CkivMathLabel.h"
#include "CkivSortStringGrid.h"
#include "CyclePlausibility.h"
#include "DDetailed.h"
#include "PhChartMapping.h"
#include "TCapacityPanel.h"
#include "TEjectorPageWidget.h"
#include "TErrorReport.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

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
        EXPECT_EQ(page->Implausibility().Text, HighPressureNotAboveEvaporation);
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

// Page 3 at 0 degC, 92 bar and 50 degC, the hot-day design point: the ejector finds no
// separator pressure at its efficiency. The page says so in red, opens no window, and keeps
// nothing of the cycle before; back at the start values the start results return.
TEST_F(PageResultsTest, AFailedComputationAfterAGoodOneLeavesNoOldNumber) {
    QStringList reports;
    TErrorReport::SetSink([&](const QString& message, const QString&) { reports << message; });
    auto* page = Form->PageEjector();
    Form->PCMain()->setCurrentWidget(page);
    Repaint(page);
    auto labels = [page] {
        QStringList texts;
        for (int slot = 1; slot <= 12; ++slot)
            texts << (page->PointLabel(slot) ? page->PointLabel(slot)->text() : QString());
        return texts << page->QeVal()->text() << page->COPc()->text() << page->COPh()->text()
                     << page->SecondLawLabel()->text();
    };
    const QStringList start = labels();

    Move(page, "PgEjector", 92);
    Move(page, "TgoEjector", 50);
    ASSERT_EQ(page->Panel(QStringLiteral("TgoEjector"))->Position(), 50);
    Repaint(page);
    Repaint(page); // a second repaint (a resize, a tab) brings no window either
    EXPECT_TRUE(reports.isEmpty()) << reports.join(';').toStdString();
    EXPECT_TRUE(page->ReasonLabel()->isVisibleTo(page));
    EXPECT_TRUE(page->ReasonLabel()->text().startsWith(
        QStringLiteral("No valid cycle: the ejector cannot reach its efficiency between")))
        << page->ReasonLabel()->text().toStdString();
    EXPECT_FALSE(page->QeVal()->isVisibleTo(page));
    EXPECT_EQ(page->COPc()->text(), QStringLiteral("COP;_;c;^; = \u2014"));
    EXPECT_EQ(page->COPh()->text(), QStringLiteral("COP;_;h;^; = \u2014"));
    EXPECT_FALSE(page->SecondLawLabel()->isVisibleTo(page));
    // The gas cooler and evaporator outlets follow from the settings; every other point has a
    // dash for what could not be computed.
    EXPECT_EQ(page->PointLabel(3)->text(), QStringLiteral("50.0 °C / 92 bar"));
    for (int slot : {1, 2, 4, 5, 6, 10})
        EXPECT_TRUE(page->PointLabel(slot)->text().contains(QChar(0x2014)))
            << slot << " " << page->PointLabel(slot)->text().toStdString();

    Move(page, "PgEjector", 90);
    Move(page, "TgoEjector", 25);
    Repaint(page);
    EXPECT_EQ(labels(), start);
    EXPECT_TRUE(reports.isEmpty());
    TErrorReport::SetSink({});
}

// The settings at which pages 1 and 2 raised an error window: each repaint now ends in a
// result or a reason of the cycle itself, and no window opens.
struct TFailingSettings {
    const char* Name;
    int Page;
    std::vector<std::pair<const char*, int>> Moves; ///< panel kind and position, in order
    const char* Reason; ///< start of the reason; "" where the page may find a valid cycle
};

class FailingSettings : public TMainWindowTest,
                        public ::testing::WithParamInterface<TFailingSettings> {};

TEST_P(FailingSettings, GiveAReasonAndNoWindow) {
    QStringList reports;
    TErrorReport::SetSink([&](const QString& message, const QString&) { reports << message; });
    TCyclePageWidget* page = Form->Pages()[GetParam().Page];
    Form->PCMain()->setCurrentWidget(page);
    std::string name;
    for (const auto& [kind, position] : GetParam().Moves)
        Move(page, Panel(kind, GetParam().Page, name), position);
    Repaint(page);
    Repaint(page);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(';').toStdString();
    const std::string reason = FormatMessage(page->Implausibility());
    EXPECT_EQ(reason.find("cannot compute"), std::string::npos) << reason;
    EXPECT_EQ(reason.rfind(GetParam().Reason, 0), 0u) << reason;
    EXPECT_EQ(page->ReasonLabel()->isVisibleTo(page), !reason.empty());
    TErrorReport::SetSink({});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingSettings,
    ::testing::Values(
        TFailingSettings{"oneStageOutletBelowEvaporation",
                         0,
                         {{"Te", 15}, {"Pg", 52}, {"Tgo", 3}},
                         "No valid cycle: heat would be rejected at 3.0 °C"},
        TFailingSettings{"oneStageHotDischarge",
                         0,
                         {{"Te", -50}, {"Pg", 200}, {"Tgo", 50}, {"EtaIs", 10}},
                         "No valid cycle: the compressor outlet would be hotter than 990 °C"},
        TFailingSettings{"gasBypassCold", 1, {{"Te", -10}, {"Tgo", 0}, {"Pg", 72}}, ""},
        // The limit check may lower the outlet first, to a cycle the ejector can reach.
        TFailingSettings{"ejectorHotDay", 2, {{"Te", -10}, {"Pg", 79}, {"Tgo", 42}}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Beside the COPs of a valid cycle: the Carnot COP and the second-law efficiency; above them,
// in amber, what the user should know of a cycle that is still valid.
TEST_F(PageResultsTest, SecondLawNumbersAndWarnings) {
    auto* one = Form->PageOneStage();
    Repaint(one);
    // 273.15 / 25 = 10.93; COPc 3.008 / 10.926 = 0.28.
    EXPECT_TRUE(one->SecondLawLabel()->isVisibleTo(one));
    EXPECT_EQ(one->SecondLawLabel()->text(),
              QStringLiteral("Carnot COP = 10.93, second-law efficiency = 0.28"));
    EXPECT_FALSE(one->WarningLabel()->isVisibleTo(one));

    Move(one, "Te", -30);
    Move(one, "Pg", 120);
    Move(one, "Tgo", 30);
    Move(one, "EtaIs", 20);
    Move(one, "Eo", -30);
    Move(one, "EpsT", 0);
    Repaint(one);
    ASSERT_TRUE(one->Implausibility().empty()) << one->Implausibility().Text;
    EXPECT_TRUE(one->WarningLabel()->isVisibleTo(one));
    const QStringList lines = one->WarningLabel()->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << one->WarningLabel()->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Compressor outlet ")));
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("above the usual limit of CO2 compressors, 150 °C")));
    EXPECT_EQ(lines[1], QStringLiteral("Wet compressor inlet: liquid enters the compressor"));
    const QColor amber = one->WarningLabel()->palette().color(QPalette::WindowText);
    EXPECT_GT(amber.red(), amber.blue() + 100);
    EXPECT_GT(amber.green(), amber.blue());
    const QFontMetrics fm(one->WarningLabel()->font());
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line), one->WarningLabel()->width());
    EXPECT_LE(fm.height() * 2, one->WarningLabel()->height());

    Form->ApplyLanguage(QStringLiteral("de"));
    Repaint(one);
    EXPECT_TRUE(one->SecondLawLabel()->text().contains(QStringLiteral("Carnot")));
    EXPECT_FALSE(one->SecondLawLabel()->text().contains(QStringLiteral("second-law")));
    EXPECT_FALSE(one->WarningLabel()->text().contains(QStringLiteral("compressor")));
}

// When page 3's limit check lowers the gas cooler outlet, a line under the sliders says from
// what to what and why, until the next slider move.
TEST_F(PageResultsTest, TheEjectorLimitCorrectionIsSaid) {
    auto* page = Form->PageEjector();
    Form->PCMain()->setCurrentWidget(page);
    Repaint(page);
    ASSERT_NE(page->NoteLabel(), nullptr);
    EXPECT_FALSE(page->NoteLabel()->isVisibleTo(page));
    Move(page, "PgEjector", 60);
    Move(page, "TgoEjector", 50);
    const int tgo = page->Panel(QStringLiteral("TgoEjector"))->Position();
    ASSERT_LT(tgo, 50);
    EXPECT_TRUE(page->NoteLabel()->isVisibleTo(page));
    EXPECT_EQ(page->NoteLabel()->text(),
              QStringLiteral("Gas cooler outlet lowered from 50 to %1 °C: at 60 bar it may not "
                             "lie above the bubble temperature of the high pressure")
                  .arg(tgo));
    // Under the sliders, clear of them.
    for (TSliderPanel* panel : page->findChildren<TSliderPanel*>())
        EXPECT_FALSE(panel->geometry().intersects(page->NoteLabel()->geometry()))
            << panel->objectName().toStdString();
    Form->ApplyLanguage(QStringLiteral("da"));
    EXPECT_FALSE(page->NoteLabel()->text().startsWith(QStringLiteral("Gas cooler")));
    Form->ApplyLanguage(QStringLiteral("en"));
    Move(page, "EtaIsEjector", 70);
    EXPECT_FALSE(page->NoteLabel()->isVisibleTo(page));
}

// m, the evaporator flow per kg of compressor flow, has one name on both pages that show it,
// and a tool tip that says what it is.
TEST_F(PageResultsTest, TheEvaporatorFlowHasOneNameAndATip) {
    for (TCyclePageWidget* page : {static_cast<TCyclePageWidget*>(Form->PageGasBypass()),
                                   static_cast<TCyclePageWidget*>(Form->PageEjector())}) {
        QLabel* name = nullptr;
        for (QLabel* l : page->Sheet()->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Evaporator mass flow m")) name = l;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->toolTip(),
                  QStringLiteral("m: evaporator mass flow per kg of compressor mass flow"));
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
            // The plant's size: its kind and its field show their whole texts.
            const TCapacityPanel* capacity = page->CapacityPanel();
            EXPECT_GE(capacity->Kind()->width(), capacity->Kind()->sizeHint().width()) << language;
            EXPECT_TRUE(capacity->rect().contains(capacity->Kind()->geometry())) << language;
            EXPECT_TRUE(capacity->rect().contains(capacity->Field()->geometry())) << language;
            // Point labels in their one form stay clear of the chart.
            for (int slot = 1; slot <= 12; ++slot) {
                const TPointLabel* l = page->PointLabel(slot);
                if (!l) continue;
                EXPECT_LT(l->geometry().right(), page->PaintBox()->x()) << language << slot;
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
