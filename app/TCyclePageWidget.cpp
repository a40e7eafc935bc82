#include "TCyclePageWidget.h"

#include "CkivMathLabel.h"
#include "CycleCaptions.h"
#include "PhChartRenderer.h"
#include "SchemeView.h"
#include "TErrorReport.h"
#include "TSliderPanel.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QCheckBox>
#include <QFrame>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ChartX = 422;
const int PanelColumns[] = {3, 359, 715};
const int PanelRows[] = {450, 527, 604};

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
    setFixedSize(m.Width, m.Height);
}

void TChartBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Every drawing starts on a clean chart.
    painter.drawImage(QPoint(0, 0), TPhChartRenderer::Picture(TPhChartMapping::MainWindow(),
                                                              devicePixelRatioF()));
    if (OnPaint) OnPaint(painter);
}

void TChartBox::mouseDoubleClickEvent(QMouseEvent*) {
    emit DoubleClicked();
}

// --- Page ------------------------------------------------------------------------------------

TCyclePageWidget::TCyclePageWidget(const QString& name, const QString& title, TPlantVariant variant,
                                   TRefrigerantWrapper& refrig, QWidget* parent)
    : QScrollArea(parent), FRefrig(refrig) {
    setObjectName(QStringLiteral("ScrollBox") + name);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    FContent = new QWidget;
    FContent->setObjectName(QStringLiteral("Content") + name);
    FContent->setFixedSize(1066, 680);
    FContent->setAutoFillBackground(true);
    setWidget(FContent);

    auto* titleLabel = new QLabel(title, FContent);
    titleLabel->setObjectName(QStringLiteral("LblTitle") + name);
    titleLabel->setFont(kivFont(27, true));
    titleLabel->setStyleSheet(QStringLiteral("color: navy"));
    titleLabel->move(16, 12);

    auto* scheme = new TSchemeView(variant, FContent);
    scheme->setGeometry(TPlantScheme::MainWindowRect());
    scheme->setAttribute(Qt::WA_TransparentForMouseEvents); // the point labels lie on top

    FChartBox = new TChartBox(QStringLiteral("PBCycle") + name, FContent);
    FChartBox->move(ChartX, 0);
    FChartBox->OnPaint = [this](QPainter& p) { PaintGuarded(p); };
    connect(FChartBox, &TChartBox::DoubleClicked, this, &TCyclePageWidget::DetailedRequested);

    FPlus = new QToolButton(FContent);
    FPlus->setObjectName(QStringLiteral("BitBtn") + name);
    FPlus->setGeometry(1037, 0, 25, 25);
    FPlus->setIcon(GreenPlusIcon());
    FPlus->setIconSize(QSize(16, 16));
    FPlus->setToolTip(QStringLiteral("Detailed results"));
    connect(FPlus, &QToolButton::clicked, this, &TCyclePageWidget::DetailedRequested);

    FCOPc = new TkivMathLabel(QStringLiteral("COP;_;c;^; = 2.54"), FContent);
    FCOPh = new TkivMathLabel(QStringLiteral("COP;_;h;^; = 3.54"), FContent);
    int x = 40;
    for (TkivMathLabel* l : {FCOPc, FCOPh}) {
        l->setFont(kivFont(24, true));
        l->setStyleSheet(QStringLiteral("color: navy"));
        l->SetIsMath(true);
        l->SetAutoSize(true);
        l->move(x, 391);
        x = 215;
    }
    FCOPc->setObjectName(QStringLiteral("MLblCOPc") + name);
    FCOPh->setObjectName(QStringLiteral("MLblCOPh") + name);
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

TSliderPanel* TCyclePageWidget::AddPanel(const TSliderKind& kind, const QString& name, int column,
                                         int row) {
    auto* panel = new TSliderPanel(kind, name, FContent);
    panel->move(PanelColumns[column], PanelRows[row]);
    return panel;
}

QCheckBox* TCyclePageWidget::AddControlledBox(TSliderPanel* panel, const QString& name) {
    auto* box = new QCheckBox(QStringLiteral("Controlled"), panel);
    box->setObjectName(name);
    box->setFont(kivFont(11));
    box->move(257, 1);
    box->adjustSize();
    panel->Caption()->setFixedWidth(250); // leaves the box its place
    box->raise();
    return box;
}

void TCyclePageWidget::AddPointLabel(int slot, const QString& name, int x, int y) {
    if (static_cast<int>(FPointLabels.size()) < slot) FPointLabels.resize(slot, nullptr);
    auto* label = new TPointLabel(name, x, y, FContent);
    FPointLabels[slot - 1] = label;
    connect(label, &TPointLabel::Clicked, this, [this, label] {
        label->Tag = label->Tag != 0 ? 0 : 1;
        label->setStyleSheet(label->Tag != 0 ? QStringLiteral("color: red") : QString());
        Invalidate();
    });
}

void TCyclePageWidget::AddResultPanel(int x, int width, bool massFlows, bool pressureLift) {
    FResultPanel = new QFrame(FContent);
    FResultPanel->setObjectName(QStringLiteral("PanelResults"));
    FResultPanel->setGeometry(x, 312, width, 56);
    FResultPanel->setAutoFillBackground(true);
    FResultPanel->setStyleSheet(QStringLiteral("QFrame#PanelResults { background: white; }"));
    FResultWidth = width;
    auto text = [this](const QString& t, Qt::Alignment a = Qt::AlignLeft) {
        auto* l = new QLabel(t, FResultPanel);
        l->setFont(kivFont(11));
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    };
    const char* names[] = {"Qe", "W", "Qc"};
    QLabel** values[] = {&FQeVal, &FWVal, &FQcVal};
    for (int i = 0; i < 3; ++i) {
        FResultRows.push_back({text(QString::fromLatin1(names[i])), text(QStringLiteral("=")),
                               *values[i] = text(QStringLiteral("555.55"), Qt::AlignRight),
                               text(QStringLiteral("kJ/kg"))});
    }
    if (massFlows) {
        FFlowRows.push_back({text(QStringLiteral("Massflow fraction in compressor")),
                             text(QStringLiteral("=")), text(QStringLiteral("1"), Qt::AlignRight)});
        FFlowRows.push_back({text(QStringLiteral("Massflow fraction in evaporator")),
                             text(QStringLiteral("=")),
                             FmQeFrac = text(QStringLiteral("1"), Qt::AlignRight)});
    }
    if (pressureLift)
        FFlowRows.push_back({text(QStringLiteral("Pressure lift by the ejector")),
                             text(QStringLiteral("=")),
                             FPlift = text(QStringLiteral("1.0 bar"), Qt::AlignRight)});
    LayoutResultPanel();
}

// Rows at y = 5, 22, 39; the flow fractions to the right, as wide as their texts need in the
// current language (the panel grows rather than clip them).
void TCyclePageWidget::LayoutResultPanel() {
    const int rows[] = {5, 22, 39};
    const QFontMetrics fm(kivFont(11));
    for (std::size_t i = 0; i < FResultRows.size(); ++i) {
        const auto& r = FResultRows[i];
        r[0]->setGeometry(4, rows[i], 22, 15);
        r[1]->setGeometry(26, rows[i], 10, 15);
        r[2]->setGeometry(34, rows[i], 48, 15);
        r[3]->setGeometry(86, rows[i], 40, 15);
    }
    int labelWidth = 0;
    for (const auto& r : FFlowRows)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(r[0]->text()));
    const int left = 134, valueWidth = 52;
    for (std::size_t i = 0; i < FFlowRows.size(); ++i) {
        const auto& r = FFlowRows[i];
        r[0]->setGeometry(left, rows[i], labelWidth + 2, 15);
        r[1]->setGeometry(left + labelWidth + 6, rows[i], 10, 15);
        r[2]->setGeometry(left + labelWidth + 14, rows[i], valueWidth, 15);
    }
    const int needed = FFlowRows.empty() ? 0 : left + labelWidth + 14 + valueWidth + 4;
    FResultPanel->resize(std::max(FResultWidth, needed), 56);
}

void TCyclePageWidget::ShowCaptions(const TPageCaptions& c) {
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
}

void TCyclePageWidget::ShowCOP(double copc, double coph) {
    const std::string sep = DecimalSeparator();
    FCOPc->setText(QStringLiteral("COP;_;c;^; = ") +
                   QString::fromStdString(FormatFixed(copc, 2, sep)));
    FCOPh->setText(QStringLiteral("COP;_;h;^; = ") +
                   QString::fromStdString(FormatFixed(coph, 2, sep)));
}

std::string TCyclePageWidget::DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

TTranslate TCyclePageWidget::Translator() {
    return
        [](const std::string& text) { return kivTr(QString::fromStdString(text)).toStdString(); };
}

void TCyclePageWidget::Bind(TSliderValue& value, TSliderPanel* panel) {
    value.Position = panel->Position();
    value.OnChange = [panel](int position) { panel->Slider()->setValue(position); };
}

void TCyclePageWidget::PaintGuarded(QPainter& painter) {
    try {
        PaintCycle(painter);
    } catch (const std::exception& e) {
        // The chart shows without the cycle; the next repaint computes again.
        TErrorReport::Report(QString::fromUtf8(e.what()),
                             objectName() + QStringLiteral(": repaint"));
    }
}
