/*
 * Joins file access to case parsing: a case file is read within a size limit and parsed into
 * settings, and a case is written by running the cycle first and storing its JSON. Both return a
 * message for the user, or an empty string on success.
 */
#include "CaseFiles.h"

#include "CaseFile.h"
#include "CycleJson.h"
#include "CycleRunner.h"
#include "kivRegularFile.h"
#include "kivSafeFile.h"
#include "kivTr.h"

#include <QDir>

QString ReadCaseFile(const QString& File, TCycleSettings& Settings) {
    QByteArray bytes;
    QString problem;
    // A failure with no reason given is reported as a missing file.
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

QString WriteCaseFile(const QString& File, const TCycleSettings& Settings) {
    TCycleRunner runner;
    // A case is only written for settings whose cycle runs with a Valid status, so a stored case
    // always holds a computed result.
    const TCycleOutcome outcome = runner.Run(Settings);
    if (outcome.Status != TCycleStatus::Valid)
        return kivTr("No case was saved: %1").arg(QString::fromStdString(outcome.Reason));
    return kivWriteFile(File, QByteArray::fromStdString(CycleJson(outcome)));
}
