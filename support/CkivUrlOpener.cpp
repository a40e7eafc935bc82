/*
 * Routes URL opening through a replaceable function and falls back to the desktop handler when
 * none is set.
 */
#include "CkivUrlOpener.h"

#include <QDesktopServices>

namespace {

TkivUrlOpener& Opener() {
    static TkivUrlOpener opener;
    return opener;
}

} // namespace

void kivSetUrlOpener(TkivUrlOpener opener) {
    Opener() = std::move(opener);
}

bool kivOpenUrl(const QUrl& url) {
    if (Opener()) return Opener()(url);
    return QDesktopServices::openUrl(url);
}
