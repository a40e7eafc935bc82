#pragma once
// What the export of a string grid puts on a worksheet: every cell's text with its bold and
// italic and its fill, the merged ranges and the frozen cell, addressed the way spreadsheets
// name cells ("A1", "AA7"). Built from the grid column by column, so an export can stop between
// columns and still write what it has.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class QLocale;
class TkivStringGrid;

struct TExcelCell {
    QString Text;
    /// The number behind Text when Text is a rounded number: the workbook gets it whole and
    /// shows the decimals of Text.
    std::optional<double> Exact;
    bool Bold = false;
    bool Italic = false;
    QColor Fill; ///< invalid: the sheet's own background
};

struct TExcelSheet {
    /// Name on the sheet's tab; empty: the spreadsheet's own ("Sheet1").
    QString Name;
    /// Keyed by (row, column), both counted from 1 as the sheet counts them.
    std::map<std::pair<int, int>, TExcelCell> Cells;
    /// Ranges to centre and merge, "A2:C2", in the order the grid added them.
    QStringList MergedRanges;
    /// First cell after the heading lines and the fixed area ("B2"); empty when nothing is frozen.
    QString FreezeCell;
    /// Grid columns copied; fewer than the grid has when the export was stopped.
    int ColumnsWritten = 0;
};

/// Letters of a column counted from 0: 0 "A", 25 "Z", 26 "AA", 51 "AZ", 52 "BA", 701 "ZZ",
/// 702 "AAA".
QString ExcelColumnLetters(int Index);
/// Address of a cell: column counted from 0, row from 1 ("B2" for 1, 2).
QString ExcelCellAddress(int Col, int Row);

struct TGridToSheetHooks {
    std::function<bool()> Stopped;    ///< asked before each column; true ends the copy
    std::function<void()> ColumnDone; ///< after each column
    /// The unrounded number behind a grid cell (column, row from 0), if there is one.
    std::function<std::optional<double>(int, int)> Exact;
};

/// The grid's cells below HeadingLines (one line per sheet row in column A). The cell-font
/// event, when set, gets one font object that starts as the grid's font and is not reset
/// between cells; bold and italic come from it.
TExcelSheet GridToSheet(TkivStringGrid& Grid, const QStringList& HeadingLines,
                        const TGridToSheetHooks& Hooks = {});

/// The text read as a number of Locale (no group separators, finite), with the number of
/// decimals it is written with; false when it is text.
bool ExcelNumber(const QString& Text, const QLocale& Locale, double& Value, int& Decimals);
