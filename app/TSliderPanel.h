#pragma once
// A slider panel of a page: caption, slider with ticks on both sides, tick captions below and,
// for some kinds, the position in a tool tip under the thumb while it is dragged.
#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QSlider;

/// Range, start, tick step and tick captions of one kind of slider.
struct TSliderKind {
    int Min, Max, Start, TickStep;
    bool Tip;
    QStringList TickCaptions; ///< one per tick from Min, "" for a tick without caption
    QString ToolTip;          ///< in English; the window translates it with its other texts

    static TSliderKind EvaporationTemperature();
    static TSliderKind EvaporatorOutlet();
    static TSliderKind HeatExchangerEffectiveness();
    static TSliderKind HighPressure();
    static TSliderKind GasCoolerOutlet();
    static TSliderKind IsentropicEfficiency();
    static TSliderKind HeatLossFactor();
    static TSliderKind IntermediateTemperature();
    static TSliderKind EjectorEfficiency();
};

class TSliderPanel : public QFrame {
    Q_OBJECT
public:
    TSliderPanel(const TSliderKind& kind, const QString& name, QWidget* parent);

    QSlider* Slider() const { return FSlider; }
    QLabel* Caption() const { return FCaption; }
    int Position() const;
    void SetCaption(const QString& text);

private:
    void PlaceTickCaptions();
    void ShowTip();

    TSliderKind FKind;
    QLabel* FCaption;
    QSlider* FSlider;
    QList<QLabel*> FTickLabels;
};
