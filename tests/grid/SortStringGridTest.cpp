// The sortable grid: the orders of the typed comparisons, the specified unstable order, the
// sort events, sorting on heading clicks and the total column width.
#include <QDate>
#include <gtest/gtest.h>

#include "CkivSortStringGrid.h"
#include "GridTestSupport.h"

using namespace gridtest;

namespace {

// A grid with one heading row and the given texts in column 1, a row tag in column 0.
class SortGridTest : public testing::Test {
protected:
    // Resizes the grid to three columns and one row per text plus heading row 0, so each call
    // replaces the previous case's layout. Column 0 gets each text's index as a tag, so whole-row
    // moves can be checked after sorting.
    void Fill(const QStringList& Texts) {
        G.SetColCount(3);
        G.SetRowCount(static_cast<int>(Texts.size()) + 1);
        G.SetCells(1, 0, QStringLiteral("heading"));
        for (int I = 0; I < Texts.size(); ++I) {
            G.SetCells(0, I + 1, QString::number(I));
            G.SetCells(1, I + 1, Texts[I]);
        }
    }
    // Reads from the first scrolling row down, so expectations list only the part that sorts.
    QStringList Column(int ACol) const {
        QStringList L;
        for (int R = G.FixedRows(); R < G.RowCount(); ++R)
            L << G.Cells(ACol, R);
        return L;
    }
    // One test switches the default locale to German; resetting it here keeps later tests parsing
    // with the C locale.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    TkivSortStringGrid G;
};

TEST_F(SortGridTest, OrdersByType) {
    struct TCase {
        const char* Name;
        TColSortType Type;
        TSortDirection Dir;
        QStringList In, Out;
    };
    // z sorts before _ because letters are compared as capitals, Z being 90 and _ 95; é lies
    // beyond ASCII and sorts by its code after both. Text that is not a number goes before every
    // number ascending and after every number descending.
    const TCase Cases[] = {
        {"TextIgnoresCaseOfAToZ",
         cstText,
         sdAscending,
         {"b", "C", "a", "B2"},
         {"a", "b", "B2", "C"}},
        {"TextPrefixFirst", cstText, sdAscending, {"abc", "ab", "a"}, {"a", "ab", "abc"}},
        {"TextByCodeBeyondAscii", cstText, sdAscending, {"é", "z", "_"}, {"z", "_", "é"}},
        {"TextDescending", cstText, sdDescending, {"a", "c", "b"}, {"c", "b", "a"}},
        {"NumbersNotAsText",
         cstNumber,
         sdAscending,
         {"10", "9", "-2.5", "100"},
         {"-2.5", "9", "10", "100"}},
        {"NonNumbersFirstAscending",
         cstNumber,
         sdAscending,
         {"3", "n/a", "1", ""},
         {"n/a", "", "1", "3"}},
        {"NonNumbersLastDescending", cstNumber, sdDescending, {"3", "n/a", "1"}, {"3", "1", "n/a"}},
        {"DayPrefixCounts",
         cstTime,
         sdAscending,
         {"2-01:00", "23:00", "0:30"},
         {"0:30", "23:00", "2-01:00"}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Fill(C.In);
        G.SetSortType(C.Type);
        G.SetSortDirection(C.Dir);
        G.Sort(1);
        EXPECT_EQ(Column(1), C.Out);
        EXPECT_EQ(G.Cells(1, 0), QStringLiteral("heading")); // fixed rows never move
    }
}

TEST_F(SortGridTest, EqualRowsFollowTheQuickSortNotTheirOrder) {
    // Every pair compares equal: the first scrolling row ends at the bottom.
    for (const TColSortType Type : {cstComboIndex, cstChecked, cstCustom}) {
        SCOPED_TRACE(Type);
        Fill({"a", "b", "c", "d", "e"});
        G.SetSortType(Type);
        G.SetCustomCompareFunc(nullptr);
        G.Sort(1);
        // With every pair equal, tags 1 to 4 keep their order while tag 0 moves from top to
        // bottom, which an order-keeping sort would not do.
        EXPECT_EQ(Column(1), (QStringList{"b", "c", "d", "e", "a"}));
        EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4", "0"})); // whole rows moved
    }
    // Equal keys among others are not kept in order either.
    Fill({"2", "1", "2", "1", "2"});
    G.SetSortType(cstNumber);
    G.Sort(1);
    EXPECT_EQ(Column(1), (QStringList{"1", "1", "2", "2", "2"}));
    // The inputs 2,1,2,1,2 carry tags 0 to 4; the ones end as tags 1 then 3, but the twos end as
    // 2, 4, 0.
    EXPECT_EQ(Column(0), (QStringList{"1", "3", "2", "4", "0"}));
}

TEST_F(SortGridTest, NumbersAndDatesUseTheUsersLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // In German the comma is the decimal sign and the dot groups thousands, so 1.000 reads as 1000
    // and 1,25 < 1,5 < 10 < 1000. 1.5 does not parse, so it sorts first.
    Fill({"1,5", "1.000", "1,25", "10", "1.5"});
    G.SetSortType(cstNumber);
    G.Sort(1);
    // Grouping as the locale writes it is read; "1.5" is no German number.
    EXPECT_EQ(Column(1), (QStringList{"1.5", "1,25", "1,5", "10", "1.000"}));
    Fill({"03.02.2021", "1.12.2020", "04.01.2021"});
    G.SetSortType(cstDate);
    G.Sort(1);
    EXPECT_EQ(Column(1), (QStringList{"1.12.2020", "04.01.2021", "03.02.2021"}));
}

TEST_F(SortGridTest, UnparsableDatesAndTimesCompareAsZero) {
    using namespace kivColumnCompare;
    const QLocale C = QLocale::c();
    const QLocale UK(QLocale::English, QLocale::UnitedKingdom);
    const QLocale US(QLocale::English, QLocale::UnitedStates);
    // DateValue counts days from 30 December 1899, so 31/12/1899 read day first in the UK gives 1;
    // the US reads 1/2/2020 month first, as 2 January 2020.
    double Days = -1;
    EXPECT_TRUE(DateValue(QStringLiteral("31/12/1899"), UK, Days));
    EXPECT_EQ(Days, 1.0);
    EXPECT_TRUE(DateValue(QStringLiteral("1/2/2020"), US, Days)); // four-digit year, one-digit day
    EXPECT_EQ(Days, static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(2020, 1, 2))));
    EXPECT_FALSE(DateValue(QStringLiteral("soon"), US, Days));
    // A date that does not parse makes Compare return 0, so the pair counts as equal instead of
    // stopping the sort.
    EXPECT_EQ(Compare(cstDate, sdAscending, nullptr, QStringLiteral("soon"),
                      QStringLiteral("1/2/2020"), US),
              0);
    // Times read in days. 2-01:00 is two days and one hour. A prefix that is not a number is
    // dropped, leaving 6 hours, a quarter day. A time part that does not parse gives 0 even with a
    // numeric prefix. 1:30 PM is 13.5 hours.
    EXPECT_NEAR(TimeValue(QStringLiteral("2-01:00"), C), 2 + 1.0 / 24, 1e-12);
    EXPECT_NEAR(TimeValue(QStringLiteral("x-06:00"), C), 0.25, 1e-12); // prefix not a number
    EXPECT_EQ(TimeValue(QStringLiteral("3-later"), C), 0.0);
    EXPECT_NEAR(TimeValue(QStringLiteral("1:30 PM"), C), 13.5 / 24, 1e-12);
}

// Negative when S1 is shorter, zero for equal lengths, positive when longer.
long double ByLength(const QString& S1, const QString& S2) {
    return static_cast<long double>(S1.size()) - S2.size();
}

TEST_F(SortGridTest, CustomComparisonAndSortEvents) {
    Fill({"ccc", "a", "bb"});
    G.SetSortType(cstCustom);
    G.SetCustomCompareFunc(&ByLength);
    int Asked = 0, Sorted = 0;
    // OnColumnSort runs before sorting and may change type and direction; setting Dir here makes
    // the sort descending, so the longest text comes first.
    G.SetOnColumnSort([&](QObject*, int Col, TColSortType& Type, TSortDirection& Dir) {
        ++Asked;
        EXPECT_EQ(Col, 1);
        EXPECT_EQ(Type, cstCustom);
        Dir = sdDescending;
    });
    G.SetOnColumnSorted([&](QObject*) {
        ++Sorted;
        // Asked equal to Sorted shows OnColumnSort ran before OnColumnSorted.
        EXPECT_EQ(Asked, Sorted);
    });
    G.Sort(1);
    EXPECT_EQ(Column(1), (QStringList{"ccc", "bb", "a"}));
    EXPECT_EQ(G.SortDirection(), sdDescending); // what the handler set stays
    EXPECT_EQ(Sorted, 1);
}

TEST_F(SortGridTest, OneScrollingRowChangesNothing) {
    Fill({"only"});
    G.SetCells(2, 0, QStringLiteral("h2"));
    int Sorted = 0;
    G.SetOnColumnSorted([&](QObject*) { ++Sorted; });
    G.Sort(1);
    EXPECT_EQ(G.Cells(1, 1), QStringLiteral("only"));
    EXPECT_EQ(G.Cells(1, 0), QStringLiteral("heading"));
    // With nothing to reorder, Sort still raises OnColumnSorted.
    EXPECT_EQ(Sorted, 1);
}

TEST_F(SortGridTest, ObjectsTravelWithTheirRows) {
    int A = 0, B = 0;
    Fill({"b", "a"});
    // The objects sit in column 2, not the sorted column, so this checks that they follow their
    // rows.
    G.SetObjects(2, 1, &B);
    G.SetObjects(2, 2, &A);
    G.Sort(1);
    EXPECT_EQ(G.Objects(2, 1), &A);
    EXPECT_EQ(G.Objects(2, 2), &B);
}

TEST_F(SortGridTest, HeadingClicksSortWhenAskedTo) {
    Fill({"b", "c", "a"});
    G.SetCells(0, 0, QStringLiteral("tag"));
    G.resize(300, 200);
    G.show();
    Click(G, CellCentre(G, 1, 0));
    // SortOnColumnClick starts false, so this heading click changes nothing.
    EXPECT_EQ(Column(1), (QStringList{"b", "c", "a"})); // off by default
    G.SetSortOnColumnClick(true);
    Click(G, CellCentre(G, 1, 2)); // not a heading
    EXPECT_EQ(Column(1), (QStringList{"b", "c", "a"}));
    Click(G, CellCentre(G, 1, 0));
    EXPECT_EQ(Column(1), (QStringList{"a", "b", "c"}));
    // The heading of a fixed column sorts only with SortOnFixedCol.
    G.SetSortDirection(sdDescending);
    Click(G, CellCentre(G, 0, 0));
    // Column 0 is fixed. The tags 2,0,1 are what the ascending sort of column 1 left, so this
    // click did not sort.
    EXPECT_EQ(Column(0), (QStringList{"2", "0", "1"}));
    G.SetSortOnFixedCol(true);
    Click(G, CellCentre(G, 0, 0));
    EXPECT_EQ(Column(0), (QStringList{"2", "1", "0"}));
    // Any button sorts.
    G.SetSortDirection(sdAscending);
    Mouse(G, QEvent::MouseButtonPress, CellCentre(G, 1, 0), Qt::RightButton);
    Mouse(G, QEvent::MouseButtonRelease, CellCentre(G, 1, 0), Qt::RightButton);
    // Column 1 read c,b,a after the descending sort by tags; the right-button click sorts it
    // ascending again.
    EXPECT_EQ(Column(1), (QStringList{"a", "b", "c"}));
}

TEST_F(SortGridTest, SizingAHeadingLineDoesNotSort) {
    Fill({"b", "a"});
    G.resize(300, 200);
    G.SetOptions(G.Options() + goColSizing);
    G.SetSortOnColumnClick(true);
    G.show();
    // One pixel past heading cell 1's right edge lies on the column line that goColSizing lets the
    // mouse drag.
    const QPoint Line(G.CellRect(1, 0).right() + 1, 5);
    Mouse(G, QEvent::MouseButtonPress, Line);
    Mouse(G, QEvent::MouseMove, Line + QPoint(20, 0));
    Mouse(G, QEvent::MouseButtonRelease, Line + QPoint(20, 0));
    EXPECT_EQ(Column(1), (QStringList{"b", "a"}));
    // The 20-pixel drag widens column 1 from 64, the width unsized columns count in TotalColWidth,
    // to 84; the release does not sort.
    EXPECT_EQ(G.ColWidths(1), 84);
}

TEST_F(SortGridTest, TotalColWidthAddsUpAllColumns) {
    G.SetColCount(4);
    G.SetColWidths(2, 100);
    EXPECT_EQ(G.TotalColWidth(), 3 * 64 + 100);
}

} // namespace
