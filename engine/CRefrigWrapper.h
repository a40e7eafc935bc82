#pragma once
// The property engine as the rest of the system sees it: selects one fluid of a catalogue, owns
// its model, and offers the model's operations in the caller's units. Property operations never
// raise: without a fluid, on any error of the model, for a result that is no value of the state
// asked (WrapperLimits.h: ErrorValue, not finite, a volume, heat capacity or latent heat not
// above 0, and while the model's CheckVals is set a temperature or pressure outside the model)
// and, while CheckVals is set, for an argument outside the model's range (T outside
// TMIN..TMax, a saturation temperature not below TCK, P outside 0..PMax, a saturation pressure
// outside PMin..PCK, V not above 0) they give ErrorValue (procedures: in every output), in
// every unit. A solve from the caller's guess that gives no value is made again without it.
#include "CRefrigCatalogue.h"
#include "CRefrigerant.h"
#include "kivUnitConv.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TRefrigerantWrapper {
public:
    using TNotifyEvent = std::function<void(TRefrigerantWrapper*)>;

    /// Native catalogue, SI units, no fluid selected.
    TRefrigerantWrapper();
    /// Mode as given (no folder or file test), then selects ARNumber.
    TRefrigerantWrapper(const std::string& ARNumber, bool IsRefProp, const std::string& FDir,
                        const std::string& MFile);
    ~TRefrigerantWrapper();
    TRefrigerantWrapper(const TRefrigerantWrapper&) = delete;
    TRefrigerantWrapper& operator=(const TRefrigerantWrapper&) = delete;

    /// Takes over ARef's folders, mode, units, fluid and reference state.
    void Assign(const TRefrigerantWrapper& ARef);

    /// @name Selection
    /// A failed selection sets Error and keeps the fluid. Errors of a model's constructor
    /// propagate; the wrapper then holds no fluid.
    /// @{
    int InternalNumber() const;
    void SetInternalNumber(int V);
    int SortedNumber() const;
    void SetSortedNumber(int V);
    std::string RNumber() const;
    void SetRNumber(const std::string& V); ///< also sets RNumError/TriedRNum unless it changed
    std::string Formula() const;
    void SetFormula(const std::string& V);
    std::string ChemicalName() const;
    void SetChemicalName(const std::string& V);
    std::string FullName() const;
    void SetFullName(const std::string& V);
    bool Error() const { return FError; }
    /// @}

    /// @name External-library mode
    /// @{
    bool RefProp() const { return FRefProp; }
    /// Switching on needs the folder FluidsDir and the file FluidsDir + MixFile; a fluid must
    /// be selected again after a switch.
    void SetRefProp(bool V);
    const std::string& FluidsDir() const { return FFluidsDir; }
    void SetFluidsDir(const std::string& V) { FFluidsDir = V; }
    const std::string& MixFile() const { return FMixFile; }
    void SetMixFile(const std::string& V) { FMixFile = V; }
    /// Selects the free mixture of FluidFiles with the mass fractions Composition through the
    /// external library; Error when not in that mode or without files. Errors of the model's
    /// creation propagate.
    void SelectMixture();
    /// @}

    /// @name Units
    /// @{
    TTemperatureUnit TemperatureUnit() const { return FTemperatureUnit; }
    void SetTemperatureUnit(TTemperatureUnit V);
    TPressureUnit PressureUnit() const { return FPressureUnit; }
    void SetPressureUnit(TPressureUnit V);
    TVolumeUnit VolumeUnit() const { return FVolumeUnit; }
    void SetVolumeUnit(TVolumeUnit V);
    TEnthalpyUnit EnthalpyUnit() const { return FEnthalpyUnit; }
    void SetEnthalpyUnit(TEnthalpyUnit V);
    TEntropyUnit EntropyUnit() const { return FEntropyUnit; }
    void SetEntropyUnit(TEntropyUnit V);
    TSpecificHeatUnit SpecificHeatUnit() const { return FSpecificHeatUnit; }
    void SetSpecificHeatUnit(TSpecificHeatUnit V);
    TViscosityUnit ViscosityUnit() const { return FViscosityUnit; }
    void SetViscosityUnit(TViscosityUnit V);
    TConductivityUnit ConductivityUnit() const { return FConductivityUnit; }
    void SetConductivityUnit(TConductivityUnit V);
    TVelocityUnit VelocityUnit() const { return FVelocityUnit; }
    void SetVelocityUnit(TVelocityUnit V);

    /// Saves the units and switches to SI; does not nest.
    void SetSI();
    /// Brings back the units saved by SetSI.
    void RestoreUnitSystem();

    TConversionFunc TToSI() const { return FTToSI; }
    TConversionFunc TFromSI() const { return FTFromSI; }
    TConversionFunc PToSI() const { return FPToSI; }
    TConversionFunc PFromSI() const { return FPFromSI; }
    TConversionFunc VToSI() const { return FVToSI; }
    TConversionFunc VFromSI() const { return FVFromSI; }
    TConversionFunc HToSI() const { return FHToSI; }
    TConversionFunc HFromSI() const { return FHFromSI; }
    TConversionFunc SToSI() const { return FSToSI; }
    TConversionFunc SFromSI() const { return FSFromSI; }
    TConversionFunc CToSI() const { return FCToSI; }
    TConversionFunc CFromSI() const { return FCFromSI; }
    TConversionFunc MuToSI() const { return FMuToSI; }
    TConversionFunc MuFromSI() const { return FMuFromSI; }
    TConversionFunc CondToSI() const { return FCondToSI; }
    TConversionFunc CondFromSI() const { return FCondFromSI; }
    TConversionFunc VelToSI() const { return FVelToSI; }
    TConversionFunc VelFromSI() const { return FVelFromSI; }
    /// @}

    /// @name Properties of the selected fluid
    /// Reads in the current units, unguarded; ErrorValue, ErrorNumber, "N/A", an empty set or
    /// false without a fluid. Reads of records and vectors leave the argument unchanged and
    /// writes do nothing without a fluid.
    /// @{
    double TCK() const;
    double TMin() const;
    double TMax() const;
    double PCK() const;
    double PMin() const; ///< vapour pressure at TMin; may raise
    double PMax() const;
    double VCK() const;
    double RMOL() const; ///< kg/kmol, unconverted
    std::string RefTer() const;
    std::string RefFys() const;
    TCategorySet Category() const;
    bool SupportLiq() const;
    int NumComponents() const;
    bool CheckVals() const;
    void SetCheckVals(bool V);
    double HRef() const;
    void SetHRef(double V);
    double SRef() const;
    void SetSRef(double V);
    double TRef() const;
    void SetTRef(double V);
    void GetHSReferenceInfo(THSReferenceInfo& Info) const; ///< H, S, T, P in current units
    void SetHSReferenceInfo(const THSReferenceInfo& Info); ///< H, S, T, P in current units
    void GetInitDiagramVals(TInitDiagramVals& Vals) const;
    void GetInitDiagramValsTs(TInitDiagramValsTs& Vals) const;
    void GetInitDiagramValsHs(TInitDiagramValsHs& Vals) const;
    void GetVapourComposition(TConcentrationVector& C) const;
    void SetVapourComposition(const TConcentrationVector& C);
    void GetLiquidComposition(TConcentrationVector& C) const;
    void SetLiquidComposition(const TConcentrationVector& C);
    void GetConcentrations(TConcentrationVector& C) const;
    void SetConcentrations(const TConcentrationVector& C);
    void GetConcentrationsWeight(TConcentrationVector& C) const; ///< mass fractions
    /// Where the model meets its accuracy targets, temperatures and pressures in the current
    /// units (docs/fluids.md); the limits of a part not measured (TSatLow, TLow 0 in the
    /// model's own envelope) stay 0.
    void GetAccuracyEnvelope(TAccuracyEnvelope& E) const;
    /// @}

    /// @name Catalogue (entries 1..NumRefrig of the current mode)
    /// @{
    int NumRefrig() const { return FNumRefrig; }
    const std::string& CatalogueRNumber(int n) const { return RNumbers[n]; }
    const std::string& CatalogueFormula(int n) const { return Formulas[n]; }
    const std::string& CatalogueChemicalName(int n) const { return ChemicalNames[n]; }
    TCategorySet CatalogueCategory(int n) const { return Categories[n]; }
    int CatalogueSorted(int k) const { return RNumbersSorted[k]; } ///< entry at sorted position k
    /// @}

    /// @name Saturation (T in, converted results)
    /// @{
    double PDewT(double T) const;
    double DPDewDT(double T) const; ///< converted as a pressure
    double PBubT(double T) const;
    double VBubT(double T, double DumGuess) const; ///< DumGuess ignored
    double MuBubT(double T, double DumGuess) const;
    double CondBubT(double T, double DumGuess) const;
    double CpDewT(double T, double DumGuess) const;
    double MuDewT(double T, double DumGuess) const;
    double CondDewT(double T, double DumGuess) const;
    double RT(double T) const;
    double VDewT(double T, double VGuess) const;
    double HDewT(double T, double VGuess) const;
    double SDewT(double T, double VGuess) const;
    double HBubT(double T, double VGuess) const;
    double SBubT(double T, double VGuess) const;
    double CpBubT(double T, double VGuess) const;
    /// @}

    /// @name Saturation (P, V, H or S in)
    /// @{
    double TDewP(double P, double TGuess) const;
    double TBubP(double P, double TGuess) const;
    double VDewP(double P, double TGuess, double VGuess) const;
    double HDewP(double P, double TGuess, double VGuess) const;
    double SDewP(double P, double TGuess, double VGuess) const;
    double HBubP(double P, double TGuess, double VGuess) const;
    double SBubP(double P, double TGuess, double VGuess) const;
    double VBubP(double P, double TGuess) const;
    double TBubV(double V, double TGuess) const;
    double TDewV(double V, double TGuess) const;
    double TBubH(double H, double TGuess) const;
    double TBubS(double S, double TGuess) const;
    void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const;
    /// @}

    /// @name Equation of state and derivatives (T, V in)
    /// @{
    double PTV(double T, double V, Byte xLiqGas) const;
    double HTV(double T, double V, Byte xLiqGas) const;
    double STV(double T, double V, Byte xLiqGas) const;
    double CvGasTV(double T, double V) const;
    double IsentExpTV(double T, double V) const; ///< unconverted
    double DSDT(double T, double V) const;       ///< derivatives: numerator's conversion only
    double DSDV(double T, double V) const;
    double DPDT(double T, double V) const;
    double DPDV(double T, double V) const;
    double DHDT(double T, double V) const;
    double DHDV(double T, double V) const;
    double SoundVelocityTVP(double T, double V, double P) const;
    /// @}

    /// @name Single phase (T, P in)
    /// @{
    double MuGasTP(double T, double P) const;
    double CondGasTP(double T, double P) const;
    double VTP(double T, double P, Byte xLiqGas, double VGuess) const;
    double HTP(double T, double P, Byte xLiqGas, double VGuess) const;
    double STP(double T, double P, Byte xLiqGas, double VGuess) const;
    double CpGasTP(double T, double P, double VGuess) const;
    double VLiqTP(double T, double P, double VGuess) const;
    double XTP(double T, double P) const; ///< unconverted
    /// @}

    /// @name Single-phase solvers
    /// @{
    double TVP(double V, double P, Byte xLiqGas, double TGuess) const;
    double VTS(double T, double S, Byte xLiqGas, double VGuess) const;
    double TSV(double S, double V, Byte xLiqGas, double TGuess) const;
    double THV(double H, double V, Byte xLiqGas, double TGuess) const;
    double PHT(double H, double T, Byte xLiqGas, double PGuess) const;
    void TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const;
    void TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const;
    void TVHS(double H, double S, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const;
    void TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const;
    /// @}

    /// @name Two phase and critical point (X unconverted)
    /// @{
    double HPX(double P, double X, double HGuess) const;
    double SPX(double P, double X, double SGuess) const;
    double VPX(double P, double X, double VGuess) const;
    void TXPH(double P, double H, double& T, double& X, double TGuess) const;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const;
    void PXTH(double T, double H, double& P, double& X) const;
    double HCK() const;
    double SCK() const;
    /// @}

    /// @name Lists of the catalogue
    /// The string-list forms append entries 1..NumRefrig; the buffer forms write the comma
    /// text with a trailing zero byte when AStr is not null and return its length, so that a
    /// caller can ask for the size first.
    /// @{
    int GetRNumbers(std::vector<std::string>& StrList) const; ///< count, -1 on error
    int GetFormulas(std::vector<std::string>& StrList) const;
    int GetChemicalNames(std::vector<std::string>& StrList) const;
    int GetFullNames(std::vector<std::string>& StrList) const;
    int GetFullNamesSorted(std::vector<std::string>& StrList) const; ///< comma-text length
    int GetRNumbers(char* AStr) const;
    int GetFormulas(char* AStr) const;
    int GetChemicalNames(char* AStr) const;
    int GetFullNames(char* AStr) const;
    int GetFullNamesSorted(char* AStr) const;
    /// BAnd false: some category in common; true: one set includes the other.
    void GetRNumbersByCategory(std::vector<std::string>& StrList, TCategorySet SearchCat,
                               bool BAnd) const;
    void GetFormulasByCategory(std::vector<std::string>& StrList, TCategorySet SearchCat,
                               bool BAnd) const;
    void GetChemicalNamesByCategory(std::vector<std::string>& StrList, TCategorySet SearchCat,
                                    bool BAnd) const;
    void GetFullNamesByCategory(std::vector<std::string>& StrList, TCategorySet SearchCat,
                                bool BAnd) const;
    /// @}

    /// The selected model, owned; empty when none is selected. Works in SI units.
    std::unique_ptr<TRefrigerant> Refrigerant;
    /// R-numbers of the native catalogue in ascending order.
    TrpRNumbers RefrigerantNumbers;
    bool LoadedError = false;            ///< a switch to the external library failed its test
    bool RNumError = false;              ///< an RNumber assignment left the fluid unchanged
    std::string TriedRNum;               ///< the text of that assignment
    std::vector<std::string> FluidFiles; ///< user-defined mixture of the external library
    std::vector<double> Composition;

    TNotifyEvent OnRNumberChange; ///< after each model creation (once per entry when rebuilding)
    TNotifyEvent OnRefPropChange; ///< after the external-library mode changed

private:
    enum class TColumn { RNumber, Formula, ChemicalName, FullName };

    void CommonCreate();
    void BuildCatalogue();
    void BuildNativeCatalogue();
    void SelectModel(int n);
    /// Catalogue entry of the selected model (its internal number less the external library's
    /// base in that mode); ErrorNumber without a fluid.
    int CurrentEntry() const;
    void ReleaseModel() { Refrigerant.reset(); }
    /// First entry 1..NumRefrig whose text of the column equals Text regardless of case; 0 if none.
    int FindEntry(TColumn Column, const std::string& Text) const;
    /// Selects entry n unless it is already selected; false when it was.
    bool SelectIfDifferent(int n);
    void SelectByText(TColumn Column, const std::string& Text);
    std::string EntryText(TColumn Column, int n) const;
    std::vector<std::string> ColumnList(TColumn Column) const;
    int AppendColumn(TColumn Column, std::vector<std::string>& StrList) const;
    int CopyCommaText(const std::vector<std::string>& List, char* AStr) const;
    std::vector<std::string> SortedFullNames() const;
    void AppendByCategory(TColumn Column, std::vector<std::string>& StrList, TCategorySet SearchCat,
                          bool BAnd) const;
    void SetAllUnitsSI();

    bool FError = true;
    TrpRNumbers RNumbers;
    TrpFormulas Formulas;
    TrpChemicalNames ChemicalNames;
    TrpCategories Categories;
    TrpRNumbersSorted RNumbersSorted;
    int FNumRefrig = NativeRefrigCount;
    bool FRefProp = false;
    std::string FFluidsDir;
    std::string FMixFile;
    TTemperatureUnit FTemperatureUnit = tuK;
    TPressureUnit FPressureUnit = puPa;
    TVolumeUnit FVolumeUnit = vuMKg;
    TEnthalpyUnit FEnthalpyUnit = euJKg;
    TEntropyUnit FEntropyUnit = euJKgK;
    TSpecificHeatUnit FSpecificHeatUnit = suJKgK;
    TViscosityUnit FViscosityUnit = vuPaS;
    TConductivityUnit FConductivityUnit = cuWmK;
    TVelocityUnit FVelocityUnit = vuMS;
    TTemperatureUnit TOld = tuK;
    TPressureUnit POld = puPa;
    TVolumeUnit VOld = vuMKg;
    TEnthalpyUnit HOld = euJKg;
    TEntropyUnit SOld = euJKgK;
    TSpecificHeatUnit COld = suJKgK;
    TViscosityUnit MuOld = vuPaS;
    TConductivityUnit CondOld = cuWmK;
    TVelocityUnit VelOld = vuMS;
    TConversionFunc FTToSI = kiv::IdentityConv;
    TConversionFunc FTFromSI = kiv::IdentityConv;
    TConversionFunc FPToSI = kiv::IdentityConv;
    TConversionFunc FPFromSI = kiv::IdentityConv;
    TConversionFunc FVToSI = kiv::IdentityConv;
    TConversionFunc FVFromSI = kiv::IdentityConv;
    TConversionFunc FHToSI = kiv::IdentityConv;
    TConversionFunc FHFromSI = kiv::IdentityConv;
    TConversionFunc FSToSI = kiv::IdentityConv;
    TConversionFunc FSFromSI = kiv::IdentityConv;
    TConversionFunc FCToSI = kiv::IdentityConv;
    TConversionFunc FCFromSI = kiv::IdentityConv;
    TConversionFunc FMuToSI = kiv::IdentityConv;
    TConversionFunc FMuFromSI = kiv::IdentityConv;
    TConversionFunc FCondToSI = kiv::IdentityConv;
    TConversionFunc FCondFromSI = kiv::IdentityConv;
    TConversionFunc FVelToSI = kiv::IdentityConv;
    TConversionFunc FVelFromSI = kiv::IdentityConv;
    bool FSISet = false;
};

/// Items joined by commas; an item holding a blank, a control character, a comma or a double
/// quote is enclosed in double quotes, with its own double quotes doubled.
std::string ListCommaText(const std::vector<std::string>& List);
