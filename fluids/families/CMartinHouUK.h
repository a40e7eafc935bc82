#pragma once
// Martin–Hou equation of state with its coefficients in English engineering units (degR, psia,
// ft3/lbm, Btu/lbm), an ideal-gas isochoric heat capacity, a log10 vapour-pressure equation and
// a saturated-liquid density equation. Arguments and results of the operations are SI.
#include "CRefrigerant.h"
#include "MartinHouTerms.h"
#include "kivUnitConv.h"

#include <array>

/// Source of the English-unit coefficient sets.
inline constexpr const char* DowningEquations =
    "R.C. Downing. ASHRAE Transactions 1974. Paper No. 2313.";
/// Source of most transport fits.
inline constexpr const char* AshraeTransport =
    "Thermophysical Properties of Refrigerants. ASHRAE 1976.";

class TMartinHouUK : public TRefrigerant {
public:
    double PDewT(double T) const override;                       ///< Pa
    double DPDewDT(double T) const override;                     ///< Pa/K
    double PTV(double T, double V, Byte xLiqGas) const override; ///< Pa, flag ignored
    /// J/kg: H0 + (HRef + 0.185053 (A + C E (1 + K t/Tc) + p v) + int cv0 dt) 2326 + 1e6
    double HTV(double T, double V, Byte xLiqGas) const override;
    /// J/(kg K): S0 + (SRef + 0.185053 (R ln(v - b) - B + C E K/Tc) + int cv0/t dt) 4186.8 + 1000
    double STV(double T, double V, Byte xLiqGas) const override;
    double VBubT(double T) const override; ///< m3/kg

protected:
    /// Temperature in degR with the fluid's own offset RF.
    double Rankine(double T) const { return (T - kiv::CelsiusOffset) * 1.8 + 32 + RF; }
    /// m3/kg of the liquid density DL1 + DL2 t + DL3 t^2 (lbm/ft3, t in degR), for the fluids
    /// whose data give that form
    double QuadraticLiquidVolume(double T) const;
    static constexpr double Ln10 = 2.302585093; ///< ln 10 as the data's log10 forms take it
    /// Pa where log10 of the pressure in psia is x
    static double PressureOfLog10Psia(double x);
    /// Pa/K at P (Pa) where log10 of the pressure in psia runs with dx/dt (per degR)
    static double SlopeOfLog10Psia(double P, double dxdt);

    std::array<double, 7> AP{}; ///< AP[2..6], psia (ft3/lbm)^i
    std::array<double, 7> BP{}; ///< BP[2..6], per degR
    std::array<double, 7> CP{}; ///< CP[2..6]
    double R = 0;               ///< psia ft3/(lbm degR)
    double b = 0;               ///< ft3/lbm
    double K = 0;
    double Alpha = 0; ///< lbm/ft3; 0 leaves the sixth term out
    double CDot = 0;
    std::array<double, 6>
        CPg{};          ///< CPg[1..5]: cv0 = c1 + c2 t + c3 t^2 + c4 t^3 + c5/t^2, Btu/(lbm degR)
    double RF = 459.67; ///< degF to degR offset of the fluid's data
    double TCKR = 0;    ///< degR
    std::array<double, 8> DL{}; ///< DL[1..7], lbm/ft3
    std::array<double, 7> SP{}; ///< SP[1..6], log10 of psia

private:
    TMartinHouForm Form() const; ///< in degR, psia and ft3/lbm
};
