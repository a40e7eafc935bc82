#pragma once
// Abstract fluid model. Every fluid supplies ten operations from its own equations (vapour
// pressure, equation of state, h and s as functions of T and V, saturated liquid volume,
// transport); the base derives every other state from them by its own iterations.
//
// Units everywhere: K, Pa, m3/kg, J/kg, J/(kg K), Pa s, W/(m K), m/s, N/m.
// Guesses <= 0 mean "no guess" (callers pass -1). xLiqGas: 0 = liquid branch, else vapour.
// Non-convergence returns ErrorValue; floating-point faults raise EMathError.
#include "EngineMath.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

using Byte = std::uint8_t;

/// Result of an operation that did not converge or cannot be evaluated.
inline constexpr double ErrorValue = -1.1e38;

/// True for ErrorValue, also after a unit conversion of it: no property comes near -5.5e37.
inline bool IsErrorValue(double v) {
    return v <= ErrorValue / 2.0;
}

/// Integer result when no fluid is selected.
inline constexpr int ErrorNumber = -32768;
/// Text result when no fluid is selected.
inline constexpr const char* NotAvailableText = "N/A";

/// Composition of a blend, one value per component, indexed 1..12.
struct TConcentrationVector {
    std::array<double, 12> Values{};
    double& operator[](int i) { return Values.at(static_cast<std::size_t>(i - 1)); }
    double operator[](int i) const { return Values.at(static_cast<std::size_t>(i - 1)); }
    bool operator==(const TConcentrationVector&) const = default;
};

enum TCategories : Byte {
    Pure = 0,
    Synthetic = 1,
    Mixture = 2,
    Natural = 3,
    Azeotropic = 4,
    Zeotropic = 5,
    CalcAsAzeotropic = 6
};

/// Set of TCategories held in one byte; member n is bit n.
struct TCategorySet {
    Byte Bits = 0;

    constexpr TCategorySet() = default;
    constexpr TCategorySet(std::initializer_list<TCategories> members) {
        for (TCategories c : members)
            Bits = static_cast<Byte>(Bits | (1u << c));
    }
    static constexpr TCategorySet FromByte(Byte b) {
        TCategorySet s;
        s.Bits = b;
        return s;
    }
    constexpr bool Contains(TCategories c) const { return (Bits >> c) & 1u; }
    constexpr bool Empty() const { return Bits == 0; }
    /// True when every member of Other is also a member of this set.
    constexpr bool Includes(TCategorySet other) const { return (Bits & other.Bits) == other.Bits; }
    constexpr bool Intersects(TCategorySet other) const { return (Bits & other.Bits) != 0; }
    bool operator==(const TCategorySet&) const = default;
};
static_assert(sizeof(TCategorySet) == 1);

enum THSReference : Byte {
    hsDefault = 0,
    hsASHRAE = 1,
    hsIIR = 2,
    hsSatLiq = 3,
    hsTP = 4,
    hsNBP = 5
};

/// Enthalpy/entropy reference state: H, S are the values wanted at the state located by T, P.
struct THSReferenceInfo {
    THSReference HSReference = hsDefault;
    double H = 0; ///< J/kg
    double S = 0; ///< J/(kg K)
    double T = 0; ///< K
    double P = 0; ///< Pa
};

/// Pressure, enthalpy and entropy of one state, as PTV, HTV and STV give them.
struct TStateTV {
    double P = 0; ///< Pa
    double H = 0; ///< J/kg
    double S = 0; ///< J/(kg K)
};

/// Parts of a TStateTV that a caller asks for (bits).
enum TStateParts : unsigned { spP = 1, spH = 2, spS = 4 };

/// A temperature at which a solver evaluates the equations at several volumes. A model may keep
/// what depends on T alone in Terms, computed on first use (Parts says for which parts), so
/// that it is computed once for all of them.
struct TIsotherm {
    explicit TIsotherm(double T) : T(T) {}
    double T;                     ///< K
    unsigned Parts = 0;           ///< the TStateParts whose terms Terms holds
    std::array<double, 16> Terms; ///< the model's own
};

/// How a model answers a state on the liquid branch (xLiqGas = 0).
enum class TLiquidModel : Byte {
    Equation,        ///< the liquid root of its equation of state
    SaturatedLiquid, ///< the saturated liquid of its correlations at T, compressed (below)
    None             ///< no liquid states: ErrorValue
};

/// Where a compressed liquid of LiquidModel SaturatedLiquid is answered (0: no limit there).
struct TLiquidDomain {
    double TMin = 0; ///< K
    double TMax = 0; ///< K
    double PMax = 0; ///< Pa
    bool operator==(const TLiquidDomain&) const = default;
};

/// Where a model meets its accuracy targets against reference tables (docs/fluids.md), as
/// measured; outside, its values are still the model's but further from the reference. Each
/// limit comes with what misses its target beyond it ("vapour pressure is more than 1 %"),
/// empty where the limit is only the end of the states compared.
struct TAccuracyEnvelope {
    /// @name Saturated states
    /// @{
    double TSatLow = 0;  ///< K; 0: not measured
    double TSatHigh = 0; ///< K
    double PSatLow = 0;  ///< Pa, the reference's saturation pressure at TSatLow
    double PSatHigh = 0; ///< Pa, and at TSatHigh
    std::string BelowTSat, AboveTSat;
    /// @}
    /// @name Single-phase states: TLow..THigh, up to PHigh
    /// @{
    double TLow = 0;  ///< K; 0: none compared
    double THigh = 0; ///< K
    double PHigh = 0; ///< Pa
    std::string BelowT, AboveT, AboveP;
    /// @}
    bool Measured() const { return TSatLow > 0; }
    bool operator==(const TAccuracyEnvelope&) const = default;
};

/// Start values of a log(p)-h diagram; stored for the diagrams, never read by the engine.
struct TInitDiagramVals {
    double PInitMin = 0, PInitMax = 0, TInitMax = 0, TInitStep = 0, TInitNumInt = 0, SInitStep = 0,
           HInitStep = 0, HInitNumInt = 0, HInitNul = 0;
    Byte NumIsochorInit = 0;
    double XDistInit = 0;
    bool OnlySupHeatInit = false;
    THSReferenceInfo InitHSReference;
};

/// Start values of a T-s diagram.
struct TInitDiagramValsTs {
    double PInitMax = 0, TInitMin = 0, TInitMax = 0, TInitNumInt = 0, VInitMinFac = 0,
           HInitStep = 0, SInitStep = 0, SInitNumInt = 0, SInitNul = 0;
    Byte NumIsochorInit = 0, NumIsobarInit = 0;
    double XDistInit = 0;
    THSReferenceInfo InitHSReference;
};

/// Start values of an h-s diagram.
struct TInitDiagramValsHs {
    double HInitStep = 0, HInitNumInt = 0, PInitMax = 0, PInitMin = 0, TInitMax = 0,
           TInitNumInt = 0, VInitMinFac = 0, SInitStep = 0, SInitNumInt = 0, SInitNul = 0;
    Byte NumIsochorInit = 0, NumIsobarInit = 0;
    double XDistInit = 0, XMaxInit = 0;
    bool InitFocusSupHeat = false;
    THSReferenceInfo InitHSReference;
};

class TRefrigerant {
public:
    TRefrigerant();
    virtual ~TRefrigerant() = default;
    TRefrigerant(const TRefrigerant&) = delete;
    TRefrigerant& operator=(const TRefrigerant&) = delete;

    // The virtual operations below are declared in their fixed table order; derived operations
    // reach each other only through this table, so an override changes everything built on it.

    /// @name Names and reference-state accessors (slots 0-12)
    /// @{
    virtual std::string GetFullName() const; ///< "R744, CO2, Carbon dioxide"
    virtual void SetHRef(double value);      ///< J/kg, constant of the equations
    virtual void SetSRef(double value);      ///< J/(kg K)
    virtual void SetTRef(double value);      ///< K, lower limit of ideal-gas integrals
    virtual double GetHRef() const;
    virtual double GetSRef() const;
    virtual double GetTRef() const;
    virtual void SetH0(double value); ///< J/kg, offset of the reference state
    virtual void SetS0(double value); ///< J/(kg K)
    virtual double GetH0() const;
    virtual double GetS0() const;
    virtual void SetHSReferenceInfo(const THSReferenceInfo& info); ///< never raises
    virtual TConcentrationVector ConcentrationsWeight() const;     ///< mass fractions
    /// @}

    /// @name Supplied by every fluid model (slots 13-22)
    /// @{
    virtual double PDewT(double T) const = 0;                       ///< Pa, saturation pressure
    virtual double DPDewDT(double T) const = 0;                     ///< Pa/K
    virtual double PTV(double T, double V, Byte xLiqGas) const = 0; ///< Pa
    virtual double HTV(double T, double V, Byte xLiqGas) const = 0; ///< J/kg, offsets included
    virtual double STV(double T, double V, Byte xLiqGas) const = 0; ///< J/(kg K)
    virtual double MuGasTP(double T, double P) const = 0;           ///< Pa s, vapour
    virtual double CondGasTP(double T, double P) const = 0;         ///< W/(m K), vapour
    virtual double VBubT(double T) const = 0;                       ///< m3/kg, saturated liquid
    virtual double MuBubT(double T) const = 0;                      ///< Pa s, saturated liquid
    virtual double CondBubT(double T) const = 0;                    ///< W/(m K), saturated liquid
    /// @}

    /// @name Saturated vapour (slots 23-35)
    /// @{
    virtual double RT(double T) const;                   ///< J/kg, latent heat (Clapeyron)
    virtual double TDewP(double P, double TGuess) const; ///< K
    virtual double VDewT(double T, double VGuess) const; ///< m3/kg
    virtual double VDewP(double P, double TGuess, double VGuess) const;
    virtual double HDewT(double T, double VGuess) const; ///< J/kg
    virtual double HDewP(double P, double TGuess, double VGuess) const;
    virtual double SDewT(double T, double VGuess) const; ///< J/(kg K)
    virtual double SDewP(double P, double TGuess, double VGuess) const;
    virtual double TDewV(double V, double TGuess) const; ///< K, guess ignored
    virtual double CpDewT(double T) const;               ///< J/(kg K)
    virtual double MuDewT(double T) const;               ///< Pa s
    virtual double CondDewT(double T) const;             ///< W/(m K)
    virtual void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const;
    /// @}

    /// @name Single-phase solvers (slots 36-50)
    /// @{
    virtual void TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double TGuess,
                      double VGuess) const;
    virtual void TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double TGuess,
                      double VGuess) const;
    virtual void TVHS(double H, double S, double& T, double& V, Byte xLiqGas, double TGuess,
                      double VGuess) const;
    virtual double TVP(double V, double P, Byte xLiqGas, double TGuess) const; ///< K
    virtual double TSV(double S, double V, Byte xLiqGas, double TGuess) const; ///< K
    virtual double THV(double H, double V, Byte xLiqGas, double TGuess) const; ///< K
    virtual double PHT(double H, double T, Byte xLiqGas, double PGuess) const; ///< Pa
    virtual double VTP(double T, double P, Byte xLiqGas, double VGuess) const; ///< m3/kg
    virtual double VTS(double T, double S, Byte xLiqGas, double VGuess) const; ///< m3/kg
    virtual double HTP(double T, double P, Byte xLiqGas, double VGuess) const; ///< J/kg
    virtual double STP(double T, double P, Byte xLiqGas, double VGuess) const; ///< J/(kg K)
    virtual double CpGasTP(double T, double P, double VGuess) const;           ///< J/(kg K)
    virtual double CvGasTV(double T, double V) const;                          ///< J/(kg K)
    virtual double SoundVelocityTVP(double T, double V, double P) const;       ///< m/s
    virtual double IsentExpTV(double T, double V) const;                       ///< -
    /// @}

    /// @name Saturated liquid (slots 51-63)
    /// @{
    virtual double HBubT(double T, double VGuess) const;                ///< J/kg
    virtual double HBubP(double P, double TGuess, double VGuess) const; ///< J/kg
    virtual double SBubT(double T, double VGuess) const;                ///< J/(kg K)
    virtual double SBubP(double P, double TGuess, double VGuess) const; ///< J/(kg K)
    virtual double TBubP(double P, double TGuess) const;                ///< K
    virtual double VBubP(double P, double TGuess) const;                ///< m3/kg
    virtual double PBubT(double T) const;                               ///< Pa
    virtual double TBubV(double V, double TGuess) const;                ///< K, guess ignored
    virtual double TBubH(double H, double TGuess) const;                ///< K, guess ignored
    virtual double TBubS(double S, double TGuess) const;                ///< K, guess ignored
    virtual double VLiqTP(double T, double P, double VGuess) const;     ///< m3/kg, liquid branch
    virtual void TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                         double VGuess) const;
    virtual double CpBubT(double T, double VGuess) const; ///< J/(kg K) along the liquid line
    /// @}

    /// @name Partial derivatives by forward differences (slots 64-69)
    /// TVSP, TVHP, TVHS and TVLiqSP take the same differences of StatesTV without calling these:
    /// a model that replaces them replaces those solvers too.
    /// @{
    virtual double DSDT(double T, double V) const; ///< J/(kg K^2) at constant V
    virtual double DSDV(double T, double V) const; ///< J/(m3 K) at constant T
    virtual double DPDT(double T, double V) const; ///< Pa/K
    virtual double DPDV(double T, double V) const; ///< Pa kg/m3
    virtual double DHDT(double T, double V) const; ///< J/(kg K)
    virtual double DHDV(double T, double V) const; ///< J/m3
    /// @}

    /// @name Two-phase region (slots 70-76); X is the vapour mass fraction, never clipped
    /// @{
    virtual void TXPH(double P, double H, double& T, double& X, double TGuess) const;
    virtual void TXPS(double P, double S, double& T, double& X, double TGuess) const;
    virtual void PXTH(double T, double H, double& P, double& X) const;
    virtual double XTP(double T, double P) const;
    virtual double HPX(double P, double X, double HGuess) const; ///< J/kg, guess ignored
    virtual double SPX(double P, double X, double SGuess) const; ///< J/(kg K), guess ignored
    virtual double VPX(double P, double X, double VGuess) const; ///< m3/kg, guess ignored
    /// @}

    /// @name Equations at several volumes of one temperature (how the solvers reach them)
    /// @{
    /// states[k] = P, h, s at (iso.T, V[k]) with the phase flag 1, exactly as PTV, HTV and STV
    /// give them; only the parts asked for are set. The base calls those three; a family may
    /// compute the terms of T alone once per isotherm, and what P, h and s share once per state.
    virtual void StatesTV(TIsotherm& iso, std::span<const double> V, unsigned parts,
                          std::span<TStateTV> states) const;
    /// The three states of a forward-difference pass: at[0] at (iso.T, V), at[1] at
    /// (iso.T, VPlus), at[2] at (hotter.T, V), each exactly as StatesTV gives it. A family may
    /// share what depends on V alone between at[0] and at[2].
    virtual void ForwardStatesTV(TIsotherm& iso, TIsotherm& hotter, double V, double VPlus,
                                 unsigned parts, std::span<TStateTV, 3> at) const;
    /// @}

    /// @name Helpers
    /// @{
    /// Pa, no saturated state at or above it: PCK, where a model's critical point is its own.
    /// The blend model's critical point is not the mean of its components' that PCK holds: its
    /// saturation solvers and TCK decide there.
    virtual double SaturationPressureLimit() const;
    static double Power(double X, double Y); ///< exp(Y ln X), X > 0
    static double Log10(double X);           ///< ln X * 0.434294481903
    double HCK() const;                      ///< J/kg at the critical point
    double SCK() const;                      ///< J/(kg K) at the critical point
    /// @}

    /// @name Properties
    /// @{
    int MaxIter() const { return FMaxIter; }
    void SetMaxIter(int value) { FMaxIter = value; }
    int InternalNumber() const { return FInternalNumber; }
    double TCK() const { return FTCK; }
    double TMIN() const { return FTMIN; }
    double TMax() const { return FTMax; }
    double PCK() const { return FPCK; }
    double PMax() const { return FPMax; }
    double VCK() const { return FVCK; }
    double RMOL() const { return FRMOL; }
    double PMin() const { return PDewT(FTMIN); } ///< Pa, evaluated at each read
    const std::string& RNumber() const { return FRNumber; }
    const std::string& Formula() const { return FFormula; }
    const std::string& ChemicalName() const { return FChemicalName; }
    const std::string& RefTer() const { return FRefTer; }
    const std::string& RefFys() const { return FRefFys; }
    std::string FullName() const { return GetFullName(); }
    double GWP() const { return FGWP; }
    TCategorySet Category() const { return FCategory; }
    int NumComponents() const { return FNumComponents; }
    bool SupportLiq() const { return FSupportLiq; }
    /// The equation's liquid for models that support it, else the choice made per fluid.
    TLiquidModel LiquidModel() const { return FSupportLiq ? TLiquidModel::Equation : FLiquidModel; }
    /// Where a compressed liquid is answered from the saturated liquid.
    const TLiquidDomain& LiquidDomain() const { return FLiquidDomain; }
    /// The liquid branch of a model of the vapour, and where the SaturatedLiquid one holds.
    void SetLiquidModel(TLiquidModel value, const TLiquidDomain& Domain = {}) {
        FLiquidModel = value;
        FLiquidDomain = Domain;
    }
    const TAccuracyEnvelope& AccuracyEnvelope() const { return FAccuracyEnvelope; }
    void SetAccuracyEnvelope(const TAccuracyEnvelope& value) { FAccuracyEnvelope = value; }
    const TInitDiagramVals& InitDiagramVals() const { return FInitDiagramVals; }
    const TInitDiagramValsTs& InitDiagramValsTs() const { return FInitDiagramValsTs; }
    const TInitDiagramValsHs& InitDiagramValsHs() const { return FInitDiagramValsHs; }
    const THSReferenceInfo& HSReferenceInfo() const { return FHSReferenceInfo; }
    TConcentrationVector& VapourComposition() { return FVapourComposition; }
    TConcentrationVector& LiquidComposition() { return FLiquidComposition; }
    TConcentrationVector& Concentrations() { return FConcentrations; }
    const TConcentrationVector& Concentrations() const { return FConcentrations; }
    /// @}

    TInitDiagramVals FInitDiagramVals;
    TInitDiagramValsTs FInitDiagramValsTs;
    TInitDiagramValsHs FInitDiagramValsHs;
    bool CheckVals = true; ///< consulted by the external-library bridge only

    /// Specific gas constant 8314.3 / RMOL, J/(kg K).
    double RGasConstant() const { return kiv::Div(8314.3, FRMOL); }

protected:
    /// A latent heat for blends without a vapour-pressure slope: the enthalpy of the saturated
    /// vapour at T minus that of the liquid at the bubble temperature of the same (dew)
    /// pressure, J/kg; ErrorValue where one of them has none.
    double EnthalpyStepAtDewPressure(double T) const;
    /// The two-phase state of a fluid with a glide: X by the lever rule of q (h or s) between
    /// its bubble and dew values, Var (T or P) from Bubble to Dew in proportion to X (clipped to
    /// 0..1); ErrorValue in both where a saturated value is none.
    static void Glide(double Bubble, double Dew, double qBubble, double qDew, double q, double& Var,
                      double& X);
    /// r, J/kg, when it is a latent heat (not negative; 0 at the critical point), else
    /// ErrorValue.
    static double LatentHeat(double r);
    /// True for a root of the equation of state with this dP/dV (Pa kg/m3): pressure falls as
    /// the volume grows.
    static bool MechanicallyStable(double DPDV);
    /// True for a volume of the vapour branch that the model's equation describes: any for a
    /// model whose liquid is its equation's, else none denser than the critical point.
    bool DescribedOnTheVapourBranch(double V) const;
    /// The liquid root of the equation of state at (T, P), m3/kg: stable and, below TCK, denser
    /// than the critical point; ErrorValue where there is none.
    double EquationLiquidVolume(double T, double P, double VGuess) const;

    /// A liquid state (ErrorValue in all three where there is none).
    struct TLiquidState {
        double V = ErrorValue; ///< m3/kg
        double H = ErrorValue; ///< J/kg
        double S = ErrorValue; ///< J/(kg K)
    };
    /// The compressed liquid of a model with LiquidModel SaturatedLiquid at T below TCK (and
    /// inside its LiquidDomain) and P from the bubble pressure on: v = v'(T),
    /// h = h'(T) + v'(T) (P - p'(T)), s = s'(T), the incompressible liquid (so that
    /// dh = T ds + v dP holds along the isotherm). None for the other models.
    TLiquidState CompressedLiquid(double T, double P) const;
    /// Relative slack on "P from the bubble pressure on".
    static constexpr double CompressedLiquidSlack = 1e-9;
    /// K, width of the bracket at which the compressed liquid's T of given h or s is found.
    static constexpr double CompressedLiquidTTolerance = 1e-4;
    /// K, where (this->*Pressure)(T) = P: the Newton iteration of TDewP, for a model's dew or
    /// bubble pressure (the member is called through the operation table).
    double NewtonSaturationT(double (TRefrigerant::*Pressure)(double) const, double P,
                             double TGuess) const;
    /// The saturation temperature T a solver found for the pressure P, K: ErrorValue when P is
    /// not below SaturationPressureLimit, T is none or lies more than SaturationTTolerance
    /// outside TMIN..TCK, else T inside that range. Every saturation temperature a model
    /// answers passes it.
    double SaturationTemperature(double P, double T) const;
    /// K, how far a solver's saturation temperature may fall outside TMIN..TCK (its own
    /// tolerance) before it is no saturation temperature.
    static constexpr double SaturationTTolerance = 0.01;

    // The phase compositions of the last state computed: operations of blend models and of the
    // external library's bridge set them.
    mutable TConcentrationVector FVapourComposition;
    mutable TConcentrationVector FLiquidComposition;
    TConcentrationVector FConcentrations;
    double FHRef = 0;
    double FSRef = 0;
    double FTRef = 273.15;
    double FH0 = 0;
    double FS0 = 0;
    double FT0 = 0; // part of the model data; no operation reads it
    int FInternalNumber = 0;
    double FTCK = 0;
    double FTMIN = 0;
    double FTMax = 0;
    double FPCK = 0;
    double FPMax = 0;
    double FVCK = 0;
    double FRMOL = 0;
    std::string FRNumber;
    std::string FFormula;
    std::string FChemicalName;
    std::string FRefTer;
    std::string FRefFys;
    double FGWP = 0;
    TCategorySet FCategory;
    int FNumComponents = 1;
    bool FSupportLiq = false;
    TLiquidModel FLiquidModel = TLiquidModel::None;
    TLiquidDomain FLiquidDomain;
    TAccuracyEnvelope FAccuracyEnvelope;
    int FMaxIter = 100;
    THSReferenceInfo FHSReferenceInfo;

private:
    // The iterations behind VTP and TDewP, which answer repeated calls from a TSolverMemo.
    double SolveVTP(double T, double P, Byte xLiqGas, double VGuess) const;
    double SolveTDewP(double P, double TGuess) const;
    /// T and V of the compressed liquid (CompressedLiquid) at P whose entropy (Entropy true) or
    /// enthalpy is Target; ErrorValue in both where none of TMIN..TBubP(P), inside the liquid's
    /// domain, has it.
    void CompressedLiquidTV(bool Entropy, double Target, double P, double& T, double& V) const;
};
