/*
 * Builds each slider panel's caption from its current position. The option's title and unit come
 * from the cycle option table, the title is translated, and SliderCaption joins title, value and
 * suffix using the locale's decimal point. Each captions function reads the panel's value and
 * writes the caption back to that panel.
 */
#include "PageCaptions.h"

#include "CycleCaptions.h"
#include "CycleOptions.h"
#include "TSliderPanel.h"
#include "kivTr.h"

#include <QLocale>

#include <cmath>

namespace {

// The title is passed to fromUtf8 with its length, so the view does not need a terminating null.
void Write(TSliderPanel* panel, std::string_view title, double value, std::string_view suffix) {
    panel->SetCaption(QString::fromStdString(
        SliderCaption(kivTr(QString::fromUtf8(title.data(), qsizetype(title.size()))).toStdString(),
                      value, std::string(suffix), QLocale().decimalPoint().toStdString())));
}

/// The option's caption title and unit.
void Write(TSliderPanel* panel, TCycleOption option, double value) {
    const TCycleOptionInfo& o = CycleOption(option);
    Write(panel, o.Caption, value, " " + std::string(o.Unit));
}

} // namespace

namespace captions {

void EvaporationTemperature(TSliderPanel* p) {
    Write(p, coTe, p->Value());
}

void EvaporatorOutlet(TSliderPanel* p) {
    const double pos = p->Value();
    // Negative positions stand for quality, not superheat. A position of -30 shows as 70 %, and 0
    // shows as 0 K.
    if (pos >= 0)
        Write(p, CycleOption(coEo).Caption, pos, " K");
    else
        Write(p, kivTrNoop("Outlet from evaporator. Quality"), pos + 100, " %");
}

void HeatExchangerEffectiveness(TSliderPanel* p) {
    Write(p, coIhx, p->Value());
}

void HighPressure(TSliderPanel* p) {
    Write(p, coPg, p->Value());
}

void GasCoolerOutlet(TSliderPanel* p) {
    Write(p, coTgo, p->Value());
}

void IsentropicEfficiency(TSliderPanel* p) {
    Write(p, coEtaIs, p->Value());
}

void HeatLossFactor(TSliderPanel* p) {
    // Negative positions show without their sign, so -0.2 and 0.2 get the same caption.
    Write(p, coFQ, std::fabs(p->Value()));
}

void IntermediateTemperature(TSliderPanel* p) {
    Write(p, coTim, p->Value());
}

void EjectorEfficiency(TSliderPanel* p) {
    Write(p, coEjectorEff, p->Value());
}

} // namespace captions
