/*
 * Turns a string grid into a sheet description, and gives the spreadsheet-style cell addresses and
 * the plain-number test that the workbook writer uses. GridToSheet writes the heading lines in
 * column A. It then puts each grid cell below them, shifted down by the number of headings, column
 * by column with a stop check before each column. The merged ranges and the freeze cell use the
 * same shifted addresses.
 */
#include "kivExcelSheet.h"

#include "CkivStringGrid.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString ExcelColumnLetters(int Index) {
    // Bijective base 26: A..Z, AA..ZZ, AAA..
    QString letters;
    // Example: Index 27 gives n 28, which prepends 'B' (27 % 26 = 1); then n = 27 / 26 = 1
    // prepends 'A', giving "AB".
    for (int n = Index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar('A' + (n - 1) % 26));
    return letters;
}

QString ExcelCellAddress(int Col, int Row) {
    return ExcelColumnLetters(Col) + QString::number(Row);
}

bool ExcelNumber(const QString& Text, const QLocale& Locale, double& Value, int& Decimals) {
    // Plain decimal notation only: an optional minus, digits, one decimal separator.
    const QString point = QRegularExpression::escape(Locale.decimalPoint());
    const QString minus = QRegularExpression::escape(Locale.negativeSign());
    // Anchored, so exponents, group separators, a leading '+' or a missing integer part (".5")
    // make the text count as text. The minus may be '-' or the locale's own sign.
    const QRegularExpression plain(
        QStringLiteral("^(?:-|%1)?\\d+(?:%2(\\d+))?$").arg(minus, point));
    const QRegularExpressionMatch match = plain.match(Text);
    if (!match.hasMatch()) return false;
    bool ok = false;
    // The locale then reads the whole text. Value and Decimals are left untouched whenever false
    // is returned.
    const double v = Locale.toDouble(Text, &ok);
    if (!ok || !std::isfinite(v)) return false;
    Value = v;
    // The fraction digits give the decimals: "3,50" in a locale with a decimal comma gives 3.5 and
    // 2, and "12" gives 0.
    Decimals = int(match.capturedLength(1));
    return true;
}

TExcelSheet GridToSheet(TkivStringGrid& Grid, const QStringList& HeadingLines,
                        const TGridToSheetHooks& Hooks) {
    TExcelSheet sheet;
    // Grid row r lands on sheet row a + r + 1 and grid column c on column c + 1.
    const int a = int(HeadingLines.size());
    for (int i = 0; i < a; ++i)
        sheet.Cells[{i + 1, 1}].Text = HeadingLines[i];

    TkivCellFont font{Grid.font(), Grid.FontColor()};
    const auto& onGetCellFont = Grid.OnGetCellFont();
    for (int c = 0; c < Grid.ColCount(); ++c) {
        // Checked before each column, so columns already copied stay in the sheet and
        // ColumnsWritten counts them.
        if (Hooks.Stopped && Hooks.Stopped()) break;
        for (int r = 0; r < Grid.RowCount(); ++r) {
            TExcelCell& cell = sheet.Cells[{a + r + 1, c + 1}];
            cell.Text = Grid.Cells(c, r);
            if (Hooks.Exact) cell.Exact = Hooks.Exact(c, r);
            if (onGetCellFont) {
                bool corner = false, lastCol = false;
                TkivGridRect range;
                const bool merged = Grid.CellInMerged(c, r, corner, lastCol, range);
                onGetCellFont(&Grid, c, r, cell.Text, merged, font);
                cell.Bold = font.Font.bold();
                cell.Italic = font.Font.italic();
            }
            // Fixed rows and columns take the fixed colour first, then custom-fixed cells; blank
            // colouring applies only to the rest.
            if (c < Grid.FixedCols() || r < Grid.FixedRows())
                cell.Fill = Grid.FixedColor();
            else if (Grid.IsFixed(c, r))
                cell.Fill = Grid.CustomFixedColor();
            else if (Grid.ColorBlanks() && cell.Text.isEmpty())
                cell.Fill = Grid.BlankColor();
        }
        ++sheet.ColumnsWritten;
        if (Hooks.ColumnDone) Hooks.ColumnDone();
    }

    for (int i = 0; i < Grid.NumMerged(); ++i) {
        const TkivGridRect m = Grid.MergedRect(i);
        // Columns go in 0-based, rows shifted past the headings. Example: no headings, a merge
        // with Left 0, Top 0, Right 2, Bottom 0 gives "A1:C1".
        sheet.MergedRanges << ExcelCellAddress(m.Left, m.Top + a + 1) + QLatin1Char(':') +
                                  ExcelCellAddress(m.Right, m.Bottom + a + 1);
    }
    if (Grid.FixedCols() > 0 || Grid.FixedRows() > 0)
        sheet.FreezeCell = ExcelCellAddress(Grid.FixedCols(), a + Grid.FixedRows() + 1);
    return sheet;
}
