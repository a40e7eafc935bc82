/*
 * A widget that paints its plant-scheme variant over its whole area, on screen through paintEvent
 * and off screen as a white-backed image through the same Paint.
 */
#include "SchemeView.h"

#include <QPainter>

TSchemeView::TSchemeView(TPlantVariant variant, QWidget* parent)
    : QWidget(parent), FVariant(variant) {}

void TSchemeView::Paint(QPainter& painter) const {
    TPlantScheme::Paint(painter, FVariant, QRectF(QPointF(), size()));
}

QImage TSchemeView::Image(qreal devicePixelRatio) const {
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter p(&image);
    Paint(p);
    return image;
}

void TSchemeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p);
}
