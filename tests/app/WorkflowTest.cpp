// The page as an instrument: typed values in the window's number format, tenths of a step,
// undo and redo of setting changes (a drag is one), reset to the start values.
#include "AppTestSupport.h"
#include "CRefrigWrapper.h"
#include "CalcOneStage.h"
#include "CkivMathLabel.h"
#include "TCapacityPanel.h"
#include "TEjectorPageWidget.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WorkflowTest : public TMainWindowTest {
protected:
    void SetUp() override {
        TMainWindowTest::SetUp();
        One = Form->PageOneStage();
    }
    /// Types text into the panel's field and presses Enter; true when the field took it.
    bool Type(TCyclePageWidget* page, const char* panel, const QString& text) {
        TSliderPanel* p = page->Panel(QString::fromLatin1(panel));
        QTest::mouseDClick(p->Slider(), Qt::LeftButton);
        EXPECT_TRUE(p->Editor()->isVisible()) << panel;
        p->Editor()->setText(text);
        QTest::keyClick(p->Editor(), Qt::Key_Return);
        return !p->Editor()->isVisible();
    }
    TOneStagePageWidget* One = nullptr;
};

double OneStageCOPc(double pgBar) {
    static const TRefrigerantWrapper co2("R744", false, "", "");
    TOneStagePage page;
    page.FPg = pgBar * 1e5;
    CalcOneStage(page, *co2.Refrigerant);
    return page.FCOPc;
}

// 92.5 bar typed on page 1 is computed at 92.5 bar, not at the slider's nearest step.
TEST_F(WorkflowTest, ATypedValueSetsTheCycleExactly) {
    ASSERT_TRUE(Type(One, "Pg", QStringLiteral("92.5")));
    EXPECT_EQ(One->Data.FPg, 9.25e6);
    EXPECT_EQ(One->Panel(QStringLiteral("Pg"))->Slider()->value(), 92) << "the nearest step";
    EXPECT_EQ(Caption(One, "Pg"), QStringLiteral("High pressure: 92.5 bar"));
    Repaint(One);
    EXPECT_DOUBLE_EQ(One->Data.FCOPc, OneStageCOPc(92.5));
    EXPECT_NE(One->Data.FCOPc, OneStageCOPc(92));
    EXPECT_TRUE(One->COPc()->text().endsWith(QString::number(OneStageCOPc(92.5), 'f', 2)));
}

TEST_F(WorkflowTest, TypedValuesInTheWindowsLanguageAndOutOfRange) {
    Form->ApplyLanguage(QStringLiteral("de"));
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    ASSERT_TRUE(Type(One, "Te", QStringLiteral("-7,5")));
    EXPECT_DOUBLE_EQ(One->Data.FTe, 265.65);
    ASSERT_TRUE(Type(One, "Tgo", QStringLiteral("31.2 °C"))) << "a point and the unit are taken";
    EXPECT_DOUBLE_EQ(One->Data.FTgO, 304.35);
    EXPECT_TRUE(Caption(One, "Te").endsWith(QStringLiteral("-7,5 °C")))
        << Caption(One, "Te").toStdString();

    TSliderPanel* pg = One->Panel(QStringLiteral("Pg"));
    for (const char* bad : {"250", "49,9", "9x", "1.000,5", ""}) {
        EXPECT_FALSE(Type(One, "Pg", QString::fromUtf8(bad))) << bad;
        EXPECT_TRUE(pg->EditorNote()->text().contains(QStringLiteral("50")) &&
                    pg->EditorNote()->text().contains(QStringLiteral("200 bar")))
            << bad << ": the range is named: " << pg->EditorNote()->text().toStdString();
        EXPECT_EQ(One->Data.FPg, 9e6) << bad << ": nothing set";
        QTest::keyClick(pg->Editor(), Qt::Key_Escape);
    }
}

TEST_F(WorkflowTest, EnterOpensTheFieldAndShiftArrowMovesATenthOfAStep) {
    TSliderPanel* pg = One->Panel(QStringLiteral("Pg"));
    pg->Slider()->setFocus();
    QTest::keyClick(pg->Slider(), Qt::Key_Return);
    EXPECT_TRUE(pg->Editor()->isVisible());
    QTest::keyClick(pg->Editor(), Qt::Key_Escape);
    EXPECT_FALSE(pg->Editor()->isVisible());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(pg->Slider(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(pg->Slider(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(pg->Value(), 90.2);
    EXPECT_DOUBLE_EQ(One->Data.FPg, 9.02e6);
    QTest::keyClick(pg->Slider(), Qt::Key_Right);
    EXPECT_EQ(pg->Value(), 91) << "a whole step lands on the step";
}

// A drag with many positions is one change; undo goes back to before the press.
TEST_F(WorkflowTest, UndoAndRedoStepThroughTheChangesADragIsOne) {
    QSlider* te = One->Panel(QStringLiteral("Te"))->Slider();
    Move(One, "Pg", 100);
    te->setSliderDown(true);
    for (int t = -1; t >= -12; --t)
        te->setValue(t);
    te->setSliderDown(false); // emits sliderReleased
    ASSERT_TRUE(Type(One, "Tgo", QStringLiteral("31.5")));
    EXPECT_TRUE(Form->EditUndoCmd->isEnabled());

    Form->EditUndoCmd->trigger();
    EXPECT_DOUBLE_EQ(One->Data.FTgO, 298.15);
    Form->EditUndoCmd->trigger();
    EXPECT_DOUBLE_EQ(One->Data.FTe, 273.15) << "the whole drag at once";
    EXPECT_EQ(Caption(One, "Te"), QStringLiteral("Evaporation temperature: 0 °C"));
    Form->EditUndoCmd->trigger();
    EXPECT_EQ(One->Data.FPg, 9e6);
    EXPECT_FALSE(Form->EditUndoCmd->isEnabled());
    Form->EditRedoCmd->trigger();
    Form->EditRedoCmd->trigger();
    EXPECT_EQ(One->Data.FPg, 1e7);
    EXPECT_DOUBLE_EQ(One->Data.FTe, 261.15);
    // Ctrl+Z and Ctrl+Shift+Z reach the same commands.
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(One->Data.FTe, 273.15);
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(One->Data.FTe, 261.15);
}

TEST_F(WorkflowTest, ResetToStartValuesIsOneUndoableChange) {
    auto* gas = Form->PageGasBypass();
    Form->PCMain()->setCurrentIndex(TForm1::piGasBypass);
    ASSERT_TRUE(Type(gas, "TimGasBypass", QStringLiteral("2.5")));
    gas->findChild<QCheckBox*>(QStringLiteral("CBControlledGasBypass"))->click();
    Form->EditResetCmd->trigger();
    TCycleSettings start = DefaultSettings(TCycleVariant::GasBypass);
    start.Capacity = TCapacity{10, false}; // the plant's size is no start value: it stays
    EXPECT_EQ(gas->Settings(), start);
    EXPECT_TRUE(gas->Panel(QStringLiteral("PgGasBypass"))->Slider()->isEnabled());
    Form->EditUndoCmd->trigger();
    EXPECT_TRUE(gas->Settings().Controlled);
    EXPECT_EQ(gas->Settings()[coTim], 2.5);
    EXPECT_DOUBLE_EQ(gas->Data.FTimGasBypass, 275.65);
}

} // namespace

namespace {

// Sized for 12.5 kW of heating the gas cooler gives off exactly that; the mass flow is the
// heating capacity over the cycle's Qc.
TEST_F(WorkflowTest, TheCapacityPanelSizesThePlant) {
    TCapacityPanel* capacity = One->CapacityPanel();
    capacity->Kind()->setCurrentIndex(1);
    capacity->Field()->setText(QStringLiteral("12.5"));
    emit capacity->Field()->editingFinished();
    Repaint(One);
    ASSERT_TRUE(One->CapacityResults());
    EXPECT_EQ(capacity->Result(2)->text(), QStringLiteral("12.50 kW"));
    const double qc = One->Energies().Qc; // J/kg
    EXPECT_NEAR(One->CapacityResults()->MassFlow, 12.5e3 / qc, 1e-12);
    EXPECT_EQ(capacity->Result(0)->text(), QString::number(12.5e3 / qc, 'f', 4) + " kg/s");
    EXPECT_EQ(One->Settings().Capacity, (TCapacity{12.5, true}));
    Form->EditUndoCmd->trigger();
    EXPECT_EQ(One->Settings().Capacity, (TCapacity{10, false})) << "a change of its own";

    // No valid cycle, no numbers.
    Move(One, "Pg", 50);
    Move(One, "Te", 15);
    Repaint(One);
    EXPECT_FALSE(One->CapacityResults());
    EXPECT_EQ(capacity->Result(0)->text(), QStringLiteral("\u2014"));
    capacity->Field()->setText(QStringLiteral("-5"));
    emit capacity->Field()->editingFinished();
    EXPECT_FALSE(One->Settings().Capacity) << "refused";
}

} // namespace

namespace {

// Each page comes back after a restart with the settings it had, typed values exactly, and
// with nothing to undo.
TEST_F(WorkflowTest, ARestartBringsBackEachPagesSettings) {
    ASSERT_TRUE(Type(One, "Pg", QStringLiteral("92.5")));
    auto* ejector = Form->PageEjector();
    Form->PCMain()->setCurrentWidget(ejector);
    ASSERT_TRUE(Type(ejector, "EpsEjector", QStringLiteral("42.5")));
    ejector->CapacityPanel()->Field()->setText(QStringLiteral("7.25"));
    emit ejector->CapacityPanel()->Field()->editingFinished();
    const TCycleSettings one = One->Settings();
    const TCycleSettings ej = ejector->Settings();
    const TCycleSettings gas = Form->PageGasBypass()->Settings();
    Form->close();
    Form.reset();

    Form = StartProgram();
    EXPECT_EQ(Form->PageOneStage()->Settings(), one);
    EXPECT_EQ(Form->PageEjector()->Settings(), ej);
    EXPECT_EQ(Form->PageGasBypass()->Settings(), gas);
    Repaint(Form->PageOneStage());
    EXPECT_EQ(Form->PageOneStage()->Data.FPg, 9.25e6);
    EXPECT_FALSE(Form->PageOneStage()->CanUndo());
    EXPECT_TRUE(ReadSettings().contains("pg=92.5")) << "readable by hand";
}

} // namespace

namespace {

// The mouse over the chart reads out the state there in the status line, in the window's
// number format: under the dome with its quality, nothing off the plot area.
TEST_F(WorkflowTest, TheMouseOverTheChartReadsOutTheState) {
    Form->ApplyLanguage(QStringLiteral("de"));
    const auto m = TPhChartMapping::MainWindow();
    TChartBox* box = One->PaintBox();
    const double scale = box->width() / double(m.Width);
    auto readoutAt = [&](double h, double p) {
        QTest::mouseMove(box, QPoint(qRound(m.XOf(h) * scale), qRound(m.YOf(p) * scale)));
        return Form->statusBar()->currentMessage();
    };
    // A number of the readout, read in the window's format.
    auto value = [](const QString& text, const char* symbol) {
        const QString key = QString::fromLatin1(symbol) + QStringLiteral(" = ");
        const qsizetype at = text.indexOf(key);
        if (at < 0) return std::nan("");
        bool ok = false;
        const double v = QLocale().toDouble(text.mid(at + key.size()).section(' ', 0, 0), &ok);
        return ok ? v : std::nan("");
    };
    // 34.85 bar, 315 kJ/kg: halfway under the dome at 0 degC.
    const QString wet = readoutAt(315, 34.85);
    SCOPED_TRACE(wet.toStdString());
    EXPECT_NEAR(value(wet, "p"), 34.85, 0.2);
    EXPECT_NEAR(value(wet, "h"), 315, 1);
    EXPECT_NEAR(value(wet, "T"), 0, 0.2);
    EXPECT_NEAR(value(wet, "x"), 0.5, 0.02);
    EXPECT_TRUE(wet.contains(QStringLiteral("kJ/(kg K)")));
    // 100 bar, 500 kJ/kg: supercritical, no quality.
    const QString hot = readoutAt(500, 100);
    EXPECT_TRUE(hot.contains(QStringLiteral("s = "))) << hot.toStdString();
    EXPECT_FALSE(hot.contains(QStringLiteral("x = "))) << hot.toStdString();
    QTest::mouseMove(box, QPoint(2, 2)); // in the margin above the axes
    EXPECT_TRUE(Form->statusBar()->currentMessage().isEmpty());
    Form->ApplyLanguage(QStringLiteral("en"));
    settings::LanguageID().clear();
}

// Every slider, the Controlled boxes, each result and each point label says what it is, in
// the window's language.
TEST_F(WorkflowTest, EveryControlAndResultHasATip) {
    Form->ApplyLanguage(QStringLiteral("da"));
    for (TCyclePageWidget* page : Form->Pages()) {
        SCOPED_TRACE(page->objectName().toStdString());
        std::vector<QWidget*> widgets;
        for (auto* w : page->Sheet()->findChildren<QSlider*>())
            widgets.push_back(w);
        for (auto* w : page->Sheet()->findChildren<QCheckBox*>())
            widgets.push_back(w);
        for (QLabel* w : {page->QeVal(), page->WVal(), page->QcVal()})
            widgets.push_back(w);
        widgets.push_back(page->COPc());
        widgets.push_back(page->COPh());
        for (int slot = 1; slot <= 12; ++slot)
            if (TPointLabel* l = page->PointLabel(slot)) widgets.push_back(l);
        for (QWidget* w : widgets) {
            EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
            EXPECT_FALSE(w->toolTip().contains(QStringLiteral(" the ")))
                << "Danish, not English: " << w->toolTip().toStdString();
        }
    }
    Form->ApplyLanguage(QStringLiteral("en"));
    settings::LanguageID().clear();
}

} // namespace

namespace {

// A case as the command-line tool writes it (SI units) opens on the page of its variant as one
// undo step; the page keeps its capacity when the case gives none. A damaged file is refused
// with its reason and changes nothing.
TEST_F(WorkflowTest, OpeningACaseSetsThePageOfItsVariant) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ejector.json"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"variant": "ejector", "parameters": {"te": 263.15, "pg": 9750000,
                "tgo": 308.15, "ejector-eff": 0.425, "controlled": false}, "points": []})");
    f.close();
    auto* ejector = Form->PageEjector();
    const TCycleSettings before = ejector->Settings();
    EXPECT_TRUE(Form->OpenCase(file).isEmpty());
    EXPECT_EQ(Form->ActivePage(), ejector);
    const TCycleSettings s = ejector->Settings();
    EXPECT_EQ(s[coTe], -10);
    EXPECT_EQ(s[coPg], 97.5);
    EXPECT_EQ(s[coTgo], 35);
    EXPECT_EQ(s[coEjectorEff], 42.5);
    EXPECT_EQ(s.Capacity, before.Capacity);
    Repaint(ejector);
    EXPECT_EQ(ejector->Data.FPgEjector, 9.75e6);
    EXPECT_EQ(settings::RecentCases().value(0), QFileInfo(file).absoluteFilePath());
    Form->EditUndoCmd->trigger();
    EXPECT_EQ(ejector->Settings(), before);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"variant": "ejector", "parameters": {"pg": "high"}})");
    f.close();
    const QString reason = Form->OpenCase(file);
    EXPECT_TRUE(reason.contains(QStringLiteral("pg"))) << reason.toStdString();
    EXPECT_EQ(ejector->Settings(), before);
    EXPECT_FALSE(Form->OpenCase(dir.filePath(QStringLiteral("none.json"))).isEmpty());
}

} // namespace

namespace {

// A case saved by the window is the tool's JSON of the page's cycle: its COPc is the page's to
// the last digit (92.5 bar typed on page 1), and opening it after a reset brings back the
// settings and the same numbers. Settings without a valid cycle save nothing, and say why.
TEST_F(WorkflowTest, ASavedCaseOpensToTheSameNumbers) {
    ASSERT_TRUE(Type(One, "Pg", QStringLiteral("92.5")));
    One->CapacityPanel()->Field()->setText(QStringLiteral("12.5"));
    emit One->CapacityPanel()->Field()->editingFinished();
    Repaint(One);
    const TCycleSettings saved = One->Settings();
    const double copc = One->Data.FCOPc;
    const auto capacity = One->CapacityResults();
    ASSERT_TRUE(capacity);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page1.json"));
    ASSERT_EQ(Form->SaveCase(file), QString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(json["variant"].toString(), QStringLiteral("one-stage"));
    EXPECT_EQ(json["parameters"].toObject()["pg"].toDouble(), 9.25e6);
    EXPECT_EQ(json["results"].toObject()["COPc"].toDouble(), copc);
    EXPECT_EQ(json["results"].toObject()["mass_flow"].toDouble(), capacity->MassFlow);

    Form->EditResetCmd->trigger();
    One->CapacityPanel()->Field()->setText(QStringLiteral("3"));
    emit One->CapacityPanel()->Field()->editingFinished();
    ASSERT_EQ(Form->OpenCase(file), QString());
    EXPECT_EQ(One->Settings(), saved);
    Repaint(One);
    EXPECT_EQ(One->Data.FCOPc, copc);
    EXPECT_EQ(One->CapacityResults()->MassFlow, capacity->MassFlow);

    Move(One, "Pg", 50);
    Move(One, "Te", 15);
    const QString reason = Form->SaveCase(dir.filePath(QStringLiteral("none.json")));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("No case was saved: "))) << reason.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.json"))));
}

} // namespace

namespace {

// Qt's own buttons and dialogs speak the window's language, and English again after it.
TEST_F(WorkflowTest, QtsOwnDialogsSpeakTheWindowsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Abbrechen"}, {"da", "Annuller"}, {"en", "Cancel"}};
    for (const auto& [language, cancel] : cases) {
        Form->ApplyLanguage(QString::fromLatin1(language));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                  QString::fromUtf8(cancel))
            << language;
    }
    settings::LanguageID().clear();
}

} // namespace
