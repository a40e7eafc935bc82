#pragma once
// The controls of a page that the program itself reads and moves: slider positions, the
// "Controlled" check box, the captions the checks write and the guard that makes the slider
// handlers ignore moves made by the program. The main window binds its widgets to these.
#include "CycleMessage.h"
#include "SliderValue.h"

#include <functional>
#include <string>

/// Translation of a user-visible source text (identity when no catalogue is loaded).
using TTranslate = std::function<std::string(const std::string&)>;

/// Controls that every page has: high pressure (bar), gas cooler outlet (degC), "Controlled".
struct THighPressureControls {
    TSliderValue TBPg{coPg};
    TSliderValue TBTgo{coTgo};
    bool CBControlled = false;
    bool TBPgEnabled = true; ///< the slider is disabled while "Controlled" is ticked
    std::string LblPg;       ///< written by the optimal-pressure step
    bool FInternalCall = false;
};

struct TOneStageControls : THighPressureControls {};

struct TGasBypassControls : THighPressureControls {
    TSliderValue TBTe{coTe};   ///< degC, evaporation temperature
    TSliderValue TBTim{coTim}; ///< degC, intermediate temperature
    std::string LblTim;        ///< written by CheckGasBypassLimits
};

struct TEjectorControls : THighPressureControls {
    std::string LblTgo;          ///< written by CheckEjectorLimits
    TCycleMessage TgoCorrection; ///< what CheckEjectorLimits moved and why; empty when nothing
};
