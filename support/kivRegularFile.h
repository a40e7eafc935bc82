#pragma once
// Reading one of the program's small files (settings, catalogues, the version block): only a
// regular file is read, and never more than a limit, so that a device, a folder, a pipe or a
// huge file in its place can neither hold the program up nor fill its memory.
#include <QByteArray>
#include <QString>

/// Reads fileName into bytes when it is a regular file of at most maxBytes (counted as read,
/// not as the file system reports). False with problem empty when there is no such file; false
/// with problem saying why (for the user) when something is there that is not read.
bool kivReadRegularFile(const QString& fileName, qint64 maxBytes, QByteArray& bytes,
                        QString& problem);
