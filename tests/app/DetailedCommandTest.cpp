// Double-click on a page's diagram, or its plus button, opens the Detailed window with the
// state of the page's last repaint.
#include "AppTestSupport.h"
#include "CkivSortStringGrid.h"
#include "DDetailed.h"
#include "TEjectorPageWidget.h"
#include "TOneStagePageWidget.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Reads the modal Detailed window once it shows, then closes it.
struct TDetailedProbe {
    QString Pressure1, Temperature1;
    int Rows = 0;
    bool Seen = false;

    // Arm must come before the click that opens the window: the zero-delay timer fires from the
    // event loop the modal window runs, and reject ends that loop so the click returns.
    void Arm() {
        QTimer::singleShot(0, [this] {
            auto* dlg = qobject_cast<TDetailedDlg*>(QApplication::activeModalWidget());
            if (!dlg) return;
            Seen = true;
            // Cells take column then row, so row 1 holds state point 1, with its temperature in
            // column 1 and its pressure in column 2.
            Temperature1 = dlg->SGStatePoints->Cells(1, 1);
            Pressure1 = dlg->SGStatePoints->Cells(2, 1);
            Rows = dlg->SGStatePoints->RowCount();
            dlg->reject();
        });
    }
};

TEST(DetailedCommand, DoubleClickShowsTheLastRepaint) {
    QFile::remove(SettingsFile());
    auto form = StartProgram();
    auto* one = form->PageOneStage();
    Move(one, "Te", -10);
    // The window shows the state of the last repaint, so the page is repainted after the slider
    // move and before the double-click.
    Repaint(one);
    TDetailedProbe probe;
    probe.Arm();
    QTest::mouseDClick(one->PaintBox(), Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_TRUE(probe.Seen);
    EXPECT_EQ(probe.Rows, 11 + 10)
        << "the states, then the energies, COPs and the plant at its capacity";
    EXPECT_EQ(probe.Pressure1, QStringLiteral("%1").arg(one->Data.P[1], 0, 'f', 2));
    // Data.T holds kelvin, while the window shows °C with two decimals, e.g. 263.15 K becomes
    // "-10.00".
    EXPECT_EQ(probe.Temperature1, QStringLiteral("%1").arg(one->Data.T[1] - 273.15, 0, 'f', 2));
    EXPECT_NEAR(one->Data.P[1], 26.5, 0.2); // bar: -10 degC evaporation

    auto* ejector = form->PageEjector();
    // The ejector page is made current before its repaint and its plus click.
    form->PCMain()->setCurrentIndex(TForm1::piEjector);
    Repaint(ejector);
    TDetailedProbe plus;
    plus.Arm();
    ejector->PlusButton()->click();
    ASSERT_TRUE(plus.Seen);
    EXPECT_EQ(plus.Rows, 17 + 10);
    EXPECT_EQ(plus.Pressure1, QStringLiteral("%1").arg(ejector->Data.EP[1], 0, 'f', 2));
}

} // namespace
