#pragma once
// The thinned reference tables of tests/fluids/reference (tools/fit/thin_reference.py): states of
// an independent high-accuracy property library, SI units. A cell the library left empty is NaN.
#include <string>
#include <vector>

/// Saturated liquid (at the bubble point) and saturated vapour (at the dew point) at one T.
struct TReferenceSaturation {
    double T = 0;       ///< K
    double PBubble = 0; ///< Pa; pure fluids: the saturation pressure
    double PDew = 0;    ///< Pa; pure fluids: the saturation pressure
    double RhoLiq = 0;  ///< kg/m3
    double RhoVap = 0;  ///< kg/m3
    double HLiq = 0;    ///< J/kg
    double HVap = 0;    ///< J/kg
    double MuLiq = 0;   ///< Pa s
    double MuVap = 0;   ///< Pa s
    double CondLiq = 0; ///< W/(m K)
    double CondVap = 0; ///< W/(m K)
};

enum class TReferencePhase { Liquid, Gas, Supercritical };

/// One point of the single-phase grid.
struct TReferenceState {
    double T = 0; ///< K
    double P = 0; ///< Pa
    TReferencePhase Phase = TReferencePhase::Gas;
    double Rho = 0; ///< kg/m3
    double H = 0;   ///< J/kg
};

struct TReferenceTable {
    double TCrit = 0;                             ///< K, the library's own critical point
    double PCrit = 0;                             ///< Pa
    double RhoCrit = 0;                           ///< kg/m3
    bool Blend = false;                           ///< separate bubble and dew pressures
    std::vector<TReferenceSaturation> Saturation; ///< ascending T
    std::vector<TReferenceState> SinglePhase;
};

/// Folder of the thinned tables of one fluid, e.g. ReferenceFolder("R22").
std::string ReferenceFolder(const std::string& Name);

/// Reads Folder/critical.csv, saturation.csv and single_phase.csv; raises std::runtime_error
/// naming the file when one is missing or malformed.
TReferenceTable ReadReferenceTable(const std::string& Folder);

/// T where the dew pressure of the table equals P, by quadratic interpolation of T over ln P
/// between the three nearest rows; NaN outside the table.
double ReferenceDewTemperature(const TReferenceTable& Table, double P);
