#pragma once
// Drawing primitives shared by the grid controls: colour lightening in hue-luminance-saturation
// steps of 240, vertical gradients, cell edges, the dotted focus frame and text placement.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace kivGridDrawing {

// Colour with its luminance moved by Steps (of 240); positive lightens.
QColor AdjustLuma(const QColor& Color, int Steps);

// Vertical gradient from Top (first row) to Bottom (last row) over R.
void FillGradient(QPainter& P, const QRect& R, const QColor& Top, const QColor& Bottom);

enum TEdgeKind { ekRaised, ekSunken, ekFlat };
enum TEdgeSide { esLeft = 1, esTop = 2, esRight = 4, esBottom = 8 };
// One-pixel edge inside R on the given sides: raised is light top-left and dark bottom-right,
// sunken the reverse, flat one colour all round. Light, Dark and Flat come from the palette.
void DrawEdge(QPainter& P, const QRect& R, TEdgeKind Kind, int Sides, const QColor& Light,
              const QColor& Dark, const QColor& Flat);

// Dotted one-pixel frame inside R.
void DrawFocusRect(QPainter& P, const QRect& R, const QColor& Color);

enum TTextAlign { taLeft = 0, taRight = 1, taCenter = 2 };
// Alignment from an alignment number ("0" left, "1" right, "2" centred; anything else left).
TTextAlign AlignFromText(const QString& Number);
// Draws Text in R without background, clipped to R: 2 pixels in from the left or right edge, or
// centred; vertically centred. Uses the painter's font and pen.
void DrawCellText(QPainter& P, const QRect& R, const QString& Text, TTextAlign Align);

} // namespace kivGridDrawing
