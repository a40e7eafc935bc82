/*
 * Opens the label's URL, or its text when the URL is empty, as a user-typed address.
 */
#include "URLLabel.h"

#include "CkivUrlOpener.h"

TURLLabel::TURLLabel(QWidget* parent) : TkivLinkLabel(parent) {
    SetColorNormal(Qt::blue);
    FColorMoveOver = Qt::blue;
    FColorClick = Qt::red;
}

void TURLLabel::Open() {
    kivOpenUrl(QUrl::fromUserInput(FURL.isEmpty() ? text() : FURL));
}
