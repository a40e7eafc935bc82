#pragma once
// Printing a window: its widgets paint themselves onto the printer at the printer's
// resolution, so lines and texts stay vectors; the picture fills the printable width (or the
// height, when that is what limits it), in the orientation chosen in the print dialog.
#include <QRect>

class QPrinter;
class QWidget;

/// Renders the part source of widget (all of it when empty), children included, onto one page
/// of printer; false when the printer cannot be opened.
bool kivPrintWidget(QWidget& widget, QPrinter& printer, const QRect& source = QRect());
