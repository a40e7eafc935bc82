/*
 * Draws the window's menu icons as small vector pictures, so each one stays sharp at any size.
 * Every icon is a lambda that paints on a 16 x 16 grid. Make wraps the lambda in TVectorIcon, a
 * QIconEngine that scales the painter to the size Qt asks for and then runs the lambda. The
 * program icon is the one exception: it is read from an SVG resource.
 */
#include "AppIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Paints a 16 x 16 design at whatever size and scale Qt asks for.
class TVectorIcon : public QIconEngine {
public:
    explicit TVectorIcon(std::function<void(QPainter&)> draw) : FDraw(std::move(draw)) {}
    // Maps the 16 x 16 grid onto the requested rectangle. For a 32 x 32 rect the scale is 2, so a
    // line at 1.5 lands at 3. The .5 coordinates used with 1-unit pens centre a line on a pixel
    // row at the design size. save/restore keeps the caller's painter state unchanged.
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(rect.topLeft());
        p->scale(rect.width() / 16.0, rect.height() / 16.0);
        // Disabled icons are the same drawing at 40 % opacity; the other modes and the state are
        // ignored.
        if (mode == QIcon::Disabled) p->setOpacity(0.4);
        FDraw(*p);
        p->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Starts from a transparent pixmap so the corners outside the shapes show the background.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // Copies the drawing function, so each copy of a QIcon gets an engine of its own that draws
    // the same picture.
    QIconEngine* clone() const override { return new TVectorIcon(FDraw); }

private:
    std::function<void(QPainter&)> FDraw;
};

// QIcon takes ownership of the engine allocated here.
QIcon Make(std::function<void(QPainter&)> draw) {
    return QIcon(new TVectorIcon(std::move(draw)));
}

} // namespace

namespace icons {

QIcon Print() {
    return Make([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(120, 130, 145));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QPen(QColor(60, 160, 60), 1.2));
        p.drawPoint(QPointF(12.5, 8.5));
    });
}

QIcon Copy() {
    return Make([](QPainter& p) {
        p.setPen(QPen(QColor(50, 70, 110), 1));
        p.setBrush(QColor(230, 236, 248));
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        p.setPen(QPen(QColor(140, 150, 170), 1));
        for (double y : {7.5, 9.5, 11.5})
            p.drawLine(QPointF(8.5, y), QPointF(12.5, y));
    });
}

QIcon Exit() {
    return Make([](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(QColor(200, 170, 120));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        QPainterPath arrow;
        arrow.moveTo(8, 8);
        arrow.lineTo(14.5, 8);
        p.setPen(QPen(QColor(200, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arrow);
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
    });
}

QIcon Save() {
    return Make([](QPainter& p) {
        p.setPen(QPen(QColor(60, 90, 138), 1));
        p.setBrush(QColor(223, 230, 242));
        QPainterPath body;
        body.moveTo(1.5, 1.5);
        body.lineTo(11.5, 1.5);
        body.lineTo(14.5, 4.5);
        body.lineTo(14.5, 14.5);
        body.lineTo(1.5, 14.5);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 6, 4));
        p.drawRect(QRectF(3.5, 8.5, 9, 6));
        p.setPen(QPen(QColor(138, 160, 192), 1));
        p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
    });
}

QIcon Program() {
    // Read from the Qt resource SVG, not drawn by TVectorIcon.
    return QIcon(QStringLiteral(":/frostline/support/Frostline.svg"));
}

} // namespace icons
