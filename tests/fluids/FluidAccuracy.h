#pragma once
// How far a fluid model lies from the reference tables. One row per fluid (AccuracyRows.cpp)
// says which quantities apply and how far each may lie; the accuracy test checks the rows and
// fluids_measure prints them as the table of docs/fluids.md.
#include "CRefrigWrapper.h"
#include "ReferenceTable.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

/// Largest deviation allowed per quantity; 0 leaves the quantity unchecked.
struct TTolerances {
    double PDew = 0;    ///< %, saturation (dew) pressure
    double PBubble = 0; ///< %, bubble pressure of a blend
    double RhoLiq = 0;  ///< %, saturated liquid density
    double RhoVap = 0;  ///< %, saturated vapour density
    double Latent = 0;  ///< %, enthalpy of vaporisation
    double Rho = 0;     ///< %, single-phase density on the grid
    double DeltaH = 0;  ///< kJ/kg, single-phase h minus the saturated liquid's h at the anchor
    double Glide = 0;   ///< K, dew minus bubble temperature at the bubble pressure of the anchor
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

struct TAccuracyRow {
    std::string RNumber; ///< as the wrapper selects it
    std::string Folder;  ///< reference folder, tests/fluids/reference/<Folder>
    std::string Family;  ///< heading of docs/fluids.md the row belongs under
    std::string Source;  ///< where the coefficients come from, as the docs table shows it
    TTolerances Tol;
    /// Compressed-liquid and dense supercritical states of the grid are compared too; without,
    /// gas and supercritical states up to the critical density.
    bool Liquid = false;
    double AnchorT = 273.15; ///< K; h' is taken at the tabulated saturation T nearest to it
    /// Pa; single-phase states above it are left out, for forms that do not reach PMax (0:
    /// PMax).
    double PLimit = 0;
    double TSatLow = 0;  ///< K, saturation states compared from here; 0: TMIN
    double TSatHigh = 0; ///< K, and up to here; 0: 3 K below the critical temperature
};

/// Every fluid with reference data, in the order of docs/fluids.md.
const std::vector<TAccuracyRow>& AccuracyRows();

/// Test output names a row by its fluid.
inline void PrintTo(const TAccuracyRow& Row, std::ostream* Out) {
    *Out << Row.RNumber;
}

enum class TAccuracyQuantity { PDew, PBubble, RhoLiq, RhoVap, Latent, Rho, DeltaH, Glide };
inline constexpr int AccuracyQuantityCount = 8;

/// Tolerance of Q in Tol.
double ToleranceOf(const TTolerances& Tol, TAccuracyQuantity Q);
/// Short name of Q, e.g. "saturated liquid density".
const char* NameOf(TAccuracyQuantity Q);
/// Unit of the deviation of Q: "%", "kJ/kg" or "K".
const char* UnitOf(TAccuracyQuantity Q);

/// The worst deviation of one quantity over the states compared, with its place.
struct TWorstDeviation {
    double Deviation = 0; ///< signed, model minus reference, in UnitOf
    double T = 0;         ///< K, where it occurs
    double P = 0;         ///< Pa, where it occurs (0 for saturation quantities)
    int Count = 0;        ///< states compared
    int NoValue = 0;      ///< states where the model gave ErrorValue (counted as failures)
};

struct TAccuracyReport {
    std::array<TWorstDeviation, AccuracyQuantityCount> Worst;
    double TSatLow = 0, TSatHigh = 0;                  ///< K, saturation range compared
    double TGridLow = 0, TGridHigh = 0, PGridHigh = 0; ///< K, K, Pa, single-phase states compared
    double TAnchor = 0;                                ///< K

    const TWorstDeviation& operator[](TAccuracyQuantity Q) const {
        return Worst[static_cast<std::size_t>(Q)];
    }
    TWorstDeviation& operator[](TAccuracyQuantity Q) { return Worst[static_cast<std::size_t>(Q)]; }
};

/// Saturation states between TMIN and 3 K below the lower of the two critical temperatures
/// (or the row's narrower range);
/// single-phase states inside TMIN..TMax and up to PMax, of the phases the row compares,
/// outside the critical region (0.95..1.05 Tc with 0.8..1.5 pc, of the model or the table).
/// The wrapper must hold the row's fluid, in SI units.
TAccuracyReport MeasureAccuracy(const TRefrigerantWrapper& Wrapper, const TReferenceTable& Table,
                                const TAccuracyRow& Row);
