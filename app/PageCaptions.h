#pragma once
// Slider captions shared by the three pages: translated title, ": ", whole number, suffix.
#include <QString>

class TSliderPanel;

namespace captions {

void EvaporationTemperature(TSliderPanel* panel);
/// Superheat for positions >= 0, quality (position + 100 %) below.
void EvaporatorOutlet(TSliderPanel* panel);
void HeatExchangerEffectiveness(TSliderPanel* panel);
void HighPressure(TSliderPanel* panel);
void GasCoolerOutlet(TSliderPanel* panel);
void IsentropicEfficiency(TSliderPanel* panel);
/// The absolute value of the position.
void HeatLossFactor(TSliderPanel* panel);
void IntermediateTemperature(TSliderPanel* panel);
void EjectorEfficiency(TSliderPanel* panel);

} // namespace captions
