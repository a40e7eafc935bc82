#pragma once
// Refrigerant blends on a generalised two-parameter cubic equation of state with mixing rules:
//     P = R T / (v - b) - a / (v (v + b) + c (v - b)),
// bubble, dew and flash solvers on equal component fugacities, numerical heat capacities.
//
// Inside, everything is molar: v in m3/kmol, h in J/kmol, s in J/(kmol K), R = 8314.3
// J/(kmol K), compositions as mole fractions. The operations of the base keep their units
// (per kg) and divide by RMOL at the end. Wherever a solver uses a composition, its last
// element is 1 minus the sum of the others.
//
// The phase qualities X of XTP, TXPH, TXPS and PXTH are molar: the vapour fraction of the
// flash, or the lever rule on molar enthalpy (entropy) between the bubble and dew states.
#include "CRefrigerant.h"
#include "MixtureNewton.h"

#include <array>
#include <initializer_list>

/// 12 x 12 Doubles, both indices 1..12.
struct TMatrix {
    std::array<double, 144> Values;
    double& operator()(int i, int j) { return Values[static_cast<std::size_t>(12 * i + j - 13)]; }
    double operator()(int i, int j) const {
        return Values[static_cast<std::size_t>(12 * i + j - 13)];
    }
};

/// One mixing evaluation: a_ij(T) and the mixture parameters a, b, c.
struct TMixParameters {
    TMatrix APTV; ///< a_ij, Pa (m3/kmol)^2
    double AP;    ///< a, Pa (m3/kmol)^2
    double BP;    ///< b, m3/kmol
    double CP;    ///< c, m3/kmol
};

/// Constants of one component as a blend's equation of state uses them.
struct TBlendComponent {
    double Tc;       ///< K
    double Pc;       ///< Pa
    double Vc;       ///< m3/kg
    double M;        ///< kg/kmol
    double Acentric; ///< omega
    double Kappa1;   ///< kappa_1 (Peng-Robinson) or the polar parameter p (Redlich-Kwong-Soave)
    std::array<double, 6> Cp0{}; ///< c1..c6 of the ideal-gas cp, kcal/(kmol K); Peng-Robinson
};

/// Interaction parameters of a three-component blend.
struct TInteractions {
    double D12, D13, D23;
};

/// Root of the cubic: the smallest (liquid) or the largest (gas).
enum class TRoot { Liquid, Gas };

/// Molar volume of one phase at (T, P) and the fugacity of each of its components.
struct TPhaseFugacities {
    double v;               ///< m3/kmol
    TConcentrationVector f; ///< Pa
};

class TMixture : public TRefrigerant {
public:
    static constexpr int MaxComponents = 12;
    static constexpr double RMolar = 8314.3; ///< J/(kmol K)
    /// Co-volumes: a single root of the cubic below TCK is a liquid only when denser.
    static constexpr double LiquidRootLimit = 3.85;

    TMixture();

    /// @name Operations replaced by the mixture model
    /// @{
    TConcentrationVector ConcentrationsWeight() const override; ///< mass fractions
    double PDewT(double T) const override;                      ///< Pa; writes the liquid
    double DPDewDT(double T) const override;                    ///< ErrorValue
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double MuGasTP(double T, double P) const override;   ///< ErrorValue
    double CondGasTP(double T, double P) const override; ///< ErrorValue
    double VBubT(double T) const override;
    double MuBubT(double T) const override;   ///< ErrorValue
    double CondBubT(double T) const override; ///< ErrorValue
    /// h at the dew point of T minus h at the bubble point of the same pressure, J/kg.
    double RT(double T) const override;
    double TDewP(double P, double TGuess) const override; ///< K; writes the liquid
    double SaturationPressureLimit() const override;      ///< none: the solvers and TCK decide
    void TVSP(double S, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const override;
    void TVHP(double H, double P, double& T, double& V, Byte xLiqGas, double TGuess,
              double VGuess) const override;
    /// The gas root, or the liquid root (VLiqTP) when xLiqGas = 0.
    double VTP(double T, double P, Byte xLiqGas, double VGuess) const override;
    double CpGasTP(double T, double P, double VGuess) const override;
    double CvGasTV(double T, double V) const override;
    double SoundVelocityTVP(double T, double V, double P) const override;
    double HBubT(double T, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    double TBubP(double P, double TGuess) const override;            ///< K; writes the vapour
    double PBubT(double T) const override;                           ///< Pa; writes the vapour
    double VLiqTP(double T, double P, double VGuess) const override; ///< liquid root or none
    double CpBubT(double T, double VGuess) const override; ///< cp of the liquid at bubble P
    void TXPH(double P, double H, double& T, double& X, double TGuess) const override;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const override;
    void PXTH(double T, double H, double& P, double& X) const override;
    double XTP(double T, double P) const override;
    double HPX(double P, double X, double HGuess) const override;
    double SPX(double P, double X, double SGuess) const override;
    double VPX(double P, double X, double VGuess) const override;
    /// @}

    /// @name The model's own operations (slots 77-83); x a composition of n components
    /// @{
    virtual void SetMixParameters(const TConcentrationVector& x, int n, double T,
                                  TMixParameters& Mix) const = 0;
    virtual double IdealGasEnergy(const TConcentrationVector& x, int n,
                                  double T) const = 0; ///< J/kmol
    virtual double AlphaOfT(int i, double T) const = 0;
    virtual double DAlphaDT(int i, double T) const = 0; ///< 1/K
    virtual double MixA(const TConcentrationVector& x, int n, double T) const;
    virtual double DMixADT(const TConcentrationVector& x, int n, double T) const;
    virtual double IdealGasEntropy(const TConcentrationVector& x, int n,
                                   double T) const = 0; ///< J/(kmol K)
    /// @}

    /// TCK, PCK, VCK and RMOL as mole-fraction averages of the components.
    void CalculateConsts();

    /// Smallest and largest real root of x^3 + f x^2 + g x + h.
    static void SolveCubic(double f, double g, double h, double& Smallest, double& Largest);

    /// @name Molar equation of state; x a composition of NumComponents components
    /// @{
    double PressureTv(const TConcentrationVector& x, double T, double v) const; ///< Pa
    double VolumeTP(const TConcentrationVector& x, double T, double P,
                    TRoot Root) const;                                          ///< m3/kmol
    double EnthalpyTv(const TConcentrationVector& x, double T, double v) const; ///< J/kmol
    double EntropyTv(const TConcentrationVector& x, double T, double v) const;  ///< J/(kmol K)
    /// Fugacity of each component, Pa, of the phase x at molar volume v.
    void Fugacities(const TConcentrationVector& x, double T, double v,
                    TConcentrationVector& f) const;
    TPhaseFugacities PhaseAt(const TConcentrationVector& x, double T, double P, TRoot Root) const;
    /// @}

    /// @name Phase equilibrium of the overall composition z; ErrorValue when not converged
    /// @{
    double BubblePressure(double T, TConcentrationVector& y) const;    ///< Pa, vapour y
    double DewPressure(double T, TConcentrationVector& x) const;       ///< Pa, liquid x
    double BubbleTemperature(double P, TConcentrationVector& y) const; ///< K, vapour y
    double DewTemperature(double P, TConcentrationVector& x) const;    ///< K, liquid x
    /// @}

    /// The overall composition, its last element recomputed from the others. Raises when
    /// the fractions are not each in [0, 1] or do not sum to 1.
    TConcentrationVector Composition() const;
    /// Critical temperature of component i, K.
    double CriticalTemperature(int i) const { return Tc[i]; }
    /// True when some component has 1e-6 < x_i < 0.999999.
    bool IsRealMixture(const TConcentrationVector& x) const;

    TConcentrationVector HRefi; ///< enthalpy constant of each component, kJ/kmol
    TConcentrationVector SRefi; ///< entropy constant of each component, kJ/(kmol K)
    TConcentrationVector TRefi; ///< lower limit of each component's ideal-gas integrals, K

protected:
    /// Concentrations and a copy of it in both phase compositions.
    void SetComposition(std::initializer_list<double> x);
    void SetInteractions(const TInteractions& D);
    /// Tc, Pc, Vc and the molar mass of component i.
    void SetCriticalConstants(int i, const TBlendComponent& C);
    /// a_ij(T), a and b of a composition; the subclasses add c.
    void MixAttractionAndCovolume(const TConcentrationVector& x, int n, double T,
                                  TMixParameters& Mix) const;
    /// Raises unless Concentrations is a valid composition (for the replaced correlations).
    void CheckComposition() const { (void)Composition(); }

    TConcentrationVector Tc;       ///< K
    TConcentrationVector Pc;       ///< Pa
    TConcentrationVector Vc;       ///< m3/kg
    TConcentrationVector AC;       ///< attraction constant, Pa (m3/kmol)^2
    TConcentrationVector BC;       ///< co-volume, m3/kmol
    TConcentrationVector CC;       ///< third volume parameter, m3/kmol
    TConcentrationVector RMolVek;  ///< kg/kmol
    TConcentrationVector Acentric; ///< acentric factor omega of each component
    TMatrix Delta;                 ///< interaction parameters, symmetric, diagonal 0
    /// PBubT (PDewT) is a fitted correlation in place of the equation's: TBubP (TDewP) then
    /// inverts it, so that the two agree.
    bool FFittedBubblePressure = false;
    bool FFittedDewPressure = false;

private:
    /// Start of the bubble (dew) temperature solver at P: Start[0] the temperature, K, and
    /// the incipient phase's composition; returns the temperature.
    double StartTemperature(double P, bool Bubble, TNewtonVector& Start) const;
    /// T where the fitted (this->*Pressure)(T) = P, by Newton's method from TStart; ErrorValue
    /// when it does not converge.
    double InvertFittedPressure(double (TRefrigerant::*Pressure)(double) const, double P,
                                double TStart) const;
    // The molar equation of state with the mixing parameters of (x, T) already evaluated.
    double PressureWith(const TMixParameters& Mix, double T, double v) const;
    double VolumeWith(const TMixParameters& Mix, double T, double P, TRoot Root) const;
    /// The smallest and the largest root Z of the cubic at (T, P); true when it has one.
    bool CompressibilityRoots(const TMixParameters& Mix, double T, double P, double& ZLiquid,
                              double& ZGas) const;
    void FugacitiesWith(const TMixParameters& Mix, const TConcentrationVector& x, double T,
                        double v, TConcentrationVector& f) const;
};
