/*
 * Stands in for TkivMathCanvas with metrics that are easy to reckon: at size 20, "ab" measures 2 ×
 * 20 = 40 wide and 2 × 20 = 40 high. Drawn texts and ellipses go into lists that tests compare
 * against, and the font, brush and pen are plain fields a test can set or read. ABC widths and
 * outline metrics come only from what a test puts into Abc and Outline, and FailOn makes one
 * chosen TextOut throw.
 */
#pragma once

#include "CkivMathCanvas.h"

#include <QRect>

#include <map>
#include <stdexcept>
#include <vector>

// A surface with round metrics: every character is as wide as the point size, every text
// twice as high. It records what is drawn.
class TFakeMathCanvas : public TkivMathCanvas {
public:
    // One drawn text together with the font state at the moment of drawing; the defaulted == lets
    // tests compare whole vectors at once.
    struct TText {
        int X;
        int Y;
        QString Text;
        int Size;
        TkivFontStyles Style;
        QColor Color;
        bool operator==(const TText&) const = default;
    };
    struct TFont {
        QString Name;
        int Size;
        TkivFontStyles Style;
        QColor Color;
    };

    std::vector<TText> Texts;
    std::vector<QRect> Ellipses; // (x1, y1) to (x2, y2) as given
    // Runs in step with Ellipses: it holds the brush colour when the style is solid, otherwise an
    // invalid QColor, so an unfilled ellipse can be told apart.
    std::vector<QColor> EllipseColors;
    std::map<QChar, TkivABCWidths> Abc;
    bool HasOutlineMetrics = false;
    TkivOutlineTextMetrics Outline;
    QString FailOn; // TextOut of this text throws

    // The font starts as Sans 20 in black; tests that expect other sizes must set them first.
    TFont Font{"Sans", 20, {}, Qt::black};
    std::vector<TFont> Saved;
    QColor Brush = Qt::white;
    Qt::BrushStyle BrushStyleValue = Qt::NoBrush;
    QColor Pen = Qt::green;

    void TextOut(int x, int y, const QString& text) override {
        if (!FailOn.isEmpty() && text == FailOn) throw std::runtime_error("drawing failed");
        Texts.push_back({x, y, text, Font.Size, Font.Style, Font.Color});
    }
    int TextWidth(const QString& text) override { return int(text.size()) * Font.Size; }
    int TextHeight(const QString&) override { return 2 * Font.Size; }

    QString FontName() const override { return Font.Name; }
    void SetFontName(const QString& name) override { Font.Name = name; }
    int FontSize() const override { return Font.Size; }
    void SetFontSize(int points) override { Font.Size = points; }
    TkivFontStyles FontStyle() const override { return Font.Style; }
    void SetFontStyle(TkivFontStyles style) override { Font.Style = style; }
    QColor FontColor() const override { return Font.Color; }
    void SetFontColor(const QColor& color) override { Font.Color = color; }
    // Saved works as a stack, so nested saves are restored in reverse order.
    void SaveFont() override { Saved.push_back(Font); }
    void RestoreFont() override {
        Font = Saved.back();
        Saved.pop_back();
    }

    QColor BrushColor() const override { return Brush; }
    Qt::BrushStyle BrushStyle() const override { return BrushStyleValue; }
    void SetBrush(const QColor& color, Qt::BrushStyle style) override {
        Brush = color;
        BrushStyleValue = style;
    }
    QColor PenColor() const override { return Pen; }
    void SetPenColor(const QColor& color) override { Pen = color; }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Ellipses.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)));
        EllipseColors.push_back(BrushStyleValue == Qt::SolidPattern ? Brush : QColor());
    }

    // A character missing from Abc gives false and leaves widths untouched, so the caller takes
    // its own fallback.
    bool CharABCWidths(QChar c, TkivABCWidths& widths) override {
        const auto it = Abc.find(c);
        if (it == Abc.end()) return false;
        widths = it->second;
        return true;
    }
    // metrics is written only when HasOutlineMetrics is set; otherwise it keeps what the caller
    // passed in.
    bool OutlineTextMetrics(TkivOutlineTextMetrics& metrics) override {
        if (HasOutlineMetrics) metrics = Outline;
        return HasOutlineMetrics;
    }
};
