/*
 * Provides a framed panel for one cycle option: a bold caption, a horizontal integer slider with
 * captioned ticks, and a hidden line editor that covers the caption row when opened. The value
 * lives in FValue, a double that may hold tenths or a typed value while the slider shows the
 * rounded integer. ValueChanged follows every change, and Committed marks a finished one: a
 * released drag, a click or key step, an accepted typed value, or a Shift-arrow nudge. The event
 * filter routes double-click and Enter to the editor, Escape and focus loss to closing it, and
 * Shift-arrows to nudges. The TSliderKind factories take the range, start, tick step, unit and
 * tool tip from the CycleOption table.
 */
#include "TSliderPanel.h"

#include "CycleCaptions.h"
#include "SliderValue.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

/// Every tick of the option's slider captioned with its value, the last one with its unit.
QStringList Numbers(TCycleOption option, const QString& lastSuffix) {
    // Captions run from Min in TickStep steps up to Max, e.g. Min 0, Max 100, step 25 gives 0, 25,
    // 50, 75, 100; a step that does not divide the span leaves the last caption below Max.
    const TCycleOptionInfo& o = CycleOption(option);
    QStringList list;
    for (int v = o.Min; v <= o.Max; v += o.TickStep)
        list << QString::number(v);
    if (!list.isEmpty()) list.last() += lastSuffix;
    return list;
}

QString UnitSuffix(TCycleOption option) {
    // The unit is a string_view, so its length is passed explicitly instead of relying on a
    // terminator.
    return QString::fromUtf8(CycleOption(option).Unit.data(),
                             qsizetype(CycleOption(option).Unit.size()));
}

TSliderKind Kind(TCycleOption option, bool tip, const QStringList& captions) {
    const TCycleOptionInfo& o = CycleOption(option);
    return {option,     o.Min,
            o.Max,      o.Start,
            o.TickStep, tip,
            captions,   QString::fromUtf8(o.ToolTip.data(), qsizetype(o.ToolTip.size()))};
}

} // namespace

TSliderKind TSliderKind::EvaporationTemperature() {
    return Kind(coTe, true, Numbers(coTe, UnitSuffix(coTe)));
}

// Qualities (position + 100 %) left of zero, superheats in K from zero on.
TSliderKind TSliderKind::EvaporatorOutlet() {
    QStringList c = Numbers(coEo, QStringLiteral(" K"));
    // Walks captions and values together and stops at the first non-negative value; e.g. with Min
    // -20 and step 10, -20 becomes "80%", -10 becomes "90%", and 0 keeps "0".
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
    // Cleared entries keep their labels, so every caption still sits under its own tick index;
    // e.g. ticks 60 to 100 in tens leave only "100" visible.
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
    setFixedSize(DesignedWidth, 71);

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
    // The slider works in whole units; fractional values live only in FValue.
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
    // Kinds with Tip show the current number beside the handle while it is dragged.
    if (kind.Tip) connect(FSlider, &QSlider::sliderMoved, this, [this] { ShowTip(); });

    FValue = kind.Start;
    connect(FSlider, &QSlider::valueChanged, this, &TSliderPanel::SliderMoved);
    // A drag is one change, complete when the thumb is let go.
    connect(FSlider, &QSlider::sliderReleased, this, &TSliderPanel::Committed);
    FSlider->installEventFilter(this);
    FCaption->installEventFilter(this);

    // The field for a typed value covers the caption's row while it is open.
    FEditorRow = new QWidget(this);
    FEditorRow->setObjectName(QStringLiteral("EditRow") + name);
    FEditorRow->setGeometry(3, 1, width() - 6, 17);
    FEditorRow->setAutoFillBackground(true);
    FEditor = new QLineEdit(FEditorRow);
    FEditor->setObjectName(QStringLiteral("Edit") + name);
    FEditor->setFont(kivFont(11));
    FEditor->setGeometry(0, 0, 90, 17);
    FEditor->installEventFilter(this);
    FEditorNote = new QLabel(FEditorRow);
    FEditorNote->setFont(kivFont(10));
    FEditorNote->setGeometry(94, 0, FEditorRow->width() - 94, 17);
    connect(FEditor, &QLineEdit::returnPressed, this, [this] { AcceptEditor(); });
    FEditorRow->hide();
}

void TSliderPanel::SetWidth(int width) {
    if (width == this->width()) return;
    setFixedSize(width, height());
    // E.g. a panel 40 pixels wider than designed makes the caption 380 and the slider 375 pixels
    // wide.
    const int grown = width - DesignedWidth;
    FCaption->setGeometry(5, 2, 340 + grown, 14);
    FSlider->setGeometry(5, 15, 335 + grown, 36);
    FEditorRow->setGeometry(3, 1, width - 6, 17);
    FEditorNote->setGeometry(94, 0, FEditorRow->width() - 94, 17);
    PlaceTickCaptions();
}

int TSliderPanel::Position() const {
    return FSlider->value();
}

void TSliderPanel::SliderMoved(int position) {
    // Set by SetValue while it moves the slider, so the rounded position does not replace FValue
    // and no second ValueChanged is sent.
    if (FSettingSlider) return;
    FValue = position;
    emit ValueChanged(FValue);
    // During a drag, Committed waits for sliderReleased; a click or key step is committed at once.
    if (!FSlider->isSliderDown()) emit Committed();
}

void TSliderPanel::SetValue(double value) {
    // E.g. with a range of 0 to 100, 120 becomes 100, and 12.3 stays 12.3 while the slider shows
    // 12.
    FValue = std::clamp(value, double(FKind.Min), double(FKind.Max));
    FSettingSlider = true;
    FSlider->setValue(static_cast<int>(RoundHalfEven(FValue)));
    FSettingSlider = false;
    // Sent even when the value did not change; Committed is left to the caller.
    emit ValueChanged(FValue);
}

// A tenth of a step, kept to the tenth so repeated presses do not drift.
void TSliderPanel::NudgeTenth(int direction) {
    if (!FSlider->isEnabled()) return;
    const double step = CycleOption(FKind.Option).Step / 10.0;
    // The value is snapped to the tenth grid: with Step 1 the step is 0.1, and 12.34 plus one step
    // gives 124.4 tenths, rounded to 124, i.e. 12.4.
    const double next = std::round((FValue + direction * step) / step) * step;
    SetValue(DecimalRounded(next));
    emit Committed();
}

QString TSliderPanel::UnitText() const {
    const std::string_view unit = CycleOption(FKind.Option).Unit;
    return QString::fromUtf8(unit.data(), qsizetype(unit.size()));
}

QString TSliderPanel::RangeText() const {
    const QString unit = UnitText();
    return kivTr("%1 to %2").arg(FKind.Min).arg(FKind.Max) +
           (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

std::optional<double> TSliderPanel::ParseValue(const QString& text, const QLocale& locale,
                                               const QString& unit) {
    QString t = text.trimmed();
    // A trailing unit is accepted and removed, e.g. "12.5 K" with unit "K" gives "12.5".
    if (!unit.isEmpty() && t.endsWith(unit)) t.chop(unit.size());
    t = t.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-')); // the minus sign of typeset numbers
    // The locale's decimal separator, or a point: no group separators.
    const QString decimal = locale.decimalPoint();
    if (decimal != QStringLiteral(".")) {
        // With a comma locale, "12,5" becomes "12.5", but text holding both a comma and a point,
        // like "1.234,5", is refused.
        if (t.contains(decimal) && t.contains(QLatin1Char('.'))) return std::nullopt;
        t.replace(decimal, QStringLiteral("."));
    }
    // Plain decimals only: an optional sign, then digits with an optional point, or a point and
    // digits; exponents, inner spaces and group separators fail.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    // The text now uses a point, so the C locale parses it whatever the user's locale.
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

void TSliderPanel::OpenEditor() {
    if (!FSlider->isEnabled()) return;
    const QLocale locale;
    // The current value in the locale's decimal form, with the digits DecimalsOf gives for it.
    FEditor->setText(QString::fromStdString(
        FormatFixed(FValue, DecimalsOf(FValue), locale.decimalPoint().toStdString())));
    FEditorNote->setText(UnitText() + QStringLiteral("   ") +
                         kivTr("Allowed: %1").arg(RangeText()));
    FEditorNote->setStyleSheet(QString());
    FEditorRow->raise();
    FEditorRow->show();
    FEditor->selectAll();
    FEditor->setFocus();
}

bool TSliderPanel::AcceptEditor() {
    // Parsed with the user's locale and the unit; a refused or out-of-range entry keeps the editor
    // open with a red note and returns false.
    const std::optional<double> value = ParseValue(FEditor->text(), QLocale(), UnitText());
    QString problem;
    if (!value)
        problem = kivTr("Not a number. Allowed: %1").arg(RangeText());
    else if (*value < FKind.Min || *value > FKind.Max)
        problem = kivTr("Outside the range %1").arg(RangeText());
    if (!problem.isEmpty()) {
        FEditorNote->setText(problem);
        FEditorNote->setStyleSheet(QStringLiteral("color: red"));
        return false;
    }
    // The editor is closed and focus given back to the slider before the value is set and
    // committed.
    CloseEditor();
    SetValue(*value);
    emit Committed();
    return true;
}

void TSliderPanel::CloseEditor() {
    if (FEditorRow->isHidden()) return;
    FEditorRow->hide();
    FSlider->setFocus();
}

bool TSliderPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == FSlider || watched == FCaption)) {
        OpenEditor();
        return true;
    }
    // Losing focus closes the editor without taking the typed text; the event still goes on to the
    // editor.
    if (event->type() == QEvent::FocusOut && watched == FEditor) {
        CloseEditor();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == FEditor) {
        // In the editor only Escape is handled here; Return reaches AcceptEditor through
        // returnPressed.
        if (key->key() != Qt::Key_Escape) return false;
        CloseEditor();
        return true;
    }
    if (watched != FSlider) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        OpenEditor();
        return true;
    }
    // Unshifted arrows go on to the slider and move whole units.
    if (!(key->modifiers() & Qt::ShiftModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        NudgeTenth(+1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
        NudgeTenth(-1);
        return true;
    default:
        return false;
    }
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
    // The distance the handle's left edge can travel along the groove.
    const int span = groove.width() - handle.width();
    for (int i = 0; i < FTickLabels.size(); ++i) {
        const int value = FKind.Min + i * FKind.TickStep;
        // This is the centre of the handle at this tick's value; e.g. a range of 0 to 100, a span
        // of 300 and a value of 50 give 150 pixels plus the offsets.
        const int x = FSlider->x() + groove.x() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(FKind.Min, FKind.Max, value, span);
        QLabel* l = FTickLabels[i];
        const int w = l->fontMetrics().horizontalAdvance(l->text()) + 4;
        // Each label is its text width plus 4 pixels wide, centred on x, just below the slider's
        // bottom edge at 51.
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
    // The number is the position under the dragged handle, shown 4 pixels below its bottom-left
    // corner.
    QToolTip::showText(FSlider->mapToGlobal(handle.bottomLeft() + QPoint(0, 4)),
                       QString::number(FSlider->sliderPosition()), FSlider);
}
