#pragma once
// Saving a drawing as a file: PNG at twice the screen's pixels, or SVG and PDF with the lines
// and texts themselves. The format follows the file name's suffix.
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

using TPaintPicture = std::function<void(QPainter& painter)>;

/// Paints a drawing of the given logical size into file (.png, .svg or .pdf), written whole or
/// not at all (kivWriteFile): on failure an existing file stays as it was. Returns why it
/// failed, empty on success.
QString kivSavePicture(const QString& file, const QSizeF& size, const TPaintPicture& paint);

/// The save dialog for a drawing: starts in the folder used last (the documents folder at
/// first, the home folder when there is none) with the suggested name; empty when the user
/// cancels.
QString kivAskPictureFile(QWidget* parent, const QString& suggestedName);

/// The folder the picture dialog starts in next time; kept in the settings file.
QString& kivPictureFolder();
