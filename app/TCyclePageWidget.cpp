#include "TCyclePageWidget.h"

#include "CRefrigWrapper.h"
#include "ChartReadout.h"
#include "CkivMathLabel.h"
#include "CycleCaptions.h"
#include "PhChartRenderer.h"
#include "SchemeView.h"
#include "TCapacityPanel.h"
#include "TErrorReport.h"
#include "TSliderPanel.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QCheckBox>
#include <QFrame>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The page as designed, logical pixels; a larger window grows the chart from here.
const QSize ContentSize(1066, 680);
constexpr int ChartX = 422;
const int PanelColumns[] = {3, 359, 715};
const int PanelRows[] = {450, 527, 604};
const QSize PanelSize(350, 71); // of a slider panel, and of the free cell that holds the note
constexpr int PlusSize = 25;
constexpr const char* RowProperty = "sliderRow"; // row of a slider panel in the grid
constexpr const char* ColumnProperty = "sliderColumn";
// A widget's geometry at the designed size, and where the growth last put it.
constexpr const char* DesignedProperty = "designedGeometry";
constexpr const char* GrownProperty = "grownGeometry";

// Title, panel and COP labels keep this distance from the chart on their right.
constexpr int ChartGap = 4;
constexpr int TitleX = 16;
constexpr int TitlePixels = 27;
constexpr int SmallestTitlePixels = 14;
constexpr int ResultPixels = 11;
constexpr int SmallestResultPixels = 8;
constexpr int COPPixels = 24;
constexpr int SmallestCOPPixels = 14;
constexpr int COPcX = 40, COPhX = 215, COPY = 391;
constexpr int COPGap = 12; // at least between the two COP labels

// The dash that stands for a COP where there is no valid cycle.
const QString NoValue = QStringLiteral("\u2014");

// The line of the Carnot COP and the second-law efficiency under the COPs; the warnings of a
// valid cycle between the result panel and the COPs, in amber.
constexpr int SecondLawPixels = 12;
constexpr int WarningPixels = 11;
constexpr int SmallestNotePixels = 8;
constexpr int SmallestWarningPixels = 7;
const QColor Amber(176, 96, 0);

// The reason shown when a fault of the program, not the settings, ended the repaint.
constexpr const char* ProgramFault =
    "No results: the computation stopped on an error of the program";

QIcon GreenPlusIcon() {
    QPixmap pm(QSize(32, 32));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 50));
    p.drawRoundedRect(QRectF(12, 4, 8, 24), 2, 2);
    p.drawRoundedRect(QRectF(4, 12, 24, 8), 2, 2);
    return QIcon(pm);
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The largest pixel size from largest down to smallest at which fits(size) holds; smallest
// when none does.
template <typename TFits> int LargestFitting(int largest, int smallest, TFits fits) {
    for (int size = largest; size > smallest; --size)
        if (fits(size)) return size;
    return smallest;
}

} // namespace

// --- Point label -----------------------------------------------------------------------------

TPointLabel::TPointLabel(const QString& name, int x, int y, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFont(kivFont(11));
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(false);
    move(x, y);
}

void TPointLabel::mousePressEvent(QMouseEvent* e) {
    FPressed = e->button() == Qt::LeftButton;
}

void TPointLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    FPressed = false;
    if (click) emit Clicked();
}

// --- Chart box -------------------------------------------------------------------------------

TChartBox::TChartBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    const auto m = TPhChartMapping::MainWindow();
    resize(m.Width, m.Height);
    setMouseTracking(true);
}

void TChartBox::PaintDiagram(QPainter& painter) {
    const auto mapping = TPhChartMapping::MainWindow();
    // On screen the chart comes from a picture made once per size; printers, PDF and SVG get
    // the lines and texts themselves. Every drawing starts on a clean chart.
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster) {
        const qreal scale = painter.deviceTransform().m11();
        painter.drawImage(QPoint(0, 0), TPhChartRenderer::Picture(mapping, scale));
    } else {
        TPhChartRenderer::Paint(painter, mapping);
    }
    TPhChartRenderer::PaintReferenceNote(painter, mapping);
    if (OnPaint) OnPaint(painter);
}

void TChartBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto m = TPhChartMapping::MainWindow();
    painter.scale(width() / double(m.Width), height() / double(m.Height));
    PaintDiagram(painter);
}

void TChartBox::mouseDoubleClickEvent(QMouseEvent*) {
    emit DoubleClicked();
}

void TChartBox::mouseMoveEvent(QMouseEvent* e) {
    const auto m = TPhChartMapping::MainWindow();
    const double scale = width() / double(m.Width);
    emit ReadoutChanged(ChartReadout(m, e->position() / scale));
}

void TChartBox::leaveEvent(QEvent*) {
    emit ReadoutChanged(QString());
}

// --- Page ------------------------------------------------------------------------------------

namespace {

TCycleVariant CycleVariant(TPlantVariant variant) {
    switch (variant) {
    case TPlantVariant::GasBypass:
        return TCycleVariant::GasBypass;
    case TPlantVariant::Ejector:
        return TCycleVariant::Ejector;
    case TPlantVariant::OneStage:
        break;
    }
    return TCycleVariant::OneStage;
}

} // namespace

TCyclePageWidget::TCyclePageWidget(const QString& name, const QString& title, TPlantVariant variant,
                                   TRefrigerantWrapper& refrig, QWidget* parent)
    : QScrollArea(parent), FRefrig(refrig), FVariant(CycleVariant(variant)),
      FHistory(DefaultSettings(CycleVariant(variant))) {
    setObjectName(QStringLiteral("ScrollBox") + name);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    FContent = new QWidget;
    FContent->setObjectName(QStringLiteral("Content") + name);
    FContent->resize(ContentSize);
    FContent->setAutoFillBackground(true);
    setWidget(FContent);

    FTitle = new QLabel(title, FContent);
    FTitle->setObjectName(QStringLiteral("LblTitle") + name);
    FTitle->setFont(kivFont(TitlePixels, true));
    SetTextColour(FTitle, kivNavy);
    FTitle->move(TitleX, 12);

    auto* scheme = new TSchemeView(variant, FContent);
    scheme->setGeometry(TPlantScheme::MainWindowRect());
    scheme->setAttribute(Qt::WA_TransparentForMouseEvents); // the point labels lie on top

    FChartBox = new TChartBox(QStringLiteral("PBCycle") + name, FContent);
    FChartBox->move(ChartX, 0);
    FChartBox->OnPaint = [this](QPainter& p) {
        // The computations give reasons, not exceptions; what still escapes is a fault of the
        // program. The chart shows without the cycle; the next repaint computes again.
        try {
            PaintCycle(p);
        } catch (const std::exception& e) {
            ShowProgramFault();
            TErrorReport::Report(QString::fromUtf8(e.what()),
                                 objectName() + QStringLiteral(": repaint"));
        } catch (...) {
            ShowProgramFault();
            TErrorReport::Report(kivTr("Unknown error"),
                                 objectName() + QStringLiteral(": repaint"));
        }
    };
    connect(FChartBox, &TChartBox::DoubleClicked, this, &TCyclePageWidget::DetailedRequested);

    FPlus = new QToolButton(FContent);
    FPlus->setObjectName(QStringLiteral("BitBtn") + name);
    FPlus->setGeometry(ChartX + FChartBox->width() - PlusSize, 0, PlusSize, PlusSize);
    FPlus->setIcon(GreenPlusIcon());
    FPlus->setIconSize(QSize(16, 16));
    FPlus->setToolTip(kivTrNoop("Detailed results: large chart and table of the state points"));
    connect(FPlus, &QToolButton::clicked, this, &TCyclePageWidget::DetailedRequested);

    FCOPc = new TkivMathLabel(QStringLiteral("COP;_;c;^; = 2.54"), FContent);
    FCOPh = new TkivMathLabel(QStringLiteral("COP;_;h;^; = 3.54"), FContent);
    for (TkivMathLabel* l : {FCOPc, FCOPh}) {
        l->setFont(kivFont(COPPixels, true));
        SetTextColour(l, kivNavy);
        l->SetIsMath(true);
        l->SetAutoSize(true);
    }
    FCOPc->setObjectName(QStringLiteral("MLblCOPc") + name);
    FCOPh->setObjectName(QStringLiteral("MLblCOPh") + name);
    FCOPc->setToolTip(kivTrNoop("Coefficient of performance for cooling: Qe / W"));
    FCOPh->setToolTip(kivTrNoop("Coefficient of performance for heating: Qc / W"));
    FSecondLaw = new QLabel(FContent);
    FSecondLaw->setObjectName(QStringLiteral("LblSecondLaw") + name);
    FSecondLaw->setFont(kivFont(SecondLawPixels, true));
    SetTextColour(FSecondLaw, kivNavy);
    FSecondLaw->setToolTip(kivTrNoop("Carnot COP between the evaporator outlet and the gas cooler "
                                     "outlet; second-law efficiency: the cooling COP over it"));
    FSecondLaw->hide();
    FWarnings = new QLabel(FContent);
    FWarnings->setObjectName(QStringLiteral("LblWarnings") + name);
    SetTextColour(FWarnings, Amber);
    FWarnings->hide();
    // The plant's size takes the slider grid's last cell.
    FCapacity = new TCapacityPanel(QStringLiteral("Capacity") + name, FContent);
    FCapacity->move(PanelColumns[2], PanelRows[2]);
    connect(FCapacity, &TCapacityPanel::Committed, this, [this] {
        CommitChange();
        Invalidate();
    });
    LayoutCOPs();
}

TPointLabel* TCyclePageWidget::PointLabel(int slot) const {
    if (slot < 1 || slot > static_cast<int>(FPointLabels.size())) return nullptr;
    return FPointLabels[slot - 1];
}

TSliderPanel* TCyclePageWidget::Panel(const QString& name) const {
    return FContent->findChild<TSliderPanel*>(QStringLiteral("Panel") + name);
}

void TCyclePageWidget::Invalidate() {
    FChartBox->update();
}

bool TCyclePageWidget::IsothermWanted(int slot) const {
    const TPointLabel* l = PointLabel(slot);
    return l && l->Tag == 1;
}

TSliderPanel* TCyclePageWidget::AddPanel(const TSliderKind& kind, const QString& name, int column,
                                         int row) {
    auto* panel = new TSliderPanel(kind, name, FContent);
    panel->move(PanelColumns[column], PanelRows[row]);
    panel->setProperty(RowProperty, row);
    panel->setProperty(ColumnProperty, column);
    FPanels.push_back(panel);
    FOptionPanels[kind.Option] = panel;
    return panel;
}

void TCyclePageWidget::StartHistory() {
    for (TSliderPanel* panel : FPanels)
        connect(panel, &TSliderPanel::Committed, this, &TCyclePageWidget::CommitChange);
    // Connected after the page's own handler, so the step holds what the handler set.
    if (FControlledBox)
        connect(FControlledBox, &QCheckBox::clicked, this, &TCyclePageWidget::CommitChange);
    FHistory = TSettingsHistory(Settings());
}

void TCyclePageWidget::CommitChange() {
    if (FApplying) return;
    if (FHistory.Commit(Settings())) emit HistoryChanged();
}

TCycleSettings TCyclePageWidget::Settings() const {
    TCycleSettings s = DefaultSettings(FVariant);
    for (const TCycleOptionInfo& o : CycleOptions)
        if (const TSliderPanel* panel = FOptionPanels[o.Option]) s[o.Option] = panel->Value();
    s.Controlled = FControlledBox && FControlledBox->isChecked();
    s.Capacity = FCapacity->Capacity();
    return s;
}

// "Controlled" goes off before the sliders and on after them: while it is on, the limit checks
// move the high pressure to the optimal one.
void TCyclePageWidget::ApplySettings(const TCycleSettings& settings) {
    FApplying = true;
    auto control = [&](bool on) {
        if (FControlledBox && FControlledBox->isChecked() != on && settings.Controlled == on)
            FControlledBox->click(); // runs the page's handler as a click of the user does
    };
    control(false);
    for (const TCycleOptionInfo& o : CycleOptions)
        if (TSliderPanel* panel = FOptionPanels[o.Option]) {
            panel->CloseEditor();
            panel->SetValue(settings[o.Option]);
        }
    control(true);
    FCapacity->SetCapacity(settings.Capacity);
    FApplying = false;
    Invalidate();
}

void TCyclePageWidget::Undo() {
    if (const auto s = FHistory.Undo()) {
        ApplySettings(*s);
        FHistory.Settle(Settings());
        emit HistoryChanged();
    }
}

void TCyclePageWidget::Redo() {
    if (const auto s = FHistory.Redo()) {
        ApplySettings(*s);
        FHistory.Settle(Settings());
        emit HistoryChanged();
    }
}

void TCyclePageWidget::ApplyAsChange(const TCycleSettings& settings) {
    ApplySettings(settings);
    CommitChange();
}

void TCyclePageWidget::RestoreSettings(const TCycleSettings& settings) {
    ApplySettings(settings);
    FHistory = TSettingsHistory(Settings());
    emit HistoryChanged();
}

// The plant's size is no start value: it stays.
void TCyclePageWidget::ResetToStart() {
    TCycleSettings start = DefaultSettings(FVariant);
    start.Capacity = FCapacity->Capacity();
    ApplyAsChange(start);
}

QCheckBox* TCyclePageWidget::AddControlledBox(TSliderPanel* panel, const QString& name) {
    auto* box = new QCheckBox(kivTrNoop("Controlled"), panel);
    box->setObjectName(name);
    box->setFont(kivFont(11));
    box->setToolTip(kivTrNoop("Controlled: the high pressure follows the optimal pressure for "
                              "the gas cooler outlet temperature"));
    box->raise();
    FitControlledBoxes();
    FControlledBox = box;
    return box;
}

// The box sits at 257, 1 of its panel; a longer translation moves it left and shortens the
// caption beside it.
void TCyclePageWidget::FitControlledBoxes() {
    constexpr int designedX = 257, captionX = 5, gap = 2, edge = 3;
    for (QCheckBox* box : FContent->findChildren<QCheckBox*>()) {
        auto* panel = qobject_cast<TSliderPanel*>(box->parentWidget());
        if (!panel) continue;
        box->adjustSize();
        // As far from the right edge as at the designed width.
        const int right = panel->width() - TSliderPanel::DesignedWidth + designedX;
        const int x = std::min(right, panel->width() - edge - box->width());
        box->move(x, 1);
        panel->Caption()->setFixedWidth(x - captionX - gap);
    }
}

// The tip names the point as the scheme numbers it.
void TCyclePageWidget::WritePointTips() {
    const auto table = SlotTable(FVariant);
    for (int slot = 1; slot <= int(table.size()); ++slot)
        if (TPointLabel* label = PointLabel(slot); label && table[slot - 1].SchemeNumber > 0)
            label->setToolTip(kivTr("Point %1 of the scheme: its temperature and pressure. Click "
                                    "to show or hide the isotherm through it.")
                                  .arg(table[slot - 1].SchemeNumber));
}

void TCyclePageWidget::AddPointLabel(int slot, const QString& name, int x, int y) {
    if (static_cast<int>(FPointLabels.size()) < slot) FPointLabels.resize(slot, nullptr);
    auto* label = new TPointLabel(name, x, y, FContent);
    FPointLabels[slot - 1] = label;
    connect(label, &TPointLabel::Clicked, this, [this, label] {
        label->Tag = label->Tag != 0 ? 0 : 1;
        SetTextColour(label,
                      label->Tag != 0 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        Invalidate();
    });
}

void TCyclePageWidget::AddResultPanel(int x, int width, bool massFlows, bool pressureLift) {
    FResultPanel = new QFrame(FContent);
    FResultPanel->setObjectName(QStringLiteral("PanelResults"));
    FResultPanel->setGeometry(x, 312, width, 56);
    FResultPanel->setAutoFillBackground(true);
    QPalette white = FResultPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    FResultPanel->setPalette(white);
    FResultWidth = width;
    auto text = [this](const QString& t, Qt::Alignment a = Qt::AlignLeft) {
        auto* l = new QLabel(t, FResultPanel);
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    };
    const char* names[] = {"Qe", "W", "Qc"};
    const QString tips[] = {
        kivTrNoop("Qe: heat taken up in the evaporator per kg of compressor mass flow"),
        kivTrNoop("W: work of the compressor per kg of compressor mass flow"),
        kivTrNoop("Qc: heat given off in the gas cooler per kg of compressor mass flow")};
    QLabel** values[] = {&FQeVal, &FWVal, &FQcVal};
    for (int i = 0; i < 3; ++i) {
        FResultRows.push_back({text(QString::fromLatin1(names[i])), text(QStringLiteral("=")),
                               *values[i] = text(QStringLiteral("555.55"), Qt::AlignRight),
                               text(QStringLiteral("kJ/kg"))});
        for (QLabel* l : FResultRows.back())
            l->setToolTip(tips[i]);
    }
    if (massFlows) {
        // Per kg of compressor flow: m is the same quantity on both pages that show it.
        FFlowRows.push_back({text(kivTrNoop("Compressor mass flow")), text(QStringLiteral("=")),
                             text(QStringLiteral("1"), Qt::AlignRight)});
        FFlowRows.push_back({text(kivTrNoop("Evaporator mass flow m")), text(QStringLiteral("=")),
                             FmQeFrac = text(QStringLiteral("1"), Qt::AlignRight)});
        for (QLabel* l : FFlowRows[0])
            l->setToolTip(kivTrNoop("The mass flows are given per kg of compressor mass flow"));
        for (QLabel* l : FFlowRows[1])
            l->setToolTip(kivTrNoop("m: evaporator mass flow per kg of compressor mass flow"));
    }
    if (pressureLift) {
        FFlowRows.push_back({text(kivTrNoop("Pressure lift by the ejector")),
                             text(QStringLiteral("=")),
                             FPlift = text(QStringLiteral("1.0 bar"), Qt::AlignRight)});
        for (QLabel* l : FFlowRows.back())
            l->setToolTip(
                kivTrNoop("The ejector's outlet pressure above the evaporation pressure"));
    }
    FReasonLabel = new QLabel(FResultPanel);
    FReasonLabel->setObjectName(QStringLiteral("LblNoValidCycle"));
    SetTextColour(FReasonLabel, Qt::red);
    FReasonLabel->hide();
    LayoutResultPanel();
}

void TCyclePageWidget::LayoutTexts() {
    FCapacity->Retranslate();
    WritePointTips();
    FitTitle();
    FitControlledBoxes();
    LayoutResultPanel();
    ShowSecondLaw();
    ShowWarnings();
    SetNote(FNoteMessage);
    LayoutCOPs();
}

// The title keeps its designed font unless the text would reach the chart.
void TCyclePageWidget::FitTitle() {
    const int room = ChartX - ChartGap - TitleX;
    const int pixels = LargestFitting(TitlePixels, SmallestTitlePixels, [&](int size) {
        return QFontMetrics(kivFont(size, true)).horizontalAdvance(FTitle->text()) <= room;
    });
    FTitle->setFont(kivFont(pixels, true));
    FTitle->adjustSize();
}

// Rows at y = 5, 22, 39: names, "=", values right-aligned, units; the flow fractions to the
// right. Every column is as wide as its texts in the current language; the panel grows up to
// the chart, and the font shrinks when even that is not enough.
void TCyclePageWidget::LayoutResultPanel() {
    const int rows[] = {5, 22, 39};
    constexpr int rowHeight = 15, pad = 4, gap = 4;
    const int room = ChartX - ChartGap - Designed(FResultPanel).x();
    auto widest = [](const QFontMetrics& fm, auto labels, int column) {
        int w = 0;
        for (const auto& r : labels)
            w = std::max(w, fm.horizontalAdvance(r[column]->text()));
        return w;
    };
    struct TColumns {
        int Name, Equals, Value, Unit, FlowName, FlowValue, Needed;
    };
    auto measure = [&](const QFontMetrics& fm) {
        TColumns c{};
        c.Name = widest(fm, FResultRows, 0);
        c.Equals = fm.horizontalAdvance(QLatin1Char('='));
        c.Value =
            std::max(widest(fm, FResultRows, 2), fm.horizontalAdvance(QStringLiteral("-555.55")));
        c.Unit = widest(fm, FResultRows, 3);
        c.FlowName = widest(fm, FFlowRows, 0);
        c.FlowValue =
            std::max(widest(fm, FFlowRows, 2), fm.horizontalAdvance(QStringLiteral("99.9 bar")));
        const int energies = pad + c.Name + gap + c.Equals + gap + c.Value + gap + c.Unit;
        const int flows =
            FFlowRows.empty() ? 0 : 2 * gap + c.FlowName + gap + c.Equals + gap + c.FlowValue;
        c.Needed = energies + flows + pad;
        return c;
    };
    const int pixels = LargestFitting(ResultPixels, SmallestResultPixels, [&](int size) {
        return measure(QFontMetrics(kivFont(size))).Needed <= room;
    });
    const QFont font = kivFont(pixels);
    for (QLabel* l : FResultPanel->findChildren<QLabel*>())
        l->setFont(font);
    const TColumns c = measure(QFontMetrics(font));

    for (std::size_t i = 0; i < FResultRows.size(); ++i) {
        const auto& r = FResultRows[i];
        int x = pad;
        for (int k = 0; k < 4; ++k) {
            const int w = (k == 0 ? c.Name : k == 1 ? c.Equals : k == 2 ? c.Value : c.Unit) + 1;
            r[k]->setGeometry(x, rows[i], w, rowHeight);
            x += w - 1 + gap;
        }
    }
    const int flowX = pad + c.Name + c.Equals + c.Value + c.Unit + 5 * gap;
    for (std::size_t i = 0; i < FFlowRows.size(); ++i) {
        const auto& r = FFlowRows[i];
        r[0]->setGeometry(flowX, rows[i], c.FlowName + 1, rowHeight);
        r[1]->setGeometry(flowX + c.FlowName + gap, rows[i], c.Equals + 1, rowHeight);
        r[2]->setGeometry(flowX + c.FlowName + c.Equals + 2 * gap, rows[i], c.FlowValue + 1,
                          rowHeight);
    }
    FResultPanel->resize(std::clamp(c.Needed, FResultWidth, std::max(FResultWidth, room)), 56);
    ShowReason();
}

// The reason takes the panel's place: one line where it fits, else wrapped over the panel's
// height; a long translation shrinks its font.
void TCyclePageWidget::ShowReason() {
    const bool show = !Valid();
    for (QLabel* l : FResultPanel->findChildren<QLabel*>())
        l->setVisible(show == (l == FReasonLabel));
    if (!show) return;
    const QString text = Translated(FVerdict.Reason);
    FReasonLabel->setText(text);
    constexpr int pad = 4;
    const int room = ChartX - ChartGap - Designed(FResultPanel).x() - 2 * pad;
    const int height = 56 - 2 * 5;
    // The largest size at which the reason, wrapped to the room up to the chart, fits the panel.
    auto wrapped = [&](int size) {
        return QFontMetrics(kivFont(size))
            .boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
    };
    const int pixels = LargestFitting(ResultPixels, SmallestResultPixels,
                                      [&](int size) { return wrapped(size).height() <= height; });
    FReasonLabel->setFont(kivFont(pixels));
    const int width = wrapped(pixels).width() + 1;
    FReasonLabel->setWordWrap(QFontMetrics(FReasonLabel->font()).horizontalAdvance(text) > room);
    FResultPanel->resize(std::max(FResultPanel->width(), std::min(width, room) + 2 * pad), 56);
    FReasonLabel->setGeometry(pad, 5, FResultPanel->width() - 2 * pad, height);
    FReasonLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TCyclePageWidget::Translated(const TCycleMessage& message) {
    return QString::fromStdString(
        FormatMessage(message, kivTr(message.Text.c_str()).toStdString(), DecimalSeparator()));
}

void TCyclePageWidget::ShowResults(const TPageCaptions& c, const TCycleVerdict& verdict,
                                   double copc, double coph, const TCycleEnergies& energies,
                                   double v1) {
    FEnergies = energies;
    FCOPs = {copc, coph};
    const auto capacity = FCapacity->Capacity();
    FCapacityResults =
        verdict.Valid() && capacity ? ::CapacityResults(*capacity, energies, v1) : std::nullopt;
    FCapacity->ShowResults(FCapacityResults);
    for (int slot = 1; slot <= static_cast<int>(FPointLabels.size()); ++slot) {
        TPointLabel* label = FPointLabels[slot - 1];
        if (!label) continue;
        label->setText(QString::fromStdString(c.Point[slot]));
        label->adjustSize();
    }
    FQeVal->setText(QString::fromStdString(c.Qe));
    FWVal->setText(QString::fromStdString(c.W));
    FQcVal->setText(QString::fromStdString(c.Qc));
    if (FmQeFrac) FmQeFrac->setText(QString::fromStdString(c.MassFlowFraction));
    if (FPlift) FPlift->setText(QString::fromStdString(c.PressureLift));
    FVerdict = verdict;
    LayoutResultPanel();
    ShowCOP(copc, coph);
}

void TCyclePageWidget::ShowProgramFault() {
    for (TPointLabel* label : FPointLabels)
        if (label) label->setText(NoValue);
    TCycleVerdict fault;
    fault.Reason = {ProgramFault, {}};
    FVerdict = fault;
    FCapacityResults.reset();
    FCapacity->ShowResults(std::nullopt);
    LayoutResultPanel();
    ShowCOP(0, 0);
}

void TCyclePageWidget::ShowCOP(double copc, double coph) {
    const std::string sep = DecimalSeparator();
    auto value = [&](double cop) {
        return Valid() ? QString::fromStdString(FormatFixed(cop, 2, sep)) : NoValue;
    };
    FCOPc->setText(QStringLiteral("COP;_;c;^; = ") + value(copc));
    FCOPh->setText(QStringLiteral("COP;_;h;^; = ") + value(coph));
    ShowSecondLaw();
    ShowWarnings();
    LayoutCOPs();
}

void TCyclePageWidget::ShowSecondLaw() {
    FSecondLaw->setVisible(Valid());
    if (!Valid()) return;
    const std::string sep = DecimalSeparator();
    FSecondLaw->setText(
        kivTr("Carnot COP = %1, second-law efficiency = %2")
            .arg(QString::fromStdString(FormatFixed(FVerdict.CarnotCOP, 2, sep)),
                 QString::fromStdString(FormatFixed(FVerdict.SecondLawEfficiency, 2, sep))));
}

void TCyclePageWidget::ShowWarnings() {
    QStringList lines;
    if (Valid())
        for (const TCycleMessage& w : FVerdict.Warnings)
            lines << Translated(w);
    FWarnings->setText(lines.join(QLatin1Char('\n')));
    FWarnings->setVisible(!lines.isEmpty());
}

// The heating COP starts at its designed place unless the cooling COP reaches it; both shrink
// when together they would reach the chart.
void TCyclePageWidget::LayoutCOPs() {
    const int room = ChartX - ChartGap;
    auto fits = [&](int size) {
        for (TkivMathLabel* l : {FCOPc, FCOPh})
            l->setFont(kivFont(size, true));
        const int cEnd = COPcX + FCOPc->sizeHint().width();
        return std::max(COPhX, cEnd + COPGap) + FCOPh->sizeHint().width() <= room;
    };
    const int pixels = LargestFitting(COPPixels, SmallestCOPPixels, fits);
    fits(pixels);
    FCOPc->setGeometry(QRect(QPoint(COPcX, COPY), FCOPc->sizeHint()));
    const int hX = std::max(COPhX, FCOPc->geometry().right() + 1 + COPGap);
    FCOPh->setGeometry(QRect(QPoint(hX, COPY), FCOPh->sizeHint()));

    // Under the COPs: the second-law line, shrunk to the room before the chart.
    const int secondY = std::max(FCOPc->geometry().bottom(), FCOPh->geometry().bottom()) + 1;
    const int secondPixels = LargestFitting(SecondLawPixels, SmallestNotePixels, [&](int size) {
        return QFontMetrics(kivFont(size, true)).horizontalAdvance(FSecondLaw->text()) <=
               room - COPcX;
    });
    FSecondLaw->setFont(kivFont(secondPixels, true));
    FSecondLaw->setGeometry(COPcX, secondY, room - COPcX,
                            QFontMetrics(FSecondLaw->font()).height());

    // Above them, below the result panel and as wide: one line per warning at the largest size
    // that fits, wrapped only where even the smallest size does not.
    const int left = FResultPanel ? Designed(FResultPanel).x() : COPcX;
    const int top = FResultPanel ? Designed(FResultPanel).bottom() + 1 : COPY - 20;
    QRect box(left, top, room - left, COPY - top);
    // The note of what the program moved shares the box with the warnings, above them.
    if (FNote && !FNoteMessage.empty()) {
        QRect noteBox = box;
        if (FWarnings->isVisibleTo(this)) noteBox.setHeight(box.height() / 2);
        const int notePixels = LargestFitting(WarningPixels, SmallestWarningPixels, [&](int size) {
            return QFontMetrics(kivFont(size))
                       .boundingRect(QRect(0, 0, noteBox.width(), 10000), Qt::TextWordWrap,
                                     FNote->text())
                       .height() <= noteBox.height();
        });
        FNote->setFont(kivFont(notePixels));
        FNote->setGeometry(noteBox);
        box.setTop(noteBox.bottom() + 1);
    }
    const QStringList lines = FWarnings->text().split(QLatin1Char('\n'));
    const int warningPixels = LargestFitting(WarningPixels, SmallestWarningPixels, [&](int size) {
        const QFontMetrics fm(kivFont(size, true));
        if (fm.lineSpacing() * lines.size() > box.height()) return false;
        for (const QString& line : lines)
            if (fm.horizontalAdvance(line) > box.width()) return false;
        return true;
    });
    FWarnings->setFont(kivFont(warningPixels, true));
    FWarnings->setWordWrap(warningPixels == SmallestWarningPixels);
    FWarnings->setGeometry(box);
    FWarnings->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceFreeParts(); // laid out at the designed size, placed where the page has grown to
}

void TCyclePageWidget::AddNote() {
    FNote = new QLabel(FContent);
    FNote->setObjectName(QStringLiteral("LblNote"));
    FNote->setFont(kivFont(11));
    FNote->setWordWrap(true);
    FNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(FNote, kivNavy);
    FNote->hide();
}

void TCyclePageWidget::SetNote(const TCycleMessage& note) {
    if (!FNote) return;
    FNoteMessage = note;
    FNote->setText(note.empty() ? QString() : Translated(note));
    FNote->setVisible(!note.empty());
    LayoutCOPs();
}

void TCyclePageWidget::TakeCaption(TSliderPanel* panel, std::string& caption) {
    if (caption.empty()) return;
    panel->SetCaption(QString::fromStdString(caption));
    caption.clear();
}

std::string TCyclePageWidget::DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

TTranslate TCyclePageWidget::Translator() {
    return
        [](const std::string& text) { return kivTr(QString::fromStdString(text)).toStdString(); };
}

void TCyclePageWidget::Bind(TSliderValue& value, TSliderPanel* panel) {
    value.Position = panel->Value();
    value.OnChange = [panel](double position) { panel->SetValue(position); };
}

void TCyclePageWidget::PaintCycle(QPainter& painter) {
    if (!FRefrig.Refrigerant) return;
    Calculate();
    TCyclePlot plot(painter, TPhChartMapping::MainWindow(), FCanvas);
    DrawCycle(plot);
}

void TCyclePageWidget::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    LayoutGrowth();
}

// Above the designed size the whole page grows with the window, keeping its proportions: the
// chart and the scheme in both directions, the sliders in width, the other parts move along.
// The scroll box scrolls only below the designed size.
void TCyclePageWidget::LayoutGrowth() {
    const auto m = TPhChartMapping::MainWindow();
    const double scale = ChartScale();
    auto at = [scale](int x, int y) { return QPoint(qRound(x * scale), qRound(y * scale)); };
    const QSize chart(qRound(m.Width * scale), qRound(m.Height * scale));
    FChartBox->setGeometry(QRect(at(ChartX, 0), chart));
    FPlus->move(FChartBox->geometry().right() + 1 - PlusSize, 0);
    for (TSliderPanel* panel : FPanels) {
        panel->SetWidth(qRound(TSliderPanel::DesignedWidth * scale));
        panel->move(at(PanelColumns[panel->property(ColumnProperty).toInt()],
                       PanelRows[panel->property(RowProperty).toInt()]));
    }
    FitControlledBoxes();
    FCapacity->move(at(PanelColumns[2], PanelRows[2]));
    FContent->resize(qRound(ContentSize.width() * scale), qRound(ContentSize.height() * scale));
    PlaceFreeParts();
}

// A part still where the growth put it keeps its designed place (a new text may have changed
// its size); one moved since was placed by the page's own layout, in designed coordinates.
QRect TCyclePageWidget::Designed(const QWidget* w) const {
    const QVariant grown = w->property(GrownProperty);
    if (!grown.isValid() || grown.toRect().topLeft() != w->pos()) return w->geometry();
    const QRect designed = w->property(DesignedProperty).toRect();
    const bool resized = grown.toRect().size() != w->size();
    return {designed.topLeft(), resized ? w->size() : designed.size()};
}

// The title, scheme, point labels, result panel, COPs and lines of text, from where the page's
// layout put them at the designed size; the scheme grows with the page.
void TCyclePageWidget::PlaceFreeParts() {
    const double scale = ChartScale();
    for (QWidget* w : FContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == FChartBox || w == FPlus || w == FCapacity || qobject_cast<TSliderPanel*>(w))
            continue;
        const QRect d = Designed(w);
        const bool grows = dynamic_cast<TSchemeView*>(w) != nullptr;
        const QRect r(QPoint(qRound(d.x() * scale), qRound(d.y() * scale)),
                      grows ? d.size() * scale : d.size());
        w->setProperty(DesignedProperty, d);
        w->setGeometry(r);
        w->setProperty(GrownProperty, w->geometry());
    }
}

void TCyclePageWidget::SetDesignedRoom(const QSize& room) {
    FDesignedRoom = room;
    LayoutGrowth();
}

double TCyclePageWidget::ChartScale() const {
    if (!FDesignedRoom.isValid()) return 1;
    const QSize room = viewport()->size();
    return std::max(1.0, std::min(double(room.width()) / FDesignedRoom.width(),
                                  double(room.height()) / FDesignedRoom.height()));
}
