#pragma once

#include <QUrl>

#include <functional>

// Opens web and mail addresses with the desktop's default handler. Tests put an opener of
// their own in its place to see what would open.
using TkivUrlOpener = std::function<bool(const QUrl& url)>;

// An empty opener puts the desktop's handler back.
void kivSetUrlOpener(TkivUrlOpener opener);
bool kivOpenUrl(const QUrl& url);
