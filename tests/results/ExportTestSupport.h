#pragma once
// Exports into a folder of the test and reads the workbook back with openpyxl, which knows
// nothing of the library that wrote it.
#include "kivExportToExcel.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace export_test {

/// A sheet (the first unless told) as tools/read_xlsx.py sees it; empty when it could not be
/// read.
inline QJsonObject ReadBack(const QString& file, int sheet = 0) {
    QProcess reader;
    reader.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(FROSTLINE_SOURCE_DIR "/tools/read_xlsx.py"), file, QString::number(sheet)});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "read_xlsx.py: " << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

/// An export into a fresh folder that records what it would show instead of showing it.
struct TRecordingExport {
    QTemporaryDir Dir;
    TkivExcelExport Export;
    QStringList Opened, Errors, Saved;
    bool Opens = true;

    TRecordingExport() { Redirect(Export); }

    void Redirect(TkivExcelExport& e) {
        e.Folder = Dir.path();
        e.OpenFile = [this](const QString& file) {
            Opened << file;
            return Opens;
        };
        e.ShowError = [this](QWidget*, const QString& text) { Errors << text; };
        e.ShowSaved = [this](QWidget*, const QString& text) { Saved << text; };
    }
};

} // namespace export_test
