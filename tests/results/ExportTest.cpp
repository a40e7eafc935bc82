// Export of a grid to a workbook, read back with an independent reader.
#include "../FaultyFolder.h"
#include "CkivSortStringGrid.h"
#include "DetailedTestSupport.h"
#include "DkivTableProgress.h"
#include "ExportTestSupport.h"
#include "kivExcelSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTimer>

#include <cmath>

#include <sys/stat.h>

using namespace export_test;

namespace {

const QColor Fixed(200, 210, 220);
const QColor CustomFixed(250, 230, 150);
const QColor Blank(230, 250, 230);

// QColor::name gives "#rrggbb"; dropping the '#' and upper-casing gives the form the read-back
// reports as "fill", e.g. Fixed (200, 210, 220) becomes "C8D2DC".
QString Hex(const QColor& c) {
    return c.name().mid(1).toUpper();
}

/// A 4 x 4 grid with one fixed row and column, numbers and texts, a custom fixed cell and
/// empty cells.
void FillGrid(TkivSortStringGrid& g) {
    // Row 0 and column 0 become the fixed area, so the first row and column A of the sheet are
    // expected in the fixed colour.
    g.SetColCount(4);
    g.SetRowCount(4);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetFixedColor(Fixed);
    g.SetCustomFixedColor(CustomFixed);
    g.SetBlankColor(Blank);
    // The table is indexed [row][col] while SetCells takes (column, row), so "abc" at rows[1][3]
    // lands in column 3 of row 1, address D2; the three empty strings give B3, C4 and D4, the
    // empty cells the fill checks use.
    const char* rows[4][4] = {{"Point", "T", "P", "note"},
                              {"1", "1.50", "-3", "abc"},
                              {"2", "", "12.125", "wet"},
                              {"3", "0.0001", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCells(c, r, QString::fromLatin1(rows[r][c]));
    // Column 3 of row 2 is D3, the cell holding "wet", which the fill checks expect in the custom
    // fixed colour.
    g.AddFixedCell(3, 2);
}

// Looks the cell up by its spreadsheet address in the "cells" object of a read-back sheet; an
// address that is not there yields an empty object.
QJsonObject Cell(const QJsonObject& sheet, const char* address) {
    return sheet["cells"].toObject()[QLatin1String(address)].toObject();
}

// Column letters count without a zero digit: 25 is Z, 26 wraps to AA, and 701 (26 one-letter plus
// 676 two-letter columns, minus one) is ZZ, so 702 is the first three-letter column;
// ExcelCellAddress takes a zero-based column and a one-based row, so (1, 2) is B2.
TEST(ExcelAddress, ColumnLettersCountLikeTheSpreadsheet) {
    const std::pair<int, const char*> cases[] = {{0, "A"},   {1, "B"},    {25, "Z"},
                                                 {26, "AA"}, {27, "AB"},  {51, "AZ"},
                                                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, letters] : cases)
        EXPECT_EQ(ExcelColumnLetters(index), QLatin1String(letters)) << index;
    EXPECT_EQ(ExcelCellAddress(1, 2), "B2");
    EXPECT_EQ(ExcelCellAddress(26, 10), "AA10");
}

// Only text the given locale writes as a plain decimal counts: German "1,50" is 1.5 with 2
// decimals, but the same text in English, a thousands separator, a leading space, an exponent,
// "inf" and a trailing point are all refused.
TEST(ExcelNumber, OnlyPlainDecimalsOfTheLocaleAreNumbers) {
    struct TCase {
        const char* Text;
        QLocale::Language Language;
        bool IsNumber;
        double Value;
        int Decimals;
    };
    const TCase cases[] = {
        {"1.50", QLocale::English, true, 1.5, 2},  {"-3", QLocale::English, true, -3, 0},
        {"1,50", QLocale::German, true, 1.5, 2},   {"1,50", QLocale::English, false, 0, 0},
        {"1.000,5", QLocale::German, false, 0, 0}, {"1.5", QLocale::German, false, 0, 0},
        {"abc", QLocale::English, false, 0, 0},    {"", QLocale::English, false, 0, 0},
        {" 1", QLocale::English, false, 0, 0},     {"1e5", QLocale::English, false, 0, 0},
        {"inf", QLocale::English, false, 0, 0},    {"1.", QLocale::English, false, 0, 0},
    };
    for (const TCase& c : cases) {
        double value = 0;
        // Starting at -1 means a call that claims a number without setting its decimals fails the
        // decimals check.
        int decimals = -1;
        EXPECT_EQ(ExcelNumber(QString::fromLatin1(c.Text), QLocale(c.Language), value, decimals),
                  c.IsNumber)
            << c.Text;
        // For refused texts neither value nor decimals is checked.
        if (!c.IsNumber) continue;
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        EXPECT_EQ(decimals, c.Decimals) << c.Text;
    }
}

class ExcelExport : public ::testing::Test {
protected:
    // With English as the default locale the point-separated texts of FillGrid parse as numbers;
    // TearDown puts the system locale back so later tests see their usual default.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Runs the export, requires that a file came out, was the last one opened and lies inside
    // R.Dir, and returns its read-back; on failure it returns an empty object, which the callers'
    // ASSERT_FALSE(sheet.isEmpty()) stops on.
    QJsonObject Export(TkivSortStringGrid& g, const QStringList* headings = nullptr,
                       bool progress = false) {
        const QString file = R.Export.Run(g, progress, headings, QStringLiteral("Test"));
        EXPECT_FALSE(file.isEmpty()) << R.Errors.join('\n').toStdString();
        if (file.isEmpty()) return {};
        // value() on the last index yields an empty string when nothing was opened, instead of
        // reading out of range.
        EXPECT_EQ(R.Opened.value(R.Opened.size() - 1), file);
        EXPECT_TRUE(file.startsWith(R.Dir.path()));
        return ReadBack(file);
    }

    TRecordingExport R;
};

TEST_F(ExcelExport, ValuesFontsAndFillsOfEveryCell) {
    // The whole check runs twice, with empty cells left plain and with them coloured; only the
    // fills of the empty cells may differ between the two runs.
    for (bool colorBlanks : {false, true}) {
        SCOPED_TRACE(colorBlanks);
        TkivSortStringGrid g;
        FillGrid(g);
        g.SetColorBlanks(colorBlanks);
        // Column 1 is bold and row 2 italic, both zero-based, so in sheet addresses column B is
        // bold and row 3 italic, which the loop below reads straight from each address's letters.
        g.SetOnGetCellFont([](QObject*, int c, int r, const QString&, bool, TkivCellFont& f) {
            f.Font.setBold(c == 1);
            f.Font.setItalic(r == 2);
        });
        const QJsonObject sheet = Export(g);
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_EQ(sheet["sheets"].toInt(), 1);

        // Numbers as numbers with the grid's decimals, texts as texts.
        EXPECT_EQ(Cell(sheet, "B2")["type"].toString(), "n");
        EXPECT_DOUBLE_EQ(Cell(sheet, "B2")["value"].toDouble(), 1.5);
        // The number format follows the decimals the grid text shows: "1.50" gives "0.00",
        // "12.125" gives "0.000".
        EXPECT_EQ(Cell(sheet, "B2")["format"].toString(), "0.00");
        EXPECT_DOUBLE_EQ(Cell(sheet, "C2")["value"].toDouble(), -3);
        EXPECT_DOUBLE_EQ(Cell(sheet, "C3")["value"].toDouble(), 12.125);
        EXPECT_EQ(Cell(sheet, "C3")["format"].toString(), "0.000");
        // A number in the fixed column is still written as a number, not as text.
        EXPECT_DOUBLE_EQ(Cell(sheet, "A2")["value"].toDouble(), 1);
        EXPECT_EQ(Cell(sheet, "D2")["type"].toString(), "s");
        EXPECT_EQ(Cell(sheet, "D2")["value"].toString(), "abc");
        EXPECT_EQ(Cell(sheet, "A1")["value"].toString(), "Point");

        // Bold and italic as the cell-font event set them.
        for (const char* a : {"A1", "B1", "B2", "B4", "C2", "D3"}) {
            const QJsonObject c = Cell(sheet, a);
            // Comparing single characters works because every address in this list has one letter
            // and one digit.
            EXPECT_EQ(c["bold"].toBool(), a[0] == 'B') << a;
            EXPECT_EQ(c["italic"].toBool(), a[1] == '3') << a;
        }

        // Fills: fixed row and column, the custom fixed cell, empty cells when coloured.
        for (const char* a : {"A1", "B1", "C1", "D1", "A2", "A3", "A4"})
            EXPECT_EQ(Cell(sheet, a)["fill"].toString(), Hex(Fixed)) << a;
        EXPECT_EQ(Cell(sheet, "D3")["fill"].toString(), Hex(CustomFixed));
        for (const char* a : {"B3", "C4", "D4"})
            EXPECT_EQ(Cell(sheet, a)["fill"].toString(), colorBlanks ? Hex(Blank) : QString()) << a;
        // Filled cells outside the fixed area carry no fill at all.
        for (const char* a : {"B2", "C2", "D2", "C3", "B4"})
            EXPECT_TRUE(Cell(sheet, a)["fill"].isNull()) << a;
    }
}

// Widths are checked only within wide bounds: column A holds the single character "x", column B a
// 43-character text, and the number "12.5" sits in the first row of column C.
TEST_F(ExcelExport, ColumnsAreFittedToTheirTexts) {
    TkivSortStringGrid g;
    g.SetColCount(3);
    g.SetRowCount(2);
    g.SetCells(0, 1, "x");
    g.SetCells(1, 1, "A considerably longer text for this column");
    g.SetCells(2, 0, "12.5");
    // The read-back keys widths by column letter.
    const QJsonObject widths = Export(g)["widths"].toObject();
    const double a = widths["A"].toDouble(), b = widths["B"].toDouble();
    EXPECT_GT(a, 0.5);
    EXPECT_LT(a, 4);
    // 43 characters of a proportional font: somewhat fewer digit widths, never a handful.
    EXPECT_GT(b, 25);
    EXPECT_LT(b, 60);
}

// Merge is the grid rectangle as Left, Top, Right, Bottom, e.g. {0, 1, 2, 1} is columns 0 to 2 of
// row 1; MergedRange, Freeze and Active are the sheet addresses expected for it.
struct TLayoutCase {
    const char* Name;
    int FixedCols, FixedRows;
    QStringList Headings;
    TkivGridRect Merge;
    const char* MergedRange;
    const char* Freeze; // nullptr: nothing frozen
    const char* Active;
};

class ExcelLayout : public ExcelExport, public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(ExcelLayout, MergedRangesAndFrozenCellFollowHeadingsAndFixedArea) {
    const TLayoutCase& c = GetParam();
    TkivSortStringGrid g;
    g.SetColCount(30);
    g.SetRowCount(4);
    g.SetFixedCols(c.FixedCols);
    g.SetFixedRows(c.FixedRows);
    // The text goes into the rectangle's top-left cell, which is where the merged range's value
    // and centring are looked for.
    g.SetCells(c.Merge.Left, c.Merge.Top, "merged");
    g.MergeCells(c.Merge);
    // An empty heading list is passed as nullptr, so the cases without headings exercise the path
    // with no heading lines.
    const QJsonObject sheet = Export(g, c.Headings.isEmpty() ? nullptr : &c.Headings);
    ASSERT_FALSE(sheet.isEmpty());

    EXPECT_EQ(sheet["merged"].toArray(), QJsonArray{QLatin1String(c.MergedRange)});
    // section(':', 0, 0) takes the range's first address, e.g. "A2" out of "A2:C2".
    const QString first = QString::fromLatin1(c.MergedRange).section(':', 0, 0);
    const QJsonObject corner = sheet["cells"].toObject()[first].toObject();
    EXPECT_EQ(corner["value"].toString(), "merged");
    EXPECT_EQ(corner["align"].toString(), "center");
    if (c.Freeze)
        EXPECT_EQ(sheet["freeze"].toString(), QLatin1String(c.Freeze));
    else
        EXPECT_TRUE(sheet["freeze"].isNull());
    EXPECT_EQ(sheet["active"].toString(), QLatin1String(c.Active));
    // Each heading takes one line in column A above the table, the first in A1.
    for (int i = 0; i < c.Headings.size(); ++i)
        EXPECT_EQ(Cell(sheet, QStringLiteral("A%1").arg(i + 1).toLatin1())["value"].toString(),
                  c.Headings[i]);
}

// Without headings grid row r is sheet row r + 1, so a merge on row 1 is A2:C2 and one fixed row
// and column freeze at B2; two heading lines push both down by two to A4:C4 and B4; with nothing
// fixed nothing is frozen and A1 is active; columns 26 and 27 of rows 2 and 3 become AA3:AB4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExcelLayout,
    ::testing::Values(
        TLayoutCase{"OneFixedNoHeadings", 1, 1, {}, {0, 1, 2, 1}, "A2:C2", "B2", "B2"},
        TLayoutCase{"TwoHeadingLines",
                    1,
                    1,
                    {"Frostline", "State points"},
                    {0, 1, 2, 1},
                    "A4:C4",
                    "B4",
                    "B4"},
        TLayoutCase{"NothingFixed", 0, 0, {}, {1, 0, 1, 2}, "B1:B3", nullptr, "A1"},
        TLayoutCase{"TwoLetterColumns", 1, 1, {}, {26, 2, 27, 3}, "AA3:AB4", "B2", "B2"}),
    [](const auto& info) { return std::string(info.param.Name); });

// 701 fixed columns make column 701, ZZ, the first free one, so the freeze reaches the last
// two-letter column on sheet row 2.
TEST_F(ExcelExport, FrozenCellReachesColumnZZ) {
    TkivSortStringGrid g;
    g.SetColCount(702);
    g.SetRowCount(2);
    g.SetFixedCols(701);
    g.SetFixedRows(1);
    g.SetCells(701, 1, "last");
    const QJsonObject sheet = Export(g);
    EXPECT_EQ(sheet["freeze"].toString(), "ZZ2");
    EXPECT_EQ(Cell(sheet, "ZZ2")["value"].toString(), "last");
}

// The font event acts only for cell (0, 0), A1, and there presses Stop on the visible progress
// window; after that only column A may be written, and B2 only as the second cell of the merged
// range A2:B2.
TEST_F(ExcelExport, StopDuringTheFirstColumnLeavesThatColumnOnly) {
    TkivSortStringGrid g;
    FillGrid(g);
    g.MergeCells({0, 1, 1, 1});
    int stops = 0;
    g.SetOnGetCellFont([&](QObject*, int c, int r, const QString&, bool, TkivCellFont&) {
        if (c != 0 || r != 0) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TTableProgressDlg*>(w); progress && w->isVisible()) {
                progress->StopBtn->click();
                ++stops;
            }
    });
    const QJsonObject sheet = Export(g, nullptr, true);
    // Exactly one stop shows the progress window was visible when A1 was written and that the
    // event ran once for that cell.
    ASSERT_EQ(stops, 1);
    const QJsonObject cells = sheet["cells"].toObject();
    for (const QString& address : cells.keys())
        EXPECT_TRUE(address.startsWith('A') || address == "B2") << address.toStdString();
    for (const char* a : {"A1", "A2", "A3", "A4"})
        EXPECT_TRUE(cells.contains(QLatin1String(a))) << a;
    // The rest still runs on what was written: the merged range and the frozen cell.
    EXPECT_EQ(sheet["merged"].toArray(), QJsonArray{"A2:B2"});
    EXPECT_EQ(sheet["freeze"].toString(), "B2");
    // The stop flag is expected to be cleared once the export ends, so it cannot stop the next run
    // that shows progress.
    EXPECT_FALSE(TableProgressStopped);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TTableProgressDlg*>(w)) << "progress window left behind";
}

// The value of the overall bar is recorded at each column's row-0 cell: with four columns it reads
// 0, 1, 2, 3, so it advances once per finished column toward a maximum of 4, while the detail bar
// stays hidden.
TEST_F(ExcelExport, ProgressWindowCountsTheColumns) {
    TkivSortStringGrid g;
    FillGrid(g);
    std::vector<int> seen;
    g.SetOnGetCellFont([&](QObject*, int c, int r, const QString&, bool, TkivCellFont&) {
        if (r != 0) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TTableProgressDlg*>(w)) {
                EXPECT_EQ(progress->windowTitle(), "Export to Excel");
                EXPECT_EQ(progress->OverAllMax(), 4);
                EXPECT_TRUE(progress->PBDetail->isHidden());
                seen.push_back(progress->PBOverall->value());
            }
        (void)c;
    });
    Export(g, nullptr, true);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

// A folder path beneath a regular file cannot be created, so the export has to fail, and its
// single error must name that folder.
TEST_F(ExcelExport, UnwritableFolderReportsTheErrorAndClosesTheProgressWindow) {
    QTemporaryFile notAFolder;
    // Opening the temporary file makes it exist on disk as a file.
    ASSERT_TRUE(notAFolder.open());
    R.Export.Folder = notAFolder.fileName() + QStringLiteral("/exports");
    TkivSortStringGrid g;
    FillGrid(g);
    EXPECT_TRUE(R.Export.Run(g, true, nullptr, QStringLiteral("Test")).isEmpty());
    ASSERT_EQ(R.Errors.size(), 1);
    EXPECT_TRUE(R.Errors[0].startsWith("Error exporting to Excel\n\n"))
        << R.Errors[0].toStdString();
    EXPECT_TRUE(R.Errors[0].contains(R.Export.Folder)) << R.Errors[0].toStdString();
    EXPECT_TRUE(R.Opened.isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TTableProgressDlg*>(w)) << "progress window left behind";
    EXPECT_EQ(g.Cells(1, 1), "1.50"); // the grid keeps what it shows
}

// Here the failure comes from writing the workbook, not from the folder; the error must carry text
// after its fixed heading and the folder must stay empty.
TEST_F(ExcelExport, LibraryFailureIsReportedAndLeavesNoFile) {
    TkivSortStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    g.SetCells(1, 1, QString(40000, 'x')); // longer than a cell of the format can hold
    EXPECT_TRUE(R.Export.Run(g, false, nullptr, QStringLiteral("Test")).isEmpty());
    ASSERT_EQ(R.Errors.size(), 1);
    EXPECT_TRUE(R.Errors[0].startsWith("Error exporting to Excel\n\n"));
    EXPECT_GT(R.Errors[0].size(), QString("Error exporting to Excel\n\n").size());
    EXPECT_TRUE(QDir(R.Dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExcelExport, WithoutAProgramToOpenItTheUserLearnsWhereTheFileIs) {
    // With no program to open the file, the user is told its path with the platform's separators
    // instead.
    R.Opens = false;
    TkivSortStringGrid g;
    FillGrid(g);
    const QString file = R.Export.Run(g, false, nullptr, QStringLiteral("Test"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_EQ(R.Saved.size(), 1);
    EXPECT_TRUE(R.Saved[0].contains(QDir::toNativeSeparators(file)));
    // A second export in the same second gets a name of its own.
    const QString second = R.Export.Run(g, false, nullptr, QStringLiteral("Test"));
    EXPECT_NE(second, file);
    EXPECT_TRUE(QFile::exists(second));
}

// A home of the test's own with a documents folder.
struct TDocumentsHome {
    // Members are initialised in declaration order: Dir first, Documents inside it, then the old
    // HOME and XDG_CONFIG_HOME captured before the constructor overwrites them.
    QTemporaryDir Dir;
    QString Documents = Dir.filePath(QStringLiteral("Documents"));
    QByteArray Home = qgetenv("HOME"), Config = qgetenv("XDG_CONFIG_HOME");
    TDocumentsHome() {
        QDir().mkpath(Documents);
        // HOME points at the temporary folder so the documents location resolves to its Documents
        // folder; XDG_CONFIG_HOME is moved under the same folder.
        qputenv("HOME", Dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toUtf8());
    }
    ~TDocumentsHome() {
        qputenv("HOME", Home);
        // qgetenv returns a null array for an unset variable, so a variable that was unset is
        // unset again rather than set to an empty value.
        if (Config.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", Config);
    }
};

// "Export table" asks where to save, offering today's name in the documents folder, and
// writes the workbook exactly there; with no valid cycle the reason goes with it.
TEST(DetailedExport, ExportTableWritesTheStatePointTable) {
    const TDocumentsHome home;
    TRecordingExport r;
    // The process-wide export is saved, redirected to r's recording and given a chooser that
    // records the offered name and returns target; it is put back right after the click so the
    // rest of the program sees the original.
    TkivExcelExport saved = DefaultExcelExport();
    r.Redirect(DefaultExcelExport());
    QStringList offered;
    const QString target = r.Dir.filePath(QStringLiteral("cycle.xlsx"));
    DefaultExcelExport().ChooseFile = [&](QWidget*, const QString& suggested) {
        offered << suggested;
        return target;
    };
    // Under German the table's texts use decimal commas, and the checks below parse them with the
    // same default locale.
    QLocale::setDefault(QLocale(QLocale::German));
    // This verdict stands for the plausibility rule's, so its reason is expected in the table's
    // reason row and then in the sheet.
    const TCycleVerdict refused =
        detailed_test::Refused("No valid cycle: compressor work W not positive");
    const auto dlg = detailed_test::Load(TCycleVariant::Ejector, nullptr, false, 0, &refused);
    dlg->show();
    dlg->PCMain->setCurrentWidget(dlg->TabSheet2);
    dlg->BtnExportOverview->click();
    DefaultExcelExport() = saved;
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0], QDir(home.Documents)
                              .filePath(QStringLiteral("Frostline - State points - %1.xlsx")
                                            .arg(QDate::currentDate().toString(Qt::ISODate))));
    ASSERT_EQ(r.Opened, QStringList{target}) << r.Errors.join('\n').toStdString();
    EXPECT_TRUE(r.Errors.isEmpty());
    const QJsonObject sheet = ReadBack(target);
    const TkivSortStringGrid& g = *dlg->SGStatePoints;
    int numbers = 0;
    for (int row = 0; row < g.RowCount(); ++row)
        for (int col = 0; col < g.ColCount(); ++col) {
            const QString text = g.Cells(col, row);
            // No headings are written, so grid row r lands on sheet row r + 1 in the same column.
            const QJsonObject c = Cell(sheet, ExcelCellAddress(col, row + 1).toLatin1());
            if (text.isEmpty()) {
                EXPECT_TRUE(c["value"].isNull() || c["value"].isUndefined()) << col << "," << row;
                continue;
            }
            bool isNumber = false;
            const double v = QLocale().toDouble(text, &isNumber);
            if (isNumber) {
                ++numbers;
                // The number whole where the table knows it, shown with the table's decimals.
                const double whole = dlg->ExactValue(col, row).value_or(v);
                EXPECT_DOUBLE_EQ(c["value"].toDouble(), whole) << text.toStdString();
                double shown = 0;
                int decimals = 0;
                ASSERT_TRUE(ExcelNumber(text, QLocale(), shown, decimals));
                // The shown text must be the whole value rounded to its decimals: within half a
                // unit of the last shown digit, e.g. 0.005 for two decimals, with a relative slack
                // of 1e-9 for binary rounding.
                EXPECT_LE(std::abs(whole - v), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
                    << text.toStdString();
            } else {
                EXPECT_EQ(c["value"].toString(), text);
            }
        }
    // At least 55 cells must be numeric, so a table written mostly as text fails.
    EXPECT_GT(numbers, 9 * 6);
    EXPECT_EQ(Cell(sheet, "A1")["fill"].toString(), Hex(g.FixedColor()));
    EXPECT_EQ(Cell(sheet, "A2")["fill"].toString(), Hex(g.FixedColor()));
    EXPECT_TRUE(Cell(sheet, "B2")["fill"].isNull());
    EXPECT_EQ(sheet["freeze"].toString(), "B2");
    // ReasonRow is a grid row; adding one gives its sheet row in column A.
    const QString reasonCell = ExcelCellAddress(0, dlg->ReasonRow() + 1);
    EXPECT_EQ(Cell(sheet, reasonCell.toLatin1())["value"].toString(),
              "No valid cycle: compressor work W not positive");
    QLocale::setDefault(QLocale::system());
}

// The numbers go into the workbook whole, shown with the table's decimals, on a sheet named
// after the table; a second sheet holds the settings, the results and the plant at its size.
TEST(DetailedExport, TheWorkbookKeepsEveryDigitAndASheetOfSettingsAndResults) {
    TRecordingExport r;
    TkivExcelExport saved = DefaultExcelExport();
    r.Redirect(DefaultExcelExport());
    const QString target = r.Dir.filePath(QStringLiteral("plant.xlsx"));
    DefaultExcelExport().ChooseFile = [&](QWidget*, const QString&) { return target; };

    TCycleVerdict verdict;
    TOneStagePage si;
    CalcOneStage(si, *detailed_test::Refrig().Refrigerant);
    // The plant is built from the same start-value computation the page makes, with no capacity
    // results until the lines below add them.
    TDetailedPlant plant{DefaultSettings(TCycleVariant::OneStage), CycleEnergies(si), si.FCOPc,
                         si.FCOPh, std::nullopt};
    plant.Settings[coPg] = 90; // as the page, which computed si at its start values
    plant.Settings.Capacity = TCapacity{10, false};
    plant.Capacity = CapacityResults(*plant.Settings.Capacity, plant.Energies, si.V[1]);
    const TOneStagePage page = detailed_test::OneStage(&verdict);
    TDetailedDlg dlg;
    dlg.SetPlant(plant);
    dlg.SetValues1(page.T, page.P, page.V, page.H, page.S, page.h2w, page.FLiqWarn, page.X5,
                   page.Isotherm, verdict);
    dlg.BtnExportOverviewClick();
    DefaultExcelExport() = saved;
    ASSERT_EQ(r.Opened, QStringList{target}) << r.Errors.join('\n').toStdString();

    // The second argument of ReadBack picks the sheet by zero-based index.
    const QJsonObject table = ReadBack(target, 0);
    EXPECT_EQ(table["title"].toString(), QStringLiteral("State points"));
    EXPECT_EQ(table["sheets"].toInt(), 2);
    // The workbook holds 16 significant digits, as a spreadsheet does.
    auto whole = [](double got, double want) {
        // A relative tolerance of 1e-15 allows only the rounding in the last of 16 significant
        // digits.
        return std::abs(got - want) <= 1e-15 * std::abs(want);
    };
    const QJsonObject v1 = Cell(table, "D2"); // v of point 1
    EXPECT_PRED2(whole, v1["value"].toDouble(), page.V[1]) << "every digit, not 4 decimals";
    // This only tells the two apart when v of point 1 has more than four decimals, as the start
    // values give.
    EXPECT_NE(v1["value"].toDouble(), std::round(page.V[1] * 1e4) / 1e4);
    EXPECT_EQ(v1["format"].toString(), QStringLiteral("0.0000"));
    // Column G holds S divided by 1000, so the unit conversion happens before writing, with no
    // digit lost.
    EXPECT_PRED2(whole, Cell(table, "G2")["value"].toDouble(), page.S[1] / 1000.0);

    const QJsonObject results = ReadBack(target, 1);
    EXPECT_EQ(results["title"].toString(), QStringLiteral("Settings and results"));
    // Finds the row whose column A text is name and reads column B of that row; a missing name
    // fails the test and returns 0.
    auto valueOf = [&](const QString& name) {
        const QJsonObject cells = results["cells"].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().startsWith('A') && it.value().toObject()["value"].toString() == name)
                return Cell(results, ("B" + it.key().mid(1)).toLatin1())["value"].toDouble();
        ADD_FAILURE() << "no row " << name.toStdString();
        return 0.0;
    };
    EXPECT_EQ(valueOf(QStringLiteral("High pressure")), 90);
    EXPECT_PRED2(whole, valueOf(QStringLiteral("Qe")), plant.Energies.Qe / 1000.0);
    EXPECT_PRED2(whole, valueOf(QStringLiteral("COPc")), si.FCOPc);
    EXPECT_PRED2(whole, valueOf(QStringLiteral("Mass flow [kg/s]")), plant.Capacity->MassFlow);
    // Mass flow times the per-kg Qe gives 10000, i.e. the capacity of 10 in units a thousand times
    // those of Qe, matching the sheet's Qe / 1000.
    EXPECT_NEAR(valueOf(QStringLiteral("Mass flow [kg/s]")) * plant.Energies.Qe, 10000, 1e-9);
    EXPECT_PRED2(whole, valueOf(QStringLiteral("Carnot COP")), verdict.CarnotCOP);
}

// Cancelling the save dialog exports nothing; the default chooser is the save dialog itself,
// with the offered name filled in.
TEST(DetailedExport, TheSaveDialogOffersTheNameAndCancelExportsNothing) {
    TRecordingExport r;
    TkivExcelExport saved = DefaultExcelExport();
    auto chooser = DefaultExcelExport().ChooseFile;
    r.Redirect(DefaultExcelExport());
    const auto dlg = detailed_test::Load(TCycleVariant::OneStage);
    dlg->show();
    QString shown;
    // The zero-delay timer fires inside the modal dialog's event loop, reads the preselected file
    // and rejects the dialog as a user cancelling.
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // If no file dialog is active, shown stays empty and the name check below fails.
        if (!files) return;
        shown = files->selectedFiles().value(0);
        files->reject();
    });
    dlg->BtnExportOverview->click();
    DefaultExcelExport() = saved;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Frostline - State points - %1.xlsx")
                                   .arg(QDate::currentDate().toString(Qt::ISODate))))
        << shown.toStdString();
    EXPECT_TRUE(r.Opened.isEmpty());
    EXPECT_TRUE(r.Errors.isEmpty());
    EXPECT_TRUE(QDir(r.Dir.path()).entryList(QDir::Files).isEmpty());
}

// A chosen file that exists is replaced only by a complete workbook.
TEST_F(ExcelExport, AChosenFileIsReplacedOnlyByACompleteWorkbook) {
    const QString target = R.Dir.filePath(QStringLiteral("kept.xlsx"));
    {
        // An existing file with known bytes, which the failing export must leave untouched.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    R.Export.ChooseFile = [&](QWidget*, const QString&) { return target; };
    TkivSortStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(2);
    g.SetCells(1, 1, QString(40000, 'x')); // longer than a cell of the format can hold
    // The oversized cell makes the write fail after the target was chosen.
    EXPECT_TRUE(R.Export.Run(g, false, nullptr, QStringLiteral("Test")).isEmpty());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    // Exactly one entry, hidden files included: no temporary or partial file is left beside the
    // target.
    EXPECT_EQ(QDir(R.Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // FillGrid resizes the grid to 4 x 4 and overwrites every cell, so this export succeeds and
    // replaces the old file.
    FillGrid(g);
    EXPECT_EQ(R.Export.Run(g, false, nullptr, QStringLiteral("Test")), target);
    EXPECT_EQ(ReadBack(target)["cells"].toObject()["B2"].toObject()["value"].toDouble(), 1.5);
}

// A grid whose workbook is far larger than the room an all but full disk leaves.
void FillLargeGrid(TkivSortStringGrid& g) {
    // Every cell is a three-decimal number, e.g. row 1, column 2 is 2 * 1000.123 + 2 * 7.77 =
    // "2015.786".
    g.SetColCount(6);
    g.SetRowCount(400);
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c)
            g.SetCells(c, r, QString::number((r + 1) * 1000.123 + c * 7.77, 'f', 3));
}

// The export onto a failing disk: a chosen workbook that exists stays byte for byte, the user
// learns why, and nothing is left behind in the folder.
class ExcelExportFailure : public testing::TestWithParam<TDiskFault> {};

TEST_P(ExcelExportFailure, LeavesTheChosenFileAsItWasAndSaysWhy) {
    TFaultyFolder disk(GetParam());
    // When the fault cannot be set up on this machine the test is skipped with the reason given.
    if (!disk.Skip().empty()) GTEST_SKIP() << disk.Skip();
    TRecordingExport r;
    const QString target = QString::fromStdString(disk.Folder()) + "/table.xlsx";
    // With the folder missing there is nowhere to put an existing workbook, so only the listing
    // and the error are checked.
    const bool folderThere = GetParam() != TDiskFault::Missing;
    if (folderThere) {
        ASSERT_TRUE(TFaultyFolder::WriteFile(target.toStdString(), "last year's"));
    }
    // The listing is taken before arming and compared afterwards, so any file created or left over
    // by the failed export shows up.
    const std::string before = disk.Listing();
    r.Export.ChooseFile = [&](QWidget*, const QString&) { return target; };
    TkivSortStringGrid g;
    FillLargeGrid(g);

    // The fault is active only around Run, so the setup writes and the checks read normally.
    disk.Arm();
    const QString written = r.Export.Run(g, false, nullptr, QStringLiteral("Test"));
    disk.Disarm();

    EXPECT_TRUE(written.isEmpty());
    ASSERT_EQ(r.Errors.size(), 1);
    EXPECT_TRUE(r.Errors[0].startsWith("Error exporting to Excel\n\n"))
        << r.Errors[0].toStdString();
    EXPECT_TRUE(r.Opened.isEmpty());
    EXPECT_EQ(disk.Listing(), before);
    if (folderThere) {
        EXPECT_EQ(TFaultyFolder::ReadFile(target.toStdString()), "last year's");
    }
}

// Each fault kind runs as its own test, named by FaultName.
INSTANTIATE_TEST_SUITE_P(Faults, ExcelExportFailure,
                         testing::Values(TDiskFault::Full, TDiskFault::NearlyFull,
                                         TDiskFault::ReadOnly, TDiskFault::Missing),
                         [](const auto& info) { return std::string(FaultName(info.param)); });

// A workbook is a file like a picture: readable by others as the umask allows, whether chosen
// or named by the program.
TEST_F(ExcelExport, WorkbooksGetTheModeOfANewFile) {
    TkivSortStringGrid g;
    FillGrid(g);
    // Under umask 022 a plain new file gets mode 0644; both the name the program picks and the
    // chosen file must end up with that mode.
    const mode_t saved = ::umask(022);
    const QString named = R.Export.Run(g, false, nullptr, QStringLiteral("Test"));
    const QString target = R.Dir.filePath(QStringLiteral("chosen.xlsx"));
    R.Export.ChooseFile = [&](QWidget*, const QString&) { return target; };
    const QString chosen = R.Export.Run(g, false, nullptr, QStringLiteral("Test"));
    ::umask(saved);
    ASSERT_FALSE(named.isEmpty());
    ASSERT_EQ(chosen, target);
    for (const QString& file : {named, chosen}) {
        struct stat st {};
        ASSERT_EQ(::stat(file.toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << file.toStdString();
    }
    // Exactly two entries, hidden ones included: the two workbooks and nothing beside them.
    EXPECT_EQ(
        QDir(R.Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        2);
}

// Without a temporary folder the export says so rather than writing into the current folder.
TEST(ExcelExportFolder, AMissingTemporaryFolderIsReported) {
    TRecordingExport r;
    // With Folder cleared the export falls back to the system's temporary folder, which TMPDIR
    // points at a path that does not exist.
    r.Export.Folder.clear();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent-frostline-folder/tmp");
    TkivSortStringGrid g;
    g.SetColCount(1);
    g.SetRowCount(1);
    // The current folder is listed before and after, showing the export wrote nothing there.
    const QStringList before = QDir().entryList(QDir::Files);
    EXPECT_TRUE(r.Export.Run(g, false, nullptr, QStringLiteral("Test")).isEmpty());
    // TMPDIR is restored before the assertions, and unset again if it was unset.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    ASSERT_EQ(r.Errors.size(), 1);
    EXPECT_TRUE(r.Errors[0].contains(QStringLiteral("temporary files")))
        << r.Errors[0].toStdString();
    EXPECT_EQ(QDir().entryList(QDir::Files), before);
}

} // namespace
