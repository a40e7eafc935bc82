/*
 * Writes sheet descriptions to .xlsx files with libxlsxwriter and runs the table export.
 * TWorkbookWriter writes each sheet's cells with shared formats, merges the ranges, fits column
 * widths by measuring the texts in a spreadsheet-like font, and freezes the panes.
 * TkivExcelExport::Run picks or reserves a target file and copies the grid into a sheet, with
 * progress and Stop when asked. It then appends the extra sheets, builds the workbook in a
 * temporary folder beside the target and writes its bytes into place. Finally it opens the file or
 * says where it was saved.
 */
#include "kivExportToExcel.h"

#include "CkivSortStringGrid.h"
#include "DkivTableProgress.h"
#include "kivExcelSheet.h"
#include "kivSafeFile.h"
#include "kivTr.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The spreadsheet's default font, Calibri 11 (15 pixels); Carlito has its metrics.
QFont SpreadsheetFont() {
    QFont f(QStringLiteral("Calibri"));
    f.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(15);
    return f;
}

// A fitted column leaves this much room beside its widest text, in characters.
constexpr double FitMargin = 0.5;

// Zero-based rows and columns as the library counts them, with bounds included.
struct TRange {
    lxw_row_t FirstRow = 0, LastRow = 0;
    lxw_col_t FirstCol = 0, LastCol = 0;
    bool Single() const { return FirstRow == LastRow && FirstCol == LastCol; }
    bool Contains(lxw_row_t r, lxw_col_t c) const {
        return r >= FirstRow && r <= LastRow && c >= FirstCol && c <= LastCol;
    }
};

// "A2:C2" reads as rows 1 to 1 and columns 0 to 2.
TRange ParseRange(const QString& address) {
    const QByteArray a = address.toLatin1();
    return {lxw_name_to_row(a.constData()), lxw_name_to_row_2(a.constData()),
            lxw_name_to_col(a.constData()), lxw_name_to_col_2(a.constData())};
}

lxw_color_t ColourNumber(const QColor& c) {
    // Alpha is dropped. Example: black gives 0, which is replaced by the library's black constant
    // so the fill still shows.
    const lxw_color_t rgb = c.rgb() & 0xFFFFFF;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb; // 0 means "no colour" to the library
}

class TWorkbookWriter {
public:
    TWorkbookWriter(const std::vector<TExcelSheet>& sheets, const QFont& measureFont)
        : FSheets(sheets), FMeasureFont(measureFont) {}
    ~TWorkbookWriter() {
        // Set only when Write stopped before workbook_close, as when a sheet failed.
        if (FBook) lxw_workbook_free(FBook);
    }

    QString Write(const QString& file) {
        const QByteArray name = QFile::encodeName(file);
        // Library temporaries go to the target's folder. These byte arrays live until Write
        // returns, past workbook_close.
        const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
        lxw_workbook_options options{};
        options.tmpdir = const_cast<char*>(folder.constData());
        FBook = workbook_new_opt(name.constData(), &options);
        if (!FBook) return Reason(LXW_ERROR_MEMORY_MALLOC_FAILED);
        for (const TExcelSheet& sheet : FSheets)
            if (QString reason = WriteSheet(sheet); !reason.isEmpty()) return reason;
        const lxw_error e = workbook_close(FBook);
        FBook = nullptr; // closing frees it, whatever the outcome
        return e == LXW_NO_ERROR ? QString() : Reason(e);
    }

private:
    QString WriteSheet(const TExcelSheet& sheet) {
        FSheet = &sheet;
        FMerged.clear();
        for (const QString& r : sheet.MergedRanges)
            FMerged.push_back(ParseRange(r));
        const QByteArray title = sheet.Name.toUtf8();
        // An empty name lets the library pick its default tab name.
        FWorksheet = workbook_add_worksheet(FBook, title.isEmpty() ? nullptr : title.constData());
        if (!FWorksheet) return Reason(LXW_ERROR_MEMORY_MALLOC_FAILED);
        if (lxw_error e = WriteCells()) return Reason(e);
        // Merging comes after the cells, because a merge blanks its corner and then writes the
        // corner's value again.
        if (lxw_error e = MergeRanges()) return Reason(e);
        if (lxw_error e = FitColumns()) return Reason(e);
        Freeze();
        return {};
    }

    static QString Reason(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

    bool InMerged(lxw_row_t r, lxw_col_t c, bool multiCellOnly) const {
        return std::any_of(FMerged.begin(), FMerged.end(), [&](const TRange& m) {
            // With multiCellOnly, single-cell ranges count as ordinary cells, so their text still
            // widens its column.
            return m.Contains(r, c) && !(multiCellOnly && m.Single());
        });
    }

    lxw_format* Format(const TExcelCell& cell, int decimals, bool centred) {
        // One format per combination of look, decimals and centring, shared by every sheet of the
        // workbook. A cell with none of these caches null, meaning the library's default.
        const auto key =
            std::make_tuple(cell.Bold, cell.Italic,
                            cell.Fill.isValid() ? qint64(cell.Fill.rgb() & 0xFFFFFF) : qint64(-1),
                            decimals, centred);
        if (auto it = FFormats.find(key); it != FFormats.end()) return it->second;
        lxw_format* f = nullptr;
        if (cell.Bold || cell.Italic || cell.Fill.isValid() || decimals >= 0 || centred) {
            f = workbook_add_format(FBook);
            if (cell.Bold) format_set_bold(f);
            if (cell.Italic) format_set_italic(f);
            if (cell.Fill.isValid()) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, ColourNumber(cell.Fill));
            }
            if (decimals >= 0) {
                const QByteArray pattern =
                    decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
                format_set_num_format(f, pattern.constData());
            }
            if (centred) format_set_align(f, LXW_ALIGN_CENTER);
        }
        FFormats.emplace(key, f);
        return f;
    }

    // One cell with its value; numbers keep the decimals the grid shows.
    lxw_error WriteCell(lxw_row_t r, lxw_col_t c, const TExcelCell& cell, bool centred) {
        double value = 0;
        int decimals = -1;
        // The text is read in the current locale. Its decimals set the shown format, while Exact,
        // when given, is the value stored: text "3.14" with Exact 3.14159 stores 3.14159 shown as
        // "0.00".
        const bool number = ExcelNumber(cell.Text, QLocale(), value, decimals);
        lxw_format* f = Format(cell, number ? decimals : -1, centred);
        if (number) return worksheet_write_number(FWorksheet, r, c, cell.Exact.value_or(value), f);
        if (!cell.Text.isEmpty())
            return worksheet_write_string(FWorksheet, r, c, cell.Text.toUtf8().constData(), f);
        // An empty cell is written only when it has a format, such as a fill; otherwise nothing is
        // written.
        return f ? worksheet_write_blank(FWorksheet, r, c, f) : LXW_NO_ERROR;
    }

    lxw_error WriteCells() {
        // Cells go in key order, row then column; the 1-based keys become 0-based. A cell inside
        // any merged range, even a one-cell one, is centred.
        for (const auto& [at, cell] : FSheet->Cells) {
            const lxw_row_t r = lxw_row_t(at.first - 1);
            const lxw_col_t c = lxw_col_t(at.second - 1);
            if (lxw_error e = WriteCell(r, c, cell, InMerged(r, c, false))) return e;
        }
        return LXW_NO_ERROR;
    }

    // The range takes the top-left cell's value and look, centred.
    lxw_error MergeRanges() {
        for (const TRange& m : FMerged) {
            if (m.Single()) continue; // one cell is merged already; it is centred above
            // Keys are 1-based. A corner with no cell gives an empty default cell, so the merge is
            // blank with the default look.
            const auto it = FSheet->Cells.find({int(m.FirstRow) + 1, int(m.FirstCol) + 1});
            const TExcelCell corner = it == FSheet->Cells.end() ? TExcelCell{} : it->second;
            double value = 0;
            int decimals = -1;
            const bool number = ExcelNumber(corner.Text, QLocale(), value, decimals);
            lxw_format* f = Format(corner, number ? decimals : -1, true);
            if (lxw_error e = worksheet_merge_range(FWorksheet, m.FirstRow, m.FirstCol, m.LastRow,
                                                    m.LastCol, "", f))
                return e;
            if (lxw_error e = WriteCell(m.FirstRow, m.FirstCol, corner, true)) return e;
        }
        return LXW_NO_ERROR;
    }

    // Each column as wide as its widest text outside merged ranges; empty columns keep the
    // default width.
    lxw_error FitColumns() {
        QFont plain = FMeasureFont, bold = FMeasureFont;
        bold.setBold(true);
        const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
        double digit = 0;
        // Column widths count in digit widths, so the widest digit of the plain font is the unit.
        for (char d = '0'; d <= '9'; ++d)
            digit = std::max(digit, plainMetrics.horizontalAdvance(QLatin1Char(d)));
        std::map<lxw_col_t, double> widest;
        for (const auto& [at, cell] : FSheet->Cells) {
            const lxw_row_t r = lxw_row_t(at.first - 1);
            const lxw_col_t c = lxw_col_t(at.second - 1);
            // Texts in multi-cell merges span several columns and are skipped; with empty texts
            // skipped too, a column with no text keeps the default width.
            if (cell.Text.isEmpty() || InMerged(r, c, true)) continue;
            const QFontMetricsF& fm = cell.Bold ? boldMetrics : plainMetrics;
            widest[c] = std::max(widest[c], fm.horizontalAdvance(cell.Text));
        }
        for (const auto& [c, pixels] : widest) {
            // Rounded up to 1/256 of a character. Example: 150 pixels with a 8-pixel digit gives
            // 18.75 + 0.5 = 19.25.
            const double characters = std::ceil((pixels / digit + FitMargin) * 256) / 256;
            if (lxw_error e = worksheet_set_column(FWorksheet, c, c, characters, nullptr)) return e;
        }
        return LXW_NO_ERROR;
    }

    void Freeze() {
        if (FSheet->FreezeCell.isEmpty()) return; // "A1" selected, nothing frozen
        const QByteArray a = FSheet->FreezeCell.toLatin1();
        const lxw_row_t r = lxw_name_to_row(a.constData());
        const lxw_col_t c = lxw_name_to_col(a.constData());
        // "B2" freezes row 1 and column A and puts the cursor on B2.
        worksheet_freeze_panes(FWorksheet, r, c);
        worksheet_set_selection(FWorksheet, r, c, r, c);
    }

    // Held by reference: the writer must not outlive the vector given to it.
    const std::vector<TExcelSheet>& FSheets;
    const TExcelSheet* FSheet = nullptr;
    QFont FMeasureFont;
    std::vector<TRange> FMerged;
    lxw_workbook* FBook = nullptr;
    lxw_worksheet* FWorksheet = nullptr;
    std::map<std::tuple<bool, bool, qint64, int, bool>, lxw_format*> FFormats;
};

// "Frostline - <Name> - <when>": the program's name, the table's, and a date.
QString WorkbookStem(const QString& Name, const QString& when) {
    // An empty Name becomes the translated "Table".
    return QString::fromUtf8(kivNoTr("Frostline - %1 - %2"))
        .arg(Name.isEmpty() ? kivTr("Table") : Name, when);
}

// The reserved file goes again unless the export completes.
class TFileGuard {
public:
    explicit TFileGuard(QString file) : FFile(std::move(file)) {}
    ~TFileGuard() {
        // An empty path means there is nothing to remove, which is what Keep sets up.
        if (!FFile.isEmpty()) QFile::remove(FFile);
    }
    void Keep() { FFile.clear(); }

private:
    QString FFile;
};

} // namespace

QString WriteExcelWorkbook(const std::vector<TExcelSheet>& Sheets, const QString& File,
                           const QFont& MeasureFont) {
    TWorkbookWriter writer(Sheets, MeasureFont);
    // Returns an empty string on success, otherwise the library's text for the error.
    return writer.Write(File);
}

QString WriteExcelWorkbook(const TExcelSheet& Sheet, const QString& File,
                           const QFont& MeasureFont) {
    return WriteExcelWorkbook(std::vector<TExcelSheet>{Sheet}, File, MeasureFont);
}

// Defaults: open with the system's handler, and message boxes titled with the application's
// display name. ChooseFile is left empty, so Run reserves a file in Folder, or the temporary
// folder, instead of asking.
TkivExcelExport::TkivExcelExport() {
    OpenFile = [](const QString& file) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    ShowError = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
    };
    ShowSaved = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), text);
    };
}

QString TkivExcelExport::SuggestedFile(const QString& Name) const {
    // The last chosen folder if it still exists, else Documents, else home; the date is written
    // yyyy-MM-dd.
    QString folder = FLastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    return QDir(folder).filePath(
        WorkbookStem(Name, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) +
        QStringLiteral(".xlsx"));
}

QString TkivExcelExport::WriteFile(const std::vector<TExcelSheet>& Sheets,
                                   const QString& Target) const {
    // The library writes files by name: the workbook is made in a folder of its own beside
    // Target, then written into Target's place the one way every file is written.
    QTemporaryDir work(QFileInfo(Target).absolutePath() + QStringLiteral("/.frostline-XXXXXX"));
    // QTemporaryDir removes the folder and the workbook in it when work goes out of scope, after
    // the bytes are read.
    if (!work.isValid())
        return kivTr("The file %1 cannot be created: %2")
            .arg(QDir::toNativeSeparators(Target), work.errorString());
    const QString book = work.filePath(QStringLiteral("workbook.xlsx"));
    if (QString reason = WriteExcelWorkbook(Sheets, book, SpreadsheetFont()); !reason.isEmpty())
        return reason;
    QFile made(book);
    if (!made.open(QIODevice::ReadOnly))
        return kivTr("The file %1 cannot be created: %2")
            .arg(QDir::toNativeSeparators(Target), made.errorString());
    // kivWriteFile's result is returned as the reason; empty means success, as Run reads it.
    return kivWriteFile(Target, made.readAll());
}

// A new, empty file in the folder, reserved so no other export takes the same name.
QString TkivExcelExport::NewFileName(const QString& Name, QString& Reason) const {
    // The system's temporary folder is named empty when the folder it names does not exist;
    // the current folder must not take its place unasked.
    const QString base = Folder.isEmpty() ? QDir::tempPath() : Folder;
    if (base.isEmpty()) {
        Reason = kivTr("The folder for temporary files does not exist.");
        return {};
    }
    const QDir folder(base);
    const QString stem = WorkbookStem(
        Name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
    // The first try is "stem.xlsx", then "stem (2).xlsx" and so on. NewOnly makes the open fail
    // for an existing file, so the test and the reservation are one step; the file closes empty at
    // the end of the loop body.
    for (int n = 1;; ++n) {
        const QString file = folder.absoluteFilePath(
            n == 1 ? stem + QStringLiteral(".xlsx")
                   : QString::fromUtf8(kivNoTr("%1 (%2).xlsx")).arg(stem).arg(n));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
        // Gives up when the failure is not an existing file, such as a folder without write
        // access, or after 100 names.
        if (!f.exists() || n >= 100) {
            Reason = kivTr("The file %1 cannot be created: %2").arg(file, f.errorString());
            return {};
        }
    }
}

QString TkivExcelExport::Run(TkivSortStringGrid& Grid, bool ShowProgress,
                             const QStringList* HeadingLines, const QString& Name,
                             const TWorkbookExtras& Extras) {
    QWidget* owner = Grid.window();
    QString chosen;
    if (ChooseFile) {
        chosen = ChooseFile(owner, SuggestedFile(Name));
        // Cancelling returns an empty string with no message and nothing written.
        if (chosen.isEmpty()) return {}; // cancelled
        // A name without a suffix gets ".xlsx".
        if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".xlsx");
    }
    std::unique_ptr<TTableProgressDlg> progress;
    // One overall bar counting grid columns, stepped by ColumnDone once per column.
    if (ShowProgress) progress = ShowTableProgress(true, Grid.ColCount(), kivTr("Export to Excel"));

    auto fail = [&](const QString& reason) {
        // The progress window is application-modal and on top, so it goes before the error box
        // shows.
        progress.reset();
        ShowError(owner, kivTr("Error exporting to Excel") + QStringLiteral("\n\n") + reason);
        return QString();
    };

    QString reason;
    const QString file = chosen.isEmpty() ? NewFileName(Name, reason) : chosen;
    if (file.isEmpty()) return fail(reason);
    // Only a reserved file is removed on failure; a file chosen by the user is left as
    // kivWriteFile leaves it.
    TFileGuard guard(chosen.isEmpty() ? file : QString());

    TGridToSheetHooks hooks;
    hooks.Exact = Extras.Exact;
    if (progress) {
        // Stop is polled only with a progress window. A stopped copy still goes on to write the
        // columns copied so far.
        hooks.Stopped = [] { return TableProgressStopped; };
        hooks.ColumnDone = [&] { progress->OverAllStepIt(); };
    }
    std::vector<TExcelSheet> sheets{
        GridToSheet(Grid, HeadingLines ? *HeadingLines : QStringList(), hooks)};
    // The grid's sheet takes the extras' name; an empty one keeps the library's default.
    sheets.front().Name = Extras.SheetName;
    sheets.insert(sheets.end(), Extras.MoreSheets.begin(), Extras.MoreSheets.end());
    reason = WriteFile(sheets, file);
    if (!reason.isEmpty()) return fail(reason);
    guard.Keep();
    progress.reset();
    // Remembered only for chosen files; SuggestedFile starts there next time.
    if (!chosen.isEmpty()) FLastFolder = QFileInfo(chosen).absolutePath();

    // The path is returned whether or not a program could open the file.
    if (!OpenFile(file))
        ShowSaved(owner, kivTr("No program was found to open the workbook. It was saved as:") +
                             QStringLiteral("\n") + QDir::toNativeSeparators(file));
    return file;
}

TkivExcelExport& DefaultExcelExport() {
    // Built once on first use and shared. It adds the save dialog, so exports through it always
    // ask for the file.
    static TkivExcelExport instance = [] {
        TkivExcelExport e;
        e.ChooseFile = [](QWidget* parent, const QString& suggested) {
            return QFileDialog::getSaveFileName(parent, kivTr("Export table"), suggested,
                                                kivTr("Excel workbook (*.xlsx)"));
        };
        return e;
    }();
    return instance;
}

void ExportToExcel(TkivSortStringGrid& Grid, bool ShowProgress, const QStringList* HeadingLines,
                   const QString& Name, const TWorkbookExtras& Extras) {
    // The saved path, or an empty string on cancel or failure, is not passed on.
    DefaultExcelExport().Run(Grid, ShowProgress, HeadingLines, Name, Extras);
}
