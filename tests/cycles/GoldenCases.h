#pragma once
// Fixed parameter sets spread over the sliders' ranges, and the values of every computation at
// them in a fixed order. The golden table (GoldenTable.inc, written by cycles_golden_writer)
// holds these values as they were before any change for speed; the results must stay bit for
// bit what they are.
#include "IsothermCurve.h"

#include <string>
#include <vector>

/// Slider positions of one parameter set, as the pages read them.
struct TGoldenParameters {
    double te;  ///< degC, evaporation temperature
    double eo;  ///< evaporator outlet setting
    double eps; ///< %, internal heat exchanger effectiveness
    double pg;  ///< bar, high pressure
    double tgo; ///< degC, gas cooler outlet temperature
    double eta; ///< %, isentropic efficiency
    double fq;  ///< %, heat-loss factor
    double tim; ///< degC, receiver temperature (gas bypass)
    double ej;  ///< %, ejector efficiency
};

extern const std::vector<TGoldenParameters> GoldenParameterSets;

/// Isotherm temperatures of the table, degC.
extern const std::vector<double> GoldenIsothermTemperatures;

struct TGoldenValue {
    std::string Name;
    double Value;
};
using TGoldenRecord = std::vector<TGoldenValue>;

/// Every slot's T, P, V, H, S and every result of a computation at the parameter set.
TGoldenRecord RecordOneStage(const TGoldenParameters& p);
TGoldenRecord RecordGasBypass(const TGoldenParameters& p);
TGoldenRecord RecordEjector(const TGoldenParameters& p);

/// The Enabled flag and the 201 points (H, P) of a curve.
TGoldenRecord RecordIsotherm(const TIsothermCurve& curve);
