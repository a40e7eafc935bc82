/*
 * Implements the grid's drawing helpers on a QPainter. AdjustLuma converts RGB to an integer
 * hue-luminance-saturation triple on a 0 to 240 scale, shifts the luminance and converts back.
 * Each integer division adds half the divisor first, so it rounds. The other helpers draw with
 * fillRect, a linear gradient, a dashed cosmetic pen or drawText. Those that change the pen, brush
 * or clip save and restore the painter around the change.
 */
#include "CkivGridDrawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace kivGridDrawing {

namespace {

constexpr int HLSMax = 240;
constexpr int RGBMax = 255;

struct THLS {
    int H, L, S;
};

// Integer conversions of the desktop's colour dialog, so lightened colours match it exactly.
THLS RGBToHLS(int R, int G, int B) {
    const int Max = std::max({R, G, B});
    const int Min = std::min({R, G, B});
    // Greys keep hue 160 and saturation 0. L rounds (Max + Min) × 240 / 510, so pure red (255,0,0)
    // gets L = 61455 / 510 = 120.
    THLS C{160, ((Max + Min) * HLSMax + RGBMax) / (2 * RGBMax), 0};
    if (Max == Min) return C;
    const int Delta = Max - Min;
    // Saturation is relative to the darker or the lighter half. For pure red it is (127 + 255 ×
    // 240) / 255 = 240.
    if (C.L <= HLSMax / 2)
        C.S = ((Max + Min) / 2 + Delta * HLSMax) / (Max + Min);
    else
        C.S = ((2 * RGBMax - Max - Min) / 2 + Delta * HLSMax) / (2 * RGBMax - Max - Min);
    // Each value is the channel's distance from Max in 40-step sixths of the hue circle. For red,
    // RN = 0 and GN = BN = 40, so H = BN - GN = 0, which gives (0, 120, 240).
    const int RN = (Delta / 2 + (Max - R) * (HLSMax / 6)) / Delta;
    const int GN = (Delta / 2 + (Max - G) * (HLSMax / 6)) / Delta;
    const int BN = (Delta / 2 + (Max - B) * (HLSMax / 6)) / Delta;
    if (R == Max)
        C.H = BN - GN;
    else if (G == Max)
        C.H = HLSMax / 3 + RN - BN;
    else
        C.H = 2 * HLSMax / 3 + GN - RN;
    if (C.H < 0) C.H += HLSMax;
    // A hue of exactly 240 is kept as it is.
    if (C.H > HLSMax) C.H -= HLSMax;
    return C;
}

// A piecewise-linear ramp over the hue circle: it rises across the first sixth, holds Mid2 up to
// one half, falls until two thirds and holds Mid1 after that. The result is scaled from 0 to 240
// onto 0 to 255 with rounding.
int HueToRGB(int Mid1, int Mid2, int Hue) {
    if (Hue < 0) Hue += HLSMax;
    if (Hue > HLSMax) Hue -= HLSMax;
    int V = Mid1;
    if (Hue < HLSMax / 6)
        V = Mid1 + ((Mid2 - Mid1) * Hue + HLSMax / 12) / (HLSMax / 6);
    else if (Hue < HLSMax / 2)
        V = Mid2;
    else if (Hue < 2 * HLSMax / 3)
        V = Mid1 + ((Mid2 - Mid1) * (2 * HLSMax / 3 - Hue) + HLSMax / 12) / (HLSMax / 6);
    return (V * RGBMax + HLSMax / 2) / HLSMax;
}

QColor HLSToRGB(const THLS& C) {
    if (C.S == 0) {
        // Truncates, so L = 120 gives grey 127.
        const int Grey = C.L * RGBMax / HLSMax;
        return QColor(Grey, Grey, Grey);
    }
    // Mid2 is the upper channel level and Mid1 the lower one. Red (0,120,240) gives Mid2 = 240 and
    // Mid1 = 0, and the hues 80, 0 and -80 (wrapped to 160) give back 255, 0 and 0.
    const int Mid2 = C.L <= HLSMax / 2 ? (C.L * (HLSMax + C.S) + HLSMax / 2) / HLSMax
                                       : C.L + C.S - (C.L * C.S + HLSMax / 2) / HLSMax;
    const int Mid1 = 2 * C.L - Mid2;
    return QColor(std::clamp(HueToRGB(Mid1, Mid2, C.H + HLSMax / 3), 0, RGBMax),
                  std::clamp(HueToRGB(Mid1, Mid2, C.H), 0, RGBMax),
                  std::clamp(HueToRGB(Mid1, Mid2, C.H - HLSMax / 3), 0, RGBMax));
}

} // namespace

QColor AdjustLuma(const QColor& Color, int Steps) {
    THLS C = RGBToHLS(Color.red(), Color.green(), Color.blue());
    // Luminance is clamped to 0 to 240. Red lightened by 60 gets L = 180, Mid2 = 240 and Mid1 =
    // 120, and becomes (255, 128, 128).
    C.L = std::clamp(C.L + Steps, 0, HLSMax);
    return HLSToRGB(C);
}

void FillGradient(QPainter& P, const QRect& R, const QColor& Top, const QColor& Bottom) {
    if (R.isEmpty()) return;
    // Equal colours take a plain fill, with no gradient.
    if (Top == Bottom) {
        P.fillRect(R, Top);
        return;
    }
    // Through the pixel centres, so the first and last rows get exactly the two colours.
    QLinearGradient G(0, R.top() + 0.5, 0, R.bottom() + 0.5);
    G.setColorAt(0, Top);
    G.setColorAt(1, Bottom);
    P.fillRect(R, G);
}

void DrawEdge(QPainter& P, const QRect& R, TEdgeKind Kind, int Sides, const QColor& Light,
              const QColor& Dark, const QColor& Flat) {
    // Flat uses one colour on all sides. Raised puts Light on the top and left, and sunken swaps
    // the two colours.
    const QColor TopLeft = Kind == ekFlat ? Flat : (Kind == ekRaised ? Light : Dark);
    const QColor BottomRight = Kind == ekFlat ? Flat : (Kind == ekRaised ? Dark : Light);
    // QRect right() and bottom() are the last pixels inside R. The right and bottom sides are
    // drawn after the left and top, so where both meet, the top-right and bottom-left corner
    // pixels take the bottom-right colour.
    if (Sides & esLeft) P.fillRect(QRect(R.left(), R.top(), 1, R.height()), TopLeft);
    if (Sides & esTop) P.fillRect(QRect(R.left(), R.top(), R.width(), 1), TopLeft);
    if (Sides & esRight) P.fillRect(QRect(R.right(), R.top(), 1, R.height()), BottomRight);
    if (Sides & esBottom) P.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), BottomRight);
}

void DrawFocusRect(QPainter& P, const QRect& R, const QColor& Color) {
    // Frames less than 2 pixels wide or high are skipped.
    if (R.width() < 2 || R.height() < 2) return;
    // Saves the painter so the caller's pen and brush come back afterwards.
    P.save();
    // A pattern of one pixel on and one off gives a dotted line. The cosmetic pen stays one pixel
    // wide under any painter transform.
    QPen Pen(Color, 1, Qt::CustomDashLine);
    Pen.setDashPattern({1, 1});
    Pen.setCosmetic(true);
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
    // A one-pixel pen covers the rectangle plus one pixel to the right and below, so shrinking it
    // by one keeps the frame inside R.
    P.drawRect(R.adjusted(0, 0, -1, -1));
    P.restore();
}

TTextAlign AlignFromText(const QString& Number) {
    // Only exact matches count, so " 1" or "01" align left.
    if (Number == QLatin1String("1")) return taRight;
    if (Number == QLatin1String("2")) return taCenter;
    return taLeft;
}

void DrawCellText(QPainter& P, const QRect& R, const QString& Text, TTextAlign Align) {
    if (Text.isEmpty() || R.isEmpty()) return;
    const QFontMetrics FM(P.font());
    const int W = FM.horizontalAdvance(Text);
    const int H = FM.height();
    // Edges exclusive on the right and bottom, as the cell geometry counts them.
    const int Left = R.left();
    const int Right = R.left() + R.width();
    // For a cell with left edge 10 and width 50, and a text 30 pixels wide, left alignment gives X
    // = 12, right gives 60 - 30 - 2 = 28, and centre gives (10 + 60 - 30) / 2 = 20.
    int X = Left + 2;
    if (Align == taRight) X = Right - W - 2;
    if (Align == taCenter) X = (Left + Right - W) / 2;
    const int Y = (R.top() + R.top() + R.height() - H) / 2;
    // Clips only when the text would cross an edge, for example a 30-pixel text in a 20-pixel
    // cell. IntersectClip keeps any clip the caller already had.
    const bool Clip = X < Left || X + W > Right || Y < R.top() || Y + H > R.top() + R.height();
    if (Clip) {
        P.save();
        P.setClipRect(R, Qt::IntersectClip);
    }
    // drawText takes the baseline, so the ascent is added to the top of the text box.
    P.drawText(X, Y + FM.ascent(), Text);
    if (Clip) P.restore();
}

} // namespace kivGridDrawing
