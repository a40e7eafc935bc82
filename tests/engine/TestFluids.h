#pragma once
// Small CO2 variants that expose or count what the solvers do.
#include "CRefrigR744.h"

/// CO2 that counts its vapour-pressure, pressure and enthalpy evaluations; PTVCalls also counts
/// the states the solvers evaluate.
class TCountingR744 : public TRefrigR744 {
public:
    mutable int PDewTCalls = 0;
    mutable int PTVCalls = 0;
    mutable int HTPCalls = 0;
    double PDewT(double T) const override {
        ++PDewTCalls;
        return TRefrigR744::PDewT(T);
    }
    double PTV(double T, double V, Byte xLiqGas) const override {
        ++PTVCalls;
        return TRefrigR744::PTV(T, V, xLiqGas);
    }
    void StatesTV(TIsotherm& iso, std::span<const double> V, unsigned parts,
                  std::span<TStateTV> states) const override {
        PTVCalls += static_cast<int>(V.size());
        TRefrigR744::StatesTV(iso, V, parts, states);
    }
    double HTP(double T, double P, Byte xLiqGas, double VGuess) const override {
        ++HTPCalls;
        return TRefrigR744::HTP(T, P, xLiqGas, VGuess);
    }
};

/// CO2 whose equation of state is declared invalid for dense fluid.
class TGasOnlyR744 : public TRefrigR744 {
public:
    TGasOnlyR744() { FSupportLiq = false; }
};

/// CO2 with a critical temperature set for a test, e.g. below the ASHRAE reference point.
class TShiftedR744 : public TRefrigR744 {
public:
    explicit TShiftedR744(double tck) { FTCK = tck; }
};
