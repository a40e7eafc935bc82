// Saving a drawing as PNG, SVG or PDF, and the save dialog that starts where the last picture
// went.
#include "../FileDialogAnswer.h"
#include "../PdfProbe.h"
#include "TempEnvironment.h"
#include "kivPictureFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QSizeF Size(200, 100);

void Draw(QPainter& p) {
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.drawLine(QPointF(10, 50), QPointF(190, 50));
    p.drawText(QRectF(10, 60, 180, 30), Qt::AlignCenter, QStringLiteral("Frostline chart"));
}

TEST(PictureFile, EachFormatHoldsTheDrawing) {
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png"), svg = dir.filePath("a.SVG"),
                  pdf = dir.filePath("a.pdf");
    for (const QString& file : {png, svg, pdf})
        EXPECT_EQ(kivSavePicture(file, Size, Draw), QString()) << file.toStdString();

    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(400, 200)); // twice the drawing's pixels
    EXPECT_EQ(image.pixelColor(200, 100), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(200, 20), QColor(Qt::white));

    QSvgRenderer drawing(svg);
    ASSERT_TRUE(drawing.isValid());
    EXPECT_EQ(drawing.viewBoxF(), QRectF(QPointF(), Size));

    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Frostline chart")));
    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(double(page.width()) / page.height(), 2.0, 0.05); // the page is the drawing

    EXPECT_FALSE(kivSavePicture(dir.filePath("a.gif"), Size, Draw).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("a.gif")));
    EXPECT_FALSE(kivSavePicture(dir.filePath("missing/a.png"), Size, Draw).isEmpty());
}

// Answers the next save dialog: notes where it starts, then saves under name with the filter
// of the given index (or cancels when name is empty).
struct TDialogAnswer {
    QString StartFolder, Offered;
    void Arm(const QString& name, int filter) {
        QTimer::singleShot(0, [this, name, filter] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            StartFolder = dialog->directory().absolutePath();
            Offered = dialog->selectedFiles().value(0);
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            SelectFileAsTyped(dialog, name);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
    }
};

TEST(PictureFile, TheDialogStartsWhereTheLastPictureWent) {
    TTempHome home;
    QTemporaryDir dir;
    kivPictureFolder().clear();
    // Without a documents folder the dialog starts at home.
    TDialogAnswer homeless;
    homeless.Arm(QString(), 0);
    kivAskPictureFile(nullptr, QStringLiteral("Frostline diagram"));
    EXPECT_EQ(homeless.StartFolder, QDir(home.Path("home")).absolutePath());
    QDir().mkpath(home.Documents());

    TDialogAnswer first;
    first.Arm(dir.filePath("drawing"), 1); // no suffix typed, the SVG filter chosen
    const QString chosen = kivAskPictureFile(nullptr, QStringLiteral("Frostline diagram"));
    EXPECT_EQ(first.StartFolder, QDir(home.Documents()).absolutePath());
    EXPECT_TRUE(first.Offered.endsWith(QStringLiteral("/Frostline diagram.png")));
    EXPECT_EQ(chosen, dir.filePath("drawing.svg"));
    EXPECT_EQ(kivPictureFolder(), dir.path());

    TDialogAnswer second;
    second.Arm(QString(), 0);
    EXPECT_EQ(kivAskPictureFile(nullptr, QStringLiteral("Frostline diagram")), QString());
    EXPECT_EQ(second.StartFolder, QDir(dir.path()).absolutePath());
    kivPictureFolder().clear();
}

} // namespace
