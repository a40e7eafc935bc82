#pragma once
// Water: a fundamental equation in the Helmholtz function with its own vapour pressure (over ice
// below the triple point) and liquid density, all constants of the class.
#include "CRefrigerant.h"

class TRefrigR718 : public TRefrigerant {
public:
    TRefrigR718();

    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double PTV(double T, double V, Byte xLiqGas) const override;
    double HTV(double T, double V, Byte xLiqGas) const override;
    double STV(double T, double V, Byte xLiqGas) const override;
    double VBubT(double T) const override;
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondGasTP(double T, double P) const override; ///< W/(m K)
    double MuBubT(double T) const override;              ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)

private:
    /// The function Q(rho, theta) of the equation and its derivatives by rho and by theta.
    struct TQ {
        double Q = 0, dQdRho = 0, dQdTheta = 0;
    };
    TQ QFunction(double rho, double T) const;
};
