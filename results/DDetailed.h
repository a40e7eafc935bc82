#pragma once
// "Detailed": the cycle of one page on the large log(p)-h chart and as a table of its state
// points beside the plant scheme, with copy, print and export of the table. The main window
// creates one for each opening, calls the loader of its page and shows it modally.
#include "CycleEnergies.h"
#include "CyclePlausibility.h"
#include "CycleSettings.h"
#include "IsothermCurve.h"
#include "PhChartMapping.h"
#include "PointNumbering.h"
#include "Slots.h"
#include "kivExportToExcel.h"

#include <QDialog>
#include <QImage>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolBar;
class QWidget;
class QLabel;
class TCyclePlot;
class TkivSortStringGrid;
struct TkivGridRect;

/// What the page knows beside the states: its settings, energies, COPs and capacity results.
struct TDetailedPlant {
    TCycleSettings Settings;
    TCycleEnergies Energies; ///< J/kg of compressor flow
    double COPc = 0;
    double COPh = 0;
    std::optional<TCapacityResults> Capacity;
};

class TDetailedDlg : public QDialog {
    Q_OBJECT
    friend class TDetailedChartView;

public:
    explicit TDetailedDlg(QWidget* parent = nullptr);
    ~TDetailedDlg() override;

    /// The page's settings and results, shown in the table below the states and written to
    /// the workbook; given before the loader.
    void SetPlant(const TDetailedPlant& Plant) { FPlant = Plant; }
    const std::optional<TDetailedPlant>& Plant() const { return FPlant; }
    /// What "Export table" writes beside the table: its sheet's name, the whole numbers behind
    /// it and the sheet of settings and results.
    TWorkbookExtras WorkbookExtras() const;
    /// The unrounded value behind a number of the table; none for texts and dashes.
    std::optional<double> ExactValue(int Col, int Row) const;

    /// @name Loaders: the page's state at its last repaint
    /// T K, P bar, V m3/kg, H kJ/kg, S J/(kg K), h2w J/kg, isotherms kJ/kg and bar. Each fills
    /// the table, draws the cycle on the chart and shows the variant's scheme. Verdict is the
    /// plausibility rule's on the page: a valid cycle adds its Carnot COP and second-law
    /// efficiency to the table; otherwise the table says the reason below the values and the
    /// cycle is drawn in grey (not at all where a step could not be computed).
    /// @{
    void SetValues1(const TSlotArray<6>& T, const TSlotArray<6>& P, const TSlotArray<6>& V,
                    const TSlotArray<6>& H, const TSlotArray<6>& S, double h2w, bool LiqWarn,
                    double X5, const TIsothermArray<6>& AIsotherm,
                    const TCycleVerdict& Verdict = {});
    void SetValues2(const TSlotArray<12>& T, const TSlotArray<12>& P, const TSlotArray<12>& V,
                    const TSlotArray<12>& H, const TSlotArray<12>& S, double h2w, bool LiqWarn,
                    double X5, const TIsothermArray<12>& AIsotherm,
                    const TCycleVerdict& Verdict = {});
    void SetValues3(const TSlotArray<12>& T, const TSlotArray<12>& P, const TSlotArray<12>& V,
                    const TSlotArray<12>& H, const TSlotArray<12>& S, double h2w, bool LiqWarn,
                    double X5, const TIsothermArray<12>& AIsotherm,
                    const TCycleVerdict& Verdict = {});
    /// @}

    /// The chart picture with the cycle drawn on it (logical size 1001 x 672).
    QImage ChartImage(qreal devicePixelRatio) const;
    /// Chart, reference note and cycle onto any painter, in the chart's pixels.
    void PaintDiagram(QPainter& painter) const;
    /// Writes the chart with the cycle as PNG, SVG or PDF; returns why it failed, else empty.
    QString SaveDiagram(const QString& file) const;
    /// Row of the table that gives the reason why there is no valid cycle; -1 when valid.
    int ReasonRow() const { return FReasonRow; }
    /// Row of m, the evaporator mass flow per kg of compressor flow; -1 on the one-stage variant.
    int FlowRow() const { return FFlowRow; }
    /// Row of m/(1+m), the evaporator's share of the ejector outlet flow; -1 but on the ejector.
    int ShareRow() const { return FShareRow; }
    /// Rows of the Carnot COP and the second-law efficiency.
    int CarnotRow() const { return FCarnotRow; }
    /// The tool tip of a row's name and value, in the current language; empty for none.
    QString RowHint(int row) const;
    /// The first visible scheme on a white ground, at its size on the page; null when none.
    QImage SchemeImage(qreal devicePixelRatio) const;
    /// The table's cells of Range as tab-separated lines, with the headings of its columns and
    /// the point of its rows put before them where the range leaves them out; lines end in
    /// "\n". Empty rows inside the range stay as empty lines.
    QString TableText(const TkivGridRect& Range) const;
    /// The whole table as TableText.
    QString TableText() const;
    /// The diagram as a picture and the table as text, both on the clipboard.
    void CopyDiagramAndValues();
    /// The grid's selection as text on the clipboard (Ctrl+C in the table).
    void CopySelection();
    /// The page on show on the printer, drawn at its resolution and scaled to fit the paper.
    void PrintClientArea(QPrinter& printer);

    /// @name Handlers
    /// @{
    void BtnExportOverviewClick();
    void BitBtn1Click();
    void TBCopyClick();
    void TBPrintClick();
    void TBSaveDiagramClick();
    void ToolButton2Click();
    /// @}

    /// @name Controls
    /// @{
    QToolBar* ToolBar1;
    QAction* TBCopy;
    QAction* TBPrint;
    QAction* TBSaveDiagram;
    QAction* ToolButton1; ///< separator
    QAction* ToolButton2; ///< closes the window
    QTabWidget* PCMain;
    QWidget* TabSheet1; ///< "Log(p)-h"
    QScrollArea* ScrollBox1;
    QWidget* ILPh;       ///< the chart; it grows with the window, keeping its proportions
    QLabel* ReadoutLine; ///< the state under the mouse on the chart
    QWidget* TabSheet2;  ///< "State points"
    QWidget* Panel1;
    QPushButton* BtnExportOverview;
    QPushButton* BitBtn1;
    QWidget* Image1; ///< one-stage scheme
    QWidget* Image2; ///< gas-bypass scheme
    QWidget* Image3; ///< ejector scheme
    QWidget* Panel2;
    TkivSortStringGrid* SGStatePoints;
    /// @}

    /// @name Fields
    /// @{
    TSlotArray<12> FP; ///< bar
    TSlotArray<12> FH; ///< kJ/kg
    double FXom = 0;   ///< pixels per kJ/kg
    double FYom = 0;   ///< pixels per decade of pressure
    double Fh2w = 0;   ///< J/kg
    bool FLiqWarn = false;
    /// @}

    /// The variant loaded last.
    TCycleVariant Variant() const { return FVariant; }
    /// The chart's pixel mapping.
    const TPhChartMapping& Mapping() const { return FMapping; }
    /// Scale of the chart on screen: 1 at its designed size.
    double ChartScale() const;

protected:
    /// Tool tip of the mass-flow fraction's row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TStates {
        std::span<const double> T, P, V, H, S;
    };

    void FormCreate();
    void CreateToolBar();
    void CreateChartPage();
    void CreateStatePointsPage();
    void SetupGrid();
    void FitButtons();

    void SetValues(TCycleVariant variant, const TStates& states, double h2w, bool LiqWarn,
                   double X5, std::span<const TIsothermCurve> AIsotherm,
                   const TCycleVerdict& Verdict);
    void FillTable(TCycleVariant variant, const TStates& states, double X5);
    void AddReasonRow(int row);
    void AddPlantRows(int& extra);
    /// A number in the table, rounded to decimals for the eye; the workbook gets it whole.
    void SetValue(int col, int row, double value, int decimals);
    QString ReasonText() const;
    /// Every slot drawn has a pressure and an enthalpy (a failed step leaves NaN behind).
    bool Drawable() const;
    void FitColumns();
    void FitGridWidth();
    void ShowScheme(TCycleVariant variant);

    /// The cycle and the enabled isotherms over the chart picture.
    void PaintChart(QPainter& painter) const;
    void PaintReason(QPainter& painter) const;
    TPixel Point(int slot) const;

    QWidget* VisibleScheme() const;

    TPhChartMapping FMapping;
    TCycleVariant FVariant = TCycleVariant::OneStage;
    bool FLoaded = false;
    std::vector<TIsothermCurve> FIsotherms;
    QWidget* FStatePointsSheet = nullptr; ///< the state-point page's contents, scrolled
    TCycleVerdict FVerdict;
    int FReasonRow = -1;
    int FFlowRow = -1;
    int FShareRow = -1;
    int FCarnotRow = -1;
    std::optional<TDetailedPlant> FPlant;
    std::map<std::pair<int, int>, double> FExact;
};
