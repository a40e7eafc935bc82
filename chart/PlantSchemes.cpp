#include "PlantSchemes.h"

#include "kivStyle.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// Layout units: logical pixels of the main window's scheme region.
constexpr qreal DesignWidth = 340;
constexpr qreal DesignHeight = 200;
constexpr QPoint MainWindowOrigin{32, 88};

constexpr qreal CircleRadius = 8;
constexpr qreal PipeWidth = 2;
constexpr qreal OutlineWidth = 2;
constexpr qreal HopRadius = 4.5;

// Pressure level of a pipe; it gives the pipe its colour.
enum class TLevel { High, Intermediate, Low };

struct TPipe {
    TLevel Level;
    QPolygonF Path;
    std::vector<QPointF> Arrows;    ///< flow arrows, centred on these points of the path
    std::vector<QPointF> Hops = {}; ///< where the pipe bridges a pipe that crosses it
};

/// Gas cooler or evaporator: a coil in a box, refrigerant entering at one end of the box's
/// vertical axis and leaving at the other; a block arrow shows the heat.
struct TCoilExchanger {
    QRectF Box;
    TLevel Level;
    bool HeatOut;  ///< the arrow points away from the box (gas cooler) or into it (evaporator)
    bool HeatLeft; ///< side of the box where the arrow sits
};

/// Counter-flow internal heat exchanger: the upper channel runs to the right, the lower one to
/// the left. Channels sit at a quarter and three quarters of the box height.
struct TRecuperator {
    QRectF Box;
    TLevel Upper, Lower;
};

/// Compressor: suction from the left, discharge to the right.
struct TCompressor {
    QPointF Centre;
    qreal Radius = 14;
};

/// Expansion valve on a vertical pipe, drawn as a bow tie.
struct TValve {
    QPointF Centre;

    static constexpr qreal HalfLength = 7, HalfWidth = 6;

    QPointF Above() const { return Centre - QPointF(0, HalfLength); }
    QPointF Below() const { return Centre + QPointF(0, HalfLength); }
};

/// Receiver or separator: vapour leaves at the top, liquid at the bottom.
struct TVessel {
    QRectF Box;
    TLevel Level;
};

/// Vertical ejector: motive flow from the top, suction flow from the left, outlet at the bottom.
struct TEjector {
    qreal X;   ///< axis
    qreal Top; ///< motive inlet

    static constexpr qreal ChamberHalf = 11, ChamberLength = 13, ThroatHalf = 3.5;
    static constexpr qreal ThroatStart = 20, ThroatEnd = 29, Length = 44, OutletHalf = 7;
    static constexpr qreal SuctionDepth = 6;

    QPointF MotiveInlet() const { return {X, Top}; }
    QPointF SuctionInlet() const { return {X - ChamberHalf, Top + SuctionDepth}; }
    QPointF Outlet() const { return {X, Top + Length}; }
};

struct TLayout {
    std::vector<TPipe> Pipes;
    std::vector<TCoilExchanger> Exchangers;
    std::vector<TRecuperator> Recuperators;
    std::vector<TCompressor> Compressors;
    std::vector<TValve> Valves;
    std::vector<TVessel> Vessels;
    std::vector<TEjector> Ejectors;
    std::vector<QPointF> Junctions;
    std::vector<TSchemePoint> Points; ///< in scheme-number order
};

/// Left-hand ports of the internal heat exchanger, where each page's own part of the plant joins.
struct TRecuperatorPorts {
    QPointF SuctionIn; ///< upper channel, towards the compressor
    QPointF LiquidOut; ///< lower channel, coming from the gas cooler
};

// The internal heat exchanger, compressor and gas cooler with points 1, 2 and 3 are alike on
// every page; only the height of the suction line and of the gas cooler return differ.
TRecuperatorPorts AddHighSide(TLayout& layout, qreal suctionY, qreal returnY, TLevel suctionLevel) {
    // The channels at a quarter and three quarters of the exchanger's height carry the suction
    // line and the high-pressure return.
    const QRectF recuperator(150, suctionY - 8, 60, 32);
    const qreal hpY = suctionY + 16;
    const TCompressor compressor{{280, suctionY}};
    const QRectF gasCooler(313, suctionY + 30, 22, 80);
    const qreal coolerX = gasCooler.center().x();
    const qreal riserX = 254;
    layout.Recuperators.push_back({recuperator, suctionLevel, TLevel::High});
    layout.Compressors.push_back(compressor);
    layout.Exchangers.push_back({gasCooler, TLevel::High, true, true});

    const qreal right = recuperator.right();
    const qreal inletX = compressor.Centre.x() - compressor.Radius;
    const qreal outletX = compressor.Centre.x() + compressor.Radius;
    layout.Pipes.push_back(
        {suctionLevel, {{{right, suctionY}, {inletX, suctionY}}}, {{255, suctionY}}});
    layout.Pipes.push_back(
        {TLevel::High,
         {{{outletX, suctionY}, {coolerX, suctionY}, {coolerX, gasCooler.top()}}},
         {{coolerX, suctionY + 16}}});
    layout.Pipes.push_back({TLevel::High,
                            {{{coolerX, gasCooler.bottom()},
                              {coolerX, returnY},
                              {riserX, returnY},
                              {riserX, hpY},
                              {right, hpY}}},
                            {{coolerX, (gasCooler.bottom() + returnY) / 2},
                             {riserX, (returnY + hpY) / 2},
                             {(riserX + right) / 2, hpY}}});

    const qreal suctionX = 236, dischargeX = (outletX + coolerX) / 2;
    layout.Points.push_back({1, {suctionX, suctionY}});
    layout.Points.push_back({2, {dischargeX, suctionY}});
    layout.Points.push_back({3, {(riserX + coolerX) / 2, returnY}});
    return {{recuperator.left(), suctionY}, {recuperator.left(), hpY}};
}

// Page 1: gas cooler return -> internal heat exchanger -> valve -> evaporator on the left ->
// back along the top to the internal heat exchanger.
TLayout OneStageLayout() {
    TLayout l;
    const auto [suctionIn, liquidOut] = AddHighSide(l, 30, 176, TLevel::Low);
    const QRectF evaporator(19, 62, 22, 88);
    const qreal evaporatorX = evaporator.center().x();
    const qreal valveX = 118, bottomY = 176;
    const TValve valve{{valveX, 140}};
    l.Exchangers.push_back({evaporator, TLevel::Low, false, false});
    l.Valves.push_back(valve);

    l.Pipes.push_back(
        {TLevel::High, {{liquidOut, {valveX, liquidOut.y()}, valve.Above()}}, {{valveX, 72}}});
    l.Pipes.push_back({TLevel::Low,
                       {{valve.Below(),
                         {valveX, bottomY},
                         {evaporatorX, bottomY},
                         {evaporatorX, evaporator.bottom()}}},
                       {{96, bottomY}, {evaporatorX, 163}}});
    l.Pipes.push_back({TLevel::Low,
                       {{{evaporatorX, evaporator.top()}, {evaporatorX, suctionIn.y()}, suctionIn}},
                       {{evaporatorX, 46}, {100, suctionIn.y()}}});

    l.Points.push_back({4, {valveX, 100}});
    l.Points.push_back({5, {66, bottomY}});
    l.Points.push_back({6, {54, suctionIn.y()}});
    return l;
}

// Page 2: the high-pressure valve feeds the receiver; its liquid goes through the evaporator
// valve to the evaporator, its vapour through the bypass valve to the tee on the suction line.
TLayout GasBypassLayout() {
    TLayout l;
    const auto [suctionIn, liquidOut] = AddHighSide(l, 18, 160, TLevel::Low);
    const qreal topY = suctionIn.y();
    const QRectF evaporator(17, 56, 22, 70);
    const QRectF receiver(60, 108, 36, 62);
    const qreal evaporatorX = evaporator.center().x(), receiverX = receiver.center().x();
    const qreal highX = 140, inletY = 140, liquidY = 186;
    const TValve highValve{{highX, 96}};
    const TValve bypassValve{{receiverX, 74}};
    const TValve evaporatorValve{{evaporatorX, 164}};
    const QPointF tee(receiverX, topY);
    l.Exchangers.push_back({evaporator, TLevel::Low, false, false});
    l.Vessels.push_back({receiver, TLevel::Intermediate});
    l.Valves.insert(l.Valves.end(), {highValve, bypassValve, evaporatorValve});
    l.Junctions.push_back(tee);

    l.Pipes.push_back(
        {TLevel::High, {{liquidOut, {highX, liquidOut.y()}, highValve.Above()}}, {{highX, 80}}});
    l.Pipes.push_back({TLevel::Intermediate,
                       {{highValve.Below(), {highX, inletY}, {receiver.right(), inletY}}},
                       {{116, inletY}}});
    l.Pipes.push_back({TLevel::Intermediate,
                       {{{receiverX, receiver.bottom()},
                         {receiverX, liquidY},
                         {evaporatorX, liquidY},
                         evaporatorValve.Below()}},
                       {{70, liquidY}}});
    l.Pipes.push_back(
        {TLevel::Low, {{evaporatorValve.Above(), {evaporatorX, evaporator.bottom()}}}, {}});
    l.Pipes.push_back(
        {TLevel::Low, {{{evaporatorX, evaporator.top()}, {evaporatorX, topY}, tee}}, {{55, topY}}});
    l.Pipes.push_back(
        {TLevel::Intermediate, {{{receiverX, receiver.top()}, bypassValve.Below()}}, {}});
    l.Pipes.push_back({TLevel::Low, {{bypassValve.Above(), tee}}, {{receiverX, 29}}});
    l.Pipes.push_back({TLevel::Low, {{tee, suctionIn}}, {{138, topY}}});

    l.Points.push_back({4, {highX, 62}});
    l.Points.push_back({5, {highX, 122}});
    l.Points.push_back({6, {54, liquidY}});
    l.Points.push_back({7, {evaporatorX, 141}});
    l.Points.push_back({8, {evaporatorX, 37}});
    l.Points.push_back({9, {receiverX, 95}});
    l.Points.push_back({10, {receiverX, 46}});
    l.Points.push_back({11, {116, topY}});
    return l;
}

// Page 3: the ejector takes the motive flow from the internal heat exchanger and the suction
// flow from the evaporator into the separator; the separator's vapour returns to the internal
// heat exchanger (the evaporator line bridges it), its liquid feeds the evaporator valve.
TLayout EjectorLayout() {
    TLayout l;
    const auto [suctionIn, liquidOut] = AddHighSide(l, 18, 176, TLevel::Intermediate);
    const QRectF evaporator(17, 58, 22, 70);
    const QRectF separator(78, 100, 34, 74);
    const qreal evaporatorX = evaporator.center().x(), vapourX = separator.center().x();
    const TEjector ejector{136, 84};
    const TValve evaporatorValve{{evaporatorX, 166}};
    const qreal suctionLineY = 40, suctionDropX = 116, inletY = 150, liquidY = 188;
    l.Exchangers.push_back({evaporator, TLevel::Low, false, false});
    l.Vessels.push_back({separator, TLevel::Intermediate});
    l.Ejectors.push_back(ejector);
    l.Valves.push_back(evaporatorValve);

    const QPointF motive = ejector.MotiveInlet(), suction = ejector.SuctionInlet(),
                  outlet = ejector.Outlet();
    l.Pipes.push_back(
        {TLevel::High, {{liquidOut, {motive.x(), liquidOut.y()}, motive}}, {{motive.x(), 75}}});
    l.Pipes.push_back({TLevel::Intermediate,
                       {{outlet, {outlet.x(), inletY}, {separator.right(), inletY}}},
                       {{122, inletY}}});
    l.Pipes.push_back({TLevel::Intermediate,
                       {{{vapourX, separator.bottom()},
                         {vapourX, liquidY},
                         {evaporatorX, liquidY},
                         evaporatorValve.Below()}},
                       {{84, liquidY}}});
    l.Pipes.push_back(
        {TLevel::Low, {{evaporatorValve.Above(), {evaporatorX, evaporator.bottom()}}}, {}});
    l.Pipes.push_back({TLevel::Low,
                       {{{evaporatorX, evaporator.top()},
                         {evaporatorX, suctionLineY},
                         {suctionDropX, suctionLineY},
                         {suctionDropX, suction.y()},
                         suction}},
                       {{76, suctionLineY}, {suctionDropX, 70}},
                       {{vapourX, suctionLineY}}});
    l.Pipes.push_back({TLevel::Intermediate,
                       {{{vapourX, separator.top()}, {vapourX, suctionIn.y()}, suctionIn}},
                       {{vapourX, 76}}});

    l.Points.push_back({4, {motive.x(), 59}});
    l.Points.push_back({5, {outlet.x(), 139}});
    l.Points.push_back({6, {66, liquidY}});
    l.Points.push_back({7, {evaporatorX, 143}});
    l.Points.push_back({8, {56, suctionLineY}});
    l.Points.push_back({9, {122, suctionIn.y()}});
    return l;
}

const TLayout& Layout(TPlantVariant variant) {
    static const TLayout oneStage = OneStageLayout();
    static const TLayout gasBypass = GasBypassLayout();
    static const TLayout ejector = EjectorLayout();
    switch (variant) {
    case TPlantVariant::GasBypass:
        return gasBypass;
    case TPlantVariant::Ejector:
        return ejector;
    case TPlantVariant::OneStage:
        break;
    }
    return oneStage;
}

/// Uniform scale and offset that centre the layout in a target rectangle.
struct TFit {
    qreal Scale;
    QPointF Offset;

    static TFit Into(const QRectF& target) {
        const qreal scale = std::min(target.width() / DesignWidth, target.height() / DesignHeight);
        const QPointF margin((target.width() - DesignWidth * scale) / 2,
                             (target.height() - DesignHeight * scale) / 2);
        return {scale, target.topLeft() + margin};
    }
    QPointF Map(const QPointF& p) const { return Offset + p * Scale; }
};

// Colours ------------------------------------------------------------------------------------

QColor LevelColour(TLevel level) {
    switch (level) {
    case TLevel::High:
        return QColor(190, 40, 40);
    case TLevel::Intermediate:
        return QColor(128, 64, 160);
    case TLevel::Low:
        break;
    }
    return QColor(30, 90, 180);
}

const QColor OutlineColour(40, 40, 40);
const QColor FillColour(255, 255, 255);
const QColor CircleColour = kivNavy; // like the window's captions
// Block arrows of the energy flows: heat out of the gas cooler, heat into the evaporator,
// work into the compressor.
struct TArrowStyle {
    QColor Fill, Line;
};
const TArrowStyle HeatOut{QColor(248, 200, 160), QColor(200, 90, 30)};
const TArrowStyle HeatIn{QColor(190, 218, 245), QColor(40, 110, 180)};
const TArrowStyle WorkIn{QColor(218, 218, 218), QColor(100, 100, 100)};

QPointF Unit(const QPointF& v) {
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

/// Aligns straight lines with the device's pixels so that they stay sharp at any scale and
/// pixel ratio: widths become whole device pixels, and a line's centre falls on a pixel edge
/// (even widths) or a pixel centre (odd widths).
class TPixelGrid {
public:
    explicit TPixelGrid(const QPainter& painter)
        : FToDevice(painter.deviceTransform()), FToLogical(FToDevice.inverted()) {}

    qreal Width(qreal width) const { return DeviceWidth(width) / FToDevice.m11(); }

    QPointF Point(const QPointF& p, qreal width) const {
        const qreal shift = std::fmod(DeviceWidth(width), 2.0) / 2;
        const QPointF d = FToDevice.map(p);
        return FToLogical.map(
            QPointF(std::round(d.x() - shift) + shift, std::round(d.y() - shift) + shift));
    }

    QRectF Rect(const QRectF& r, qreal width) const {
        return QRectF(Point(r.topLeft(), width), Point(r.bottomRight(), width));
    }

    QPen Pen(const QColor& colour, qreal width) const {
        return QPen(colour, Width(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }

private:
    qreal DeviceWidth(qreal width) const {
        return std::max(1.0, std::round(width * FToDevice.m11()));
    }

    QTransform FToDevice, FToLogical;
};

// Pipes --------------------------------------------------------------------------------------

bool OnSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    constexpr qreal tolerance = 0.5;
    const QPointF ab = b - a;
    const qreal length = std::hypot(ab.x(), ab.y());
    if (length <= 0) return false;
    const qreal along = QPointF::dotProduct(p - a, ab) / length;
    const qreal across = std::abs(ab.x() * (p - a).y() - ab.y() * (p - a).x()) / length;
    return along >= 0 && along <= length && across <= tolerance;
}

/// A segment with a semicircular bridge over each hop point on it (over the top when the
/// segment is horizontal, on the left when vertical).
void AddSegment(QPainterPath& path, const QPointF& a, const QPointF& b,
                const std::vector<QPointF>& allHops) {
    const QPointF dir = Unit(b - a);
    std::vector<QPointF> hops;
    for (const QPointF& hop : allHops)
        if (OnSegment(hop, a, b)) hops.push_back(hop);
    std::sort(hops.begin(), hops.end(), [&](const QPointF& p, const QPointF& q) {
        return QPointF::dotProduct(p - a, dir) < QPointF::dotProduct(q - a, dir);
    });
    for (const QPointF& hop : hops) {
        path.lineTo(hop - dir * HopRadius);
        const QRectF box(hop - QPointF(HopRadius, HopRadius), QSizeF(2 * HopRadius, 2 * HopRadius));
        const qreal entryAngle = std::atan2(dir.y(), -dir.x()) * 180 / std::numbers::pi;
        path.arcTo(box, entryAngle, std::abs(dir.x()) > 0.5 ? -180 * dir.x() : 180 * dir.y());
    }
    path.lineTo(b);
}

void PaintArrowHead(QPainter& painter, const QPointF& centre, const QPointF& dir,
                    const QColor& colour) {
    constexpr qreal halfLength = 4.5, halfWidth = 4;
    const QPointF normal(-dir.y(), dir.x());
    const QPointF tip = centre + dir * halfLength;
    const QPointF base = centre - dir * halfLength;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({tip, base + normal * halfWidth, base - normal * halfWidth}));
}

void PaintPipe(QPainter& painter, const TPixelGrid& grid, const TPipe& pipe) {
    const auto snap = [&](const QPointF& p) { return grid.Point(p, PipeWidth); };
    QPolygonF line;
    std::transform(pipe.Path.begin(), pipe.Path.end(), std::back_inserter(line), snap);
    std::vector<QPointF> hops, arrows;
    std::transform(pipe.Hops.begin(), pipe.Hops.end(), std::back_inserter(hops), snap);
    std::transform(pipe.Arrows.begin(), pipe.Arrows.end(), std::back_inserter(arrows), snap);

    const QColor colour = LevelColour(pipe.Level);
    QPainterPath path(line.front());
    for (qsizetype i = 1; i < line.size(); ++i)
        AddSegment(path, line[i - 1], line[i], hops);
    painter.setPen(grid.Pen(colour, PipeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    for (const QPointF& arrow : arrows)
        for (qsizetype i = 1; i < line.size(); ++i)
            if (OnSegment(arrow, line[i - 1], line[i])) {
                PaintArrowHead(painter, arrow, Unit(line[i] - line[i - 1]), colour);
                break;
            }
}

// Components ---------------------------------------------------------------------------------

/// Block arrow from tail to tip: an energy flow into or out of the plant.
void PaintBlockArrow(QPainter& painter, const QPointF& tail, const QPointF& tip,
                     const TArrowStyle& style) {
    constexpr qreal shaftHalf = 3.5, headHalf = 7.5, headLength = 9;
    const QPointF dir = Unit(tip - tail);
    const QPointF n(-dir.y(), dir.x());
    const QPointF neck = tip - dir * headLength;
    const QPolygonF arrow({tail + n * shaftHalf, neck + n * shaftHalf, neck + n * headHalf, tip,
                           neck - n * headHalf, neck - n * shaftHalf, tail - n * shaftHalf});
    painter.setPen(QPen(style.Line, 1.1));
    painter.setBrush(style.Fill);
    painter.drawPolygon(arrow);
}

void PaintExchanger(QPainter& painter, const TPixelGrid& grid, const TCoilExchanger& x) {
    constexpr qreal arrowGap = 4, arrowLength = 21;
    const qreal side = x.HeatLeft ? x.Box.left() - arrowGap : x.Box.right() + arrowGap;
    const qreal away = x.HeatLeft ? -arrowLength : arrowLength;
    const QPointF near(side, x.Box.center().y());
    const QPointF far(side + away, x.Box.center().y());
    if (x.HeatOut)
        PaintBlockArrow(painter, near, far, HeatOut);
    else
        PaintBlockArrow(painter, far, near, HeatIn);

    const QRectF box = grid.Rect(x.Box, OutlineWidth);
    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(FillColour);
    painter.drawRoundedRect(box, 3, 3);

    // Coil: a zig-zag between the ports, which line up with the pipes.
    constexpr qreal lead = 7, inset = 5, pitch = 9;
    const QPointF inlet = grid.Point({x.Box.center().x(), x.Box.top()}, PipeWidth);
    const QPointF outlet = grid.Point({x.Box.center().x(), x.Box.bottom()}, PipeWidth);
    const qreal top = inlet.y() + lead, bottom = outlet.y() - lead;
    const int zigs = std::max(2, int(std::round((bottom - top) / pitch)));
    const qreal step = (bottom - top) / zigs;
    QPolygonF coil({inlet, {inlet.x(), top}});
    for (int i = 0; i < zigs; ++i)
        coil << QPointF(i % 2 == 0 ? box.left() + inset : box.right() - inset,
                        top + (i + 0.5) * step);
    coil << QPointF(outlet.x(), bottom) << outlet;
    painter.setPen(grid.Pen(LevelColour(x.Level), PipeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(coil);
}

void PaintRecuperator(QPainter& painter, const TPixelGrid& grid, const TRecuperator& r) {
    const QRectF box = grid.Rect(r.Box, OutlineWidth);
    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(FillColour);
    painter.drawRoundedRect(box, 3, 3);
    const QPointF wall = grid.Point(r.Box.center(), 1);
    painter.setPen(QPen(OutlineColour, grid.Width(1), Qt::DashLine));
    painter.drawLine(QPointF(box.left() + 2, wall.y()), QPointF(box.right() - 2, wall.y()));

    // The channels continue the pipes at a quarter and three quarters of the height.
    const auto channel = [&](qreal share, TLevel level, qreal direction) {
        const QPointF left =
            grid.Point({r.Box.left(), r.Box.top() + r.Box.height() * share}, PipeWidth);
        const QPointF right(grid.Point(r.Box.bottomRight(), PipeWidth).x(), left.y());
        painter.setPen(grid.Pen(LevelColour(level), PipeWidth));
        painter.drawLine(left, right);
        PaintArrowHead(painter, (left + right) / 2, {direction, 0}, LevelColour(level));
    };
    channel(0.25, r.Upper, 1);
    channel(0.75, r.Lower, -1);
}

void PaintCompressor(QPainter& painter, const TPixelGrid& grid, const TCompressor& c) {
    constexpr qreal arrowGap = 4, arrowLength = 21;
    const QPointF bottom = c.Centre + QPointF(0, c.Radius + arrowGap);
    PaintBlockArrow(painter, bottom + QPointF(0, arrowLength), bottom, WorkIn);

    const auto onCircle = [&](qreal degrees) {
        const qreal a = degrees * std::numbers::pi / 180;
        return c.Centre + QPointF(std::cos(a), -std::sin(a)) * c.Radius;
    };
    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(FillColour);
    painter.drawEllipse(c.Centre, c.Radius, c.Radius);
    // The two lines narrow towards the discharge side.
    painter.drawLine(onCircle(135), onCircle(18));
    painter.drawLine(onCircle(225), onCircle(342));
}

void PaintValve(QPainter& painter, const TPixelGrid& grid, const TValve& v) {
    const QPointF along(0, TValve::HalfLength), across(TValve::HalfWidth, 0);
    const QPointF c = grid.Point(v.Centre, PipeWidth);
    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(FillColour);
    painter.drawPolygon(QPolygonF({c, c - along - across, c - along + across}));
    painter.drawPolygon(QPolygonF({c, c + along - across, c + along + across}));
}

void PaintVessel(QPainter& painter, const TPixelGrid& grid, const TVessel& v) {
    const QRectF box = grid.Rect(v.Box, OutlineWidth);
    const qreal radius = box.width() / 2.6;
    QPainterPath shell;
    shell.addRoundedRect(box, radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(FillColour);
    painter.drawPath(shell);

    // Liquid below the level, vapour above it.
    const qreal levelY = grid.Point({0, box.top() + box.height() * 0.75}, 1).y();
    QColor liquid = LevelColour(v.Level);
    liquid.setAlpha(55);
    painter.save();
    painter.setClipPath(shell);
    painter.setBrush(liquid);
    painter.drawRect(QRectF(box.left(), levelY, box.width(), box.bottom() - levelY));
    painter.restore();
    painter.setPen(grid.Pen(LevelColour(v.Level), 1));
    painter.drawLine(QPointF(box.left() + 1, levelY), QPointF(box.right() - 1, levelY));

    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shell);
}

void PaintEjector(QPainter& painter, const TPixelGrid& grid, const TEjector& e) {
    using E = TEjector;
    const QPointF top = grid.Point(e.MotiveInlet(), PipeWidth);
    const qreal x = top.x(), y = top.y();
    const QPolygonF body({{x - E::ChamberHalf, y},
                          {x + E::ChamberHalf, y},
                          {x + E::ChamberHalf, y + E::ChamberLength},
                          {x + E::ThroatHalf, y + E::ThroatStart},
                          {x + E::ThroatHalf, y + E::ThroatEnd},
                          {x + E::OutletHalf, y + E::Length},
                          {x - E::OutletHalf, y + E::Length},
                          {x - E::ThroatHalf, y + E::ThroatEnd},
                          {x - E::ThroatHalf, y + E::ThroatStart},
                          {x - E::ChamberHalf, y + E::ChamberLength}});
    const QPolygonF nozzle({{x - 5, y}, {x + 5, y}, {x + 1.6, y + 15}, {x - 1.6, y + 15}});
    painter.setPen(grid.Pen(OutlineColour, OutlineWidth));
    painter.setBrush(FillColour);
    painter.drawPolygon(body);
    painter.setPen(QPen(OutlineColour, 1.1));
    painter.setBrush(LevelColour(TLevel::High).lighter(185));
    painter.drawPolygon(nozzle);
}

void PaintPointCircle(QPainter& painter, const TSchemePoint& point) {
    painter.setPen(QPen(CircleColour, 1.3));
    painter.setBrush(FillColour);
    painter.drawEllipse(point.Centre, CircleRadius, CircleRadius);

    const QString text = QString::number(point.Number);
    painter.setFont(kivFont(text.size() > 1 ? 9 : 10, true));
    painter.setPen(CircleColour);
    const QRectF box(point.Centre - QPointF(CircleRadius, CircleRadius),
                     QSizeF(2 * CircleRadius, 2 * CircleRadius));
    painter.drawText(box.translated(0, 0.5), Qt::AlignCenter, text);
}

} // namespace

QSizeF TPlantScheme::DesignSize() {
    return {DesignWidth, DesignHeight};
}

QRect TPlantScheme::MainWindowRect() {
    return {MainWindowOrigin, QSize(int(DesignWidth), int(DesignHeight))};
}

void TPlantScheme::Paint(QPainter& painter, TPlantVariant variant, const QRectF& target) {
    const TLayout& layout = Layout(variant);
    const TFit fit = TFit::Into(target);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(fit.Offset);
    painter.scale(fit.Scale, fit.Scale);

    const TPixelGrid grid(painter);

    for (const TCoilExchanger& x : layout.Exchangers)
        PaintExchanger(painter, grid, x);
    for (const TPipe& pipe : layout.Pipes)
        PaintPipe(painter, grid, pipe);
    for (const TRecuperator& r : layout.Recuperators)
        PaintRecuperator(painter, grid, r);
    for (const TVessel& v : layout.Vessels)
        PaintVessel(painter, grid, v);
    for (const TEjector& e : layout.Ejectors)
        PaintEjector(painter, grid, e);
    for (const TCompressor& c : layout.Compressors)
        PaintCompressor(painter, grid, c);
    for (const TValve& v : layout.Valves)
        PaintValve(painter, grid, v);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LevelColour(TLevel::Low));
    for (const QPointF& junction : layout.Junctions)
        painter.drawEllipse(junction, 2.8, 2.8);
    for (const TSchemePoint& point : layout.Points)
        PaintPointCircle(painter, point);
    painter.restore();
}

QImage TPlantScheme::Picture(TPlantVariant variant, const QSize& size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, variant, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

std::vector<TSchemePoint> TPlantScheme::Points(TPlantVariant variant, const QSizeF& size) {
    const TFit fit = TFit::Into(QRectF(QPointF(0, 0), size));
    std::vector<TSchemePoint> points = Layout(variant).Points;
    for (TSchemePoint& point : points)
        point.Centre = fit.Map(point.Centre);
    return points;
}

qreal TPlantScheme::PointRadius(const QSizeF& size) {
    return CircleRadius * TFit::Into(QRectF(QPointF(0, 0), size)).Scale;
}
