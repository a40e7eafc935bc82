// Painting of the grid control base: grid lines per area, cell backgrounds and highlights in
// the three drawing styles, edges of fixed cells, the focus frame and drag feedback.
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <vector>

#include "CkivGridDrawing.h"
#include "CkivGrids.h"

using namespace kivGridDrawing;

namespace {

// Sets Canvas() for the length of one paint, also when a cell handler throws.
class TCanvasScope {
public:
    // The scope holds a reference to FCanvas and clears it on destruction, so FCanvas never
    // outlives the painter. Copying is disabled so only one scope clears it.
    TCanvasScope(QPainter*& Slot, QPainter* P) : FSlot(Slot) { FSlot = P; }
    ~TCanvasScope() { FSlot = nullptr; }
    TCanvasScope(const TCanvasScope&) = delete;
    TCanvasScope& operator=(const TCanvasScope&) = delete;

private:
    QPainter*& FSlot;
};

// Index is the cell index, Start its first pixel along the axis and Extent its size.
struct TCellSpan {
    int Index;
    int Start;
    int Extent;
};

// The visible cells of one axis with their pixel starts: fixed cells, then scrolling cells.
std::vector<TCellSpan> VisibleSpans(const TkivCustomGrid::TAxisInfo& A) {
    std::vector<TCellSpan> Spans;
    int Pos = 0;
    // Fixed cells stop at the first one that starts past GridExtent. Scrolling cells always start
    // at FixedBoundary.
    for (int I = 0; I < A.FixedCellCount && Pos < A.GridExtent; ++I) {
        Spans.push_back({I, Pos, A.Extent(I)});
        Pos += A.Extent(I) + A.EffectiveLineWidth;
    }
    Pos = A.FixedBoundary;
    for (int I = A.FirstGridCell; I <= A.LastVisibleCell; ++I) {
        Spans.push_back({I, Pos, A.Extent(I)});
        Pos += A.Extent(I) + A.EffectiveLineWidth;
    }
    return Spans;
}

// Lines after each cell of [First, Last] of an axis, starting at pixel Start, spanning From..To
// on the other axis; appended as one batch.
void AddLines(std::vector<QLineF>& Lines, const TkivCustomGrid::TAxisInfo& A, int First, int Last,
              int Start, double From, double To, bool Vertical) {
    // Pos is the first pixel after a cell. The pen is centred on the line slot, so a cell ending
    // at 50 with line width 1 gets a line at 50.5, covering pixel 50 exactly.
    const double Half = A.EffectiveLineWidth / 2.0;
    int Pos = Start;
    for (int I = First; I <= Last && Pos < A.GridExtent; ++I) {
        Pos += A.Extent(I);
        const double Centre = Pos + Half;
        Lines.push_back(Vertical ? QLineF(Centre, From, Centre, To)
                                 : QLineF(From, Centre, To, Centre));
        Pos += A.EffectiveLineWidth;
    }
}

} // namespace

TkivCustomGrid::TLineColors TkivCustomGrid::LineColors() const {
    switch (FInternalDrawingStyle) {
    case gdsClassic:
        return {Qt::black, QColor(0xC0, 0xC0, 0xC0)};
    case gdsGradient: {
        const QColor Light(0xF0, 0xF0, 0xF0);
        return {AdjustLuma(Light, -45), Light};
    }
    case gdsThemed:
        break;
    }
    // The desktop style's table lines; the fallback is the classic themed pair.
    QStyleOption Opt;
    Opt.initFrom(this);
    // The style returns the colour as an RGB value, or -1 when it sets none.
    const int Hint = style()->styleHint(QStyle::SH_Table_GridLineColor, &Opt, this);
    if (Hint == -1) return {QColor(0xB8, 0xC7, 0xCB), QColor(0xD8, 0xE9, 0xEC)};
    return {Opt.palette.color(QPalette::Mid), QColor::fromRgba(static_cast<QRgb>(Hint))};
}

void TkivCustomGrid::paintEvent(QPaintEvent* Event) {
    QPainter P(viewport());
    // FCanvas is only set while this paint runs.
    const TCanvasScope Scope(FCanvas, &P);
    const TDrawInfo DI = CalcDrawInfo();
    const QRect Dirty = Event->rect();
    // Also the client space right of and below the last cell.
    P.fillRect(Dirty, FInternalColor);
    // Lines are drawn before cells, so cell backgrounds paint within the spans between them. The
    // row focus and the drag feedback are drawn last, on top.
    PaintLines(P, DI, LineColors());
    PaintCells(P, DI, Dirty);
    PaintRowSelectFocus(P);
    PaintDragFeedback(P, DI);
}

void TkivCustomGrid::PaintLines(QPainter& P, const TDrawInfo& DI, const TLineColors& Colors) const {
    const TAxisInfo& H = DI.Horz;
    const TAxisInfo& V = DI.Vert;
    struct TArea {
        int FirstCol, LastCol, Left, Right;
        int FirstRow, LastRow, Top, Bottom;
        bool VertLines, HorzLines;
        QColor Color;
    };
    const bool FixedV = FOptions.Has(goFixedVertLine);
    const bool FixedH = FOptions.Has(goFixedHorzLine);
    // The four areas are the corner, the fixed rows over the scrolling columns, the fixed columns
    // beside the scrolling rows, and the scrolling cells. Only the last uses goVertLine,
    // goHorzLine and the scrolling colour.
    const TArea Areas[] = {
        {0, H.FixedCellCount - 1, 0, H.FixedBoundary, 0, V.FixedCellCount - 1, 0, V.FixedBoundary,
         FixedV, FixedH, Colors.Fixed},
        {H.FirstGridCell, H.LastVisibleCell, H.FixedBoundary, H.GridBoundary, 0,
         V.FixedCellCount - 1, 0, V.FixedBoundary, FixedV, FixedH, Colors.Fixed},
        {0, H.FixedCellCount - 1, 0, H.FixedBoundary, V.FirstGridCell, V.LastVisibleCell,
         V.FixedBoundary, V.GridBoundary, FixedV, FixedH, Colors.Fixed},
        {H.FirstGridCell, H.LastVisibleCell, H.FixedBoundary, H.GridBoundary, V.FirstGridCell,
         V.LastVisibleCell, V.FixedBoundary, V.GridBoundary, FOptions.Has(goVertLine),
         FOptions.Has(goHorzLine), Colors.Scrolling},
    };
    P.save();
    // Without antialiasing, lines on half-pixel centres stay one pixel sharp.
    P.setRenderHint(QPainter::Antialiasing, false);
    std::vector<QLineF> Lines;
    for (const TArea& A : Areas) {
        // An empty area, such as when there are no fixed rows, is skipped.
        if (A.Right <= A.Left || A.Bottom <= A.Top) continue;
        Lines.clear();
        if (A.VertLines && H.EffectiveLineWidth > 0)
            AddLines(Lines, H, A.FirstCol, A.LastCol, A.Left, A.Top, A.Bottom, true);
        if (A.HorzLines && V.EffectiveLineWidth > 0)
            AddLines(Lines, V, A.FirstRow, A.LastRow, A.Top, A.Left, A.Right, false);
        if (Lines.empty()) continue;
        // Flat caps keep the lines from reaching past their ends into the next area.
        P.setPen(QPen(A.Color, FGridLineWidth, Qt::SolidLine, Qt::FlatCap));
        P.drawLines(Lines.data(), static_cast<int>(Lines.size()));
    }
    P.restore();
}

TkivGridDrawState TkivCustomGrid::CellDrawState(int ACol, int ARow) const {
    TkivGridDrawState State;
    // Fixed cells are never selected or focused. Hot-tracking needs goFixedHotTrack, but the
    // pressed look does not.
    if (ACol < FFixedCols || ARow < FFixedRows) {
        State += gdFixed;
        if (FHotTrackCell.Coord == TkivGridCoord{ACol, ARow}) {
            if (FOptions.Has(goFixedHotTrack)) State += gdHotTrack;
            if (FHotTrackCell.Pressed) State += gdPressed;
        }
        return State;
    }
    if (Selection().Contains(ACol, ARow)) {
        State += gdSelected;
        if (FOptions.Has(goRowSelect)) State += gdRowSelected;
    }
    // The focused state shows only while the grid or its editor has the focus.
    if (FCurrent == TkivGridCoord{ACol, ARow} && IsActiveControl()) State += gdFocused;
    return State;
}

void TkivCustomGrid::PaintCells(QPainter& P, const TDrawInfo& DI, const QRect& Dirty) {
    const std::vector<TCellSpan> Cols = VisibleSpans(DI.Horz);
    const std::vector<TCellSpan> Rows = VisibleSpans(DI.Vert);
    const int LineH = DI.Horz.EffectiveLineWidth;
    const int LineV = DI.Vert.EffectiveLineWidth;
    for (const TCellSpan& R : Rows) {
        // Rows with no height, and rows outside the dirty rectangle, are skipped. The line below a
        // row counts as part of it.
        if (R.Extent <= 0 || R.Start > Dirty.bottom() || R.Start + R.Extent + LineV <= Dirty.top())
            continue;
        for (const TCellSpan& C : Cols) {
            if (C.Extent <= 0 || C.Start > Dirty.right() ||
                C.Start + C.Extent + LineH <= Dirty.left())
                continue;
            PaintOneCell(P, DI, C.Index, R.Index, QRect(C.Start, R.Start, C.Extent, R.Extent));
        }
    }
}

void TkivCustomGrid::PaintOneCell(QPainter& P, const TDrawInfo& DI, int ACol, int ARow,
                                  const QRect& Where) {
    const TkivGridDrawState State = CellDrawState(ACol, ARow);
    if (FDefaultDrawing) {
        P.setFont(font());
        P.setPen(FontColor());
        // A focused cell in the selection keeps its normal background unless goDrawFocusSelected
        // or row select is set.
        const bool Highlight =
            State.Has(gdSelected) &&
            (!State.Has(gdFocused) || FOptions.HasAny({goDrawFocusSelected, goRowSelect}));
        if (Highlight)
            DrawCellHighlight(Where, State, ACol, ARow);
        else
            DrawCellBackground(Where, State.Has(gdFixed) ? FFixedColor : FInternalColor, State,
                               ACol, ARow);
    }
    // A pressed cell's content is shifted one pixel right and down.
    DrawCell(ACol, ARow, State.Has(gdPressed) ? Where.translated(1, 1) : Where, State);
    if (!FDefaultDrawing) return;
    // Pressed classic cells already have a sunken edge from DrawCellBackground, so no raised edge
    // is drawn.
    if (State.Has(gdFixed) && FInternalDrawingStyle == gdsClassic && !State.Has(gdPressed))
        PaintFixedEdges(P, DI, Where);
    const bool EditorAlwaysShown = FOptions.HasAll({goEditing, goAlwaysShowEditor});
    // No cell focus frame is drawn with the editor always shown, or in row select, which gets one
    // frame around the whole row instead.
    if (State.Has(gdFocused) && !EditorAlwaysShown && !FOptions.Has(goRowSelect))
        DrawFocusRect(P, Where, FontColor());
}

// Raised (or, with Flat, flat) inner edges on the sides where fixed lines are drawn; where no
// line is drawn the edge reaches over the line slot.
void TkivCustomGrid::PaintFixedEdges(QPainter& P, const TDrawInfo& DI, QRect Where) {
    const bool V = FOptions.Has(goFixedVertLine);
    const bool H = FOptions.Has(goFixedHorzLine);
    if (!V && !H) return;
    int Sides = 0;
    if (V) Sides |= esLeft | esRight;
    if (H) Sides |= esTop | esBottom;
    // Where no line is drawn, the edge covers the empty line slot as well.
    if (!V) Where.setRight(Where.right() + DI.Horz.EffectiveLineWidth);
    if (!H) Where.setBottom(Where.bottom() + DI.Vert.EffectiveLineWidth);
    const QPalette& Pal = palette();
    DrawEdge(P, Where, FFlat ? ekFlat : ekRaised, Sides, Pal.color(QPalette::Light),
             Pal.color(QPalette::Dark), Pal.color(QPalette::Button));
}

void TkivCustomGrid::DrawCell(int, int, const QRect&, TkivGridDrawState) {}

void TkivCustomGrid::DrawCellBackground(const QRect& ARect, const QColor& AColor,
                                        TkivGridDrawState AState, int, int) {
    // FCanvas is only valid during paintEvent.
    QPainter& P = *FCanvas;
    const bool Fixed = AState.Has(gdFixed);
    switch (FInternalDrawingStyle) {
    case gdsClassic:
        P.fillRect(ARect, AColor);
        if (AState.Has(gdPressed)) {
            const QPalette& Pal = palette();
            DrawEdge(P, ARect, ekSunken, esLeft | esTop | esRight | esBottom,
                     Pal.color(QPalette::Light), Pal.color(QPalette::Dark), AColor);
        }
        return;
    case gdsGradient: {
        if (!Fixed) {
            P.fillRect(ARect, AColor);
            return;
        }
        QRect R = ARect;
        // Without fixed lines, the gradient also fills the line slot.
        if (!FOptions.Has(goFixedVertLine)) R.setRight(R.right() + HorzLineWidth());
        if (!FOptions.Has(goFixedHorzLine)) R.setBottom(R.bottom() + VertLineWidth());
        QColor Start = FGradientStartColor;
        QColor End = FGradientEndColor;
        // A pressed header reverses the gradient.
        if (AState.Has(gdPressed)) std::swap(Start, End);
        if (AState.Has(gdHotTrack)) {
            Start = AdjustLuma(Start, 19);
            End = AdjustLuma(End, 19);
        }
        FillGradient(P, R, Start, End);
        return;
    }
    case gdsThemed: {
        if (!Fixed) {
            P.fillRect(ARect, AColor);
            return;
        }
        QStyleOptionHeader Opt;
        Opt.initFrom(this);
        Opt.rect = ARect;
        Opt.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        // Pressed cells draw sunken and all other fixed cells raised, as header sections.
        Opt.state |= AState.Has(gdPressed) ? QStyle::State_Sunken : QStyle::State_Raised;
        if (AState.Has(gdHotTrack)) Opt.state |= QStyle::State_MouseOver;
        Opt.orientation = Qt::Horizontal;
        Opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &Opt, &P, this);
        return;
    }
    }
}

void TkivCustomGrid::DrawCellHighlight(const QRect& ARect, TkivGridDrawState, int ACol, int) {
    QPainter& P = *FCanvas;
    const QPalette& Pal = palette();
    const QColor Highlight = Pal.color(QPalette::Highlight);
    if (FInternalDrawingStyle != gdsGradient) {
        P.fillRect(ARect, Highlight);
        P.setPen(Pal.color(QPalette::HighlightedText));
        return;
    }
    // With whole rows selected the frame opens towards the neighbours in the row.
    const TkivGridRect Sel = Selection();
    const bool RowSelect = FOptions.Has(goRowSelect);
    // In row select, inner cells leave the frame open towards their selected neighbours, so the
    // row shows as one framed bar.
    const bool OpenLeft = RowSelect && ACol > Sel.Left;
    const bool OpenRight = RowSelect && ACol < Sel.Right;
    // The fill sits one pixel inside the frame on closed sides. On an open right side it also
    // covers the line slot, joining the next cell.
    QRect Fill = ARect.adjusted(OpenLeft ? 0 : 1, 1, OpenRight ? 0 : -1, -1);
    if (OpenRight) Fill.setRight(Fill.right() + HorzLineWidth());
    int Sides = esTop | esBottom;
    if (!OpenLeft) Sides |= esLeft;
    if (!OpenRight) Sides |= esRight;
    DrawEdge(P, ARect, ekFlat, Sides, Highlight, Highlight, Highlight);
    FillGradient(P, Fill, AdjustLuma(Highlight, 45), AdjustLuma(Highlight, 10));
}

void TkivCustomGrid::PaintRowSelectFocus(QPainter& P) const {
    if (!FOptions.Has(goRowSelect) || !FDefaultDrawing || !IsActiveControl()) return;
    const TkivGridRect Sel = Selection();
    // The whole selected box gets one focus frame.
    const QRect R = BoxRect(Sel.Left, Sel.Top, Sel.Right, Sel.Bottom);
    if (!R.isEmpty()) DrawFocusRect(P, R, FontColor());
}

// The inverted line of a sizing drag, or the bar where a moved row or column will land.
void TkivCustomGrid::PaintDragFeedback(QPainter& P, const TDrawInfo& DI) const {
    QRect Mark;
    switch (FGridState) {
    case gsColSizing:
        // The sizing line is at least one pixel wide.
        Mark = QRect(FSizingPos, 0, std::max(1, FGridLineWidth), DI.Vert.GridBoundary);
        break;
    case gsRowSizing:
        Mark = QRect(0, FSizingPos, DI.Horz.GridBoundary, std::max(1, FGridLineWidth));
        break;
    case gsColMoving: {
        const QRect Cell = CellRect(FMovePos, 0);
        if (Cell.isEmpty()) return;
        // Moving forward, the bar sits after the landing cell; moving back, before it. The bar is
        // 3 pixels wide, centred on that edge.
        const int X = FMovePos > FMoveIndex ? Cell.right() + 1 : Cell.left();
        Mark = QRect(X - 1, 0, 3, DI.Vert.GridBoundary);
        break;
    }
    case gsRowMoving: {
        const QRect Cell = CellRect(0, FMovePos);
        if (Cell.isEmpty()) return;
        const int Y = FMovePos > FMoveIndex ? Cell.bottom() + 1 : Cell.top();
        Mark = QRect(0, Y - 1, DI.Horz.GridBoundary, 3);
        break;
    }
    default:
        return;
    }
    P.save();
    // Difference with white inverts what lies beneath, so the mark shows on any background.
    P.setCompositionMode(QPainter::CompositionMode_Difference);
    P.fillRect(Mark, Qt::white);
    P.restore();
}
