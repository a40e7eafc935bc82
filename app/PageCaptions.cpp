#include "PageCaptions.h"

#include "CycleCaptions.h"
#include "CycleOptions.h"
#include "TSliderPanel.h"
#include "kivTr.h"

#include <cstdlib>

namespace {

void Write(TSliderPanel* panel, std::string_view title, int value, std::string_view suffix) {
    panel->SetCaption(QString::fromStdString(
        SliderCaption(kivTr(QString::fromUtf8(title.data(), qsizetype(title.size()))).toStdString(),
                      value, std::string(suffix))));
}

/// The option's caption title and unit.
void Write(TSliderPanel* panel, TCycleOption option, int value) {
    const TCycleOptionInfo& o = CycleOption(option);
    Write(panel, o.Caption, value, " " + std::string(o.Unit));
}

} // namespace

namespace captions {

void EvaporationTemperature(TSliderPanel* p) {
    Write(p, coTe, p->Position());
}

void EvaporatorOutlet(TSliderPanel* p) {
    const int pos = p->Position();
    if (pos >= 0)
        Write(p, CycleOption(coEo).Caption, pos, " K");
    else
        Write(p, kivTrNoop("Outlet from evaporator. Quality"), pos + 100, " %");
}

void HeatExchangerEffectiveness(TSliderPanel* p) {
    Write(p, coIhx, p->Position());
}

void HighPressure(TSliderPanel* p) {
    Write(p, coPg, p->Position());
}

void GasCoolerOutlet(TSliderPanel* p) {
    Write(p, coTgo, p->Position());
}

void IsentropicEfficiency(TSliderPanel* p) {
    Write(p, coEtaIs, p->Position());
}

void HeatLossFactor(TSliderPanel* p) {
    Write(p, coFQ, std::abs(p->Position()));
}

void IntermediateTemperature(TSliderPanel* p) {
    Write(p, coTim, p->Position());
}

void EjectorEfficiency(TSliderPanel* p) {
    Write(p, coEjectorEff, p->Position());
}

} // namespace captions
