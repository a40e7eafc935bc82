#include "PageCaptions.h"

#include "CycleCaptions.h"
#include "TSliderPanel.h"
#include "kivTr.h"

#include <cstdlib>

namespace {

void Write(TSliderPanel* panel, const char* title, int value, const char* suffix) {
    panel->SetCaption(
        QString::fromStdString(SliderCaption(kivTr(title).toStdString(), value, suffix)));
}

} // namespace

namespace captions {

void EvaporationTemperature(TSliderPanel* p) {
    Write(p, kivTrNoop("Evaporation temperature"), p->Position(), " °C");
}

void EvaporatorOutlet(TSliderPanel* p) {
    const int pos = p->Position();
    if (pos >= 0)
        Write(p, kivTrNoop("Outlet from evaporator. Superheat"), pos, " K");
    else
        Write(p, kivTrNoop("Outlet from evaporator. Quality"), pos + 100, " %");
}

void HeatExchangerEffectiveness(TSliderPanel* p) {
    Write(p, kivTrNoop("Efficiency of internal heat exchanger"), p->Position(), " %");
}

void HighPressure(TSliderPanel* p) {
    Write(p, kivTrNoop("High pressure"), p->Position(), " bar");
}

void GasCoolerOutlet(TSliderPanel* p) {
    Write(p, kivTrNoop("Outlet temperature from gas cooler"), p->Position(), " °C");
}

void IsentropicEfficiency(TSliderPanel* p) {
    Write(p, kivTrNoop("Isentropic efficiency"), p->Position(), " %");
}

void HeatLossFactor(TSliderPanel* p) {
    Write(p, kivTrNoop("Heat loss factor"), std::abs(p->Position()), " %");
}

void IntermediateTemperature(TSliderPanel* p) {
    Write(p, kivTrNoop("Intermediate temperature"), p->Position(), " °C");
}

void EjectorEfficiency(TSliderPanel* p) {
    Write(p, kivTrNoop("Ejector efficiency"), p->Position(), " %");
}

} // namespace captions
