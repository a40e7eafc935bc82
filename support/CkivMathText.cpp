/*
 * Renders the markup in one left-to-right pass. WriteMath splits the string on SepChar, SetUp
 * resets the pen position and extent from the surface's current font, and DrawItem sends each item
 * to normal, subscript, superscript, Greek or dot drawing. State carries from item to item: FDown
 * and FUp select the script level, FX advances by each drawn width, FXCenter and FYTop remember
 * where a following "dot" goes, and FYMin, FYMax and FXMin widen the extent. GetExtent runs the
 * same pass with NoWrite set, so measuring and drawing give identical extents.
 */
#include "CkivMathText.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest integer, ties to even.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

struct TGreekName {
    const char* Name;
    char16_t Lower;
};

// Alphabet order; the capital letter is 0x20 below the small one for all of these.
constexpr TGreekName GreekNames[] = {
    {"alpha", u'α'},  {"beta", u'β'}, {"gamma", u'γ'}, {"delta", u'δ'}, {"epsilon", u'ε'},
    {"zeta", u'ζ'},   {"eta", u'η'},  {"theta", u'θ'}, {"iota", u'ι'},  {"kappa", u'κ'},
    {"lambda", u'λ'}, {"mu", u'μ'},   {"nu", u'ν'},    {"xi", u'ξ'},    {"omicron", u'ο'},
    {"pi", u'π'},     {"rho", u'ρ'},  {"sigma", u'σ'}, {"tau", u'τ'},   {"upsilon", u'υ'},
    {"phi", u'φ'},    {"chi", u'χ'},  {"psi", u'ψ'},   {"omega", u'ω'}};

// Letters without ascender: a dot over them is lowered. The Greek set is the Unicode form
// of the short letters of the symbol font the markup was made for.
const QString ShortLatin = QStringLiteral("acegmnopqrsuvwxyzæø");
const QString ShortGreek = QStringLiteral("αχεγηκμνοπρστυωψ");

// Counts a to z, å, æ, ø and every code point from α to ω as lower case. It decides both the
// higher script position after a small letter and the lowering of a dot.
bool IsLowerLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || u == u'å' || u == u'æ' || u == u'ø' ||
           (u >= u'α' && u <= u'ω');
}

// Only ASCII letters change case, so Greek and other letters pass through unchanged and the result
// does not depend on the locale.
QString AsciiLower(const QString& s) {
    QString lower = s;
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 0x20);
    return lower;
}

QString AsciiUpper(const QString& s) {
    QString upper = s;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 0x20);
    return upper;
}

// The letter for a whole item that names one: "alpha" and "Alpha" give α, "ALPHA" gives Α.
bool GreekLetter(const QString& item, QString& letter) {
    const QString lower = AsciiLower(item);
    for (const TGreekName& g : GreekNames) {
        const QString name = QString::fromLatin1(g.Name);
        // Trace: "Alpha" is not "ALPHA" and lowers to "alpha", giving α. "ALPHA" fails this test
        // and matches the next one, giving Α. "aLPHA" lowers to "alpha" and gives α. The whole
        // item must match, so "alphas" is not a Greek letter.
        if (item == name || (item != AsciiUpper(name) && lower == name)) {
            letter = QChar(g.Lower);
            return true;
        }
        if (item == AsciiUpper(name)) {
            letter = QChar(char16_t(g.Lower - 0x20));
            return true;
        }
    }
    return false;
}

// Puts the surface's font back however the block is left.
class TFontGuard {
public:
    explicit TFontGuard(TkivMathCanvas& canvas) : FCanvas(canvas) { canvas.SaveFont(); }
    ~TFontGuard() { FCanvas.RestoreFont(); }
    TFontGuard(const TFontGuard&) = delete;
    TFontGuard& operator=(const TFontGuard&) = delete;

private:
    TkivMathCanvas& FCanvas;
};

} // namespace

TkivMathText::TkivMathText() = default;

QStringList TkivMathText::SplitItems(const QString& mathStr) const {
    QStringList items;
    QString rest = mathStr;
    qsizetype sep;
    // With ';', the string "a;;b;" gives "a", "" and "b". An empty middle item is kept, a trailing
    // empty one is dropped, and an empty string gives no items.
    while ((sep = rest.indexOf(SepChar)) >= 0) {
        items << rest.left(sep);
        rest.remove(0, sep + 1);
    }
    if (!rest.isEmpty()) items << rest;
    return items;
}

void TkivMathText::WriteMath(int X, int Y, TkivMathCanvas& ACanvas, const QString& MathStr) {
    const QStringList items = SplitItems(MathStr);
    // The guard pops the saved font after all items, even when a canvas call throws.
    TFontGuard font(ACanvas);
    // SetUp needs the split items because it inspects the first character of the first item.
    SetUp(X, Y, ACanvas, items);
    for (const QString& item : items)
        DrawItem(ACanvas, item);
}

void TkivMathText::GetExtent(int X, int Y, TkivMathCanvas& ACanvas, const QString& MathStr) {
    struct TNoWrite {
        bool& Flag;
        // The destructor clears the flag, so an exception inside WriteMath cannot leave the object
        // stuck in measure-only mode.
        explicit TNoWrite(bool& flag) : Flag(flag) { flag = true; }
        ~TNoWrite() { Flag = false; }
    } noWrite(NoWrite);
    WriteMath(X, Y, ACanvas, MathStr);
}

int TkivMathText::TextWidth(TkivMathCanvas& ACanvas, const QString& AStr) {
    GetExtent(0, 0, ACanvas, AStr);
    // XMax is the pen position after the last item, measured from 0, so it serves as the width
    // even when XMin is negative.
    return XMax();
}

int TkivMathText::TextHeight(TkivMathCanvas& ACanvas, const QString& AStr) {
    GetExtent(0, 0, ACanvas, AStr);
    return std::abs(YMax() - YMin());
}

void TkivMathText::SetUp(int X, int Y, TkivMathCanvas& canvas, const QStringList& items) {
    // The dot radius is a tenth of the width of "W", rounded. A 13-pixel W gives 1, and a 25-pixel
    // W gives 2 because 2.5 ties to even. Widths of 0 to 5 pixels round to 0 and are raised to 1.
    FDotRadius = RoundEven(canvas.TextWidth(QStringLiteral("W")) / 10.0);
    if (FDotRadius == 0) FDotRadius = 1;
    FDefH = canvas.TextHeight(QStringLiteral("W"));
    FDefW = canvas.TextWidth(QStringLiteral("A"));
    FX = X;
    FY = Y;
    FXCenter = X;
    FYTop = Y;
    // FYOrg is the main-line top that every script item returns FY to once it is drawn.
    FYOrg = Y;
    FXMin = X;
    FYMin = Y;
    // The extent starts as one "W"-high line at the origin, so an empty string measures FDefH high
    // and zero wide.
    FYMax = Y + FDefH;
    FDown = false;
    FUp = false;
    FGreek = false;
    FLastStr.clear();
    TkivABCWidths abc;
    // A first glyph with a negative left bearing overhangs the start point, so XMin moves left by
    // that amount. A = -2 at X = 0 gives XMin -2.
    if (!items.isEmpty() && !items.first().isEmpty() &&
        canvas.CharABCWidths(items.first().front(), abc) && abc.A < 0)
        FXMin = X + abc.A;
}

void TkivMathText::DrawItem(TkivMathCanvas& canvas, const QString& item) {
    QString letter;
    // Greek names are checked before the keywords, so a Greek letter is recognised at any script
    // level. FGreek tells DotAnchor to use the Greek short-letter set.
    if (HandleGreek && GreekLetter(item, letter)) {
        FGreek = true;
        DrawGreek(canvas, letter);
        return;
    }
    FGreek = false;
    // Keywords match ASCII case-insensitively, so "Dot" and "DOT" both draw a dot.
    const QString key = AsciiLower(item);
    if (key == QLatin1String("dot")) {
        DrawDot(canvas);
    } else if (key == QLatin1String("^")) {
        // Inside a subscript, '^' only closes the subscript. Inside a superscript, it draws a ","
        // at superscript level. Otherwise it opens a superscript. '_' works the same way with the
        // roles swapped.
        if (FDown)
            FDown = false;
        else if (FUp)
            DrawSuperscript(canvas, QStringLiteral(","));
        else
            FUp = true;
    } else if (key == QLatin1String("_")) {
        if (FUp)
            FUp = false;
        else if (FDown)
            DrawSubscript(canvas, QStringLiteral(","));
        else
            FDown = true;
    } else if (FDown) {
        DrawSubscript(canvas, item);
    } else if (FUp) {
        DrawSuperscript(canvas, item);
    } else {
        DrawNormal(canvas, item);
    }
}

void TkivMathText::DrawGreek(TkivMathCanvas& canvas, const QString& letter) {
    // The guard limits GreekStyle to this one letter. Script drawing opens its own nested guard
    // for the smaller size.
    TFontGuard font(canvas);
    canvas.SetFontStyle(GreekStyle);
    if (FDown)
        DrawSubscript(canvas, letter);
    else if (FUp)
        DrawSuperscript(canvas, letter);
    else
        DrawNormal(canvas, letter);
}

void TkivMathText::DrawNormal(TkivMathCanvas& canvas, const QString& s) {
    // The dot anchor is taken before FX advances, so a following "dot" centres over this item's
    // last glyph.
    if (!NoWrite) canvas.TextOut(FX, FY, s);
    DotAnchor(canvas, s);
    FX += canvas.TextWidth(s);
    FLastStr = s;
}

void TkivMathText::ComputeSizes(TkivMathCanvas& canvas) {
    // With DefaultSize on and a surface that answers, the font's own values are used as they are
    // and the percent fields are ignored.
    if (DefaultSize && canvas.OutlineTextMetrics(FOutLineTextMetric)) {
        FSubSize = FOutLineTextMetric.SubscriptSize;
        FSubOfs = FOutLineTextMetric.SubscriptOffset;
        FSupSize = FOutLineTextMetric.SuperscriptSize;
        FSupOfs = FOutLineTextMetric.SuperscriptOffset;
        return;
    }
    // After a small letter the script sits 10 % of "W" higher.
    const int k = !FLastStr.isEmpty() && IsLowerLetter(FLastStr.back()) ? 10 : 0;
    // Worked example at 10 pt, with "A" 7 px wide and "W" 16 px high, after a small letter (k =
    // 10). Superscript: 6 pt, offset (0, round(1.6) = 2). Subscript: 6 pt, offset (round(0.56) =
    // 1, round(6.4) = 6).
    const int points = canvas.FontSize();
    FSubSize = QPoint(0, RoundEven(points * SubscriptSize / 100.0));
    FSubOfs = QPoint(RoundEven(FDefW * SubscriptOffsetX / 100.0),
                     RoundEven(FDefH * (SubscriptOffsetY - k) / 100.0));
    FSupSize = QPoint(0, RoundEven(points * SuperscriptSize / 100.0));
    FSupOfs = QPoint(RoundEven(FDefW * SuperscriptOffsetX / 100.0),
                     RoundEven(FDefH * (SuperscriptOffsetY - k) / 100.0));
}

void TkivMathText::DrawSuperscript(TkivMathCanvas& canvas, const QString& s) {
    ComputeSizes(canvas);
    TFontGuard font(canvas);
    // ComputeSizes runs before the guard and the size change, so it reads the point size of the
    // item's own level.
    canvas.SetFontSize(FSupSize.y());
    FX += FSupOfs.x();
    // A positive Y offset means upward, so it is subtracted. FYMin records the raised top, and FY
    // returns to FYOrg so the next item starts on the main line.
    FY -= FSupOfs.y();
    if (!NoWrite) canvas.TextOut(FX, FY, s);
    DotAnchor(canvas, s);
    FX += canvas.TextWidth(s);
    FYMin = std::min(FYMin, FY);
    FY = FYOrg;
}

void TkivMathText::DrawSubscript(TkivMathCanvas& canvas, const QString& s) {
    ComputeSizes(canvas);
    TFontGuard font(canvas);
    FX += FSubOfs.x();
    FY += DefaultSize ? FSupOfs.y() : FSubOfs.y();
    canvas.SetFontSize(FSubSize.y());
    if (!NoWrite) canvas.TextOut(FX, FY, s);
    DotAnchor(canvas, s);
    FX += canvas.TextWidth(s);
    // The subscript's bottom is its top plus the height of "A" in the reduced font, which can push
    // YMax below the first line.
    FYMax = std::max(FYMax, FY + canvas.TextHeight(QStringLiteral("A")));
    FY = FYOrg;
}

void TkivMathText::DotAnchor(TkivMathCanvas& canvas, const QString& s) {
    if (s.isEmpty()) {
        FXCenter = FX;
        FYTop = FY;
        return;
    }
    // The dot sits over the item's last character: at A + B/2 from the pen position when the
    // surface gives ABC widths, otherwise at half the character's advance. FX 40, A 1, B 8 gives
    // FXCenter 45.
    const QChar last = s.back();
    TkivABCWidths abc;
    if (canvas.CharABCWidths(last, abc))
        FXCenter = RoundEven(FX + abc.A + abc.B / 2.0);
    else
        FXCenter = RoundEven(FX + canvas.TextWidth(QString(last)) / 2.0);
    FYTop = FY;
    const QString& shortLetters = FGreek ? ShortGreek : ShortLatin;
    // The lower-case test uses the last character and the set test uses the first; for a
    // one-character item both are the same letter. A 16-pixel letter with dSmall 15 lowers the dot
    // by round(2.4) = 2 pixels.
    if (IsLowerLetter(last) && shortLetters.contains(s.front()))
        FYTop = RoundEven(FY + canvas.TextHeight(QString(last)) * dSmall / 100.0);
}

void TkivMathText::DrawDot(TkivMathCanvas& canvas) {
    const int r = FDotRadius;
    // Brush and pen are restored afterwards. A leftover solid brush would make later TextOut calls
    // fill a box behind the text.
    if (!NoWrite) {
        const QColor brushColor = canvas.BrushColor();
        const Qt::BrushStyle brushStyle = canvas.BrushStyle();
        const QColor penColor = canvas.PenColor();
        canvas.SetBrush(canvas.FontColor(), Qt::SolidPattern);
        canvas.SetPenColor(canvas.FontColor());
        canvas.Ellipse(FXCenter - r, FYTop - r, FXCenter + r, FYTop + r);
        canvas.SetBrush(brushColor, brushStyle);
        canvas.SetPenColor(penColor);
    }
    // The dot can rise above the line, so FYMin is updated even when only measuring. The dot does
    // not advance FX.
    FYMin = std::min(FYMin, FYTop - r);
}
