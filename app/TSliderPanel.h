#pragma once
// A slider panel of a page: caption, slider with ticks on both sides, tick captions below and,
// for some kinds, the position in a tool tip under the thumb while it is dragged. The panel
// holds the option's exact value: the slider moves it in whole steps, Shift+arrow in tenths of
// a step, and a value typed into the panel's field (a double-click on the caption or the
// slider, or Enter on the slider) sets it exactly; the slider then shows the nearest step.
#include "CycleOptions.h"

#include <QFrame>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QLocale;
class QSlider;

/// Range, start, tick step and tick captions of one kind of slider.
struct TSliderKind {
    TCycleOption Option;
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
    /// Width at the window's designed size, pixels.
    static constexpr int DesignedWidth = 350;
    /// Widens (or narrows) the panel with its caption, slider and tick captions.
    void SetWidth(int width);
    QLabel* Caption() const { return FCaption; }
    TCycleOption Option() const { return FKind.Option; }
    /// The slider's step nearest to the value.
    int Position() const;
    /// The exact value, in the option's unit.
    double Value() const { return FValue; }
    /// Sets the exact value (clamped to the range) as the program does: ValueChanged follows,
    /// Committed does not.
    void SetValue(double value);
    void SetCaption(const QString& text);

    /// @name The field for a typed value
    /// @{
    void OpenEditor();
    /// Takes the field's text: true when it was a value in range (the field closes), false with
    /// the reason beside the field.
    bool AcceptEditor();
    void CloseEditor();
    QLineEdit* Editor() const { return FEditor; }
    /// The line beside the field: the range, or why the text was refused.
    QLabel* EditorNote() const { return FEditorNote; }
    /// @}

    /// The text as a value of the option in the locale's format ("92,5" in Danish; a point is
    /// taken too, and the unit may follow); none when it is no number.
    static std::optional<double> ParseValue(const QString& text, const QLocale& locale,
                                            const QString& unit);

signals:
    /// The exact value changed, by the user or the program.
    void ValueChanged(double value);
    /// A change by the user is complete: a step, the end of a drag, a typed value.
    void Committed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceTickCaptions();
    void ShowTip();
    void SliderMoved(int position);
    void NudgeTenth(int direction);
    QString RangeText() const;
    QString UnitText() const;

    TSliderKind FKind;
    QLabel* FCaption;
    QSlider* FSlider;
    QList<QLabel*> FTickLabels;
    QWidget* FEditorRow = nullptr;
    QLineEdit* FEditor = nullptr;
    QLabel* FEditorNote = nullptr;
    double FValue = 0;
    bool FSettingSlider = false;
};
