#pragma once
// Common layout of a working page: title, plant scheme with point labels, result panel, COP
// labels, the log(p)-h chart with its paint box, the plus button and the slider panels, all
// in a borderless scroll box. The variant pages add their data, handlers and drawing.
#include "CyclePlot.h"
#include "PageControls.h"
#include "PlantSchemes.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QToolButton;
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

/// The paint box over the chart picture: paints the picture, then asks the page to draw.
class TChartBox : public QWidget {
    Q_OBJECT
public:
    TChartBox(const QString& name, QWidget* parent);
    std::function<void(QPainter&)> OnPaint;
signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TCyclePageWidget : public QScrollArea {
    Q_OBJECT
public:
    TCyclePageWidget(const QString& name, const QString& title, TPlantVariant variant,
                     TRefrigerantWrapper& refrig, QWidget* parent);

    TChartBox* PaintBox() const { return FChartBox; }
    QToolButton* PlusButton() const { return FPlus; }
    TkivMathLabel* COPc() const { return FCOPc; }
    TkivMathLabel* COPh() const { return FCOPh; }
    QLabel* QeVal() const { return FQeVal; }
    QLabel* WVal() const { return FWVal; }
    QLabel* QcVal() const { return FQcVal; }
    /// The label of a slot, or nullptr where the slot has none.
    TPointLabel* PointLabel(int slot) const;
    TSliderPanel* Panel(const QString& name) const;

    /// Rewrites every slider caption from the current positions, in the current language.
    virtual void WriteCaptions() = 0;
    /// Invalidates the paint box; the repaint recomputes the page.
    void Invalidate();
    /// Places the result panel's texts for their widths in the current language.
    void LayoutResultPanel();

signals:
    void DetailedRequested();

protected:
    /// Cell (column 0..2, row 0..2) of the slider grid.
    TSliderPanel* AddPanel(const TSliderKind& kind, const QString& name, int column, int row);
    /// The "Controlled" box on a high-pressure panel.
    QCheckBox* AddControlledBox(TSliderPanel* panel, const QString& name);
    void AddPointLabel(int slot, const QString& name, int x, int y);
    void AddResultPanel(int x, int width, bool massFlows, bool pressureLift);
    void ShowCaptions(const TPageCaptions& captions);
    void ShowCOP(double copc, double coph);
    /// Number for a caption in the current language's format.
    static std::string DecimalSeparator();
    static TTranslate Translator();
    /// Binds a slider value of the Qt-free logic to its widget: moves by the program move the
    /// widget, which runs the widget's change handler (with the page's guard set).
    static void Bind(TSliderValue& value, TSliderPanel* panel);
    /// Cycle, isotherms: called by the paint box inside an error report guard.
    virtual void PaintCycle(QPainter& painter) = 0;

    TRefrigerantWrapper& FRefrig;
    TCanvasState FCanvas;
    std::vector<TPointLabel*> FPointLabels; ///< index slot - 1

private:
    void PaintGuarded(QPainter& painter);

    QWidget* FContent;
    TChartBox* FChartBox;
    QToolButton* FPlus;
    TkivMathLabel* FCOPc;
    TkivMathLabel* FCOPh;
    QLabel* FQeVal = nullptr;
    QLabel* FWVal = nullptr;
    QLabel* FQcVal = nullptr;
    QLabel* FmQeFrac = nullptr;
    QLabel* FPlift = nullptr;
    QFrame* FResultPanel = nullptr;
    int FResultWidth = 0;
    std::vector<std::array<QLabel*, 4>> FResultRows;
    std::vector<std::array<QLabel*, 3>> FFlowRows;
};
