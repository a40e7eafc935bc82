#include "ReynoldsSaturation.h"

// rho' = sum D(k+1) X^k, X = (1 - T/Tc)^(1/3)
double TReynoldsD2Liquid::VBubT(double T) const {
    return reynolds::D2Volume(DL, FTCK, T);
}

// ln(P/Pc) = (Tc/T - 1) * sum F(k+1) x^k, x = T/Tp - 1
double TReynoldsPS2Saturation::PDewT(double T) const {
    return reynolds::PS2Pressure(FS, Tp, FTCK, FPCK, T);
}

double TReynoldsPS2Saturation::DPDewDT(double T) const {
    if (kiv::Div(T, FTCK) > reynolds::NearCritical) return 0.0;
    return kiv::Finite(PDewT(T) * reynolds::PS2LogSlope(FS, Tp, FTCK, T));
}
