/*
 * Builds a demonstration window holding two string grids, arranged vertically with a caption label
 * above each. The first is a sortable, editable table of 40 generated rows. The second is a small
 * state table with a two-row heading whose top row is merged, an extra fixed row at the bottom,
 * coloured blank cells and bold fonts supplied by a callback. BuildGridDemo creates the parentless
 * window, builds both grids as its children, and sizes the second grid and the window from the
 * second grid's total column width. The caller owns the returned window, and the grids are deleted
 * with it.
 */
#include "GridDemo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

#include "CkivSortStringGrid.h"

namespace {

TkivSortStringGrid* BuildTable(QWidget* Parent) {
    auto* G = new TkivSortStringGrid(Parent);
    const QStringList Heads{"Point", "T [°C]", "P [bar]", "v [m^3/kg]", "h [kJ/kg]", "Note"};
    G->SetColCount(static_cast<int>(Heads.size()));
    G->SetRowCount(41);
    G->SetDefaultColWidth(84);
    G->SetColWidths(0, 56);
    G->SetColWidths(5, 120);
    G->SetOptions(G->Options() + goColSizing + goRowSizing + goColMoving + goEditing +
                  goFixedRowClick + goFixedHotTrack + goThumbTracking);
    G->SetSortOnColumnClick(true);
    G->SetSortType(cstNumber);
    // Column 5 holds the free-text notes, so it sorts as text; every other column sorts as
    // numbers.
    G->SetOnColumnSort([](QObject*, int Col, TColSortType& Type, TSortDirection&) {
        Type = Col == 5 ? cstText : cstNumber;
    });
    G->FixedColumnAlign() = QStringList{"2", "2", "2", "2", "2", "2"};
    G->ColumnAlign() = QStringList{"2", "1", "1", "1", "1", "0"};
    G->SetRows(0, Heads);
    const QLocale L;
    for (int R = 1; R < G->RowCount(); ++R) {
        // Because 17 and 11 share no factor with 40, rows 1 to 40 each take a distinct value. T
        // covers -40 to 67.25 and P covers 10 to 43.15, in scrambled order, so sorting visibly
        // reorders them. Row 1 gets T = 6.75 and P = 19.35.
        const double T = -40.0 + 2.75 * ((R * 17) % 40);
        const double P = 10.0 + 0.85 * ((R * 11) % 40);
        G->SetCells(0, R, QString::number(R));
        G->SetCells(1, R, L.toString(T, 'f', 2));
        G->SetCells(2, R, L.toString(P, 'f', 2));
        G->SetCells(3, R, L.toString(0.0021 + 0.3 / P, 'f', 4));
        G->SetCells(4, R, L.toString(180.0 + 4.1 * T + 0.7 * P, 'f', 1));
        // Only rows 7, 14, 21, 28 and 35 get a note, "sample 1" to "sample 5"; the rest stay
        // empty.
        if (R % 7 == 0) G->SetCells(5, R, QStringLiteral("sample %1").arg(R / 7));
    }
    G->SetSelection({1, 3, 2, 5});
    G->SetTopRow(1); // the grid is still small here; show the first rows once it grows
    return G;
}

TkivSortStringGrid* BuildStates(QWidget* Parent) {
    auto* G = new TkivSortStringGrid(Parent);
    G->SetColCount(7);
    G->SetRowCount(8);
    G->SetFixedRows(2);
    G->SetDefaultColWidth(75);
    G->SetFlat(true);
    G->SetSortOnColumnClick(false);
    G->SetRows(0, {"", "State", "", "", "Properties"});
    G->SetRows(1, {"Point", "T [°C]", "P [bar]", "v [m^3/kg]", "Rho [kg/m^3]", "h [kJ/kg]",
                   "s [kJ/kg-K]"});
    // Row 0's "State" spans columns 1 to 3 and "Properties" spans columns 4 to 6. This matches
    // where SetRows placed the two words.
    G->MergeCells({1, 0, 3, 0});
    G->MergeCells({4, 0, 6, 0});
    // Wide enough for every heading in the grid's font.
    const QFontMetrics Metrics(G->font());
    for (int C = 0; C < G->ColCount(); ++C)
        G->SetColWidths(C, std::max(75, Metrics.horizontalAdvance(G->Cells(C, 1)) + 12));
    G->FixedColumnAlign() = QStringList(7, QStringLiteral("2"));
    G->ColumnAlign() = QStringList(7, QStringLiteral("1"));
    const double T[] = {-5.0, 110.2, 35.0, 20.4, -5.0};
    const double P[] = {30.5, 100.0, 100.0, 100.0, 30.5};
    const QLocale L;
    for (int I = 0; I < 5; ++I) {
        const int R = I + 2;
        // For point 1, V = 0.002 + 0.35 / 30.5 × 1.175 ≈ 0.0155, shown with a density of about
        // 64.6.
        const double V = 0.002 + 0.35 / P[I] * (1.0 + (T[I] + 40.0) / 200.0);
        G->SetCells(0, R, QString::number(I + 1));
        G->SetCells(1, R, L.toString(T[I], 'f', 2));
        G->SetCells(2, R, L.toString(P[I], 'f', 2));
        G->SetCells(3, R, L.toString(V, 'f', 4));
        G->SetCells(4, R, L.toString(1.0 / V, 'f', 1));
        // Point 4, in row 5, has no enthalpy or entropy, so its two empty cells show the blank
        // colour.
        if (I != 3) G->SetCells(5, R, L.toString(250.0 + 1.9 * T[I], 'f', 1));
        if (I != 3) G->SetCells(6, R, L.toString(1.2 + 0.004 * T[I], 'f', 2));
    }
    G->SetCells(0, 7, QStringLiteral("h2w:"));
    G->SetCells(1, 7, L.toString(287.5, 'f', 1));
    G->AddFixedRow(7);
    G->SetColorBlanks(true);
    G->SetBlankColor(QColor(0xFF, 0xF4, 0xC8));
    G->SetCustomFixedColor(QColor(0xD4, 0xE4, 0xF4));
    G->SetOnGetCellFont([](QObject*, int, int ARow, const QString&, bool IsMerged,
                           TkivCellFont& Font) { Font.Font.setBold(IsMerged || ARow == 7); });
    return G;
}

} // namespace

TGridDemo BuildGridDemo() {
    TGridDemo Demo;
    Demo.Window = new QWidget;
    Demo.Window->setWindowTitle(QStringLiteral("Grid demo"));
    auto* Layout = new QVBoxLayout(Demo.Window);
    Layout->addWidget(new QLabel(QStringLiteral("Sortable table: click a heading to sort, F2 or "
                                                "typing edits, drag heading lines to size")));
    Demo.Table = BuildTable(Demo.Window);
    Demo.Table->setMinimumSize(540, 260);
    Layout->addWidget(Demo.Table, 1);
    Layout->addWidget(new QLabel(QStringLiteral("State points: merged headings, a custom fixed "
                                                "row, empty cells coloured")));
    Demo.States = BuildStates(Demo.Window);
    // The height of 8 × 20 + 4 fits eight rows of the default 19 pixels plus their one-pixel
    // lines.
    Demo.States->setMinimumSize(Demo.States->TotalColWidth() + 12, 8 * 20 + 4);
    Layout->addWidget(Demo.States);
    Demo.Window->resize(Demo.States->TotalColWidth() + 40, 520);
    return Demo;
}
