#pragma once
// Martin–Hou equation of state with its coefficients in SI units and an ideal-gas isobaric heat
// capacity. Each fluid brings its own vapour pressure and saturated-liquid volume.
#include "CRefrigerant.h"
#include "MartinHouTerms.h"

#include <array>

class TMartinHou : public TRefrigerant {
public:
    double PTV(double T, double V, Byte xLiqGas) const override; ///< Pa, flag ignored
    /// J/kg: H0 + HRef + (P V - R T) + int cp0 dT + A + C E (1 + K T/Tc)
    double HTV(double T, double V, Byte xLiqGas) const override;
    /// J/(kg K): S0 + SRef + R ln((V - b)/T) + int cp0/T dT - B + C E K/Tc
    double STV(double T, double V, Byte xLiqGas) const override;

protected:
    /// m3/kg, the vapour volume of (T, S) by bisection between the saturated vapour at PMax and
    /// the gas at TMax and PMin; ErrorValue when no midpoint of the first Halvings is within
    /// 1e-7 J/(kg K) of S.
    double VTSBisection(double T, double S, int Halvings) const;

    std::array<double, 7> AP{}; ///< AP[2..6], Pa (m3/kg)^i
    std::array<double, 7> BP{}; ///< BP[2..6], per K
    std::array<double, 7> CP{}; ///< CP[2..6]
    double R = 0;               ///< J/(kg K)
    double b = 0;               ///< m3/kg
    double K = 0;
    double Alpha = 0; ///< kg/m3; 0 leaves the sixth term out
    double CDot = 0;
    /// CPg[1..9]: cp0 = c1 + c2 T + c3 T^2 + c4 T^3 + c5 T^4 + c6/T + c7/T^2 + c8/T^3 + c9/T^4,
    /// J/(kg K)
    std::array<double, 10> CPg{};

private:
    TMartinHouForm Form() const;
};
