#include "CaseFiles.h"

#include "CaseFile.h"
#include "kivRegularFile.h"
#include "kivTr.h"

#include <QDir>

QString ReadCaseFile(const QString& File, TCycleSettings& Settings) {
    QByteArray bytes;
    QString problem;
    if (!kivReadRegularFile(File, qint64(MaxCaseFileBytes), bytes, problem))
        return problem.isEmpty()
                   ? kivTr("The file %1 does not exist.").arg(QDir::toNativeSeparators(File))
                   : problem;
    std::string why;
    if (!ReadCase(bytes.toStdString(), Settings, why))
        return kivTr("%1 is no case of Frostline: %2")
            .arg(QDir::toNativeSeparators(File), QString::fromStdString(why));
    return {};
}
