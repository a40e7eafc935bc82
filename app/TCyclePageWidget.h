#pragma once
// Common layout of a working page: title, plant scheme with point labels, result panel, COP
// labels, the log(p)-h chart with its paint box, the plus button and the slider panels, all
// in a borderless scroll box. The variant pages add their data, handlers and drawing.
#include "CycleCapacity.h"
#include "CycleDrawing.h"
#include "CyclePlausibility.h"
#include "CyclePlot.h"
#include "Isotherms.h"
#include "PageControls.h"
#include "PlantSchemes.h"
#include "SettingsHistory.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QToolButton;
class TCapacityPanel;
class TkivMathLabel;
class TRefrigerantWrapper;
class TSliderPanel;
struct TPageCaptions;
struct TSliderKind;

/// A point label: shows one state point; a click toggles its tag (and the isotherm).
class TPointLabel : public QLabel {
    Q_OBJECT
public:
    TPointLabel(const QString& name, int x, int y, QWidget* parent);
    int Tag = 0;
signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool FPressed = false;
};

/// The paint box over the chart picture: paints the picture, then asks the page to draw. The
/// box may be larger than the chart's designed size; the drawing is scaled to fill it.
class TChartBox : public QWidget {
    Q_OBJECT
public:
    TChartBox(const QString& name, QWidget* parent);
    std::function<void(QPainter&)> OnPaint;
    /// Chart and cycle onto any painter, in the chart's designed coordinates (640 x 444).
    void PaintDiagram(QPainter& painter);
signals:
    void DoubleClicked();
    /// The readout under the mouse changed: the status line's text, empty off the plot.
    void ReadoutChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class TCyclePageWidget : public QScrollArea {
    Q_OBJECT
public:
    TCyclePageWidget(const QString& name, const QString& title, TPlantVariant variant,
                     TRefrigerantWrapper& refrig, QWidget* parent);

    TChartBox* PaintBox() const { return FChartBox; }
    QToolButton* PlusButton() const { return FPlus; }
    QLabel* Title() const { return FTitle; }
    /// The whole page, also the parts scrolled out of view: what is printed.
    QWidget* Sheet() const { return FContent; }
    TkivMathLabel* COPc() const { return FCOPc; }
    TkivMathLabel* COPh() const { return FCOPh; }
    QLabel* QeVal() const { return FQeVal; }
    QLabel* WVal() const { return FWVal; }
    QLabel* QcVal() const { return FQcVal; }
    /// The red line that replaces the results when the settings give no physical cycle.
    QLabel* ReasonLabel() const { return FReasonLabel; }
    /// The plausibility rule's verdict on the last computation.
    const TCycleVerdict& Verdict() const { return FVerdict; }
    /// Untranslated reason of the last computation; empty when the cycle is valid.
    const TCycleMessage& Implausibility() const { return FVerdict.Reason; }
    /// Carnot COP and second-law efficiency under the COPs; hidden without a valid cycle.
    QLabel* SecondLawLabel() const { return FSecondLaw; }
    /// The warnings of a valid cycle, in amber; hidden when there are none.
    QLabel* WarningLabel() const { return FWarnings; }
    /// The line under the sliders that says what the program moved and why; nullptr on pages
    /// without one.
    QLabel* NoteLabel() const { return FNote; }
    /// The label of a slot, or nullptr where the slot has none.
    TPointLabel* PointLabel(int slot) const;
    TSliderPanel* Panel(const QString& name) const;

    /// Rewrites every slider caption from the current positions, in the current language.
    virtual void WriteCaptions() = 0;
    /// The page's computation with its labels, results and COPs (SI state afterwards).
    virtual void Calculate() = 0;
    /// Invalidates the paint box; the repaint recomputes the page.
    void Invalidate();
    /// The two COP captions, placed side by side from their measured widths; a dash for each
    /// when the last computation gave no valid cycle.
    void ShowCOP(double copc, double coph);
    /// Fits the title, the "Controlled" box and the result panel to their texts in the current
    /// language.
    void LayoutTexts();
    /// The room the page has in the window at its designed size; beyond it the chart grows.
    void SetDesignedRoom(const QSize& room);
    /// Device-independent scale of the chart: 1 at the designed size.
    double ChartScale() const;

    /// @name Settings: what a case saves, undo steps through and a restart brings back
    /// @{
    TCycleVariant Variant() const { return FVariant; }
    /// The exact values of the page's sliders, "Controlled" and the capacity.
    TCycleSettings Settings() const;
    /// Sets every slider, "Controlled" and the capacity as the user would, with the page's limit
    /// checks; no undo step of its own.
    void ApplySettings(const TCycleSettings& settings);
    /// ApplySettings as one undo step (an opened case, the start values).
    void ApplyAsChange(const TCycleSettings& settings);
    /// ApplySettings as the start of the page's history (the settings of the last session).
    void RestoreSettings(const TCycleSettings& settings);
    TCapacityPanel* CapacityPanel() const { return FCapacity; }
    /// Results of the last computation for the capacity in the page's field; none without a
    /// capacity or a valid cycle.
    const std::optional<TCapacityResults>& CapacityResults() const { return FCapacityResults; }
    /// Energies (J/kg of compressor flow) and COPs (cooling, heating) of the last computation.
    const TCycleEnergies& Energies() const { return FEnergies; }
    std::pair<double, double> COPs() const { return FCOPs; }
    /// The slider panel of an option; nullptr where the page has none.
    TSliderPanel* OptionPanel(TCycleOption option) const { return FOptionPanels[option]; }
    bool CanUndo() const { return FHistory.CanUndo(); }
    bool CanRedo() const { return FHistory.CanRedo(); }
    void Undo();
    void Redo();
    /// Every option back at its start value, "Controlled" off; one undo step.
    void ResetToStart();
    /// @}

signals:
    void DetailedRequested();
    /// Undo or redo became possible or impossible.
    void HistoryChanged();

protected:
    /// Cell (column 0..2, row 0..2) of the slider grid.
    TSliderPanel* AddPanel(const TSliderKind& kind, const QString& name, int column, int row);
    /// The "Controlled" box on a high-pressure panel.
    QCheckBox* AddControlledBox(TSliderPanel* panel, const QString& name);
    void AddPointLabel(int slot, const QString& name, int x, int y);
    void AddResultPanel(int x, int width, bool massFlows, bool pressureLift);
    /// The line for SetNote, above the COPs beside the warnings.
    void AddNote();
    /// Shows a message under the sliders until the next call; an empty one hides the line.
    void SetNote(const TCycleMessage& note);
    /// Point labels, result panel, COPs, second-law numbers and warnings of a fresh
    /// computation, by the plausibility rule's verdict on it.
    void ShowResults(const TPageCaptions& captions, const TCycleVerdict& verdict, double copc,
                     double coph, const TCycleEnergies& energies, double v1);
    /// A fault of the program ended the repaint: no number of an earlier computation stays.
    void ShowProgramFault();
    /// A caption written by a step of the computation (optimal pressure, limit check) goes
    /// onto its panel once; a step that did not run leaves no stale caption behind.
    static void TakeCaption(TSliderPanel* panel, std::string& caption);
    /// Number for a caption in the current language's format.
    static std::string DecimalSeparator();
    static TTranslate Translator();
    /// Binds a slider value of the Qt-free logic to its widget: moves by the program move the
    /// widget, which runs the widget's change handler (with the page's guard set).
    static void Bind(TSliderValue& value, TSliderPanel* panel);
    /// After the page's own controls and handlers exist: a completed change of a slider or of
    /// "Controlled" becomes an undo step.
    void StartHistory();
    /// Records the page's settings after a change by the user as one undo step.
    void CommitChange();
    /// Converts the computed state for drawing and draws the cycle and its isotherms.
    virtual void DrawCycle(TCyclePlot& plot) = 0;
    /// Whether a slot's point label asks for its isotherm.
    bool IsothermWanted(int slot) const;
    /// The cycle by drawCycle, or its points alone when a step could not be computed; then the
    /// isotherms the point labels ask for, of the states that exist.
    template <int N>
    void DrawCycleAndIsotherms(TCyclePlot& plot, const TCycleDrawing& cycle, TCycleVariant variant,
                               void (*drawCycle)(TCyclePlot&, const TCycleDrawing&),
                               const TCycleMessage& failure, const TSlotArray<N>& T,
                               TIsothermArray<N>& isotherms) {
        if (failure.empty())
            drawCycle(plot, cycle);
        else
            DrawStatePoints(plot, cycle, variant);
        UpdateIsotherms(FRefrig, T, isotherms,
                        [this, &T](int s) { return IsothermWanted(s) && std::isfinite(T[s]); });
        DrawIsotherms(plot, isotherms.Values);
    }
    bool Valid() const { return FVerdict.Valid(); }

    void resizeEvent(QResizeEvent* e) override;

    TRefrigerantWrapper& FRefrig;
    TCanvasState FCanvas;
    std::vector<TPointLabel*> FPointLabels; ///< index slot - 1
    std::vector<TSliderPanel*> FPanels;
    QSize FDesignedRoom;

private:
    void PaintCycle(QPainter& painter);
    void LayoutCOPs();
    void FitTitle();
    void FitControlledBoxes();
    void LayoutResultPanel();
    void WritePointTips();
    void ShowReason();
    void ShowSecondLaw();
    void ShowWarnings();
    void LayoutGrowth();
    void PlaceFreeParts();
    /// Where a part of the page lies at the designed size.
    QRect Designed(const QWidget* w) const;
    /// A message in the current language with the locale's decimal separator.
    static QString Translated(const TCycleMessage& message);

    QWidget* FContent;
    QLabel* FTitle;
    TChartBox* FChartBox;
    QToolButton* FPlus;
    TkivMathLabel* FCOPc;
    TkivMathLabel* FCOPh;
    QLabel* FQeVal = nullptr;
    QLabel* FWVal = nullptr;
    QLabel* FQcVal = nullptr;
    QLabel* FmQeFrac = nullptr;
    QLabel* FPlift = nullptr;
    QLabel* FReasonLabel = nullptr;
    QLabel* FSecondLaw = nullptr;
    QLabel* FWarnings = nullptr;
    QLabel* FNote = nullptr;
    TCycleMessage FNoteMessage;
    QFrame* FResultPanel = nullptr;
    int FResultWidth = 0;
    std::vector<std::array<QLabel*, 4>> FResultRows;
    std::vector<std::array<QLabel*, 3>> FFlowRows;
    TCycleVerdict FVerdict;
    TCycleVariant FVariant;
    std::array<TSliderPanel*, CycleOptionCount> FOptionPanels{};
    QCheckBox* FControlledBox = nullptr;
    TSettingsHistory FHistory;
    bool FApplying = false; ///< ApplySettings runs: its moves are no changes of the user
    TCapacityPanel* FCapacity = nullptr;
    std::optional<TCapacityResults> FCapacityResults;
    TCycleEnergies FEnergies;
    std::pair<double, double> FCOPs{0, 0};
};
