#include "kivSafeFile.h"

#include "kivTr.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString SystemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// The disk's word on the bytes written so far: data that the system holds back (a network
// disk, delayed allocation) can fail only here.
QString SyncProblem(int handle) {
#ifdef Q_OS_UNIX
    if (handle < 0 || ::fsync(handle) == 0) return {};
    if (errno == EINVAL || errno == EROFS) return {}; // no syncing on this kind of file
    return SystemReason(errno);
#else
    Q_UNUSED(handle);
    return {};
#endif
}

} // namespace

TkivSafeFile::TkivSafeFile(const QString& target) : QSaveFile(target) {}

QString TkivSafeFile::Failed(const QString& why) const {
    return kivTr("The file %1 could not be written: %2")
        .arg(QDir::toNativeSeparators(fileName()), why);
}

QString TkivSafeFile::Open() {
    const QFileInfo target(fileName());
    if (target.exists() && !target.isFile())
        return Failed(kivTr("it is not a regular file, and is left as it is."));
    // Unbuffered: every write reaches writeData, where its outcome is checked.
    if (!open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failed(errorString());
    return {};
}

qint64 TkivSafeFile::writeData(const char* data, qint64 len) {
    if (!FProblem.isEmpty()) return -1;
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, len);
    if (written == len) return written;
    // A short write is a failure too: the rest would be missing from the file.
    const int error = errno;
    FProblem = written < 0 || error == 0 ? errorString() : SystemReason(error);
    if (FProblem.isEmpty()) FProblem = kivTr("only part of the data was written.");
    cancelWriting();
    return -1;
}

QString TkivSafeFile::Problem() const {
    return FProblem.isEmpty() ? QString() : Failed(FProblem);
}

QString TkivSafeFile::Commit() {
    if (!isOpen()) return Failed(errorString());
    if (FProblem.isEmpty() && !flush()) FProblem = errorString();
    if (FProblem.isEmpty()) FProblem = SyncProblem(handle());
    if (!FProblem.isEmpty()) {
        cancelWriting();
        commit(); // discards the temporary file
        return Failed(FProblem);
    }
    if (!commit()) return Failed(errorString());
    return {};
}

QString kivWriteFile(const QString& target, const std::function<bool(QIODevice& device)>& write) {
    TkivSafeFile file(target);
    if (QString reason = file.Open(); !reason.isEmpty()) return reason;
    if (write(file)) return file.Commit();
    // Not committed: the temporary file goes with the object.
    const QString problem = file.Problem();
    return problem.isEmpty()
               ? kivTr("The file %1 could not be written.").arg(QDir::toNativeSeparators(target))
               : problem;
}

QString kivWriteFile(const QString& target, const QByteArray& bytes) {
    return kivWriteFile(
        target, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}
