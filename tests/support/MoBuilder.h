#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

using TMoEntries = std::vector<std::pair<QByteArray, QByteArray>>;

// A GNU MO catalogue of entries (msgid, msgstr), laid out as msgfmt does, in either byte order.
QByteArray BuildMo(TMoEntries entries, bool bigEndian, quint32 revision = 0);

// A catalogue header with the given Content-Type line.
QByteArray MoHeader(const QByteArray& contentType = "text/plain; charset=UTF-8");
