#pragma once
// How the sortable grid compares two cells of a column: as text, numbers, dates or times read
// with the user's locale, or by a function of the caller's.
#include <QLocale>
#include <QString>

enum TColSortType { cstText, cstNumber, cstDate, cstTime, cstComboIndex, cstChecked, cstCustom };
enum TSortDirection { sdAscending, sdDescending };

// Negative when S1 sorts first, 0 when equal, positive when S2 sorts first.
using TCustomCompareFunc = long double (*)(const QString& S1, const QString& S2);

namespace kivColumnCompare {

// Value of a text that is not a number, so such cells sort first in ascending order.
inline constexpr double NotANumber = -1e100;

// Character by character on 16-bit codes with a-z taken as A-Z; a prefix sorts first.
int CompareText(const QString& S1, const QString& S2);
// The text as a decimal number of the locale (with its grouping, as the locale writes numbers),
// NotANumber when it is not one.
double NumberValue(const QString& S, const QLocale& Locale);
// The text as a date of the locale in days since 1899-12-30; false when it is not one.
bool DateValue(const QString& S, const QLocale& Locale, double& Days);
// An optional whole number of days before the first "-" plus a time of day of the locale, in
// days; 0 when the time part is not a time.
double TimeValue(const QString& S, const QLocale& Locale);

// What a cell is compared by, read once: its text, and its number, date or time value.
struct TSortKey {
    QString Text;
    double Value = 0;
    bool Valid = false; // a date was read
};
TSortKey MakeSortKey(TColSortType SortType, const QString& Text, const QLocale& Locale);

// Comparison of a row's cell against the pivot's cell, negated for sdDescending.
long double CompareKeys(TColSortType SortType, TSortDirection Direction, TCustomCompareFunc Custom,
                        const TSortKey& Row, const TSortKey& Pivot);
long double Compare(TColSortType SortType, TSortDirection Direction, TCustomCompareFunc Custom,
                    const QString& RowText, const QString& PivotText, const QLocale& Locale);

} // namespace kivColumnCompare
