/*
 * Reads a small file only when it is a regular file within a byte limit. It reports a missing file
 * as false with no message, and every other refusal as false with a message for the user.
 */
#include "kivRegularFile.h"

#include "kivTr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

bool kivReadRegularFile(const QString& fileName, qint64 maxBytes, QByteArray& bytes,
                        QString& problem) {
    // Both outputs are cleared first, so a failure never leaves old content or an old message
    // behind.
    bytes.clear();
    problem.clear();
    const QFileInfo info(fileName);
    if (!info.exists()) return false;
    const QString shown = QDir::toNativeSeparators(fileName);
    // Checked before opening: opening a pipe would wait for a writer.
    if (!info.isFile()) {
        problem = kivTr("%1 is not a regular file.").arg(shown);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = kivTr("%1 cannot be read: %2").arg(shown, file.errorString());
        return false;
    }
    // One byte past the limit is requested so an oversize file shows itself: with maxBytes 1000,
    // getting 1001 bytes back means the file is too large.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        problem = kivTr("%1 is larger than %2 bytes.").arg(shown, QLocale().toString(maxBytes));
        return false;
    }
    // A read error found after the read also discards the bytes, so callers never see partial
    // content.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        problem = kivTr("%1 cannot be read: %2").arg(shown, file.errorString());
        return false;
    }
    return true;
}
