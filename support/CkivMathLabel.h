#pragma once

#include "CkivMathText.h"

#include <QLabel>

// A label that, with IsMath on, paints its text as math markup (see TkivMathText) and sizes
// itself to the rendered extent when AutoSize is on.
class TkivMathLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int SepChar READ SepChar WRITE SetSepChar)
    Q_PROPERTY(bool DefaultSize READ DefaultSize WRITE SetDefaultSize)
    Q_PROPERTY(int SuperscriptSize READ SuperscriptSize WRITE SetSuperscriptSize)
    Q_PROPERTY(int SuperscriptOffsetX READ SuperscriptOffsetX WRITE SetSuperscriptOffsetX)
    Q_PROPERTY(int SuperscriptOffsetY READ SuperscriptOffsetY WRITE SetSuperscriptOffsetY)
    Q_PROPERTY(int SubscriptSize READ SubscriptSize WRITE SetSubscriptSize)
    Q_PROPERTY(int SubscriptOffsetX READ SubscriptOffsetX WRITE SetSubscriptOffsetX)
    Q_PROPERTY(int SubscriptOffsetY READ SubscriptOffsetY WRITE SetSubscriptOffsetY)
    Q_PROPERTY(int dSmall READ dSmall WRITE SetdSmall)
    Q_PROPERTY(bool IsMath READ IsMath WRITE SetIsMath)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TkivMathLabel(QWidget* parent = nullptr);
    explicit TkivMathLabel(const QString& text, QWidget* parent = nullptr);

    int SepChar() const { return FMathText.SepChar.unicode(); }
    void SetSepChar(int value);
    bool DefaultSize() const { return FMathText.DefaultSize; }
    void SetDefaultSize(bool value);
    int SuperscriptSize() const { return FMathText.SuperscriptSize; }
    void SetSuperscriptSize(int value);
    int SuperscriptOffsetX() const { return FMathText.SuperscriptOffsetX; }
    void SetSuperscriptOffsetX(int value);
    int SuperscriptOffsetY() const { return FMathText.SuperscriptOffsetY; }
    void SetSuperscriptOffsetY(int value);
    int SubscriptSize() const { return FMathText.SubscriptSize; }
    void SetSubscriptSize(int value);
    int SubscriptOffsetX() const { return FMathText.SubscriptOffsetX; }
    void SetSubscriptOffsetX(int value);
    int SubscriptOffsetY() const { return FMathText.SubscriptOffsetY; }
    void SetSubscriptOffsetY(int value);
    int dSmall() const { return FMathText.dSmall; }
    void SetdSmall(int value);
    TkivFontStyles GreekStyle() const { return FMathText.GreekStyle; }
    void SetGreekStyle(TkivFontStyles value);
    bool IsMath() const { return FIsMath; }
    void SetIsMath(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    // Rendered extent of the markup; the label's own size when IsMath is off or measuring fails.
    int RealWidth();
    int RealHeight();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption as markup: a closing ':' becomes an item of its own.
    QString MathCaption() const;
    // Measures the caption in the label's font; false when measuring fails.
    bool Measure(TkivMathText& mathText) const;
    void SetPercent(int& field, int value);

    mutable TkivMathText FMathText;
    bool FIsMath = false;
    bool FAutoSize = true;
};
