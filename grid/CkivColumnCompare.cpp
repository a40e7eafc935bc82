/*
 * Turns cell texts into sort keys and compares them for the grid's sortable columns. MakeSortKey
 * reads a text once, according to the column's sort type, through NumberValue, DateValue or
 * TimeValue with the caller's locale. CompareKeys then subtracts the values or compares the texts,
 * and negates the result for descending order; Compare chains the two steps for a one-off
 * comparison. An unreadable number becomes NotANumber, an unreadable date compares equal to
 * everything, and an unreadable time counts as 0.
 */
#include "CkivColumnCompare.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

namespace kivColumnCompare {

namespace {

constexpr double SecondsPerDay = 86400.0;

QChar UpperAscii(QChar C) {
    // Only a to z are shifted. Accented and other letters keep their code, so 'é' and 'É' still
    // differ.
    return (C >= u'a' && C <= u'z') ? QChar(C.unicode() - (u'a' - u'A')) : C;
}

// The locale's time separator: the first character of its time format that is no letter.
QChar TimeSeparator(const QLocale& Locale) {
    // Apostrophes are skipped because they quote literal text in a Qt format. For "h.mm AP" the
    // separator is '.'.
    for (const QChar C : Locale.timeFormat(QLocale::ShortFormat))
        if (!C.isLetter() && !C.isSpace() && C != u'\'') return C;
    // Falls back to ':' when every character is a letter, a space or a quote.
    return u':';
}

// Strips an AM or PM designator; returns 0 without one, 1 for AM, 2 for PM.
int TakeDayHalf(QString& S, const QLocale& Locale) {
    // The locale's own designator is tried before the English one, and AM before PM. Empty
    // designators are skipped, because every string ends with an empty string.
    const QString Designators[2][2] = {{Locale.amText(), QStringLiteral("AM")},
                                       {Locale.pmText(), QStringLiteral("PM")}};
    for (int Half = 0; Half < 2; ++Half)
        for (const QString& D : Designators[Half])
            if (!D.isEmpty() && S.endsWith(D, Qt::CaseInsensitive)) {
                // Trimming removes the space before the designator, so "7 PM" leaves "7".
                S = S.left(S.size() - D.size()).trimmed();
                return Half + 1;
            }
    return 0;
}

// "h:m[:s]" (or "h" with AM/PM) as a fraction of a day.
bool TimeOfDay(const QString& Text, const QLocale& Locale, double& Fraction) {
    QString S = Text.trimmed();
    const int Half = TakeDayHalf(S, Locale);
    const QStringList Parts = S.split(TimeSeparator(Locale));
    // Allows at most h:m:s. A single field is accepted only together with a designator, so "7"
    // fails but "7 PM" passes.
    if (Parts.size() > 3 || (Parts.size() < 2 && Half == 0)) return false;
    int Values[3] = {0, 0, 0};
    for (int I = 0; I < Parts.size(); ++I) {
        bool Ok = false;
        Values[I] = Parts[I].trimmed().toInt(&Ok);
        if (!Ok || Values[I] < 0) return false;
    }
    int Hours = Values[0];
    if (Half != 0) {
        if (Hours < 1 || Hours > 12) return false;
        // 12 AM becomes 0 and 12 PM becomes 12. "7 PM" gives 7 % 12 + 12 = 19, so Fraction = 19 ×
        // 3600 / 86400 ≈ 0.7917.
        Hours = Hours % 12 + (Half == 2 ? 12 : 0);
    }
    // Rejects 24:00 and 12:60. Minutes and seconds that are absent, as in "7 PM", stay 0.
    if (Hours > 23 || Values[1] > 59 || Values[2] > 59) return false;
    Fraction = (Hours * 3600 + Values[1] * 60 + Values[2]) / SecondsPerDay;
    return true;
}

} // namespace

int CompareText(const QString& S1, const QString& S2) {
    const qsizetype N = std::min(S1.size(), S2.size());
    for (qsizetype I = 0; I < N; ++I) {
        // Works on differences of UTF-16 codes, so "abc" against "ABD" returns 'C' - 'D' = -1;
        // callers use the sign, not the size.
        const int D = UpperAscii(S1[I]).unicode() - UpperAscii(S2[I]).unicode();
        if (D != 0) return D;
    }
    // Equal up to the shorter length means the length difference decides: "abc" against "abcd"
    // gives -1.
    return static_cast<int>(S1.size() - S2.size());
}

double NumberValue(const QString& S, const QLocale& Locale) {
    bool Ok = false;
    const double Value = Locale.toDouble(S.trimmed(), &Ok);
    return Ok ? Value : NotANumber;
}

bool DateValue(const QString& S, const QLocale& Locale, double& Days) {
    const QString Text = S.trimmed();
    if (Text.isEmpty()) return false;
    // Read leniently: one or two digits for day and month, two or four for the year.
    QString Short = Locale.dateFormat(QLocale::ShortFormat);
    Short.replace(QLatin1String("dd"), QLatin1String("d"));
    Short.replace(QLatin1String("MM"), QLatin1String("M"));
    QStringList Formats{Short, Locale.dateFormat(QLocale::LongFormat)};
    // When the short format has only a two-digit year, a four-digit copy goes first. "dd.MM.yy"
    // thus tries "d.M.yyyy", then "d.M.yy", then the long format.
    if (!Short.contains(QLatin1String("yyyy")) && Short.contains(QLatin1String("yy")))
        Formats.prepend(QString(Short).replace(QLatin1String("yy"), QLatin1String("yyyy")));
    for (const QString& Format : Formats) {
        const QDate Date = Locale.toDate(Text, Format);
        if (!Date.isValid()) continue;
        // The first format that reads a valid date wins. Days count from 1899-12-30, so 1900-01-01
        // gives 2.
        Days = static_cast<double>(QDate(1899, 12, 30).daysTo(Date));
        return true;
    }
    return false;
}

double TimeValue(const QString& S, const QLocale& Locale) {
    QString Rest = S.trimmed();
    double Days = 0;
    // Only the first '-' splits the text. "2-06:30" gives 2 + 0.2708 = 2.2708. A prefix that is
    // not a whole number counts as 0 days, so "-5:00" reads as 0.2083.
    if (const qsizetype Dash = Rest.indexOf(u'-'); Dash >= 0) {
        bool Ok = false;
        const int Whole = Rest.left(Dash).trimmed().toInt(&Ok);
        Days = Ok ? Whole : 0;
        Rest = Rest.mid(Dash + 1);
    }
    double Fraction = 0;
    // A bad time part also discards the day count, and the whole value becomes 0.
    if (!TimeOfDay(Rest, Locale, Fraction)) return 0;
    return Days + Fraction;
}

// Only cstDate sets Valid. Combo-index and checked columns keep the default key, which CompareKeys
// treats as equal to any other.
TSortKey MakeSortKey(TColSortType SortType, const QString& Text, const QLocale& Locale) {
    TSortKey Key;
    switch (SortType) {
    case cstNumber:
        Key.Value = NumberValue(Text, Locale);
        break;
    case cstDate:
        Key.Valid = DateValue(Text, Locale, Key.Value);
        break;
    case cstTime:
        Key.Value = TimeValue(Text, Locale);
        break;
    case cstText:
    case cstCustom:
        Key.Text = Text;
        break;
    case cstComboIndex:
    case cstChecked:
        break;
    }
    return Key;
}

// Subtracts in long double. cstDate gives 0 unless both dates were read; cstComboIndex and
// cstChecked always give 0; cstCustom gives 0 when no function is set. A NotANumber row gives a
// difference near -1e100.
long double CompareKeys(TColSortType SortType, TSortDirection Direction, TCustomCompareFunc Custom,
                        const TSortKey& Row, const TSortKey& Pivot) {
    long double Result = 0;
    switch (SortType) {
    case cstText:
        Result = CompareText(Row.Text, Pivot.Text);
        break;
    case cstNumber:
    case cstTime:
        Result = static_cast<long double>(Row.Value) - Pivot.Value;
        break;
    case cstDate:
        if (Row.Valid && Pivot.Valid) Result = static_cast<long double>(Row.Value) - Pivot.Value;
        break;
    case cstComboIndex:
    case cstChecked:
        break;
    case cstCustom:
        Result = Custom ? Custom(Row.Text, Pivot.Text) : 0;
        break;
    }
    return Direction == sdDescending ? -Result : Result;
}

long double Compare(TColSortType SortType, TSortDirection Direction, TCustomCompareFunc Custom,
                    const QString& RowText, const QString& PivotText, const QLocale& Locale) {
    return CompareKeys(SortType, Direction, Custom, MakeSortKey(SortType, RowText, Locale),
                       MakeSortKey(SortType, PivotText, Locale));
}

} // namespace kivColumnCompare
