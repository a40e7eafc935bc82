#pragma once
// The one way the program writes a user's file: whole or not at all.
//
// The bytes go to a temporary file in the target's folder; every write and the final flush to
// the disk are checked, and only a complete file is renamed over the target. On any failure the
// temporary file goes and the target stays byte for byte as it was. A new file gets the mode of
// any new file under the user's umask; a replaced file keeps its mode. A target that exists and
// is not a regular file (a folder, a device, a pipe) is never written.
#include <QSaveFile>
#include <QString>

#include <functional>

class TkivSafeFile : public QSaveFile {
public:
    /// An object that goes without Commit takes its temporary file with it.
    explicit TkivSafeFile(const QString& target);

    /// Empty when the temporary file is open for writing, else why not.
    QString Open();
    /// Puts the written file in the target's place; the reason of a failure, empty on success.
    /// Nothing is written after a failed write, and the target is left alone.
    QString Commit();
    /// Why a write failed, empty while every write went through.
    QString Problem() const;

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    QString Failed(const QString& why) const;

    QString FProblem; ///< the first failed write
};

/// Writes target through Write, which fills the device and returns false when it could not
/// (its own failures, not those of the device, which are checked anyway). Returns the reason of
/// a failure, empty when target holds the new content.
QString kivWriteFile(const QString& target, const std::function<bool(QIODevice& device)>& write);

/// Writes bytes as the whole content of target; the reason of a failure, empty on success.
QString kivWriteFile(const QString& target, const QByteArray& bytes);
