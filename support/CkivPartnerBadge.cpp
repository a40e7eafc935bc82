/*
 * Paints the badge by hand: a framed card, a coloured disc holding the emblem text, the bold name,
 * and the translated, wrapped role below it. A left press followed by a release inside the widget
 * opens the stored URL.
 */
#include "CkivPartnerBadge.h"

#include "CkivUrlOpener.h"
#include "kivTr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TkivPartnerBadge::TkivPartnerBadge(const QString& name, const QString& emblem, const char* role,
                                   const QColor& accent, const QString& url, QWidget* parent)
    : QWidget(parent), FName(name), FEmblem(emblem), FRole(role), FAccent(accent), FUrl(url) {
    // The size is fixed so that the hand-placed coordinates in paintEvent always fit.
    setFixedSize(BadgeWidth, BadgeHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(url);
}

void TkivPartnerBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(FAccent, 1));
    p.setBrush(QColor(250, 250, 250));
    // The half-pixel inset keeps the one-pixel antialiased outline inside the widget, so its edges
    // are not clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // Emblem: the partner's initials in a coloured disc, name and role below it.
    const QRectF disc(width() / 2.0 - 14, 6, 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(FAccent);
    p.drawEllipse(disc);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, FEmblem);

    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(2, 36, width() - 4, 16), Qt::AlignCenter, FName);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(4, 53, width() - 8, height() - 55),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kivTr(FRole));
}

void TkivPartnerBadge::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; any other button clears it.
    FDown = event->button() == Qt::LeftButton;
    event->accept();
}

void TkivPartnerBadge::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the badge, or after a non-left press, opens nothing. FDown is cleared
    // either way, so a stray release cannot reuse an old press.
    const bool click = FDown && rect().contains(event->position().toPoint());
    FDown = false;
    if (click) kivOpenUrl(QUrl(FUrl));
}
