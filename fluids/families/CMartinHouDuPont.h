#pragma once
// The Martin–Hou variant of the DuPont data: pressures of the equation in kPa, energies in
// kJ/kg, four pressure terms, and the fluid's own bubble and dew pressures, saturated-liquid
// enthalpy and volume. Arguments and results of the operations are SI.
#include "CRefrigerant.h"
#include "MartinHouTerms.h"

#include <array>

class TMartinHouDuPont : public TRefrigerant {
public:
    double PTV(double T, double V, Byte xLiqGas) const override; ///< Pa, flag ignored
    /// J/kg: H0 + 1000 (HRef + (c1 - R) T + ... + P V + A + C E (1 + K T/Tc))
    double HTV(double T, double V, Byte xLiqGas) const override;
    /// J/(kg K): S0 + 1000 (SRef + (c1 - R) ln T + ... + R ln u - B + C E K/Tc)
    double STV(double T, double V, Byte xLiqGas) const override;
    double PDewT(double T) const override;   ///< Pa, with PG and XPG
    double DPDewDT(double T) const override; ///< ErrorValue: the latent heat is RT's own
    double PBubT(double T) const override;   ///< Pa, with PF and XPF
    double TBubP(double P, double TGuess) const override; ///< K, Newton on PBubT
    double HBubT(double T, double VGuess) const override; ///< J/kg, guess ignored, no HRef
    double
    RT(double T) const override; ///< J/kg, dew vapour minus bubble liquid at the dew pressure
    double VBubT(double T) const override; ///< m3/kg

    /// @name The family's forms, for the fluids that hold them among their own equations
    /// T in K, V in m3/kg, Tr = T/Tc; energies in kJ/kg without HRef and H0.
    /// @{
    /// (c1 - R) T + c2 T^2/2 + c3 T^3/3 + c4 T^4/4 + P V + A + C E (1 + K T/Tc), P in kPa
    static double Enthalpy(const TMartinHouForm& F, const std::array<double, 5>& CPg, double R,
                           double T, double V);
    /// (c1 - R) ln T + c2 T + c3 T^2/2 + c4 T^3/3 + R ln u - B + C E K/Tc, kJ/(kg K)
    static double Entropy(const TMartinHouForm& F, const std::array<double, 5>& CPg, double R,
                          double T, double V);
    /// Pa: Pc exp(sum_k C[k] tau^(k-1) / Tr) with tau = 1 - Tr - X
    static double SaturationPressure(const std::array<double, 7>& C, double X, double T, double Tc,
                                     double Pc);
    /// J/kg: 1000 sum_k C[k] tau^(k-1) with tau = (1 - Tr)^(1/3) - X
    static double LiquidEnthalpy(const std::array<double, 7>& C, double X, double T, double Tc);
    /// m3/kg: Vc/(D1 + D2 tau^(1/3) + D3 tau^(2/3) + D4 tau + D5 tau^(4/3)), tau = 1 - Tr; Vc
    /// closer than 1e-6 to the critical point and above it
    static double LiquidVolume(const std::array<double, 6>& D, double T, double Tc, double Vc);
    /// @}

protected:
    double R = 0;  ///< kJ/(kg K)
    double BV = 0; ///< m3/kg, co-volume
    double K = 0;
    std::array<double, 6> AP{};  ///< AP[2..5], kPa (m3/kg)^i
    std::array<double, 6> BP{};  ///< BP[2..5]
    std::array<double, 6> CP{};  ///< CP[2..5]
    std::array<double, 5> CPg{}; ///< CPg[1..4]: cp0 = c1 + c2 T + c3 T^2 + c4 T^3, kJ/(kg K)
    std::array<double, 6> DL{};  ///< DL[1..5], relative to the critical density
    std::array<double, 7> PF{};  ///< PF[1..6], bubble pressure
    double XPF = 0;
    std::array<double, 7> PG{}; ///< PG[1..6], dew pressure
    double XPG = 0;
    std::array<double, 7> HL{}; ///< HL[1..6], saturated-liquid enthalpy, kJ/kg
    double XHL = 0;

private:
    TMartinHouForm Form() const;
};
