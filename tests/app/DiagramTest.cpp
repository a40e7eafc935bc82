// The repaint: computation, labels, markers where the mapping puts them, isotherms switched by
// the point labels, the liquid warning colours, and errors reported without stopping.
#include "AppTestSupport.h"
#include "CkivMathLabel.h"
#include "CycleSteps.h"
#include "PhChartMapping.h"
#include "TEjectorPageWidget.h"
#include "TErrorReport.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DiagramTest = TMainWindowTest;

QColor PixelAt(const QImage& image, TPixel p) {
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(qRound(p.X * dpr), qRound(p.Y * dpr));
}

TEST_F(DiagramTest, MarkersLandOnTheMappedPixelsOfEveryPage) {
    const auto mapping = TPhChartMapping::MainWindow();
    auto* one = Form->PageOneStage();
    const QImage image = Repaint(one);
    for (int slot = 2; slot <= 6; ++slot) {
        const TPixel p = mapping.PhToPixel(one->Data.H[slot], one->Data.P[slot]);
        EXPECT_TRUE(MarkerAt(image, p)) << "slot " << slot;
    }
    // Point 1 without liquid warning: black fill.
    EXPECT_FALSE(one->Data.FLiqWarn);
    EXPECT_TRUE(MarkerAt(image, mapping.PhToPixel(one->Data.H[1], one->Data.P[1])));
    // Between markers the chart shows through.
    EXPECT_FALSE(MarkerAt(image, mapping.PhToPixel(300, 10)));

    // Page 2 draws the bypass path too: receiver vapour (10), bypass valve (11), mixing (12).
    auto* bypass = Form->PageGasBypass();
    const QImage bypassImage = Repaint(bypass);
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) {
        const TPixel p = mapping.PhToPixel(bypass->Data.FH[slot], bypass->Data.FP[slot]);
        EXPECT_TRUE(MarkerAt(bypassImage, p)) << "gas bypass slot " << slot;
    }

    auto* ejector = Form->PageEjector();
    const QImage ejectorImage = Repaint(ejector);
    for (int slot : {2, 3, 4, 5, 6, 7, 8, 10}) {
        const TPixel p = mapping.PhToPixel(ejector->Data.EH[slot], ejector->Data.EP[slot]);
        EXPECT_TRUE(MarkerAt(ejectorImage, p)) << "slot " << slot;
    }
}

// The compressor outlet before the heat loss: a white marker on the high-pressure isobar,
// "2w" written right of it (code E), or below right where an isotherm's label sits there.
TEST_F(DiagramTest, TwoWMarkerIsWhiteWithItsNumberOnTheRight) {
    auto* one = Form->PageOneStage();
    const QImage image = Repaint(one);
    const TPixel w = TPhChartMapping::MainWindow().PhToPixel(one->Data.h2w / 1000, one->Data.P[2]);
    EXPECT_GT(PixelAt(image, w).lightness(), 240);
    int dark = 0, ring = 0;
    for (int dx = 7; dx <= 24; ++dx)
        for (int dy = -6; dy <= 18; ++dy)
            dark += PixelAt(image, {w.X + dx, w.Y + dy}).lightness() < 100;
    for (int d : {-5, 5})
        ring += PixelAt(image, {w.X + d, w.Y}).lightness() < 150;
    EXPECT_GT(dark, 15); // the letters
    EXPECT_EQ(ring, 2);  // the outline, left and right
}

TEST_F(DiagramTest, RepaintWritesLabelsInDrawingUnits) {
    auto* one = Form->PageOneStage();
    Repaint(one);
    EXPECT_NEAR(one->Data.P[1], 34.857, 0.01); // bar after the repaint
    EXPECT_NEAR(one->Data.H[3], 258.9, 0.5);   // kJ/kg
    EXPECT_GT(one->Data.h2w, 4e5);             // J/kg, never converted
    EXPECT_EQ(one->PointLabel(1)->text(), QStringLiteral("6.6 °C / 35 bar"));
    EXPECT_EQ(one->PointLabel(4)->text(), QStringLiteral("21.4 °C\n90 bar"));
    EXPECT_EQ(one->QeVal()->text(), QStringLiteral("183.00"));
    EXPECT_EQ(one->COPc()->text(), QStringLiteral("COP;_;c;^; = 3.01"));
    EXPECT_EQ(one->COPh()->text(), QStringLiteral("COP;_;h;^; = 3.86"));
}

TEST_F(DiagramTest, WetSuctionPaintsPointOneRed) {
    auto* one = Form->PageOneStage();
    Move(one, "Eo", -30); // quality 0.70 at the evaporator outlet
    Move(one, "EpsT", 0);
    const QImage image = Repaint(one);
    ASSERT_TRUE(one->Data.FLiqWarn);
    const QColor c =
        PixelAt(image, TPhChartMapping::MainWindow().PhToPixel(one->Data.H[1], one->Data.P[1]));
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
}

TEST_F(DiagramTest, PointLabelClickTogglesItsIsotherm) {
    auto* page = Form->PageGasBypass();
    TPointLabel* label = page->PointLabel(3);
    ASSERT_NE(label, nullptr);
    Repaint(page);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Tag, 1);
    const QImage with = Repaint(page);
    EXPECT_TRUE(page->Data.FIsotherm[3].Enabled);
    // The isotherm of the gas cooler outlet crosses the chart: red pixels on its path.
    const auto& curve = page->Data.FIsotherm[3].Curve;
    EXPECT_NEAR(curve[0].P, 5.2, 1e-9);
    EXPECT_NEAR(curve[200].P, 200, 1e-6);
    const TPixel mid = TPhChartMapping::MainWindow().PhToPixel(curve[20].H, curve[20].P);
    EXPECT_GT(PixelAt(with, mid).red(), 200);
    EXPECT_LT(PixelAt(with, mid).green(), 80);

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->Tag, 0);
    Repaint(page);
    EXPECT_FALSE(page->Data.FIsotherm[3].Enabled);
    // Slots without a label never get an isotherm.
    EXPECT_EQ(page->PointLabel(9), nullptr);
    EXPECT_FALSE(page->Data.FIsotherm[9].Enabled);
}

// A fault of the model inside a computation is a reason on the page, not an error window; the
// next repaint computes again.
TEST_F(DiagramTest, EngineErrorInRepaintIsAReasonAndTheNextRepaintComputesAgain) {
    QStringList reports;
    TErrorReport::SetSink([&](const QString& message, const QString&) { reports << message; });
    auto* one = Form->PageOneStage();
    one->Data.FTe = -5.0; // a negative temperature: the model raises
    Repaint(one);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(one->Implausibility().Text, steps::StepFailure(steps::TCycleStep::Evaporation).Text);
    EXPECT_TRUE(one->ReasonLabel()->isVisibleTo(one));
    EXPECT_EQ(one->COPc()->text(), QStringLiteral("COP;_;c;^; = \u2014"));
    Move(one, "Te", -5);
    Repaint(one);
    EXPECT_TRUE(one->Implausibility().empty());
    EXPECT_NEAR(one->Data.T[5], 268.15, 1e-6);
    TErrorReport::SetSink({});
}

// Whatever escapes an event handler reaches the program's handler instead of ending it.
class TThrowingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};

TEST(ErrorHandler, ExceptionsEscapingHandlersAreReported) {
    QStringList reports;
    TErrorReport::SetSink([&](const QString& message, const QString&) { reports << message; });
    TThrowingObject object;
    QEvent event(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first(), QStringLiteral("handler failed"));

    // The same fault again, as at every repaint, reports nothing more; another one does.
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(reports.size(), 1);
    object.setObjectName(QStringLiteral("elsewhere"));
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(reports.size(), 2);
    TErrorReport::SetSink({});

    TErrorReportDlg dlg(QStringLiteral("Floating point overflow"), QStringLiteral("PBCycle"));
    EXPECT_TRUE(dlg.ReportText().contains(QStringLiteral("Floating point overflow")));
    EXPECT_TRUE(dlg.ReportText().contains(QStringLiteral("PBCycle")));
}

} // namespace
