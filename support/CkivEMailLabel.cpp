#include "CkivEMailLabel.h"

#include "CkivMakerInfo.h"
#include "CkivUrlOpener.h"

TkivEMailLabel::TkivEMailLabel(QWidget* parent) : TkivLinkLabel(parent) {
    // The normal colour is the window text colour the label already has.
    FColorNormal = palette().color(QPalette::WindowText);
    FColorMoveOver = Qt::blue;
    FColorClick = Qt::red;
    setText("Email");
    FEMail = QString::fromLatin1(kivMakerEMail);
}

void TkivEMailLabel::Open() {
    kivOpenUrl(QUrl(QStringLiteral("mailto:") + (FEMail.isEmpty() ? text() : FEMail)));
}
