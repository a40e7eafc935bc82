// Slider handlers: captions, the fields they write, the "Controlled" boxes, the limit checks
// that move other sliders, and the guard against the program's own moves.
#include "AppTestSupport.h"
#include "TEjectorPageWidget.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SliderTest : public TMainWindowTest {
protected:
    void SetUp() override {
        TMainWindowTest::SetUp();
        One = Form->PageOneStage();
    }
    TOneStagePageWidget* One = nullptr;
};

struct TCaptionCase {
    const char* Panel;
    int Position;
    const char* Caption;
    double TOneStagePage::*Field;
    double Value;
};

TEST_F(SliderTest, PageOneCaptionsAndFields) {
    const TCaptionCase cases[] = {
        {"Te", -10, "Evaporation temperature: -10 °C", &TOneStagePage::FTe, 263.15},
        {"Eo", -1, "Outlet from evaporator. Quality: 99 %", &TOneStagePage::FEo, -1},
        {"Eo", -30, "Outlet from evaporator. Quality: 70 %", &TOneStagePage::FEo, -30},
        {"Eo", 0, "Outlet from evaporator. Superheat: 0 K", &TOneStagePage::FEo, 0},
        {"Eo", 7, "Outlet from evaporator. Superheat: 7 K", &TOneStagePage::FEo, 7},
        {"EpsT", 55, "Efficiency of internal heat exchanger: 55 %", &TOneStagePage::FepsT, 0.55},
        {"Pg", 120, "High pressure: 120 bar", &TOneStagePage::FPg, 1.2e7},
        {"Tgo", 35, "Outlet temperature from gas cooler: 35 °C", &TOneStagePage::FTgO, 308.15},
        {"EtaIs", 80, "Isentropic efficiency: 80 %", &TOneStagePage::FEtaIs, 0.8},
        {"fQ", 40, "Heat loss factor: 40 %", &TOneStagePage::FfQ, 40},
    };
    for (const auto& c : cases) {
        Move(One, c.Panel, c.Position);
        EXPECT_EQ(Caption(One, c.Panel), QString::fromUtf8(c.Caption))
            << c.Panel << " " << c.Position;
        EXPECT_DOUBLE_EQ(One->Data.*c.Field, c.Value) << c.Panel << " " << c.Position;
    }
}

// Pages 2 and 3: the same captions on their own panels and fields. Guarded handlers ignore
// moves while the page's guard is set (every handler on page 2; on page 3 all but the
// evaporator outlet, isentropic efficiency and heat loss).
template <typename TData> struct TPageCase {
    const char* Panel;
    int Position;
    const char* Caption;
    double TData::*Field;
    double Value;
    bool Guarded;
};

template <typename TPage, typename TData>
void ExpectHandlers(TPage* page, TData& data, const std::vector<TPageCase<TData>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Panel << " " << c.Position);
        // With the guard set a guarded handler leaves caption and field alone.
        const QString before = Caption(page, c.Panel);
        const double field = data.*c.Field;
        page->Controls.FInternalCall = true;
        Move(page, c.Panel, c.Position);
        page->Controls.FInternalCall = false;
        if (c.Guarded) {
            EXPECT_EQ(Caption(page, c.Panel), before);
            EXPECT_DOUBLE_EQ(data.*c.Field, field);
        } else {
            EXPECT_EQ(Caption(page, c.Panel), QString::fromUtf8(c.Caption));
            EXPECT_DOUBLE_EQ(data.*c.Field, c.Value);
        }
        // Moved again by hand: caption and field follow.
        Move(page, c.Panel, c.Position + 1);
        Move(page, c.Panel, c.Position);
        EXPECT_EQ(Caption(page, c.Panel), QString::fromUtf8(c.Caption));
        EXPECT_DOUBLE_EQ(data.*c.Field, c.Value);
    }
}

TEST_F(SliderTest, GasBypassCaptionsFieldsAndGuard) {
    auto* page = Form->PageGasBypass();
    using P = TGasBypassPage;
    ExpectHandlers<TGasBypassPageWidget, P>(
        page, page->Data,
        {{"TeGasBypass", -10, "Evaporation temperature: -10 °C", &P::FTeGasBypass, 263.15, true},
         {"EoGasBypass", -1, "Outlet from evaporator. Quality: 99 %", &P::FEoGasBypass, -1, true},
         {"EpsTGasBypass", 55, "Efficiency of internal heat exchanger: 55 %", &P::FepsTGasBypass,
          0.55, true},
         {"PgGasBypass", 120, "High pressure: 120 bar", &P::FPgGasBypass, 1.2e7, true},
         {"TgoGasBypass", 35, "Outlet temperature from gas cooler: 35 °C", &P::FTgOGasBypass,
          308.15, true},
         {"TimGasBypass", 5, "Intermediate temperature: 5 °C", &P::FTimGasBypass, 278.15, true},
         {"EtaIsGasBypass", 80, "Isentropic efficiency: 80 %", &P::FEtaIsGasBypass, 0.8, true},
         {"fQGasBypass", 40, "Heat loss factor: 40 %", &P::FfQGasBypass, 40, true}});
}

TEST_F(SliderTest, EjectorCaptionsFieldsAndGuard) {
    auto* page = Form->PageEjector();
    Repaint(page); // the limit checks read the separator pressure of a computation
    using P = TEjectorPage;
    ExpectHandlers<TEjectorPageWidget, P>(
        page, page->Data,
        {{"TeEjector", -10, "Evaporation temperature: -10 °C", &P::FTeEjector, 263.15, true},
         {"EoEjector", -1, "Outlet from evaporator. Quality: 99 %", &P::FEoEjector, -1, false},
         {"EpsTEjector", 55, "Efficiency of internal heat exchanger: 55 %", &P::FepsTEjector, 0.55,
          true},
         {"PgEjector", 120, "High pressure: 120 bar", &P::FPgEjector, 1.2e7, true},
         {"TgoEjector", 35, "Outlet temperature from gas cooler: 35 °C", &P::FTgOEjector, 308.15,
          true},
         {"EpsEjector", 45, "Ejector efficiency: 45 %", &P::FEpsEjector, 0.45, true},
         {"EtaIsEjector", 80, "Isentropic efficiency: 80 %", &P::FEtaIsEjector, 0.8, false},
         {"fQEjector", 40, "Heat loss factor: 40 %", &P::FfQEjector, 40, false}});
}

TEST_F(SliderTest, StartCaptionsShowStartValues) {
    EXPECT_EQ(Caption(One, "Te"), QStringLiteral("Evaporation temperature: 0 °C"));
    EXPECT_EQ(Caption(One, "Eo"), QStringLiteral("Outlet from evaporator. Superheat: 0 K"));
    EXPECT_EQ(Caption(One, "Pg"), QStringLiteral("High pressure: 90 bar"));
    EXPECT_EQ(Caption(Form->PageGasBypass(), "TimGasBypass"),
              QStringLiteral("Intermediate temperature: 10 °C"));
    EXPECT_EQ(Caption(Form->PageEjector(), "EpsEjector"),
              QStringLiteral("Ejector efficiency: 30 %"));
}

TEST_F(SliderTest, ControlledTakesTheOptimalPressureAndDisablesTheSlider) {
    auto* box = One->findChild<QCheckBox*>(QStringLiteral("CBControlled"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    Repaint(One);
    QSlider* pg = One->Panel(QStringLiteral("Pg"))->Slider();
    EXPECT_FALSE(pg->isEnabled());
    EXPECT_EQ(pg->value(), 65);
    EXPECT_EQ(Caption(One, "Pg"), QStringLiteral("High pressure: 65 bar"));
    EXPECT_NEAR(One->Data.FPg, 65.400487641e5, 1e-3); // unrounded, not the slider's 65 bar

    // Gas cooler outlet 0 degC: the slider stays at 50, the cycle uses 36.24 bar.
    Move(One, "Tgo", 0);
    Repaint(One);
    EXPECT_EQ(pg->value(), 50);
    EXPECT_EQ(Caption(One, "Pg"), QStringLiteral("High pressure: 36 bar"));
    EXPECT_NEAR(One->Data.FPg, 36.23755062225e5, 1e-3);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(pg->isEnabled());
    EXPECT_DOUBLE_EQ(One->Data.FPg, 50e5);
}

TEST_F(SliderTest, GasBypassIntermediateFollowsEvaporation) {
    auto* page = Form->PageGasBypass();
    Move(page, "TeGasBypass", 12);
    QSlider* tim = page->Panel(QStringLiteral("TimGasBypass"))->Slider();
    EXPECT_GE(tim->value(), 12);
    EXPECT_EQ(Caption(page, "TimGasBypass"),
              QStringLiteral("Intermediate temperature: %1 °C").arg(tim->value()));
    EXPECT_DOUBLE_EQ(page->Data.FTimGasBypass, tim->value() + 273.15);
    EXPECT_DOUBLE_EQ(page->Data.FTeGasBypass, 285.15);
    // The program's move did not pass through the handler's own caption path twice.
    EXPECT_FALSE(page->Controls.FInternalCall);
}

TEST_F(SliderTest, GasBypassReceiverStaysBelowTheFlashLimit) {
    auto* page = Form->PageGasBypass();
    // A hot gas cooler outlet at low pressure: the receiver cannot be warmer than the liquid
    // entering it, so the intermediate slider is pulled down.
    Move(page, "TimGasBypass", 25);
    Move(page, "TgoGasBypass", 10);
    QSlider* tim = page->Panel(QStringLiteral("TimGasBypass"))->Slider();
    EXPECT_LT(tim->value(), 10);
}

TEST_F(SliderTest, EjectorGasCoolerOutletIsLimitedBelowTheCriticalPressure) {
    auto* page = Form->PageEjector();
    Repaint(page); // a computation first gives the separator pressure
    Move(page, "PgEjector", 60);
    QSlider* tgo = page->Panel(QStringLiteral("TgoEjector"))->Slider();
    // Below the critical pressure the outlet may not be warmer than the bubble temperature.
    EXPECT_LE(tgo->value(), 22);
    EXPECT_DOUBLE_EQ(page->Data.FTgOEjector, tgo->value() + 273.15);
    EXPECT_EQ(Caption(page, "TgoEjector"),
              QStringLiteral("Outlet temperature from gas cooler: %1 °C").arg(tgo->value()));
}

} // namespace
