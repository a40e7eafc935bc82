#pragma once
// The R32/R125 blend R410A on the DuPont form of the Martin–Hou equation.
#include "CMartinHouDuPont.h"

class TRefrigR410A : public TMartinHouDuPont {
public:
    TRefrigR410A();

    /// Transport as functions of temperature and density: the liquid at 1/VBubT, the vapour at
    /// 1/VTP.
    double MuBubT(double T) const override;              ///< Pa s
    double MuGasTP(double T, double P) const override;   ///< Pa s
    double CondBubT(double T) const override;            ///< W/(m K)
    double CondGasTP(double T, double P) const override; ///< W/(m K)

private:
    static double Conductivity(double T, double Rho); ///< W/(m K)
    double VapourDensity(double T, double P) const;   ///< kg/m3
};
