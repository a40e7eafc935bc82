#include "TSliderPanel.h"

#include "kivStyle.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace {

QStringList Numbers(int from, int to, int step, const QString& lastSuffix) {
    QStringList list;
    for (int v = from; v <= to; v += step)
        list << QString::number(v);
    if (!list.isEmpty()) list.last() += lastSuffix;
    return list;
}

} // namespace

TSliderKind TSliderKind::EvaporationTemperature() {
    return {-50, 15, 0, 5, true, Numbers(-50, 15, 5, QStringLiteral("°C"))};
}

TSliderKind TSliderKind::EvaporatorOutlet() {
    QStringList c = Numbers(70, 95, 5, QString());
    for (QString& s : c)
        s += QLatin1Char('%');
    c << Numbers(0, 15, 5, QStringLiteral(" K"));
    return {-30, 15, 0, 5, false, c};
}

TSliderKind TSliderKind::HeatExchangerEffectiveness() {
    return {0, 100, 30, 10, true, Numbers(0, 100, 10, QStringLiteral("%"))};
}

TSliderKind TSliderKind::HighPressure() {
    QStringList c;
    for (int v = 50; v <= 200; v += 10)
        c << (v % 50 == 0 ? QString::number(v) : QString());
    return {50, 200, 90, 10, true, c};
}

TSliderKind TSliderKind::GasCoolerOutlet() {
    return {0, 50, 25, 5, true, Numbers(0, 50, 5, QStringLiteral("°C"))};
}
TSliderKind TSliderKind::IsentropicEfficiency() {
    return {10, 100, 67, 10, true, Numbers(10, 100, 10, QStringLiteral("%"))};
}
TSliderKind TSliderKind::HeatLossFactor() {
    return {0, 100, 15, 10, false, Numbers(0, 100, 10, QStringLiteral("%"))};
}
TSliderKind TSliderKind::IntermediateTemperature() {
    return {-40, 25, 10, 5, true, Numbers(-40, 25, 5, QStringLiteral("°C"))};
}
TSliderKind TSliderKind::EjectorEfficiency() {
    return {0, 100, 30, 10, true, Numbers(0, 100, 10, QString())};
}

TSliderPanel::TSliderPanel(const TSliderKind& kind, const QString& name, QWidget* parent)
    : QFrame(parent), FKind(kind) {
    setObjectName(QStringLiteral("Panel") + name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(350, 71);

    FCaption = new QLabel(this);
    FCaption->setObjectName(QStringLiteral("Lbl") + name);
    FCaption->setFont(kivFont(11, true));
    FCaption->setStyleSheet(QStringLiteral("color: navy"));
    FCaption->setGeometry(5, 2, 340, 14);

    FSlider = new QSlider(Qt::Horizontal, this);
    FSlider->setObjectName(QStringLiteral("TB") + name);
    FSlider->setGeometry(5, 15, 335, 36);
    FSlider->setRange(kind.Min, kind.Max);
    FSlider->setValue(kind.Start);
    FSlider->setTickPosition(QSlider::TicksBothSides);
    FSlider->setTickInterval(kind.TickStep);
    FSlider->setSingleStep(1);
    FSlider->setPageStep(kind.TickStep);

    for (const QString& text : kind.TickCaptions) {
        auto* l = new QLabel(text, this);
        l->setFont(kivFont(9));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        FTickLabels << l;
    }
    PlaceTickCaptions();
    if (kind.Tip) connect(FSlider, &QSlider::sliderMoved, this, [this] { ShowTip(); });
}

int TSliderPanel::Position() const {
    return FSlider->value();
}

void TSliderPanel::SetCaption(const QString& text) {
    FCaption->setText(text);
}

// Centres each caption under its tick, using the style's own thumb geometry.
void TSliderPanel::PlaceTickCaptions() {
    QStyleOptionSlider opt;
    opt.initFrom(FSlider);
    opt.orientation = Qt::Horizontal;
    opt.minimum = FKind.Min;
    opt.maximum = FKind.Max;
    opt.tickPosition = QSlider::TicksBothSides;
    opt.rect = QRect(0, 0, FSlider->width(), FSlider->height());
    const QRect handle =
        FSlider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, FSlider);
    const QRect groove =
        FSlider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, FSlider);
    const int span = groove.width() - handle.width();
    for (int i = 0; i < FTickLabels.size(); ++i) {
        const int value = FKind.Min + i * FKind.TickStep;
        const int x = FSlider->x() + groove.x() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(FKind.Min, FKind.Max, value, span);
        QLabel* l = FTickLabels[i];
        const int w = l->fontMetrics().horizontalAdvance(l->text()) + 4;
        l->setGeometry(x - w / 2, 53, w, 14);
    }
}

void TSliderPanel::ShowTip() {
    QStyleOptionSlider opt;
    opt.initFrom(FSlider);
    opt.orientation = Qt::Horizontal;
    opt.minimum = FSlider->minimum();
    opt.maximum = FSlider->maximum();
    opt.sliderPosition = FSlider->sliderPosition();
    opt.sliderValue = FSlider->value();
    opt.tickPosition = FSlider->tickPosition();
    const QRect handle =
        FSlider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, FSlider);
    QToolTip::showText(FSlider->mapToGlobal(handle.bottomLeft() + QPoint(0, 4)),
                       QString::number(FSlider->sliderPosition()), FSlider);
}
