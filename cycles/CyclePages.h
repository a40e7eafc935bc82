#pragma once
// Parameter sets, state points and results of the three pages. The slider handlers write the
// parameters, the computations read them and overwrite every state and result.
//
// State arrays hold SI units after a computation (K, Pa, m3/kg, J/kg, J/(kg K)); the paint
// handler converts P to bar and H to kJ/kg in place before drawing (ConvertToDrawingUnits).
// The evaporator outlet setting e: e >= 0 is a superheat of e kelvin, e < 0 a two-phase outlet
// of quality (e + 100) / 100.
#include "CycleMessage.h"
#include "CycleOptions.h"
#include "IsothermCurve.h"
#include "Slots.h"

/// Page 1: one stage with internal heat exchanger.
struct TOneStagePage {
    double FTe = OptionStartSI(coTe);       ///< K, evaporation temperature
    double FPg = OptionStartSI(coPg);       ///< Pa, high pressure
    double FEtaIs = OptionStartSI(coEtaIs); ///< isentropic efficiency of the compressor
    double FfQ = OptionStartSI(coFQ);       ///< %, share of the compressor work lost as heat
    double FTgO = OptionStartSI(coTgo);     ///< K, gas cooler outlet temperature
    double FEo = OptionStartSI(coEo);       ///< evaporator outlet setting
    double FepsT = OptionStartSI(coIhx);    ///< effectiveness of the internal heat exchanger

    TSlotArray<6> T, P, V, H, S;
    double h2w = 0; ///< J/kg, compressor outlet before the heat loss (never converted)
    double FCOPc = 0;
    double FCOPh = 0;
    bool FLiqWarn = false;  ///< compressor inlet is wet
    double X5 = 0;          ///< quality at the evaporator inlet
    TCycleMessage FFailure; ///< why a step could not be computed; empty when every step was
    TIsothermArray<6> Isotherm;
};

/// Page 2: one stage with receiver at intermediate pressure and flash-gas bypass.
/// Slot 9 repeats slot 8; slots 10, 11, 12 carry scheme numbers 9, 10, 11.
struct TGasBypassPage {
    double FTeGasBypass = OptionStartSI(coTe);
    double FPgGasBypass = OptionStartSI(coPg);
    double FEtaIsGasBypass = OptionStartSI(coEtaIs);
    double FfQGasBypass = OptionStartSI(coFQ);
    double FTgOGasBypass = OptionStartSI(coTgo);
    double FEoGasBypass = OptionStartSI(coEo);
    double FepsTGasBypass = OptionStartSI(coIhx);
    double FTimGasBypass = OptionStartSI(coTim); ///< K, receiver temperature

    TSlotArray<12> FT, FP, FV, FH, FS;
    double h2wGasBypass = 0;
    double FCOPGasBypassC = 0;
    double FCOPGasBypassH = 0;
    bool FLiqWarnGasBypass = false;
    double X5 = 0; ///< receiver inlet quality = flash gas per kg of compressor flow
    TCycleMessage FFailure;
    TIsothermArray<12> FIsotherm;
};

/// Page 3: one stage with two-phase ejector and separator.
/// Slot 9 repeats slot 8; slots 11 and 12 repeat slot 10 (scheme number 9).
struct TEjectorPage {
    double FTeEjector = OptionStartSI(coTe);
    double FPgEjector = OptionStartSI(coPg);
    double FEtaIsEjector = OptionStartSI(coEtaIs);
    double FfQEjector = OptionStartSI(coFQ);
    double FTgOEjector = OptionStartSI(coTgo);
    double FEoEjector = OptionStartSI(coEo);
    double FepsTEjector = OptionStartSI(coIhx);
    double FEpsEjector = OptionStartSI(coEjectorEff); ///< ejector efficiency
    double FTimEjector = 278.15; ///< K, separator temperature: a result of every computation

    TSlotArray<12> ET, EP, EV, EH, ES;
    double h2wEjector = 0;
    double FCOPEjectorC = 0;
    double FCOPEjectorH = 0;
    bool FLiqWarnEjector = false;
    double X5 = 0;              ///< ejector outlet quality, 1 / (1 + m)
    double P_interm = 0;        ///< Pa, separator pressure; kept for the next limit check
    double FmEjector = 0;       ///< kg of suction (evaporator) flow per kg of motive flow
    int FPasses = 0;            ///< passes of the separator-pressure iteration (at most 26)
    double FPressureChange = 0; ///< relative change of P_interm in the last pass
    bool FBracketed = false;    ///< the iteration failed; P_interm comes from the bracketing solve
    double FEnergyResidual = 0; ///< J/kg, energy balance of the result; zero when consistent
    TCycleMessage FFailure;
    TIsothermArray<12> EIsotherm;
};
