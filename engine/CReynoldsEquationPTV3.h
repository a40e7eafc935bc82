#pragma once
// Reynolds P-3 equation of state with the PS-2 vapour-pressure, D-2 liquid-density and
// polynomial ideal-gas heat-capacity equations (SI form of the Reynolds compilation).
#include "ReynoldsSaturation.h"

class TReynoldsEquationPTV3 : public TReynoldsPS2Saturation {
public:
    TReynoldsEquationPTV3();

    double PTV(double T, double V, Byte xLiqGas) const override; // P-3
    /// Its P V term takes the family's own P-3, not PTV through the table: a fluid of the family
    /// that replaces PTV replaces HTV and StatesTV too.
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    void StatesTV(TIsotherm& iso, std::span<const double> V, unsigned parts,
                  std::span<TStateTV> states) const override;
    void ForwardStatesTV(TIsotherm& iso, TIsotherm& hotter, double V, double VPlus, unsigned parts,
                         std::span<TStateTV, 3> at) const override;

    /// Mode 1: integral of cv0 dT from TRef to T (J/kg); other modes: of cv0/T dT (J/(kg K)).
    virtual double IdealGasIntegral(Byte Mode, double T) const;

protected:
    std::array<double, 20> A{}; ///< A[1..19], P in Pa with rho in kg/m3 and T in K
    double Gamma = 0;           ///< m6/kg2
    double RGas = 0;            ///< J/(kg K)
    std::array<double, 9> G{};  ///< G[1..8], ideal-gas heat capacity

private:
    void FillTerms(TIsotherm& iso, unsigned parts) const; // the terms of T alone
    /// What a state takes from its volume alone; LnRho only when entropy is asked for.
    struct TDensityTerms {
        double V = 0, rho = 0, r2 = 0, E = 0, LnRho = 0;
    };
    template <unsigned Parts> TDensityTerms DensityTerms(double V) const;
    template <unsigned Parts>
    void StateAt(const TIsotherm& iso, const TDensityTerms& d, TStateTV& state) const;
    template <unsigned Parts>
    void StatesAtV(TIsotherm& iso, std::span<const double> V, std::span<TStateTV> states) const;
    template <unsigned Parts>
    void ForwardStatesAt(TIsotherm& iso, TIsotherm& hotter, double V, double VPlus,
                         std::span<TStateTV, 3> at) const;
    template <unsigned Parts> TStateTV StateTV(double T, double V) const;
};
