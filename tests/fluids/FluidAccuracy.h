#pragma once
// How far a fluid model lies from the reference tables. One row per fluid (AccuracyRows.cpp)
// says which quantities apply and how far each may lie; the accuracy test checks the rows,
// fluids_measure prints them as the tables of docs/fluids.md (which a test compares with the
// file), and the same measurement gives each fluid's accuracy envelope and the choice of its
// liquid branch, which the fluids layer stores (MeasuredLimits.cpp).
#include "CRefrigWrapper.h"
#include "ReferenceTable.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

/// Largest deviation allowed per quantity; 0 leaves the quantity unchecked.
struct TTolerances {
    double PDew = 0;         ///< %, saturation (dew) pressure
    double PBubble = 0;      ///< %, bubble pressure, where the table has one
    double RhoLiq = 0;       ///< %, saturated liquid density
    double RhoVap = 0;       ///< %, saturated vapour density
    double Latent = 0;       ///< %, enthalpy of vaporisation h''(T) - h'(T)
    double Rho = 0;          ///< %, single-phase density on the grid
    double DeltaH = 0;       ///< kJ/kg, single-phase h minus the saturated liquid's h at the anchor
    double LiquidRho = 0;    ///< %, compressed liquid from the saturated liquid (vapour models)
    double LiquidDeltaH = 0; ///< kJ/kg, the same liquid's h minus h' at the anchor
    double Glide = 0; ///< K, dew minus bubble temperature at the bubble pressure of the anchor
};

/// The targets of a pure fluid or azeotrope.
inline constexpr TTolerances PureFluidTargets{
    .PDew = 1, .RhoLiq = 2, .RhoVap = 2, .Latent = 2, .Rho = 2, .DeltaH = 2};
/// The targets of a blend computed as an azeotrope: those of a pure fluid, its bubble pressure
/// as its dew pressure, and the glide.
inline constexpr TTolerances AzeotropeTargets{.PDew = 1,
                                              .PBubble = 1,
                                              .RhoLiq = 2,
                                              .RhoVap = 2,
                                              .Latent = 2,
                                              .Rho = 2,
                                              .DeltaH = 2,
                                              .Glide = 0.5};
/// The targets of a zeotropic blend.
inline constexpr TTolerances BlendTargets{.PDew = 2, .PBubble = 2, .RhoLiq = 5, .Glide = 0.5};
/// What a compressed liquid answered from the saturated liquid must meet to be answered.
inline constexpr TTolerances CompressedLiquidTargets{.LiquidRho = 2, .LiquidDeltaH = 5};

struct TAccuracyRow {
    std::string RNumber; ///< as the wrapper selects it
    std::string Folder;  ///< reference folder, tests/fluids/reference/<Folder>
    std::string Family;  ///< heading of docs/fluids.md the row belongs under
    std::string Source;  ///< where the coefficients come from, as the docs table shows it
    TTolerances Tol;
    /// The targets its envelope is measured by: PureFluidTargets, AzeotropeTargets or
    /// BlendTargets (quantities the row does not compare are left out).
    TTolerances Targets = PureFluidTargets;
    /// Compressed-liquid and dense supercritical states of the grid are compared with the
    /// equation of state; without, gas and supercritical states up to the critical density.
    bool Liquid = false;
    double AnchorT = 273.15; ///< K; h' is taken at the tabulated saturation T nearest to it
    /// Pa; single-phase states above it are left out, for forms that do not reach PMax (0:
    /// PMax).
    double PLimit = 0;
    double TSatLow = 0;  ///< K, saturation states compared from here; 0: TMIN
    double TSatHigh = 0; ///< K, and up to here; 0: 3 K below the critical temperature
    /// States compared where the model may give no value (it refuses them; docs/fluids.md
    /// says why), over all quantities.
    int NoValue = 0;
};

/// Every fluid with reference data, in the order of docs/fluids.md.
const std::vector<TAccuracyRow>& AccuracyRows();

/// Test output names a row by its fluid.
inline void PrintTo(const TAccuracyRow& Row, std::ostream* Out) {
    *Out << Row.RNumber;
}

enum class TAccuracyQuantity {
    PDew,
    PBubble,
    RhoLiq,
    RhoVap,
    Latent,
    Rho,
    DeltaH,
    LiquidRho,
    LiquidDeltaH,
    Glide
};
inline constexpr int AccuracyQuantityCount = 10;

/// Tolerance of Q in Tol.
double ToleranceOf(const TTolerances& Tol, TAccuracyQuantity Q);
/// Short name of Q, e.g. "saturated liquid density".
const char* NameOf(TAccuracyQuantity Q);
/// Unit of the deviation of Q: "%", "kJ/kg" or "K".
const char* UnitOf(TAccuracyQuantity Q);

/// The worst deviation of one quantity over the states compared, with its place.
struct TWorstDeviation {
    double Deviation = 0; ///< signed, model minus reference, in UnitOf, over the values given
    double T = 0;         ///< K, where it occurs
    double P = 0;         ///< Pa, where it occurs (0 for saturation quantities)
    int Count = 0;        ///< states compared
    int NoValue = 0;      ///< states where the model gave ErrorValue (counted as failures)
};

/// One state compared: a saturation row (P = 0) or a grid state, and whether every quantity
/// compared there met its target (else the first that did not).
struct TComparedState {
    double T = 0;    ///< K
    double P = 0;    ///< Pa; 0 for a saturation row
    double PSat = 0; ///< Pa, the table's (dew) saturation pressure of a saturation row
    bool Met = true; ///< every target met
    TAccuracyQuantity Missed = TAccuracyQuantity::PDew;
};

struct TAccuracyReport {
    std::array<TWorstDeviation, AccuracyQuantityCount> Worst;
    double TSatLow = 0, TSatHigh = 0;                  ///< K, saturation range compared
    double TGridLow = 0, TGridHigh = 0, PGridHigh = 0; ///< K, K, Pa, single-phase states compared
    double TAnchor = 0;                                ///< K
    /// Every state compared for the envelope, against the row's Targets.
    std::vector<TComparedState> States;
    /// Where the compressed liquid from the saturated liquid meets CompressedLiquidTargets
    /// (TMax 0: nowhere, or not measured).
    TLiquidDomain Liquid;

    const TWorstDeviation& operator[](TAccuracyQuantity Q) const {
        return Worst[static_cast<std::size_t>(Q)];
    }
    TWorstDeviation& operator[](TAccuracyQuantity Q) { return Worst[static_cast<std::size_t>(Q)]; }
};

/// Saturation rows from TMIN to 3 K below the lower of the two critical temperatures (or the
/// row's narrower range), every one of them, both ends included, with saturation pressures up
/// to PMax; single-phase states inside TMIN..TMax and up to PMax, of the phases the row
/// compares, outside the critical region (0.95..1.05 Tc with 0.8..1.5 pc, of the model or the
/// table); compressed-liquid states of the grid for models whose liquid is not their equation's,
/// answered from the saturated liquid whatever the model's choice is. The wrapper must hold the
/// row's fluid, in SI units.
TAccuracyReport MeasureAccuracy(const TRefrigerantWrapper& Wrapper, const TReferenceTable& Table,
                                const TAccuracyRow& Row);

/// The report of a row, measured once per program run (the tables are read once).
const TAccuracyReport& MeasuredReport(const TAccuracyRow& Row);

/// The largest range of the states compared, containing the anchor, in which every target is
/// met: a box TLow..THigh by 0..PHigh cut where states miss, keeping as many as it can. A
/// bound that no state cut keeps its reason empty.
TAccuracyEnvelope EnvelopeOf(const TAccuracyReport& Report, const TAccuracyRow& Row);

/// The domain T..T x 0..P holding no compressed-liquid state that misses, with the most that
/// meet (the anchor inside), as the envelope's single-phase box.
TLiquidDomain LiquidDomainOf(const std::vector<TComparedState>& States, double Anchor);

/// The liquid branch the measurement chooses for a model whose liquid is not its equation's:
/// SaturatedLiquid (inside the report's Liquid domain) where compressed-liquid states meet
/// CompressedLiquidTargets, else None.
TLiquidModel LiquidModelOf(const TAccuracyReport& Report);

/// @name The text of docs/fluids.md the measurement gives
/// @{
/// The accuracy table of one family (header and one line per row).
std::string AccuracyTable(const std::string& Family);
/// The table of every row's envelope and liquid branch.
std::string EnvelopeTable();
/// Every family of the rows, in order.
std::vector<std::string> AccuracyFamilies();
/// @}
