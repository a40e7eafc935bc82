#include "kivPictureFile.h"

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

constexpr qreal PngScale = 2;     // device pixels per logical pixel
constexpr int PdfResolution = 96; // logical pixels per inch: the drawing keeps its screen size

QString NotWritten() {
    return kivTr("The picture could not be written.");
}

QString SavePng(const QString& file, const QSizeF& size, const TPaintPicture& paint) {
    QImage image((size * PngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PngScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image.save(file, "PNG") ? QString() : NotWritten();
}

QString SaveSvg(const QString& file, const QSizeF& size, const TPaintPicture& paint) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(QFileInfo(file).completeBaseName());
    QPainter painter;
    if (!painter.begin(&svg)) return NotWritten();
    paint(painter);
    return painter.end() ? QString() : NotWritten();
}

QString SavePdf(const QString& file, const QSizeF& size, const TPaintPicture& paint) {
    QPdfWriter pdf(file);
    pdf.setResolution(PdfResolution);
    pdf.setPageMargins(QMarginsF());
    pdf.setPageSize(QPageSize(size * 72.0 / PdfResolution, QPageSize::Point));
    pdf.setTitle(QFileInfo(file).completeBaseName());
    QPainter painter;
    if (!painter.begin(&pdf)) return NotWritten();
    paint(painter);
    return painter.end() ? QString() : NotWritten();
}

} // namespace

QString kivSavePicture(const QString& file, const QSizeF& size, const TPaintPicture& paint) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    QString reason;
    if (suffix == QLatin1String("png"))
        reason = SavePng(file, size, paint);
    else if (suffix == QLatin1String("svg"))
        reason = SaveSvg(file, size, paint);
    else if (suffix == QLatin1String("pdf"))
        reason = SavePdf(file, size, paint);
    else
        reason = kivTr("Pictures are saved as PNG, SVG or PDF files.");
    return reason;
}

QString& kivPictureFolder() {
    static QString folder;
    return folder;
}

QString kivAskPictureFile(QWidget* parent, const QString& suggestedName) {
    QString folder = kivPictureFolder();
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
        file += selected.mid(open + 1, selected.indexOf(u')', open) - open - 1);
    }
    kivPictureFolder() = QFileInfo(file).absolutePath();
    return file;
}
