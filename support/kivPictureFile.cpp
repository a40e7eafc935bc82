/*
 * Saves a drawing to a file whose suffix picks PNG, SVG or PDF, and asks the user for that file.
 * kivSavePicture selects a writer and passes it to kivWriteFile, which hands it the device to
 * paint into. kivAskPictureFile starts in the remembered folder and stores the chosen file's
 * folder for the next time.
 */
#include "kivPictureFile.h"

#include "kivSafeFile.h"
#include "kivTr.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace {

// With a logical size of 400×300, the PNG is 800×600 pixels.
constexpr qreal PngScale = 2;     // device pixels per logical pixel
constexpr int PdfResolution = 96; // logical pixels per inch: the drawing keeps its screen size

// Each writer paints into the device of the file being written; kivWriteFile checks the bytes.
bool WritePng(QIODevice& device, const QSizeF& size, const TPaintPicture& paint) {
    // The device pixel ratio lets paint draw in logical coordinates. The white fill gives the
    // picture a background, since the image is otherwise uninitialised.
    QImage image((size * PngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PngScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image.save(&device, "PNG");
}

bool WriteSvg(QIODevice& device, const QString& title, const QSizeF& size,
              const TPaintPicture& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size.toSize());
    // The view box equals the logical size, so the painter's coordinates map one to one onto SVG
    // units.
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paint(painter);
    return painter.end();
}

bool WritePdf(QIODevice& device, const QString& title, const QSizeF& size,
              const TPaintPicture& paint) {
    QPdfWriter pdf(&device);
    pdf.setResolution(PdfResolution);
    pdf.setPageMargins(QMarginsF());
    // The drawing's size is converted from 96-per-inch pixels to 72-per-inch points: 960×480
    // logical pixels become a page of 720×360 points, which is 10×5 inches.
    pdf.setPageSize(QPageSize(size * 72.0 / PdfResolution, QPageSize::Point));
    pdf.setTitle(title);
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    paint(painter);
    return painter.end();
}

} // namespace

// The suffix is matched without regard to case, so "Plan.PNG" is saved as PNG. The title is the
// complete base name, so "plan.v2.svg" gives "plan.v2". The lambdas capture by reference, which
// holds because kivWriteFile calls them before this function returns.
QString kivSavePicture(const QString& file, const QSizeF& size, const TPaintPicture& paint) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    const QString title = QFileInfo(file).completeBaseName();
    std::function<bool(QIODevice&)> write;
    if (suffix == QLatin1String("png"))
        write = [&](QIODevice& d) { return WritePng(d, size, paint); };
    else if (suffix == QLatin1String("svg"))
        write = [&](QIODevice& d) { return WriteSvg(d, title, size, paint); };
    else if (suffix == QLatin1String("pdf"))
        write = [&](QIODevice& d) { return WritePdf(d, title, size, paint); };
    else
        return kivTr("Pictures are saved as PNG, SVG or PDF files.");
    return kivWriteFile(file, write);
}

QString& kivPictureFolder() {
    static QString folder;
    return folder;
}

QString kivAskPictureFile(QWidget* parent, const QString& suggestedName) {
    QString folder = kivPictureFolder();
    // The folder falls back in turn from the remembered folder to the documents folder, and then
    // to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString png = kivTr("PNG picture (*.png)");
    const QString filters = png + QStringLiteral(";;") + kivTr("SVG drawing (*.svg)") +
                            QStringLiteral(";;") + kivTr("PDF document (*.pdf)");
    QString selected = png;
    QString file = QFileDialog::getSaveFileName(parent, kivTr("Save diagram as"),
                                                QDir(folder).filePath(suggestedName + ".png"),
                                                filters, &selected);
    if (file.isEmpty()) return {};
    // The filter chosen decides the format when the name has no suffix of its own.
    if (QFileInfo(file).suffix().isEmpty()) {
        const int open = selected.indexOf(QLatin1String("*."));
        // For "SVG drawing (*.svg)", open points at "*."; the text taken runs from the dot to just
        // before ')', so ".svg" is appended.
        file += selected.mid(open + 1, selected.indexOf(u')', open) - open - 1);
    }
    kivPictureFolder() = QFileInfo(file).absolutePath();
    return file;
}
