#pragma once
// Export of a string grid to a spreadsheet: a new .xlsx workbook where the user chooses to save
// it (or, without a chooser, in a folder of the program's choice), written with libxlsxwriter
// (values, bold and italic, fills, merged centred ranges, fitted column widths, frozen heading
// area), then opened with the desktop's default application.
#include "kivExcelSheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QFont;
class QWidget;
class TkivSortStringGrid;

/// Writes the sheets, in order, to a new workbook File. Column widths are fitted with the
/// metrics of MeasureFont (the spreadsheet's default font). Returns the reason of a failure,
/// empty when the workbook is complete.
QString WriteExcelWorkbook(const std::vector<TExcelSheet>& Sheets, const QString& File,
                           const QFont& MeasureFont);
QString WriteExcelWorkbook(const TExcelSheet& Sheet, const QString& File, const QFont& MeasureFont);

/// What an export writes beside the grid's cells.
struct TWorkbookExtras {
    QString SheetName; ///< of the grid's sheet; empty: the spreadsheet's own
    /// The unrounded number behind a grid cell (column, row from 0), if there is one.
    std::function<std::optional<double>(int, int)> Exact;
    std::vector<TExcelSheet> MoreSheets; ///< after the grid's sheet
};

/// Where an export goes and how it is shown. The defaults: no chooser (a new file in Folder),
/// the desktop's default application, message boxes.
class TkivExcelExport {
public:
    TkivExcelExport();

    /// Asks where to save, starting from Suggested; an empty answer cancels the export. When
    /// not set, the workbook gets a new name in Folder.
    std::function<QString(QWidget* Parent, const QString& Suggested)> ChooseFile;
    /// Folder of the workbooks when nothing asks; empty: the temporary folder.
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
                const QString& Name, const TWorkbookExtras& Extras = {});

    /// The name offered by the chooser: "Frostline - <Name> - <date>.xlsx" in the folder saved
    /// to last, the documents folder at first (the home folder when there is none).
    QString SuggestedFile(const QString& Name) const;

private:
    QString NewFileName(const QString& Name, QString& Reason) const;
    // The workbook is written beside Target under another name and takes its place only when
    // complete (kivWriteFile), so a failed export leaves an existing file as it was; a new
    // workbook gets the mode of any new file under the user's umask.
    QString WriteFile(const std::vector<TExcelSheet>& Sheets, const QString& Target) const;

    QString FLastFolder;
};

/// The process's export settings, used by ExportToExcel: a save dialog chooses the file.
TkivExcelExport& DefaultExcelExport();

/// Exports the grid with the default settings. Name goes into the file name ("Frostline -
/// <Name> - <date and time>.xlsx"); empty gives "Table".
void ExportToExcel(TkivSortStringGrid& Grid, bool ShowProgress,
                   const QStringList* HeadingLines = nullptr, const QString& Name = QString(),
                   const TWorkbookExtras& Extras = {});
