#pragma once
// Export of a string grid to a spreadsheet: a new .xlsx workbook in the temporary folder,
// written with libxlsxwriter (values, bold and italic, fills, merged centred ranges, fitted
// column widths, frozen heading area), then opened with the desktop's default application.
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QWidget;
class TkivSortStringGrid;
struct TExcelSheet;

/// Writes sheet to a new workbook File. Column widths are fitted with the metrics of
/// MeasureFont (the spreadsheet's default font). Returns the reason of a failure, empty when
/// the workbook is complete.
QString WriteExcelWorkbook(const TExcelSheet& Sheet, const QString& File, const QFont& MeasureFont);

/// Where an export goes and how it is shown. The defaults: the temporary folder, the desktop's
/// default application, message boxes.
class TkivExcelExport {
public:
    TkivExcelExport();

    /// Folder of the workbooks; empty: the temporary folder.
    QString Folder;
    /// Opens a written workbook; false when nothing could open it.
    std::function<bool(const QString& File)> OpenFile;
    /// Shows "Error exporting to Excel" with the reason.
    std::function<void(QWidget* Parent, const QString& Text)> ShowError;
    /// Says where a workbook was saved that nothing could open.
    std::function<void(QWidget* Parent, const QString& Text)> ShowSaved;

    /// Exports Grid below HeadingLines (none when null) into a new workbook named after Name,
    /// with the progress window when ShowProgress. Returns the file written, empty on failure.
    QString Run(TkivSortStringGrid& Grid, bool ShowProgress, const QStringList* HeadingLines,
                const QString& Name);

private:
    QString NewFileName(const QString& Name, QString& Reason) const;
};

/// The process's export settings, used by ExportToExcel.
TkivExcelExport& DefaultExcelExport();

/// Exports the grid with the default settings. Name goes into the file name ("Frostline -
/// <Name> - <date and time>.xlsx"); empty gives "Table".
void ExportToExcel(TkivSortStringGrid& Grid, bool ShowProgress,
                   const QStringList* HeadingLines = nullptr, const QString& Name = QString());
