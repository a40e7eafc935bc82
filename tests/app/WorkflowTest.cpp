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
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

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
