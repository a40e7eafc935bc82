#pragma once

#include "CkivMathCanvas.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// Draws one line of math markup on a surface: items separated by SepChar, "_" and "^" to
// enter and leave subscript and superscript, "dot" for a dot over the last item, Greek letter
// names for Greek letters. "COP;_;c;^; = 2.54" is COP with a subscript c, then " = 2.54".
//
// Greek letters are drawn as Unicode letters in the current font, in GreekStyle.
class TkivMathText {
public:
    TkivMathText();

    // Draws MathStr with its top-left at (X, Y) in the surface's font and colour; afterwards
    // XMin..XMax and YMin..YMax hold the rendered extent. The surface font is put back.
    void WriteMath(int X, int Y, TkivMathCanvas& ACanvas, const QString& MathStr);
    // Measures as WriteMath does without drawing anything.
    void GetExtent(int X, int Y, TkivMathCanvas& ACanvas, const QString& MathStr);
    int TextWidth(TkivMathCanvas& ACanvas, const QString& AStr);
    int TextHeight(TkivMathCanvas& ACanvas, const QString& AStr);

    int XMin() const { return FXMin; }
    int XMax() const { return FX; }
    int YMin() const { return FYMin; }
    int YMax() const { return FYMax; }

    QChar SepChar = u';';
    bool HandleGreek = true;
    // Sub/superscript sizes and offsets from the font itself when it can tell them.
    bool DefaultSize = false;
    int SuperscriptSize = 60;    // percent of the point size
    int SuperscriptOffsetX = 0;  // percent of the width of "A"
    int SuperscriptOffsetY = 20; // percent of the height of "W", upward
    int SubscriptSize = 60;
    int SubscriptOffsetX = 8;
    int SubscriptOffsetY = 50; // downward
    int dSmall = 15;           // percent of a short letter's height the dot is lowered by
    TkivFontStyles GreekStyle;

private:
    QStringList SplitItems(const QString& mathStr) const;
    void SetUp(int X, int Y, TkivMathCanvas& canvas, const QStringList& items);
    void DrawItem(TkivMathCanvas& canvas, const QString& item);
    void DrawGreek(TkivMathCanvas& canvas, const QString& letter);
    void DrawNormal(TkivMathCanvas& canvas, const QString& s);
    void DrawSuperscript(TkivMathCanvas& canvas, const QString& s);
    void DrawSubscript(TkivMathCanvas& canvas, const QString& s);
    void DrawDot(TkivMathCanvas& canvas);
    void ComputeSizes(TkivMathCanvas& canvas);
    void DotAnchor(TkivMathCanvas& canvas, const QString& s);

    int FYMin = 0;
    int FYMax = 0;
    int FXMin = 0;
    int FX = 0;
    int FY = 0;
    int FYTop = 0;
    bool FDown = false;
    bool FUp = false;
    int FXCenter = 0;
    int FYOrg = 0;
    TkivOutlineTextMetrics FOutLineTextMetric;
    QString FLastStr;
    QPoint FSubSize;
    QPoint FSubOfs;
    QPoint FSupSize;
    QPoint FSupOfs;
    bool FGreek = false;
    int FDefH = 0;
    int FDefW = 0;
    int FDotRadius = 1;
    bool NoWrite = false;
};
