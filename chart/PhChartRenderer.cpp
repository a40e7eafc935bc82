/*
 * Paints the CO2 log(p)-h chart background through a TPhChartMapping: grid, four line families,
 * the saturation dome, line labels, axes, title and legend. The curves are computed once and
 * shared by Paint and LabelBoxes. LabelBoxes repeats the label placement without painting, so the
 * cycle's point numbers can keep clear of the labels. Picture caches rendered images keyed by
 * chart width, pixel size and decimal separator. Paint works in layer order and clips to the plot
 * area only while it draws the families, the dome and the labels.
 */
#include "PhChartRenderer.h"

#include "CRefrigR744.h"
#include "PhChartCurves.h"
#include "PlotClip.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace {

// Colours of the line families.
const QColor DomeColour(0, 0, 0);
const QColor IsothermColour(196, 40, 40);
const QColor IsentropeColour(20, 130, 60);
const QColor IsochoreColour(30, 90, 200);
const QColor QualityColour(120, 120, 120);
const QColor GridColour(222, 226, 232);
const QColor AxisColour(60, 60, 60);

// Pressures (bar) with a grid line; those in LabelledPressures also get an axis label.
const double GridPressures[] = {6,  7,  8,  9,  10, 15, 20,  25,  30,
                                40, 50, 60, 70, 80, 90, 100, 150, 200};
// This is a subset of GridPressures: 7, 9, 25, 70 and 90 bar get grid lines but no numbers.
const double LabelledPressures[] = {6, 8, 10, 15, 20, 30, 40, 50, 60, 80, 100, 150, 200};

// TLayout keeps a reference to the mapping, so it must not outlive it. Plot runs from (HMin, PMax)
// at the top left to (HMax, PMin) at the bottom right, because higher pressure has a smaller y.
struct TLayout {
    const TPhChartMapping& M;
    QRectF Plot;
    bool Large; // the Detailed chart has room for every label

    explicit TLayout(const TPhChartMapping& m)
        : M(m), Plot(QPointF(m.XOf(m.HMin), m.YOf(m.PMax)), QPointF(m.XOf(m.HMax), m.YOf(m.PMin))),
          Large(m.Width > 800) {}
    QPointF At(const TChartPoint& p) const { return {M.XOf(p.H), M.YOf(p.P)}; }
};

// The parts of the line inside the plot area, cut at its edges.
QPainterPath PathOf(const TLayout& l, const std::vector<TChartPoint>& pts) {
    // Unrounded XOf and YOf positions keep the curves smooth. Each clipped piece becomes its own
    // subpath, so the stretches outside the plot are not bridged.
    QPolygonF line;
    line.reserve(qsizetype(pts.size()));
    for (const TChartPoint& pt : pts)
        line << l.At(pt);
    QPainterPath path;
    for (const QPolygonF& part : ClipPolyline(line, l.Plot))
        path.addPolygon(part);
    return path;
}

struct TLineLabel {
    QPointF Centre;
    QString Text;
    QColor Colour;
};

QFont LabelFont(const TLayout& l) {
    return kivFont(l.Large ? 11 : 9);
}

// The box a label covers, with its white halo.
QRectF LabelBox(const QFontMetricsF& fm, const TLineLabel& label) {
    QRectF box = fm.boundingRect(label.Text);
    box.moveCenter(label.Centre);
    // The box is widened by 1.5 pixels on each side for the halo. Painting and LabelBoxes both use
    // this function, so the boxes they work with always agree.
    return box.adjusted(-1.5, 0, 1.5, 0);
}

// A label with a white halo so it reads over the lines behind it.
void DrawLabel(QPainter& p, const TLineLabel& label) {
    const QRectF box = LabelBox(QFontMetricsF(p.font()), label);
    p.save();
    p.setPen(Qt::NoPen);
    // An alpha of 230 out of 255 lets the lines behind a label show faintly.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(box);
    p.setPen(label.Colour);
    p.drawText(box, Qt::AlignCenter, label.Text);
    p.restore();
}

// The point of a line nearest to pressure p (bar) inside the plot, or none.
bool PointNearPressure(const TLayout& l, const TChartLine& line, double p, QPointF& at) {
    double best = 1e300;
    bool found = false;
    for (const TChartPoint& pt : line.Points) {
        const QPointF q = l.At(pt);
        // Points within 12 pixels horizontally or 8 pixels vertically of the plot's edge are
        // skipped, so a label is never centred right on the border.
        if (!l.Plot.adjusted(12, 8, -12, -8).contains(q)) continue;
        // The distance is relative. The limit of 0.08 accepts points between about 92.3 and 108.3
        // bar when p is 100.
        const double d = std::fabs(std::log(pt.P / p));
        if (d < best) {
            best = d;
            at = q;
            found = true;
        }
    }
    return found && best < 0.08;
}

// True when value is a whole multiple of step, with a tolerance for rounding error. For example,
// 0.3 / 0.1 comes out a hair below 3 but still counts.
bool Shows(double value, double step) {
    const double k = value / step;
    return std::fabs(k - std::round(k)) < 1e-6;
}

// Numbers in the current language's format, with a true minus sign.
QString Number(double v, int decimals) {
    // Replacing '-' with U+2212 gives the typographic minus sign.
    return QLocale().toString(v, 'f', decimals).replace(QLatin1Char('-'), QChar(0x2212));
}

QString NumberG(double v, int digits) {
    return QLocale().toString(v, 'g', digits).replace(QLatin1Char('-'), QChar(0x2212));
}

void PaintGrid(QPainter& p, const TLayout& l) {
    p.save();
    p.setPen(QPen(GridColour, 1));
    // The 1e-9 keeps HMax in the loop even if the repeated additions of 20 land slightly above it.
    // From 60 to 620 this draws 29 lines.
    for (double h = l.M.HMin; h <= l.M.HMax + 1e-9; h += 20) {
        const double x = l.M.XOf(h);
        p.drawLine(QPointF(x, l.Plot.top()), QPointF(x, l.Plot.bottom()));
    }
    for (double bar : GridPressures) {
        const double y = l.M.YOf(bar);
        p.drawLine(QPointF(l.Plot.left(), y), QPointF(l.Plot.right(), y));
    }
    p.restore();
}

// Draws the lines of a family whose value is a multiple of step (every line for step 0).
void PaintFamily(QPainter& p, const TLayout& l, const std::vector<TChartLine>& lines,
                 const QColor& colour, qreal width, Qt::PenStyle style, double step) {
    p.save();
    p.setPen(QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin));
    // A step of 0 draws every line. A step of 10, for example, keeps only the isotherms whose
    // Value is a multiple of 10.
    for (const TChartLine& line : lines)
        if (step <= 0 || Shows(line.Value, step)) p.drawPath(PathOf(l, line.Points));
    p.restore();
}

void PaintDome(QPainter& p, const TLayout& l, const TPhChartCurves& c) {
    p.save();
    p.setPen(QPen(DomeColour, l.Large ? 2.2 : 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<TChartPoint> dome = c.BubbleLine;
    // Appending the dew points in reverse draws the dome as one stroke: along the bubble line,
    // then from the dew line's last point back to its first.
    dome.insert(dome.end(), c.DewLine.rbegin(), c.DewLine.rend());
    p.drawPath(PathOf(l, dome));
    p.restore();
}

// True when a label at q would cover the saturation dome.
bool NearDome(const TLayout& l, const TPhChartCurves& c, const QPointF& q) {
    for (const auto* line : {&c.BubbleLine, &c.DewLine})
        for (const TChartPoint& pt : *line) {
            const QPointF d = l.At(pt) - q;
            // A dome point inside a 32 by 16 pixel window centred on q counts as covered.
            if (std::fabs(d.x()) < 16 && std::fabs(d.y()) < 8) return true;
        }
    return false;
}

// Where the lines are labelled, with what: computed apart from painting, so the cycle's point
// numbers can keep clear of them.
std::vector<TLineLabel> LineLabels(const TLayout& l, const TPhChartCurves& c) {
    std::vector<TLineLabel> labels;
    // Isotherms in the dense region near the top, where they are far apart.
    // Hot isotherms crowd together there, so alternate labels sit at two pressures.
    const double tStep = l.Large ? 10 : 20;
    int labelled = 0;
    for (const TChartLine& line : c.Isotherms) {
        QPointF at;
        if (!Shows(line.Value, tStep)) continue;
        // Above 40 every other labelled isotherm moves from 135 to 100 bar. The counter only
        // advances for those above 40, so 50, 60 and 70 are labelled at 135, 100 and 135 bar.
        const double pLabel = line.Value > 40 && labelled++ % 2 == 1 ? 100 : 135;
        if (PointNearPressure(l, line, pLabel, at))
            labels.push_back({at, Number(line.Value, 0), IsothermColour});
    }
    // Isentropes on the vapour side at medium pressure.
    const double sStep = l.Large ? 0.1 : 0.2;
    for (const TChartLine& line : c.Isentropes) {
        QPointF at;
        // Only isentropes from 1.4 upward are labelled, each near 45 bar. A label is dropped when
        // it would cover the dome.
        if (line.Value >= 1.4 && Shows(line.Value, sStep) && PointNearPressure(l, line, 45, at) &&
            !NearDome(l, c, at))
            labels.push_back({at, Number(line.Value, 2), IsentropeColour});
    }
    // Isochores where they leave the plot at the top or right.
    for (std::size_t i = 0; i < c.Isochores.size(); ++i) {
        const TChartLine& line = c.Isochores[i];
        // The small chart labels every other isochore, beginning with the first.
        if (!l.Large && i % 2 == 1) continue;
        QPointF last;
        bool any = false;
        for (const TChartPoint& pt : line.Points) {
            const QPointF q = l.At(pt);
            // The label goes at the last point inside a rectangle inset 14 by 10 pixels, so it
            // stays inside the plot close to where the line exits.
            if (l.Plot.adjusted(14, 10, -14, -10).contains(q)) {
                last = q;
                any = true;
            }
        }
        // 'g' format with 3 significant digits keeps small specific volumes short.
        if (any) labels.push_back({last, NumberG(line.Value, 3), IsochoreColour});
    }
    // Qualities low in the dome.
    for (const TChartLine& line : c.Qualities) {
        QPointF at;
        // Quality labels sit near 9 bar on the large chart and near 8 bar on the small one.
        if (PointNearPressure(l, line, l.Large ? 9 : 8, at))
            labels.push_back({at, Number(line.Value, 1), QualityColour});
    }
    return labels;
}

void PaintLineLabels(QPainter& p, const TLayout& l, const TPhChartCurves& c) {
    p.save();
    p.setFont(LabelFont(l));
    for (const TLineLabel& label : LineLabels(l, c))
        DrawLabel(p, label);
    p.restore();
}

void PaintAxes(QPainter& p, const TLayout& l) {
    p.save();
    p.setPen(QPen(AxisColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.Plot);
    p.setFont(kivFont(l.Large ? 12 : 10));
    const QFontMetricsF fm(p.font());
    const double tick = l.Large ? 5 : 4;
    for (double h = l.M.HMin; h <= l.M.HMax + 1e-9; h += 20) {
        const double x = l.M.XOf(h);
        p.drawLine(QPointF(x, l.Plot.bottom()), QPointF(x, l.Plot.bottom() + tick));
        // Every 20 kJ/kg gets a tick, but only multiples of HLabelStep get a number. On the main
        // chart the step is 40, so 60 has no number and 80 does; on the Detailed chart the step is
        // 20.
        if (!Shows(h, l.M.HLabelStep)) continue;
        const QString text = QString::number(h, 'f', 0);
        p.drawText(QRectF(x - 30, l.Plot.bottom() + tick + 1, 60, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (double bar : LabelledPressures) {
        const double y = l.M.YOf(bar);
        p.drawLine(QPointF(l.Plot.left() - tick, y), QPointF(l.Plot.left(), y));
        // Pressure numbers are right-aligned in the strip between the picture's left edge and a
        // point 3 pixels short of the tick.
        p.drawText(QRectF(0, y - fm.height() / 2, l.Plot.left() - tick - 3, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(bar, 'f', 0));
    }
    // Axis titles.
    p.setFont(kivFont(l.Large ? 13 : 11, true));
    const QFontMetricsF tm(p.font());
    p.drawText(
        QRectF(l.Plot.right() - 200, l.Plot.bottom() + tick + fm.height() + 2, 200, tm.height()),
        Qt::AlignRight | Qt::AlignTop, QStringLiteral("h [kJ/kg]"));
    p.drawText(QRectF(2, l.Plot.top() - tm.height() - 3, 120, tm.height()),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("p [bar]"));
    p.restore();
}

void PaintTitleAndLegend(QPainter& p, const TLayout& l) {
    p.save();
    p.setFont(kivFont(l.Large ? 15 : 12, true));
    const QFontMetricsF tm(p.font());
    // The top is clamped to 1 so the title stays on the picture when the plot's top edge lies
    // close to it.
    const double top = std::max(1.0, l.Plot.top() - tm.height() - 3);
    p.setPen(AxisColour);
    const QString title = QString::fromUtf8(kivNoTr("R744 (CO₂)"));
    p.drawText(QRectF(l.Plot.left() + 40, top, 200, tm.height()), Qt::AlignLeft | Qt::AlignBottom,
               title);

    p.setFont(kivFont(l.Large ? 12 : 10));
    const QFontMetricsF fm(p.font());
    const std::pair<QColor, QString> entries[] = {
        {IsothermColour, QStringLiteral("t [°C]")},
        {IsentropeColour, QStringLiteral("s [kJ/(kg K)]")},
        {IsochoreColour, QStringLiteral("v [m³/kg]")},
        {QualityColour, QStringLiteral("x [–]")},
    };
    const double gap = l.Large ? 18 : 12, stroke = l.Large ? 18 : 12;
    double x = l.Plot.right();
    const double y = l.Plot.top() - fm.height() / 2 - 4;
    // Entries are placed right to left from the plot's right edge: each text, then its stroke 4
    // pixels further left, then the gap. Walking them in reverse leaves them in reading order.
    for (auto it = std::rbegin(entries); it != std::rend(entries); ++it) {
        const double w = fm.horizontalAdvance(it->second);
        x -= w;
        p.setPen(it->first);
        p.drawText(QRectF(x, y - fm.height() / 2, w + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, it->second);
        x -= 4 + stroke;
        p.setPen(QPen(it->first, 2));
        p.drawLine(QPointF(x, y), QPointF(x + stroke, y));
        x -= gap;
    }
    p.restore();
}

} // namespace

const TPhChartCurves& TPhChartRenderer::Curves() {
    // Computed on the first call and shared by every Paint and LabelBoxes call after it.
    static const TPhChartCurves curves = [] {
        const TRefrigR744 co2;
        return ComputePhChartCurves(co2, TChartRange{}, TChartFamilies::Standard());
    }();
    return curves;
}

void TPhChartRenderer::Paint(QPainter& p, const TPhChartMapping& mapping) {
    const TLayout l(mapping);
    const TPhChartCurves& c = Curves();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Everything is painted over a white background covering the whole picture.
    p.fillRect(QRectF(0, 0, mapping.Width, mapping.Height), Qt::white);
    PaintGrid(p, l);
    p.save();
    // This clip applies only to the families, the dome and the labels. The inner restore lifts it
    // before the axes, title and legend, which lie outside the plot area.
    p.setClipRect(l.Plot);
    const qreal thin = l.Large ? 0.9 : 0.7;
    // The small chart sits under the cycle: half the lines keep it calm.
    PaintFamily(p, l, c.Qualities, QualityColour, thin, Qt::DashLine, 0);
    PaintFamily(p, l, c.Isochores, IsochoreColour, thin, Qt::SolidLine, 0);
    // The small chart draws only isentropes at multiples of 0.1 and isotherms at multiples of 10;
    // the Detailed chart draws every line.
    PaintFamily(p, l, c.Isentropes, IsentropeColour, thin, Qt::SolidLine, l.Large ? 0 : 0.1);
    PaintFamily(p, l, c.Isotherms, IsothermColour, thin, Qt::SolidLine, l.Large ? 0 : 10);
    PaintDome(p, l, c);
    PaintLineLabels(p, l, c);
    p.restore();
    PaintAxes(p, l);
    PaintTitleAndLegend(p, l);
    p.restore();
}

const std::vector<QRectF>& TPhChartRenderer::LabelBoxes(const TPhChartMapping& mapping) {
    // Asked at every repaint of a cycle: kept per chart size and number format.
    static std::map<std::pair<int, QString>, std::vector<QRectF>> kept;
    // The key uses the width, which tells the two charts apart, and the decimal separator, which
    // changes label widths. References into a std::map stay valid as other keys are added, so the
    // returned reference lasts. An empty entry counts as not yet computed.
    std::vector<QRectF>& boxes = kept[{mapping.Width, QLocale().decimalPoint()}];
    if (!boxes.empty()) return boxes;
    const TLayout l(mapping);
    const QFontMetricsF fm(LabelFont(l));
    for (const TLineLabel& label : LineLabels(l, Curves()))
        boxes.push_back(LabelBox(fm, label));
    return boxes;
}

QImage TPhChartRenderer::Picture(const TPhChartMapping& mapping, qreal scale) {
    struct TEntry {
        int Width;
        QSize Pixels;
        QString Decimal; ///< the labels' numbers follow the language
        QImage Image;
    };
    // At most six images are kept. A hit moves its entry to the front, and a seventh entry pushes
    // the one at the back out.
    constexpr std::size_t kept = 6;
    static std::deque<TEntry> cache; // most recently used first
    const QSize pixels(qRound(mapping.Width * scale), qRound(mapping.Height * scale));
    const QString decimal = QLocale().decimalPoint();
    const auto it = std::find_if(cache.begin(), cache.end(), [&](const TEntry& e) {
        return e.Width == mapping.Width && e.Pixels == pixels && e.Decimal == decimal;
    });
    if (it != cache.end()) {
        // The entry is copied before the erase; QImage copies share their pixel data.
        TEntry hit = *it;
        cache.erase(it);
        cache.push_front(hit);
        return hit.Image;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white); // at a scale that is no whole number the last column may stay unpainted
    // This ratio lets Paint work in the chart's own coordinates. For example, a width of 640 at
    // scale 1.5 gives 960 pixels and a ratio of 1.5.
    image.setDevicePixelRatio(double(pixels.width()) / mapping.Width);
    QPainter painter(&image);
    Paint(painter, mapping);
    painter.end();
    cache.push_front({mapping.Width, pixels, decimal, image});
    if (cache.size() > kept) cache.pop_back();
    return image;
}

void TPhChartRenderer::PaintReferenceNote(QPainter& p, const TPhChartMapping& mapping) {
    const TLayout l(mapping);
    const QString text = kivTr("h = 200 kJ/kg, s = 1 kJ/(kg·K) for saturated liquid at 0 °C");
    // Between the plot's left edge and the enthalpy axis title on the right.
    const QFont axisFont = kivFont(l.Large ? 12 : 10);
    // The note sits below the enthalpy numbers: tick length, the axis font's line height and 2
    // pixels, matching the layout in PaintAxes.
    const double top = l.Plot.bottom() + (l.Large ? 5 : 4) + QFontMetricsF(axisFont).height() + 2;
    const double room = l.Plot.width() - (l.Large ? 120 : 90);
    int pixels = l.Large ? 11 : 9;
    // Starting at 11 (or 9 on the small chart), the size shrinks one step at a time until the text
    // fits in room, but never below 6.
    while (pixels > 6 && QFontMetricsF(kivFont(pixels)).horizontalAdvance(text) > room)
        --pixels;
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(kivFont(pixels));
    p.setPen(AxisColour);
    p.drawText(QRectF(l.Plot.left(), top, room, QFontMetricsF(p.font()).height() + 2),
               Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}
