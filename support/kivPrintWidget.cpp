#include "kivPrintWidget.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

bool kivPrintWidget(QWidget& widget, QPrinter& printer, const QRect& source) {
    const QRect area = source.isEmpty() ? widget.rect() : source;
    // Rendered straight onto a printer, Qt paints widgets into one big bitmap; recorded into a
    // picture first, they keep their lines and texts, which the printer then replays.
    QPicture picture;
    QPainter recorder(&picture);
    widget.render(&recorder, QPoint(), QRegion(area), QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    // The painter starts at the printable area's corner. A picture scales itself from the
    // resolution it was recorded at to the printer's.
    const double replay = double(printer.logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / replay, scale / replay);
    painter.drawPicture(0, 0, picture);
    return painter.end();
}
