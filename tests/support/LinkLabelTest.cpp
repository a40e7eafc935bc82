/*
 * Tests the two clickable link labels, the URL label and the email label, by sending them mouse
 * and enter/leave events in a shown window. The fixture replaces the process-wide URL opener with
 * a recorder, so each address a click would open lands in FOpened instead of a browser or mail
 * program. TearDown puts an empty opener back. The label colour follows the press, hover and leave
 * states, and an address opens only on a release inside the label after a press on it.
 */
#include "CkivEMailLabel.h"
#include "CkivMakerInfo.h"
#include "CkivUrlOpener.h"
#include "URLLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows a link label in a window and records every address it would open.
class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so TearDown must remove it before the fixture is destroyed.
        kivSetUrlOpener([this](const QUrl& url) {
            FOpened << url.toString();
            return true;
        });
        FWindow.resize(300, 100);
    }
    void TearDown() override { kivSetUrlOpener({}); }

    // FWindow is the parent and deletes the label. Waiting for exposure makes sure mouse events
    // reach a mapped widget.
    template <typename TLabel> TLabel* Show(const QString& text) {
        auto* label = new TLabel(&FWindow);
        label->setText(text);
        label->setGeometry(20, 20, 120, 20);
        FWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FWindow));
        return label;
    }

    // Sends the event straight to the widget, so hover state changes without moving the system
    // cursor.
    static void Enter(QWidget* w) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &event);
    }
    static void Leave(QWidget* w) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }

    QWidget FWindow;
    QStringList FOpened;
};

} // namespace

// The label is never shown here. The hover colour equals the normal blue until it is set.
TEST_F(LinkLabelTest, UrlLabelStartsBlue) {
    const TURLLabel label;
    EXPECT_EQ(label.ColorNormal(), QColor(Qt::blue));
    EXPECT_EQ(label.ColorMoveOver(), QColor(Qt::blue));
    EXPECT_EQ(label.ColorClick(), QColor(Qt::red));
    EXPECT_EQ(label.FontColor(), QColor(Qt::blue));
    EXPECT_TRUE(label.URL().isEmpty());
}

TEST_F(LinkLabelTest, ClickOpensTheUrl) {
    auto* label = Show<TURLLabel>("Frostline on the web");
    label->SetURL("https://frostline.example.org/about");
    label->SetColorMoveOver(Qt::darkCyan);
    // While the button is down the label shows the click colour and opens nothing yet.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(label->FontColor(), QColor(Qt::red));
    EXPECT_TRUE(FOpened.isEmpty());
    // (12, 10) lies inside the 120 by 20 label, so the release opens the URL. The colour becomes
    // the hover colour because the pointer is still over the label.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(12, 10));
    EXPECT_EQ(FOpened, QStringList({"https://frostline.example.org/about"}));
    EXPECT_EQ(label->FontColor(), QColor(Qt::darkCyan));
}

TEST_F(LinkLabelTest, DraggingOffBeforeReleaseOpensNothing) {
    auto* label = Show<TURLLabel>("www.qt.io");
    label->SetColorNormal(QColor(0, 0, 128));
    // Each point lies one pixel past one edge of the 120 by 20 label, or far off. None opens, and
    // the colour goes back to normal each time.
    for (const QPoint off :
         {QPoint(-1, 5), QPoint(5, -1), QPoint(121, 5), QPoint(5, 21), QPoint(200, 60)}) {
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(label, Qt::LeftButton, {}, off);
        EXPECT_EQ(label->FontColor(), QColor(0, 0, 128));
    }
    EXPECT_TRUE(FOpened.isEmpty());
}

TEST_F(LinkLabelTest, RightAndBottomEdgesCountAsInside) {
    auto* label = Show<TURLLabel>("www.qt.io");
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    // A release at exactly (width, height), one past the last pixel, still counts as inside.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width(), label->height()));
    EXPECT_EQ(FOpened.size(), 1);
}

TEST_F(LinkLabelTest, EmptyUrlOpensTheCaption) {
    auto* label = Show<TURLLabel>("https://www.qt.io");
    // With no URL set, the caption itself is opened.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(FOpened, QStringList({"https://www.qt.io"}));
}

TEST_F(LinkLabelTest, ReleaseWithoutPressOpensNothing) {
    auto* label = Show<TURLLabel>("https://www.qt.io");
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(FOpened.isEmpty());
    // A release with no press before it only leaves the hover colour.
    EXPECT_EQ(label->FontColor(), label->ColorMoveOver());
}

TEST_F(LinkLabelTest, HoverUnderlinesAndLeavingTakesStylesOff) {
    auto* label = Show<TURLLabel>("www.qt.io");
    label->SetColorMoveOver(Qt::darkGreen);
    // Bold is set first to show that hovering replaces the font style rather than adding underline
    // to it.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    Enter(label);
    EXPECT_EQ(label->FontColor(), QColor(Qt::darkGreen));
    EXPECT_TRUE(label->font().underline());
    EXPECT_FALSE(label->font().bold());
    Leave(label);
    EXPECT_EQ(label->FontColor(), QColor(Qt::blue));
    EXPECT_FALSE(label->font().underline());

    // Leaving while the button is down and coming back brings back the click colour, not the hover
    // colour.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    Leave(label);
    Enter(label); // back on the label with the button still down
    EXPECT_EQ(label->FontColor(), QColor(Qt::red));
}

TEST_F(LinkLabelTest, EMailLabelStartsAsTheMakersAddress) {
    const TkivEMailLabel label;
    EXPECT_EQ(label.text(), "Email");
    EXPECT_EQ(label.Email(), kivMakerEMail);
    // The normal colour of a fresh email label is the palette's text colour, not blue.
    EXPECT_EQ(label.ColorNormal(), label.palette().color(QPalette::WindowText));
    EXPECT_EQ(label.ColorMoveOver(), QColor(Qt::blue));
    EXPECT_EQ(label.ColorClick(), QColor(Qt::red));
}

TEST_F(LinkLabelTest, EMailLabelStartsAMessage) {
    auto* label = Show<TkivEMailLabel>("Write to us");
    label->SetEmail("team@example.org");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    // With the address cleared the caption is used. The last press is released at y 30, below the
    // 20-pixel label, so it opens nothing, and two mailto addresses remain.
    label->SetEmail("");
    label->setText("other@example.org");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 30));
    EXPECT_EQ(FOpened, QStringList({"mailto:team@example.org", "mailto:other@example.org"}));
}
