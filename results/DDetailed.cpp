/*
 * Shows a computed cycle on two tabbed pages: a log(p)-h chart, and a state-point page with the
 * plant scheme above a grid of the states and results. The constructor builds the toolbar, both
 * pages and the grid through FormCreate. SetValues1, SetValues2 and SetValues3 all go through
 * SetValues, which stores the pressures, enthalpies and verdict, refills the grid, fits it to the
 * panel and repaints the chart. The chart view, the clipboard copy, the printer and the picture
 * file all draw through PaintDiagram, so they show the same picture. FExact keeps each number the
 * grid shows rounded, so the workbook export gets it whole; nothing is drawn until SetValues has
 * set FLoaded.
 */
#include "DDetailed.h"

#include "CycleDrawing.h"

#include "ChartReadout.h"
#include "CkivSortStringGrid.h"
#include "CkivTranslator.h"
#include "CycleCaptions.h"
#include "CyclePlot.h"
#include "PhChartRenderer.h"
#include "PlantSheet.h"
#include "SchemeView.h"
#include "kivExportToExcel.h"
#include "kivPictureFile.h"
#include "kivPrintWidget.h"
#include "kivStyle.h"
#include "kivTr.h"
#include "kivUnitConv.h"
#include "kivWindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Window size and the places of the state-point page, logical pixels.
const QSize ClientSize(1018, 722);
// The chart view's minimum size, and the reference for ChartScale: the design drawing is 1010 by
// 672 logical pixels.
const QSize ChartViewSize(1010, 672);
constexpr int Panel1Height = 36;
constexpr int Panel2Height = 357;
// The grid's place on Panel2 at the design size; it gives the margins 236 left, 1 top, 1010 - 236
// - 535 = 239 right and 357 - 1 - 345 = 11 bottom.
const QRect GridRect(236, 1, 535, 345);
constexpr int SheetWidth = 1010; // the pages' width at the window's design size
// One rectangle per scheme, in the order OneStage, GasBypass, Ejector, in sheet coordinates that
// still include Panel1's height.
const QRect SchemeRects[] = {{294, 77, 400, 197}, {270, 58, 466, 235}, {270, 56, 466, 237}};

constexpr int TableCols = 7;
// FitColumns adds this to each measured text width.
constexpr int CellPadding = 4; // the grid draws a cell's text 2 pixels inside each edge

// A value the computation could not give shows as a dash.
QString Fixed(double value, int decimals) {
    // NaN, which AddPlantRows passes for unavailable results, and infinities such as 1/v for a
    // zero v both land here.
    if (!std::isfinite(value)) return QStringLiteral("\u2014");
    // The decimal separator follows the default locale, so the table matches the user's number
    // format.
    const QString separator = QLocale().decimalPoint();
    return QString::fromStdString(FormatFixed(value, decimals, separator.toStdString()));
}

// The chart's scroll box asks for room for the whole chart; smaller windows scroll.
class TChartScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Gives the chart's full size plus the frame on both sides, so the dialog's size hint in
    // FormCreate can grow to hold the whole chart.
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->size() + QSize(frame, frame);
    }
};

} // namespace

// The chart picture with the cycle, painted at the screen's pixel ratio and scaled to the
// view; the mouse over it shows the state in the window's readout line.
class TDetailedChartView : public QWidget {
public:
    // Mouse tracking makes mouseMoveEvent fire without a pressed button, so the readout follows
    // the pointer.
    TDetailedChartView(TDetailedDlg& dlg, QWidget* parent) : QWidget(parent), FDlg(dlg) {
        setMouseTracking(true);
    }

protected:
    // PaintDiagram draws in design coordinates; the painter's scale stretches them over the view.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double scale = FDlg.ChartScale();
        p.scale(scale, scale);
        FDlg.PaintDiagram(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Dividing by the same scale turns the view position back into the design coordinates that
        // the mapping works in.
        FDlg.ReadoutLine->setText(ChartReadout(FDlg.Mapping(), e->position() / FDlg.ChartScale()));
    }
    void leaveEvent(QEvent*) override { FDlg.ReadoutLine->clear(); }

private:
    TDetailedDlg& FDlg;
};

// FMapping is set up before FormCreate, which reads its Xom and Yom.
TDetailedDlg::TDetailedDlg(QWidget* parent)
    : QDialog(parent), FMapping(TPhChartMapping::Detailed()) {
    FormCreate();
}

TDetailedDlg::~TDetailedDlg() = default;

void TDetailedDlg::FormCreate() {
    // The texts set here are English; TranslateComponent replaces them once all widgets exist.
    setWindowTitle("Detailed");
    setFont(kivFont(11));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateToolBar();
    layout->addWidget(ToolBar1);
    PCMain = new QTabWidget(this);
    PCMain->setObjectName("PCMain");
    layout->addWidget(PCMain, 1);
    ReadoutLine = new QLabel(this);
    ReadoutLine->setObjectName("ReadoutLine");
    ReadoutLine->setContentsMargins(4, 2, 4, 2);
    // One text line plus the 2 + 2 pixel margins, so the line keeps its height when leaveEvent
    // empties it.
    ReadoutLine->setMinimumHeight(ReadoutLine->fontMetrics().height() + 4);
    layout->addWidget(ReadoutLine);
    CreateChartPage();
    CreateStatePointsPage();
    // Translation must come before FitButtons, which measures the translated button texts.
    kivTranslator().TranslateComponent(this);
    FitButtons();

    FXom = FMapping.Xom;
    FYom = FMapping.Yom;
    PCMain->setCurrentWidget(TabSheet1);

    // The designed size, grown by what the toolbar and page frames take from the chart, but
    // never beyond the screen.
    QSize size = ClientSize.expandedTo(sizeHint());
    // The size grown by the size hint is still cut back to the screen's available area.
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
    resize(size);
    kivCentreOnScreen(this);
}

// Translated texts may need wider buttons than the designed ones; the second moves along.
void TDetailedDlg::FitButtons() {
    // The first button only ever widens, from its left edge.
    const QRect first = BtnExportOverview->geometry();
    BtnExportOverview->resize(std::max(first.width(), BtnExportOverview->sizeHint().width()),
                              first.height());
    // The designed gap between the buttons: the second starts at 120, the first ends at 5 + 106,
    // which leaves 9 pixels.
    const int gap = 120 - (5 + 106);
    const QRect second = BitBtn1->geometry();
    // The second button moves right only when the first has grown: a first button 130 wide ends at
    // 134, so the second starts at 144 instead of 120.
    BitBtn1->setGeometry(std::max(second.x(), BtnExportOverview->geometry().right() + 1 + gap),
                         second.y(), std::max(second.width(), BitBtn1->sizeHint().width()),
                         second.height());
}

void TDetailedDlg::CreateToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    TBCopy = ToolBar1->addAction(QIcon(":/frostline/results/copy.svg"), "Copy");
    TBCopy->setObjectName("TBCopy");
    TBCopy->setToolTip("Copy");
    connect(TBCopy, &QAction::triggered, this, &TDetailedDlg::TBCopyClick);
    TBPrint = ToolBar1->addAction(QIcon(":/frostline/results/print.svg"), "Print");
    TBPrint->setObjectName("TBPrint");
    TBPrint->setToolTip("Print");
    connect(TBPrint, &QAction::triggered, this, &TDetailedDlg::TBPrintClick);
    // The texts go through kivTrNoop, so the translator can still find them later.
    TBSaveDiagram =
        ToolBar1->addAction(QIcon(":/frostline/results/save.svg"), kivTrNoop("Save diagram as..."));
    TBSaveDiagram->setObjectName("TBSaveDiagram");
    TBSaveDiagram->setToolTip(kivTrNoop("Save the diagram as a PNG, SVG or PDF file"));
    connect(TBSaveDiagram, &QAction::triggered, this, &TDetailedDlg::TBSaveDiagramClick);
    // The separator's action is kept in ToolButton1.
    ToolButton1 = ToolBar1->addSeparator();
    ToolButton2 = ToolBar1->addAction(QIcon(":/frostline/results/close.svg"), "Close");
    ToolButton2->setObjectName("ToolButton2");
    ToolButton2->setToolTip("Close");
    connect(ToolButton2, &QAction::triggered, this, &TDetailedDlg::ToolButton2Click);
}

void TDetailedDlg::CreateChartPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->setContentsMargins(0, 0, 0, 0);
    // The chart view lives in a scroll box: its minimum size makes smaller windows scroll, and the
    // resizable widget lets larger windows enlarge it, which ChartScale then follows.
    ScrollBox1 = new TChartScrollBox(TabSheet1);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // The view keeps a reference to this dialog and asks it for the scale, the mapping and the
    // painting.
    ILPh = new TDetailedChartView(*this, ScrollBox1);
    ILPh->setObjectName("ILPh");
    ILPh->setMinimumSize(ChartViewSize);
    ILPh->resize(ChartViewSize);
    ScrollBox1->setWidget(ILPh);
    ScrollBox1->setWidgetResizable(true);
    layout->addWidget(ScrollBox1);
    PCMain->addTab(TabSheet1, "Log(p)-h");
}

// The page keeps its designed size at least; a smaller window (a small screen, a large scale)
// scrolls it instead of letting the table slide over the scheme.
void TDetailedDlg::CreateStatePointsPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* outer = new QVBoxLayout(TabSheet2);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(TabSheet2);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The whole sheet, not the tab, is the widget that PrintClientArea prints from.
    FStatePointsSheet = new QWidget;
    FStatePointsSheet->setObjectName("StatePointsSheet");
    auto* layout = new QVBoxLayout(FStatePointsSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(FStatePointsSheet);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(Panel1Height);
    BtnExportOverview = new QPushButton("Export table", Panel1);
    BtnExportOverview->setObjectName("BtnExportOverview");
    // Panel1 has no layout: the buttons keep fixed places, and only FitButtons changes them.
    BtnExportOverview->setGeometry(5, 5, 106, 25);
    connect(BtnExportOverview, &QPushButton::clicked, this, &TDetailedDlg::BtnExportOverviewClick);
    BitBtn1 = new QPushButton(QIcon(":/frostline/results/copy.svg"), "Copy diagram", Panel1);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(120, 5, 111, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TDetailedDlg::BitBtn1Click);
    layout->addWidget(Panel1);

    // The schemes keep their places on the page; the middle band starts below Panel1.
    auto* schemes = new QWidget(FStatePointsSheet);
    // Pointers to the members let the loop fill Image1, Image2 and Image3 in the order of
    // SchemeRects.
    QWidget** images[] = {&Image1, &Image2, &Image3};
    const TPlantVariant variants[] = {TPlantVariant::OneStage, TPlantVariant::GasBypass,
                                      TPlantVariant::Ejector};
    for (int i = 0; i < 3; ++i) {
        auto* image = new TSchemeView(variants[i], schemes);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        // The schemes widget starts below Panel1, so each rectangle moves up by Panel1's 36
        // pixels.
        image->setGeometry(SchemeRects[i].translated(0, -Panel1Height));
        *images[i] = image;
    }
    // The schemes band takes the spare height; both panels have fixed heights.
    layout->addWidget(schemes, 1);

    Panel2 = new QWidget(FStatePointsSheet);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(Panel2Height);
    auto* gridLayout = new QHBoxLayout(Panel2);
    // Margins as at the design size: the grid follows all four edges of the panel.
    gridLayout->setContentsMargins(GridRect.left(), GridRect.top(),
                                   SheetWidth - GridRect.left() - GridRect.width(),
                                   Panel2Height - GridRect.top() - GridRect.height());
    SGStatePoints = new TkivSortStringGrid(Panel2);
    SGStatePoints->setObjectName("SGStatePoints");
    // Tooltip events for the cells arrive at the grid's viewport, not at the grid itself.
    SGStatePoints->viewport()->installEventFilter(this);
    SGStatePoints->installEventFilter(this); // Ctrl+C copies the selection as text
    SetupGrid();
    gridLayout->addWidget(SGStatePoints);
    layout->addWidget(Panel2);
    // The scheme rectangles reach down to 77 + 197 = 274, 58 + 235 = 293 and 56 + 237 = 293, so
    // the sheet needs at least 293 + 357 = 650 pixels of height.
    int schemesBottom = 0;
    for (const QRect& r : SchemeRects)
        schemesBottom = std::max(schemesBottom, r.bottom() + 1);
    FStatePointsSheet->setMinimumSize(SheetWidth, schemesBottom + Panel2Height);
    scroll->setWidget(FStatePointsSheet);
    outer->addWidget(scroll);
    PCMain->addTab(TabSheet2, "State points");
}

// Sorting by heading click stays off, so the table keeps the slot order that FillTable writes.
void TDetailedDlg::SetupGrid() {
    TkivSortStringGrid& g = *SGStatePoints;
    g.SetBorderStyle(bsNone);
    g.SetColCount(TableCols);
    g.SetDefaultColWidth(75);
    g.SetFlat(true);
    g.SetRowCount(2);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    g.SetGradientEndColor(palette().color(QPalette::Button));
    g.SetSortType(cstText);
    g.SetSortOnColumnClick(false);
    g.SetSortOnFixedCol(false);
    g.SetSortDirection(sdAscending);
    // Only the row that AddReasonRow records gets the bold red font; every other row keeps the
    // default.
    g.SetOnGetCellFont([this](QObject*, int, int ARow, const QString&, bool, TkivCellFont& cell) {
        if (ARow != FReasonRow) return;
        cell.Font.setBold(true);
        cell.Color = Qt::red;
    });
}

void TDetailedDlg::SetValues1(const TSlotArray<6>& T, const TSlotArray<6>& P,
                              const TSlotArray<6>& V, const TSlotArray<6>& H,
                              const TSlotArray<6>& S, double h2w, bool LiqWarn, double X5,
                              const TIsothermArray<6>& AIsotherm, const TCycleVerdict& Verdict) {
    // The one-stage cycle has 6 slots; the other two variants have 12 and go through the same
    // SetValues.
    SetValues(TCycleVariant::OneStage, {T.Values, P.Values, V.Values, H.Values, S.Values}, h2w,
              LiqWarn, X5, AIsotherm.Values, Verdict);
}

void TDetailedDlg::SetValues2(const TSlotArray<12>& T, const TSlotArray<12>& P,
                              const TSlotArray<12>& V, const TSlotArray<12>& H,
                              const TSlotArray<12>& S, double h2w, bool LiqWarn, double X5,
                              const TIsothermArray<12>& AIsotherm, const TCycleVerdict& Verdict) {
    SetValues(TCycleVariant::GasBypass, {T.Values, P.Values, V.Values, H.Values, S.Values}, h2w,
              LiqWarn, X5, AIsotherm.Values, Verdict);
}

void TDetailedDlg::SetValues3(const TSlotArray<12>& T, const TSlotArray<12>& P,
                              const TSlotArray<12>& V, const TSlotArray<12>& H,
                              const TSlotArray<12>& S, double h2w, bool LiqWarn, double X5,
                              const TIsothermArray<12>& AIsotherm, const TCycleVerdict& Verdict) {
    SetValues(TCycleVariant::Ejector, {T.Values, P.Values, V.Values, H.Values, S.Values}, h2w,
              LiqWarn, X5, AIsotherm.Values, Verdict);
}

void TDetailedDlg::SetValues(TCycleVariant variant, const TStates& states, double h2w, bool LiqWarn,
                             double X5, std::span<const TIsothermCurve> AIsotherm,
                             const TCycleVerdict& Verdict) {
    // The verdict and h2w are stored before FillTable, which writes them into the table and
    // decides from them whether there is a reason row.
    FVariant = variant;
    FVerdict = Verdict;
    Fh2w = h2w;
    FLiqWarn = LiqWarn;
    // Cleared first, so slots beyond the ones copied here keep nothing from an earlier call.
    FP = {};
    FH = {};
    for (std::size_t k = 0; k < states.P.size(); ++k) {
        FP.Values[k] = states.P[k];
        FH.Values[k] = states.H[k];
    }
    // FitColumns must follow FillTable: it skips FReasonRow, which only AddReasonRow inside
    // FillTable sets.
    FillTable(variant, states, X5);
    FitColumns();
    FIsotherms.assign(AIsotherm.begin(), AIsotherm.end());
    // PaintChart draws nothing until this flag is set, so the view repainted on the next line
    // already shows the new cycle.
    FLoaded = true;
    ILPh->update();
    ShowScheme(variant);
}

void TDetailedDlg::FillTable(TCycleVariant variant, const TStates& s, double X5) {
    TkivSortStringGrid& g = *SGStatePoints;
    // Cells, alignments and exact values from an earlier call are all dropped, so no stale number
    // reaches the export.
    g.Clear();
    g.ClearAlign();
    FExact.clear();
    for (int c = 0; c < TableCols; ++c) {
        // One alignment code per column is appended after ClearAlign, so both lists have TableCols
        // entries.
        g.FixedColumnAlign().append(QStringLiteral("2"));
        g.ColumnAlign().append(QStringLiteral("1"));
    }
    g.SetColCount(TableCols);
    g.SetRowCount(2);

    const QString headings[TableCols] = {kivTr("Point"),
                                         QStringLiteral("T [°C]"),
                                         QStringLiteral("P [bar]"),
                                         QStringLiteral("v [m³/kg]"),
                                         QStringLiteral("ρ [kg/m³]"),
                                         QStringLiteral("h [kJ/kg]"),
                                         QStringLiteral("s [kJ/(kg·K)]")};
    for (int c = 0; c < TableCols; ++c)
        g.SetCells(c, 0, headings[c]);

    // Repeated slots (scheme number 0) are not listed; the rows count on regardless.
    const auto table = SlotTable(variant);
    int row = 0;
    for (std::size_t k = 0; k < table.size() && k < s.T.size(); ++k) {
        if (table[k].SchemeNumber == 0) continue;
        ++row;
        g.SetCells(0, row, QString::number(row));
        // The temperatures are converted from kelvin for the °C heading.
        SetValue(1, row, kiv::KToC(s.T[k]), 2);
        SetValue(2, row, s.P[k], 2);
        SetValue(3, row, s.V[k], 4);
        // The density is 1/v; a zero v gives infinity, which Fixed shows as a dash.
        SetValue(4, row, 1.0 / s.V[k], 1);
        SetValue(5, row, s.H[k], 1);
        // The entropy is divided by 1000 for the heading's kJ.
        SetValue(6, row, s.S[k] / 1000.0, 2);
    }

    // Below an empty row: one named result per row, name with its unit, value beside it.
    int extra = row + 1;
    // Each line returns its row, so FillTable can remember the rows that RowHint explains.
    auto line = [&](const QString& name, double value, int decimals) {
        g.SetCells(0, ++extra, name);
        SetValue(1, extra, value, decimals);
        return extra;
    };
    line(kivTr("Compressor outlet h2w [kJ/kg]"), Fh2w / 1000.0, 1);
    FCarnotRow = line(kivTr("Carnot COP"), FVerdict.CarnotCOP, 2);
    // The second-law efficiency must stay directly below the Carnot COP: RowHint finds it at
    // FCarnotRow + 1.
    line(kivTr("Second-law efficiency"), FVerdict.SecondLawEfficiency, 3);
    // X5 = 1 / (1 + m) on the ejector page, 1 - m on the gas-bypass page.
    FFlowRow = FShareRow = -1;
    if (variant != TCycleVariant::OneStage)
        FFlowRow = line(kivTr("Evaporator flow m [kg/kg]"),
                        variant == TCycleVariant::Ejector ? (1.0 - X5) / X5 : 1.0 - X5, 3);
    if (variant == TCycleVariant::Ejector) {
        FShareRow = line(kivTr("Evaporator share m/(1+m)"), 1.0 - X5, 3);
        // Slot 9 repeats the evaporator outlet: the lift from evaporation to separator pressure.
        line(kivTr("Pressure lift [bar]"), s.P[5] - s.P[8], 3);
    }
    // The plant rows appear only when plant data has been set.
    if (FPlant) AddPlantRows(extra);
    // The row count ends at the last result; AddReasonRow uses extra + 2, which leaves one empty
    // row above the reason.
    g.SetRowCount(extra + 1);
    AddReasonRow(extra + 2);
}

// The energies and COPs of the page, and what its capacity asks of the plant. A cycle that is
// not valid shows dashes for them all.
void TDetailedDlg::AddPlantRows(int& extra) {
    TkivSortStringGrid& g = *SGStatePoints;
    const TDetailedPlant& p = *FPlant;
    const bool valid = FVerdict.Valid();
    auto line = [&](const QString& name, double value, int decimals) {
        g.SetCells(0, ++extra, name);
        // NaN makes Fixed show a dash and keeps SetValue from storing an exact value.
        SetValue(1, extra, valid ? value : std::nan(""), decimals);
    };
    line(QString::fromUtf8(kivNoTr("Qe [kJ/kg]")), p.Energies.Qe / 1000.0, 2);
    line(QStringLiteral("W [kJ/kg]"), p.Energies.W / 1000.0, 2);
    line(QString::fromUtf8(kivNoTr("Qc [kJ/kg]")), p.Energies.Qc / 1000.0, 2);
    line(QStringLiteral("COPc"), p.COPc, 2);
    line(QStringLiteral("COPh"), p.COPh, 2);
    // The capacity rows appear only when the settings carry a capacity.
    if (!p.Settings.Capacity) return;
    const TCapacity& c = *p.Settings.Capacity;
    // Without capacity results the defaults only fill r; sized is then false, so those rows show
    // dashes.
    const TCapacityResults r = p.Capacity.value_or(TCapacityResults{});
    const bool sized = valid && p.Capacity;
    auto sizedLine = [&](const QString& name, double value, int decimals) {
        g.SetCells(0, ++extra, name);
        SetValue(1, extra, sized ? value : std::nan(""), decimals);
    };
    g.SetCells(0, ++extra,
               c.Heating ? kivTr("Heating capacity [kW]") : kivTr("Cooling capacity [kW]"));
    // The capacity is a setting, so it shows even for a cycle that is not valid.
    SetValue(1, extra, c.kW, DecimalsOf(c.kW));
    sizedLine(kivTr("Mass flow [kg/s]"), r.MassFlow, 4);
    sizedLine(kivTr("Shaft power [kW]"), r.CompressorPower / 1000.0, 3);
    sizedLine(kivTr("Gas cooler duty [kW]"), r.GasCoolerDuty / 1000.0, 3);
    // The volume flow is per second and is multiplied by SecondsPerHour for the m³/h heading.
    sizedLine(kivTr("Suction volume flow [m³/h]"), r.SuctionVolumeFlow * SecondsPerHour, 3);
}

void TDetailedDlg::SetValue(int col, int row, double value, int decimals) {
    SGStatePoints->SetCells(col, row, Fixed(value, decimals));
    // Only finite values are stored, so cells with a dash have no exact value.
    if (std::isfinite(value)) FExact[{col, row}] = value;
}

// Headings, names and dashes have no entry and give nullopt.
std::optional<double> TDetailedDlg::ExactValue(int col, int row) const {
    const auto it = FExact.find({col, row});
    if (it == FExact.end()) return std::nullopt;
    return it->second;
}

// The reason why there is no valid cycle, across the whole table, bold and red.
void TDetailedDlg::AddReasonRow(int row) {
    TkivSortStringGrid& g = *SGStatePoints;
    // A merge from an earlier reason row is cleared even when the new cycle is valid, and
    // FReasonRow = -1 then keeps the font callback and FitColumns off every row.
    g.ClearMerged();
    FReasonRow = -1;
    if (FVerdict.Valid()) return;
    FReasonRow = row;
    // The count only grows, so no result row is cut off.
    g.SetRowCount(std::max(g.RowCount(), row + 1));
    g.SetCells(0, row, ReasonText());
    // The reason spans all seven columns.
    g.MergeCells(TkivGridRect{0, row, TableCols - 1, row});
}

QString TDetailedDlg::ReasonText() const {
    const TCycleMessage& r = FVerdict.Reason;
    // The message text is translated first, then formatted with the locale's decimal separator.
    return QString::fromStdString(FormatMessage(r, kivTr(r.Text.c_str()).toStdString(),
                                                QLocale().decimalPoint().toStdString()));
}

// Columns keep the designed width unless a text needs more; the reason spans them all.
void TDetailedDlg::FitColumns() {
    TkivSortStringGrid& g = *SGStatePoints;
    const QFontMetrics fm(g.font());
    for (int c = 0; c < g.ColCount(); ++c) {
        int width = g.DefaultColWidth();
        for (int r = 0; r < g.RowCount(); ++r)
            if (r != FReasonRow)
                width = std::max(width, fm.horizontalAdvance(g.Cells(c, r)) + CellPadding);
        g.SetColWidths(c, width);
    }
    // The grid's width can only be fitted after the column widths are set.
    FitGridWidth();
}

// The grid keeps its designed place unless its columns need more room; then it widens to both
// sides alike, so no column hides behind a scroll bar.
void TDetailedDlg::FitGridWidth() {
    const TkivSortStringGrid& g = *SGStatePoints;
    int rowsHeight = 0;
    for (int r = 0; r < g.RowCount(); ++r)
        rowsHeight += g.RowHeights(r) + g.GridLineWidth();
    // Room for a vertical scroll bar too when the rows would need it once a horizontal one
    // took its height: the two bars must not call each other up.
    const int frame = 2 * g.frameWidth();
    const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The vertical bar is counted when the rows, the frame and a horizontal bar together pass the
    // designed 345-pixel height.
    const int scrollBar = rowsHeight + frame + bar > GridRect.height() ? bar : 0;
    const int needed = g.TotalColWidth() + g.ColCount() * g.GridLineWidth() + frame + scrollBar;
    // The growth is clamped between 0 and 1010 - 535 = 475: with 635 pixels needed, extra is 100,
    // left 236 - 50 = 186 and right 1010 - 186 - 535 - 100 = 189.
    const int extra = std::clamp(needed - GridRect.width(), 0, SheetWidth - GridRect.width());
    // At the largest growth of 475, left becomes max(0, 236 - 237) = 0 and right 0, so the grid
    // fills the sheet's width.
    const int left = std::max(0, GridRect.left() - extra / 2);
    const int right = SheetWidth - left - GridRect.width() - extra;
    Panel2->layout()->setContentsMargins(left, GridRect.top(), std::max(0, right),
                                         Panel2Height - GridRect.top() - GridRect.height());
}

// The flows are relative to different flows, and the second-law numbers need their definition.
QString TDetailedDlg::RowHint(int row) const {
    // MouseCoord gives a negative row outside the cells.
    if (row < 0) return {};
    if (row == FFlowRow) return kivTr("Evaporator mass flow per kg of compressor mass flow");
    if (row == FShareRow)
        return kivTr("Evaporator mass flow per kg of the ejector's outlet flow (compressor plus "
                     "evaporator mass flow)");
    if (row == FCarnotRow)
        return kivTr("Carnot COP between the evaporator outlet and the gas cooler outlet");
    // This relies on FillTable writing the second-law efficiency right after the Carnot COP.
    if (row == FCarnotRow + 1)
        return kivTr("Second-law efficiency: the cooling COP over the Carnot COP");
    return {};
}

bool TDetailedDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SGStatePoints && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Returning true consumes the key, so the grid does not also handle the copy.
        CopySelection();
        return true;
    }
    if (watched != SGStatePoints->viewport() || event->type() != QEvent::ToolTip)
        return QDialog::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const TkivGridCoord cell = SGStatePoints->MouseCoord(help->pos().x(), help->pos().y());
    // Hints belong to the name and value columns only; a negative column from MouseCoord also
    // passes this test and then finds no row.
    const QString hint = cell.X <= 1 ? RowHint(cell.Y) : QString();
    if (!hint.isEmpty())
        QToolTip::showText(help->globalPos(), hint, SGStatePoints);
    else
        QToolTip::hideText();
    // Every tooltip event on the viewport is consumed, so only these hints ever show there.
    return true;
}

void TDetailedDlg::ShowScheme(TCycleVariant variant) {
    // Exactly one scheme shows for each variant.
    Image1->setVisible(variant == TCycleVariant::OneStage);
    Image2->setVisible(variant == TCycleVariant::GasBypass);
    Image3->setVisible(variant == TCycleVariant::Ejector);
}

// Every slot from 1 to the variant's slot count needs a finite pressure and enthalpy, and h2w must
// be finite too.
bool TDetailedDlg::Drawable() const {
    for (int slot = 1; slot <= SlotCount(FVariant); ++slot)
        if (!std::isfinite(FP[slot]) || !std::isfinite(FH[slot])) return false;
    return std::isfinite(Fh2w);
}

TPixel TDetailedDlg::Point(int slot) const {
    return FMapping.PhToPixel(FH[slot], FP[slot]);
}

void TDetailedDlg::PaintChart(QPainter& painter) const {
    if (!FLoaded) return;
    // Both return paths restore the painter, so PaintReason starts from the caller's state.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    TCanvasState state;
    TCyclePlot plot(painter, FMapping, state);
    // The validity flag goes into the drawing, so an invalid cycle is drawn differently.
    const TCycleDrawing cycle{FP, FH, Fh2w, FLiqWarn, Qt::black, FVerdict.Valid()};
    // A step that could not be computed leaves some states only: their points, no cycle.
    if (!Drawable()) {
        DrawStatePoints(plot, cycle, FVariant);
        DrawIsotherms(plot, FIsotherms);
        painter.restore();
        return;
    }
    switch (FVariant) {
    case TCycleVariant::OneStage:
        DrawOneStageCycle(plot, cycle);
        break;
    case TCycleVariant::GasBypass:
        DrawGasBypassCycle(plot, cycle);
        break;
    case TCycleVariant::Ejector:
        DrawEjectorCycle(plot, cycle);
        break;
    }
    DrawIsotherms(plot, FIsotherms);
    painter.restore();
}

double TDetailedDlg::ChartScale() const {
    // The smaller of the two ratios keeps the aspect ratio, and the scale never drops below 1: a
    // 1515 by 672 view gives min(1.5, 1.0) = 1.0.
    return std::max(1.0, std::min(ILPh->width() / double(ChartViewSize.width()),
                                  ILPh->height() / double(ChartViewSize.height())));
}

void TDetailedDlg::PaintDiagram(QPainter& painter) const {
    // On screen the chart comes from a picture made once per scale; printers, PDF and SVG get
    // the lines and texts themselves.
    const QPaintEngine* engine = painter.paintEngine();
    // A QImage from ChartImage is also raster-painted and takes this path; the picture is made at
    // the horizontal scale of the painter's device transform.
    if (engine && engine->type() == QPaintEngine::Raster)
        painter.drawImage(QPointF(0, 0),
                          TPhChartRenderer::Picture(FMapping, painter.deviceTransform().m11()));
    else
        TPhChartRenderer::Paint(painter, FMapping);
    // The order of layers: the background, the note, the cycle, then the reason on top of it.
    TPhChartRenderer::PaintReferenceNote(painter, FMapping);
    PaintChart(painter);
    PaintReason(painter);
}

// A grey cycle on paper or in a saved picture says why it is grey.
void TDetailedDlg::PaintReason(QPainter& painter) const {
    if (FVerdict.Valid()) return;
    const QString text = ReasonText();
    painter.save();
    painter.setFont(kivFont(13, true));
    const QFontMetrics fm(painter.font());
    // The box starts 8 pixels inside the chart's corner at the lowest enthalpy and the highest
    // pressure.
    const TPixel corner = FMapping.PhToPixel(FMapping.HMin, FMapping.PMax);
    QRect box(QPoint(corner.X + 8, corner.Y + 8), fm.size(Qt::TextSingleLine, text));
    box.adjust(-3, -1, 3, 1);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::red);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QImage TDetailedDlg::ChartImage(qreal devicePixelRatio) const {
    // The image is sized in device pixels, while setDevicePixelRatio lets PaintDiagram keep
    // drawing in logical units.
    QImage image(QSize(FMapping.Width, FMapping.Height) * devicePixelRatio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    PaintDiagram(p);
    p.end();
    return image;
}

// The text returned is empty on success and otherwise gives the reason, which TBSaveDiagramClick
// shows.
QString TDetailedDlg::SaveDiagram(const QString& file) const {
    return kivSavePicture(file, QSizeF(FMapping.Width, FMapping.Height),
                          [this](QPainter& p) { PaintDiagram(p); });
}

QWidget* TDetailedDlg::VisibleScheme() const {
    // isHidden reflects only the explicit hiding done in ShowScheme, so the right scheme is found
    // even while its tab is not on show.
    for (QWidget* image : {Image1, Image2, Image3})
        if (!image->isHidden()) return image;
    return nullptr;
}

QImage TDetailedDlg::SchemeImage(qreal devicePixelRatio) const {
    // Image1 to Image3 are always created as TSchemeView, which makes the cast hold.
    const auto* scheme = static_cast<const TSchemeView*>(VisibleScheme());
    return scheme ? scheme->Image(devicePixelRatio) : QImage();
}

// The page on show: the whole chart, or the scheme with the table (the buttons above them
// have no use on paper).
void TDetailedDlg::PrintClientArea(QPrinter& printer) {
    if (PCMain->currentWidget() == TabSheet1) {
        kivPrintWidget(*ILPh, printer);
        return;
    }
    // The grid's geometry is relative to Panel2 and the scheme's to the schemes band; both are
    // moved into sheet coordinates and united into the area to print.
    QRect used = SGStatePoints->geometry().translated(Panel2->pos());
    if (const QWidget* scheme = VisibleScheme())
        used |= scheme->geometry().translated(scheme->parentWidget()->pos());
    kivPrintWidget(*FStatePointsSheet, printer, used);
}

// The table with its numbers whole, on a sheet of its name, and the settings and results on a
// second sheet.
void TDetailedDlg::BtnExportOverviewClick() {
    ExportToExcel(*SGStatePoints, true, nullptr, kivTr("State points"), WorkbookExtras());
}

TWorkbookExtras TDetailedDlg::WorkbookExtras() const {
    TWorkbookExtras extras;
    extras.SheetName = kivTr("State points");
    // The export asks for the unrounded value of each cell; ExactValue returns nothing for text
    // cells and dashes.
    extras.Exact = [this](int col, int row) { return ExactValue(col, row); };
    // Without plant data the second sheet gets a null plant.
    extras.MoreSheets.push_back(PlantSheet(FPlant ? &*FPlant : nullptr, FVerdict, ReasonText()));
    return extras;
}

// "Copy diagram" copies the diagram, with its values as text beside it.
void TDetailedDlg::BitBtn1Click() {
    CopyDiagramAndValues();
}

// The picture of the page on show (the diagram, or the scheme beside the table) with the table
// as text.
void TDetailedDlg::TBCopyClick() {
    if (PCMain->currentWidget() == TabSheet1) {
        CopyDiagramAndValues();
        return;
    }
    const QImage scheme = SchemeImage(devicePixelRatioF());
    // The clipboard takes ownership of the mime data.
    auto* data = new QMimeData;
    // With no scheme on show there is no image, and only the text is copied.
    if (!scheme.isNull()) data->setImageData(scheme);
    data->setText(TableText());
    QApplication::clipboard()->setMimeData(data);
}

// When the range starts to the right of the fixed columns or below the fixed rows, those are
// prepended, so a copied selection keeps its point names and headings; cells are tab-separated,
// and every line, the last too, ends with a newline.
QString TDetailedDlg::TableText(const TkivGridRect& r) const {
    const TkivSortStringGrid& g = *SGStatePoints;
    const int fixedCols = g.FixedCols(), fixedRows = g.FixedRows();
    QStringList lines;
    auto line = [&](int row) {
        QStringList cells;
        if (r.Left >= fixedCols)
            for (int c = 0; c < fixedCols; ++c)
                cells << g.Cells(c, row);
        for (int c = r.Left; c <= r.Right; ++c)
            cells << g.Cells(c, row);
        lines << cells.join(QLatin1Char('\t'));
    };
    if (r.Top >= fixedRows)
        for (int row = 0; row < fixedRows; ++row)
            line(row);
    for (int row = r.Top; row <= r.Bottom; ++row)
        line(row);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TDetailedDlg::TableText() const {
    const TkivSortStringGrid& g = *SGStatePoints;
    // The whole table starts at column 0 and row 0, so no fixed row or column is added twice.
    return TableText(TkivGridRect{0, 0, g.ColCount() - 1, g.RowCount() - 1});
}

void TDetailedDlg::CopyDiagramAndValues() {
    auto* data = new QMimeData;
    data->setImageData(ChartImage(devicePixelRatioF()));
    data->setText(TableText());
    QApplication::clipboard()->setMimeData(data);
}

void TDetailedDlg::CopySelection() {
    QApplication::clipboard()->setText(TableText(SGStatePoints->Selection()));
}

void TDetailedDlg::TBPrintClick() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    PrintClientArea(printer);
}

void TDetailedDlg::TBSaveDiagramClick() {
    const QString file = kivAskPictureFile(this, kivTr("Frostline diagram"));
    // An empty name means the user cancelled the file choice.
    if (file.isEmpty()) return;
    const QString reason = SaveDiagram(file);
    if (!reason.isEmpty()) QMessageBox::critical(this, windowTitle(), reason);
}

void TDetailedDlg::ToolButton2Click() {
    close();
}
