#pragma once
// A fluid model that computes nothing itself: every property is a request to the external
// property library (K, kPa, mol/L, J/mol) converted to the engine's SI units, or an iteration
// over such requests. The library is loaded when the model is created and released with it.
//
// Flash and saturation requests store their states; while CheckVals is true a request whose
// given values match the stored state within 1e-8 is answered from it without a call.
// Not safe for concurrent use: every operation goes through the one set of buffers.
//
// Where the bridge's iteration is the base algorithm (TSV, THV, PHT, TPVDewS, TBubH, TBubS, and
// from the bridge's start values TVP, VTS and TVHS), the base runs it; a request failing on the
// way makes the result ErrorValue. CpDewT, MuDewT, CondDewT, HPX, SPX and VPX are the base's.
#include "CRefrigerant.h"
#include "RefPropLibrary.h"

#include <functional>
#include <string>
#include <vector>

class TRefProp : public TRefrigerant {
public:
    /// FluidDir: folder of the library's fluid files, where the library is looked for first.
    /// ARNumber: an R-number of the library's catalogue (entry 1 when unknown); when empty, a
    /// free mixture of FluidFiles (names as the library knows them) with the mass fractions
    /// Composition. Raises ERefPropError when the library or its entry point cannot be loaded
    /// or when the folder and file names do not fit the library's text buffer.
    TRefProp(const std::string& FluidDir, const std::string& MixFile,
             const std::vector<std::string>& FluidFiles, const std::vector<double>& Composition,
             const std::string& ARNumber);

    /// @name Names and reference state
    /// @{
    std::string GetFullName() const override;
    /// The library applies the reference state; H0 and S0 stay 0. Never raises.
    void SetHSReferenceInfo(const THSReferenceInfo& info) override;
    TConcentrationVector ConcentrationsWeight() const override;
    /// @}

    /// @name Saturation, equation of state and transport
    /// @{
    double PDewT(double T) const override;   ///< Pa
    double DPDewDT(double T) const override; ///< Pa/K, slope along the dew line at T
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double MuGasTP(double T, double P) const override;
    double CondGasTP(double T, double P) const override;
    double VBubT(double T) const override;
    double MuBubT(double T) const override;
    double CondBubT(double T) const override;
    /// @}

    /// @name Saturated vapour
    /// @{
    double RT(double T) const override; ///< J/kg, h'' - h' (a blend: at the dew pressure)
    double TDewP(double P, double TGuess) const override;
    double VDewT(double T, double VGuess) const override;
    double VDewP(double P, double TGuess, double VGuess) const override;
    double HDewT(double T, double VGuess) const override;
    double HDewP(double P, double TGuess, double VGuess) const override;
    double SDewT(double T, double VGuess) const override;
    double SDewP(double P, double TGuess, double VGuess) const override;
    /// K, by bisection between TMIN and TCK; the guess is ignored.
    double TDewV(double V, double TGuess) const override;
    void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const override;
    /// @}

    /// @name Single phase
    /// @{
    void TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const override;
    void TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const override;
    void TVHS(double H, double S, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const override;
    /// Starts at TCK for V < 1.5 VCK, else at TGuess or the ideal gas.
    double TVP(double V, double P, Byte xLiqGas, double TGuess) const override;
    double TSV(double S, double V, Byte xLiqGas, double TGuess) const override;
    double THV(double H, double V, Byte xLiqGas, double TGuess) const override;
    double PHT(double H, double T, Byte xLiqGas, double PGuess) const override;
    /// xLiqGas 0 or 1: flash at T and P; 2 or more: the state in phase xLiqGas - 1.
    double VTP(double T, double P, Byte xLiqGas, double VGuess) const override;
    /// Starts below 0.95 TCK at VTP(T, PDewT(T)), else at VGuess or VCK.
    double VTS(double T, double S, Byte xLiqGas, double VGuess) const override;
    double HTP(double T, double P, Byte xLiqGas, double VGuess) const override;
    double STP(double T, double P, Byte xLiqGas, double VGuess) const override;
    double CpGasTP(double T, double P, double VGuess) const override;
    double CvGasTV(double T, double V) const override;
    double SoundVelocityTVP(double T, double V, double P) const override; ///< V unused
    double IsentExpTV(double T, double V) const override;
    /// @}

    /// @name Saturated liquid
    /// @{
    double HBubT(double T, double VGuess) const override;
    double HBubP(double P, double TGuess, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    double SBubP(double P, double TGuess, double VGuess) const override;
    double TBubP(double P, double TGuess) const override;
    double VBubP(double P, double TGuess) const override;
    double PBubT(double T) const override;
    double TBubV(double V, double TGuess) const override; ///< K, Newton from TGuess or 0.9 TCK
    double TBubH(double H, double TGuess) const override;
    double TBubS(double S, double TGuess) const override;
    double VLiqTP(double T, double P, double VGuess) const override;
    void TVLiqSP(double S, double P, double& T, double& V, double TGuess,
                 double VGuess) const override;
    double CpBubT(double T, double VGuess) const override; ///< isobaric, at the bubble point
    /// @}

    /// @name Partial derivatives by forward differences on the gas branch
    /// @{
    double DSDT(double T, double V) const override;
    double DSDV(double T, double V) const override;
    double DPDT(double T, double V) const override;
    double DPDV(double T, double V) const override;
    double DHDT(double T, double V) const override;
    double DHDV(double T, double V) const override;
    /// @}

    /// @name Two-phase region; X is the quality by mass
    /// @{
    void TXPH(double P, double H, double& T, double& X, double TGuess) const override;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const override;
    void PXTH(double T, double H, double& P, double& X) const override;
    double XTP(double T, double P) const override;
    /// @}

private:
    enum class TFlash { TP = 1, TD = 2, PH = 3, PS = 4 };
    enum class TSide { Bubble, Dew };

    void SetUpFluid(const std::string& FluidDir, const std::string& MixFile,
                    const std::vector<std::string>& FluidFiles,
                    const std::vector<double>& Composition, const std::string& ARNumber);
    void ReadFixedPoints();
    void ReadComponentNames();
    void SetDiagramValues();

    /// One call of the entry point with FnIn = Count; true when the library reports success.
    bool Request(std::int32_t Mode, std::int32_t Count) const;
    /// A property request (mode 0) with code Code in input 0.
    bool Ask(int Code, std::int32_t Count) const;
    void PutComposition(int From, const TConcentrationVector& C) const;
    void SendReference(int Code, double T, double PkPa, double hMolar, double sMolar);
    void SendReferenceOf(const THSReferenceInfo& info);

    /// The flash of Kind at the engine-unit values A and B (T with P or V; P with H or S).
    bool Flash(TFlash Kind, double A, double B) const;
    /// State at T and P in the library's phase Phase, with VGuess (m3/kg) when positive.
    bool StateInPhase(double T, double P, int Phase, double VGuess) const;
    bool SaturationAtT(double T, TSide Side) const;
    bool SaturationAtP(double P, TSide Side) const;
    bool Transport(double T, double V) const;
    /// Quality by mass of the stored flash; ErrorValue when the request fails.
    double MassQuality() const;
    /// The caller asked for the gas branch and the stored flash is saturated liquid below the
    /// critical Given (T or P, whichever the flash was given).
    bool GasFallback(Byte xLiqGas, double Given, double Critical) const;

    void StoreState() const;
    void StorePhaseCompositions() const;
    void StoreSaturation() const;
    /// No stored state matches any request afterwards.
    void ForgetStates() const;

    double Out(int Block, int Position) const;
    int BlockStart(int Block) const { return Block * (15 + FNumComponents); }
    double ToMolar(double x) const { return x * FRMOL / 1000; }            ///< J/kg -> J/mol
    double FromMolar(double x) const { return kiv::Div(x, FRMOL / 1000); } ///< J/mol -> J/kg
    double Density(double V) const { return kiv::Div(1.0, V * FRMOL); }    ///< m3/kg -> mol/L

    /// Forward difference of Value along T (0.05 K) or V (V x 0.001) on the gas branch.
    double DiffT(double (TRefProp::*Value)(double, double, Byte) const, double T, double V) const;
    double DiffV(double (TRefProp::*Value)(double, double, Byte) const, double T, double V) const;
    /// Runs a base iteration over the bridge's requests; false when a request failed on the
    /// way (a floating-point fault that follows from the failure included).
    bool WithoutFailedRequest(const std::function<void()>& Iteration) const;
    /// Result of a base iteration, or ErrorValue when a request failed on the way.
    double Iterated(const std::function<double()>& Iteration) const;
    /// (T, V) of the flash at P and H or S, with the gas-branch fallback.
    void FlashTV(TFlash Kind, double P, double Given, double& T, double& V, Byte xLiqGas) const;

    TRefPropLibrary FDLLHandle;
    TRefPropProc* FRefProp = nullptr;
    mutable TCStr FCStr{};
    mutable std::int32_t FMode = 0;
    mutable std::int32_t FnIn = 0;
    mutable TXinArray FxIn{};
    mutable std::int32_t FnOut = 0;
    mutable TXinArray FxOut{};
    // The last state computed, in engine units except Fq (molar, as the library gives it).
    mutable double FT, FP, FV, FH, FS, FCv, FCp, Fw, Fq;
    mutable double FTDew, FPDew, FVDew, FSDew, FHDew;
    mutable double FTBub, FPBub, FVBub, FSBub, FHBub;
    mutable double FVis = 0, FCond = 0;
    std::string FFullName;
    mutable long FFailedRequests = 0; ///< requests the library refused so far
};
