#pragma once

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

// Chooses path in an open file dialog as a user typing it would. selectFile alone leaves the
// name field as it is while that field has the focus, which depends on when the window manager
// activates the dialog; the name is therefore also written into the field itself.
inline void SelectFileAsTyped(QFileDialog* dialog, const QString& path) {
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).isAbsolute() ? QFileInfo(path).fileName() : path);
}
