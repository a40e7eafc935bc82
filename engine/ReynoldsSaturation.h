#pragma once
// The saturation equations that the Reynolds families share: the vapour-pressure equation PS-2
// (P-2, P-3) and the saturated-liquid density equation D-2 (P-2, P-3, P-4), as forms and as the
// bases whose operations the families inherit.
#include "CRefrigerant.h"

#include <array>

namespace reynolds {

// Above this fraction of the critical temperature the saturation equations give their critical
// values, so they are never evaluated at or beyond the critical point.
inline constexpr double NearCritical = 0.999999;

/// Q = sum F(k+1) x^k, k = 0..7, with x = T/Tp - 1 (FS[1..8]).
inline double PS2Sum(const std::array<double, 9>& FS, double Tp, double T, double& x) {
    x = kiv::Div(T, Tp) - 1.0;
    double Q = 0.0;
    for (int k = 7; k >= 0; --k)
        Q = Q * x + FS[k + 1];
    return Q;
}

/// PS-2, Pa: ln(P/Pc) = (Tc/T - 1) Q; Pc from 0.999999 Tc on.
inline double PS2Pressure(const std::array<double, 9>& FS, double Tp, double TCK, double PCK,
                          double T) {
    if (kiv::Div(T, TCK) > NearCritical) return PCK;
    double x = 0.0;
    const double Q = PS2Sum(FS, Tp, T, x);
    return kiv::Finite(PCK * kiv::Exp((kiv::Div(TCK, T) - 1.0) * Q));
}

/// d ln P / dT of PS-2, 1/K, below 0.999999 Tc.
inline double PS2LogSlope(const std::array<double, 9>& FS, double Tp, double TCK, double T) {
    double x = 0.0;
    const double Q = PS2Sum(FS, Tp, T, x);
    double dQ = 0.0; // sum k F(k+1) x^(k-1)
    for (int k = 7; k >= 1; --k)
        dQ = dQ * x + k * FS[k + 1];
    return -kiv::Div(TCK, T * T) * Q + (kiv::Div(TCK, T) - 1.0) / Tp * dQ;
}

/// D-2, m3/kg: rho' = sum D(k+1) X^k, X = (1 - T/Tc)^(1/3) (DL[1..6], kg/m3); 1/D1 from
/// 0.999999 Tc on.
inline double D2Volume(const std::array<double, 7>& DL, double TCK, double T) {
    if (kiv::Div(T, TCK) > NearCritical) return kiv::Div(1.0, DL[1]);
    const double X = TRefrigerant::Power(1.0 - T / TCK, 1.0 / 3.0);
    double rho = 0.0;
    for (int k = 5; k >= 0; --k)
        rho = rho * X + DL[k + 1];
    return kiv::Div(1.0, rho);
}

} // namespace reynolds

/// A model whose saturated liquid is D-2.
class TReynoldsD2Liquid : public TRefrigerant {
public:
    double VBubT(double T) const override; // D-2

protected:
    std::array<double, 7> DL{}; ///< DL[1..6], kg/m3
};

/// A model whose vapour pressure is PS-2 and whose saturated liquid is D-2.
class TReynoldsPS2Saturation : public TReynoldsD2Liquid {
public:
    double PDewT(double T) const override; // PS-2
    /// Pa/K: PDewT (through the table) times d ln P / dT of PS-2; 0 from 0.999999 Tc on.
    double DPDewDT(double T) const override;

protected:
    std::array<double, 9> FS{}; ///< FS[1..8], vapour-pressure coefficients
    double Tp = 0;              ///< K, reference temperature of the vapour-pressure equation
};
