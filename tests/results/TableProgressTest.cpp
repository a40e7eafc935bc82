// The progress window of the export: its layout changes, steps, captions and Stop.
#include "DkivTableProgress.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// OnlyOverAll hides the detail bar and its label and moves Stop up to where the label stood, so
// the window becomes lower than the designed 134.
TEST(TableProgress, OnlyOverAllLeavesTheOverallBarAndMovesStopUp) {
    TTableProgressDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(384, 134));
    EXPECT_TRUE(dlg.AllowStop());
    EXPECT_TRUE(dlg.LblHint->isHidden());
    dlg.OnlyOverAll();
    EXPECT_TRUE(dlg.PBDetail->isHidden());
    EXPECT_TRUE(dlg.LblDetail->isHidden());
    EXPECT_EQ(dlg.StopBtn->y(), dlg.LblDetail->y());
    EXPECT_EQ(dlg.height(), 55 + 25 + 11);
}

// SetAllowStop resizes only when the value changes: true on a new dialog keeps 134, false hides
// Stop and gives 99, and true again gives 130, not the designed height, so later checks must not
// expect the first size back.
TEST(TableProgress, AllowStopShowsOrHidesStopAndResizesOnlyOnAChange) {
    TTableProgressDlg dlg;
    dlg.SetAllowStop(true); // no change: stays as designed
    EXPECT_EQ(dlg.height(), 134);
    dlg.SetAllowStop(false);
    EXPECT_TRUE(dlg.StopBtn->isHidden());
    EXPECT_EQ(dlg.height(), 100 - 1);
    dlg.SetAllowStop(true);
    EXPECT_FALSE(dlg.StopBtn->isHidden());
    EXPECT_EQ(dlg.height(), 100 + 25 + 5);
}

// A plain global, so the simple handler below can be a lambda without captures; it is reset before
// use so that earlier runs in the same process do not count.
int simpleStops = 0;

// One click on Stop calls the handler with the dialog as sender and the simple handler once, and
// sets the global TableProgressStopped; closing the window clears the flag, so one Stop does not
// carry over into the next export.
TEST(TableProgress, StopCallsBothHandlersAndSetsTheFlagUntilTheWindowCloses) {
    auto dlg = ShowTableProgress(false, 10, QStringLiteral("Busy"));
    QObject* sender = nullptr;
    dlg->SetOnStop([&](QObject* s) { sender = s; });
    simpleStops = 0;
    dlg->SetOnStopSimple([] { ++simpleStops; });
    EXPECT_FALSE(TableProgressStopped);
    QTest::mouseClick(dlg->StopBtn, Qt::LeftButton);
    EXPECT_EQ(sender, dlg.get());
    EXPECT_EQ(simpleStops, 1);
    EXPECT_TRUE(TableProgressStopped);
    dlg->close();
    EXPECT_FALSE(TableProgressStopped);

    // Escape is the Stop button, and the window stays; destroying it clears the flag too.
    dlg->show();
    // Escape acts as Stop instead of closing the dialog, so the window stays visible with the flag
    // set; destroying the dialog through reset clears the flag as well.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(TableProgressStopped);
    EXPECT_TRUE(dlg->isVisible());
    dlg.reset();
    EXPECT_FALSE(TableProgressStopped);
}

// The flag is set beforehand to show that ShowTableProgress clears whatever an earlier window left
// behind; true gives the one-bar layout, and the count becomes the overall maximum with the bar at
// 0.
TEST(TableProgress, ShowTableProgressStartsClean) {
    TableProgressStopped = true;
    auto dlg = ShowTableProgress(true, 7, QStringLiteral("Export to Excel"));
    EXPECT_FALSE(TableProgressStopped);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "Export to Excel");
    EXPECT_EQ(dlg->OverAllMax(), 7);
    EXPECT_EQ(dlg->PBOverall->value(), 0);
    EXPECT_TRUE(dlg->OnlyOne());
    EXPECT_TRUE(dlg->PBDetail->isHidden());
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg->windowModality(), Qt::ApplicationModal); // only Stop takes input meanwhile
    EXPECT_TRUE(dlg->grab().save(QStringLiteral(FROSTLINE_TEST_OUTPUT "/table_progress.png")));
}

// Before show(), every step, position and caption call is ignored, so both bars stay at 0 and the
// label keeps its text.
TEST(TableProgress, StepsAndCaptionsActOnlyWhileTheWindowShows) {
    TTableProgressDlg dlg;
    dlg.SetOverAllMax(10);
    dlg.SetDetailMax(20);
    dlg.SetOverAllStep(3);
    dlg.SetDetailStep(4);
    dlg.OverAllStepIt();
    dlg.DetailStepIt();
    dlg.SetDetailPosition(9);
    dlg.SetDetailCaption("hidden");
    EXPECT_EQ(dlg.PBOverall->value(), 0);
    EXPECT_EQ(dlg.PBDetail->value(), 0);
    EXPECT_NE(dlg.LblDetail->text(), "hidden");

    dlg.show();
    dlg.OverAllStepIt();
    dlg.OverAllStepIt();
    // Two steps of 3 from 0 give 6.
    EXPECT_EQ(dlg.PBOverall->value(), 6);
    dlg.SetDetailPosition(9);
    dlg.DetailStepIt();
    // Position 9 plus one step of 4 gives 13; two steps of 4 back then give 5.
    EXPECT_EQ(dlg.PBDetail->value(), 13);
    dlg.DetailDeStepIt();
    dlg.DetailDeStepIt();
    EXPECT_EQ(dlg.PBDetail->value(), 5);
    dlg.SetDetailCaption("Column 3");
    EXPECT_EQ(dlg.LblDetail->text(), "Column 3");
    dlg.SetOverAllMax(5); // a new maximum starts the bar again
    EXPECT_EQ(dlg.PBOverall->value(), 0);
    dlg.SetDetailPosition(9);
    // InitProgress puts the detail bar back to 0 even after a position was set.
    dlg.InitProgress();
    EXPECT_EQ(dlg.PBDetail->value(), 0);
}

// A caption too long for the overall bar loses the head of the path, which becomes "/.../", while
// the file name is kept whole; a caption that fits is left as it is.
TEST(TableProgress, OverallCaptionIsShortenedLikeAPath) {
    TTableProgressDlg dlg;
    dlg.show();
    const QString path = "/home/user/Documents/refrigeration/projects/2024/supermarket north/"
                         "transcritical booster/results/state points of the detailed window.xlsx";
    dlg.SetOverAllCaption(path);
    const QString shown = dlg.LblOverAll->text();
    EXPECT_LE(dlg.LblOverAll->fontMetrics().horizontalAdvance(shown), dlg.PBOverall->width());
    EXPECT_TRUE(shown.startsWith("/.../")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/state points of the detailed window.xlsx")) << shown.toStdString();
    // mid(4) drops "/..." but keeps the following slash, so what remains must be a real ending of
    // the path.
    EXPECT_TRUE(path.endsWith(shown.mid(4)));
    dlg.SetOverAllCaption("short.xlsx");
    EXPECT_EQ(dlg.LblOverAll->text(), "short.xlsx");
}

// MinimizeName first drops the folders after the drive ("C:\...\Temp\export.xlsx"), then the drive
// as well ("...\export.xlsx"), and for a width below even that it still returns text no wider than
// asked.
TEST(TableProgress, MinimizeNameKeepsTheDriveAndFallsBackToTheName) {
    const QFontMetrics fm(QFont("DejaVu Sans", 9));
    const QString win = "C:\\Users\\someone\\AppData\\Local\\Temp\\export.xlsx";
    EXPECT_EQ(MinimizeName(win, fm, 10000), win);
    const QString mid = MinimizeName(win, fm, fm.horizontalAdvance("C:\\...\\Temp\\export.xlsx"));
    EXPECT_EQ(mid, "C:\\...\\Temp\\export.xlsx");
    const QString tight = MinimizeName(win, fm, fm.horizontalAdvance("...\\export.xlsx"));
    EXPECT_EQ(tight, "...\\export.xlsx");
    EXPECT_LE(fm.horizontalAdvance(MinimizeName(win, fm, 30)), 30);
}

} // namespace
