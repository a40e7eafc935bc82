#include "TSliderPanel.h"

#include "CycleOptions.h"
#include "kivStyle.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace {

/// Every tick of the option's slider captioned with its value, the last one with its unit.
QStringList Numbers(TCycleOption option, const QString& lastSuffix) {
    const TCycleOptionInfo& o = CycleOption(option);
    QStringList list;
    for (int v = o.Min; v <= o.Max; v += o.TickStep)
        list << QString::number(v);
    if (!list.isEmpty()) list.last() += lastSuffix;
    return list;
}

QString UnitSuffix(TCycleOption option) {
    return QString::fromUtf8(CycleOption(option).Unit.data(),
                             qsizetype(CycleOption(option).Unit.size()));
}

TSliderKind Kind(TCycleOption option, bool tip, const QStringList& captions) {
    const TCycleOptionInfo& o = CycleOption(option);
    return {o.Min,
            o.Max,
            o.Start,
            o.TickStep,
            tip,
            captions,
            QString::fromUtf8(o.ToolTip.data(), qsizetype(o.ToolTip.size()))};
}

} // namespace

TSliderKind TSliderKind::EvaporationTemperature() {
    return Kind(coTe, true, Numbers(coTe, UnitSuffix(coTe)));
}

// Qualities (position + 100 %) left of zero, superheats in K from zero on.
TSliderKind TSliderKind::EvaporatorOutlet() {
    QStringList c = Numbers(coEo, QStringLiteral(" K"));
    for (int i = 0, v = CycleOption(coEo).Min; i < c.size() && v < 0;
         ++i, v += CycleOption(coEo).TickStep)
        c[i] = QString::number(v + 100) + QLatin1Char('%');
    return Kind(coEo, false, c);
}

TSliderKind TSliderKind::HeatExchangerEffectiveness() {
    return Kind(coIhx, true, Numbers(coIhx, UnitSuffix(coIhx)));
}

// Only every fiftieth bar is captioned: the numbers would touch.
TSliderKind TSliderKind::HighPressure() {
    QStringList c = Numbers(coPg, QString());
    for (QString& s : c)
        if (s.toInt() % 50 != 0) s.clear();
    return Kind(coPg, true, c);
}

TSliderKind TSliderKind::GasCoolerOutlet() {
    return Kind(coTgo, true, Numbers(coTgo, UnitSuffix(coTgo)));
}
TSliderKind TSliderKind::IsentropicEfficiency() {
    return Kind(coEtaIs, true, Numbers(coEtaIs, UnitSuffix(coEtaIs)));
}
TSliderKind TSliderKind::HeatLossFactor() {
    return Kind(coFQ, false, Numbers(coFQ, UnitSuffix(coFQ)));
}
TSliderKind TSliderKind::IntermediateTemperature() {
    return Kind(coTim, true, Numbers(coTim, UnitSuffix(coTim)));
}
TSliderKind TSliderKind::EjectorEfficiency() {
    return Kind(coEjectorEff, true, Numbers(coEjectorEff, QString()));
}

TSliderPanel::TSliderPanel(const TSliderKind& kind, const QString& name, QWidget* parent)
    : QFrame(parent), FKind(kind) {
    setObjectName(QStringLiteral("Panel") + name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(350, 71);

    FCaption = new QLabel(this);
    FCaption->setObjectName(QStringLiteral("Lbl") + name);
    FCaption->setFont(kivFont(11, true));
    QPalette navy = FCaption->palette();
    navy.setColor(QPalette::WindowText, kivNavy);
    FCaption->setPalette(navy);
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
    FSlider->setToolTip(kind.ToolTip);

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
