#include "CReynoldsEquationPTV3.h"

#include "ReynoldsSaturation.h"

using kiv::Div;
using kiv::Finite;

TReynoldsEquationPTV3::TReynoldsEquationPTV3() {
    FSupportLiq = true;
}

// P = rho R T + rho^2 (A1 T + A2 + A3/T + A4/T^2 + A5/T^3) + rho^3 (A6 T + A7 + A8/T)
//   + rho^4 (A9 T + A10) + rho^5 (A11 T + A12) + rho^6 A13
//   + exp(-gamma rho^2) [rho^3 (A14/T^2 + A15/T^3 + A16/T^4) + rho^5 (A17/T^2 + A18/T^3 + A19/T^4)]
double TReynoldsEquationPTV3::PTV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it, it3 = it2 * it, it4 = it3 * it;
    const double r2 = rho * rho, r3 = r2 * rho, r4 = r3 * rho, r5 = r4 * rho, r6 = r5 * rho;
    const double E = std::exp(-Gamma * r2);
    const double B = A[14] * it2 + A[15] * it3 + A[16] * it4;
    const double C = A[17] * it2 + A[18] * it3 + A[19] * it4;
    const double P = rho * RGas * T + r2 * (A[1] * T + A[2] + A[3] * it + A[4] * it2 + A[5] * it3) +
                     r3 * (A[6] * T + A[7] + A[8] * it) + r4 * (A[9] * T + A[10]) +
                     r5 * (A[11] * T + A[12]) + r6 * A[13] + E * (r3 * B + r5 * C);
    return Finite(P);
}

double TReynoldsEquationPTV3::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double P = PTV(T, V, 1);
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it, it3 = it2 * it, it4 = it3 * it;
    const double r2 = rho * rho, r3 = r2 * rho, r4 = r3 * rho, r5 = r4 * rho;
    const double E = std::exp(-Gamma * r2);
    const double u =
        IdealGasIntegral(1, T) + rho * (A[2] + 2 * A[3] * it + 3 * A[4] * it2 + 4 * A[5] * it3) +
        r2 / 2 * (A[7] + 2 * A[8] * it) + r3 / 3 * A[10] + r4 / 4 * A[12] + r5 / 5 * A[13] +
        (3 * A[14] * it2 + 4 * A[15] * it3 + 5 * A[16] * it4) * (1 - E) / (2 * Gamma) +
        (3 * A[17] * it2 + 4 * A[18] * it3 + 5 * A[19] * it4) *
            ((1 - E) / (2 * Gamma * Gamma) - r2 * E / (2 * Gamma));
    return Finite(P * V + u + FHRef + FH0);
}

double TReynoldsEquationPTV3::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const double it = Div(1.0, T);
    const double it2 = it * it, it3 = it2 * it, it4 = it3 * it, it5 = it4 * it;
    const double r2 = rho * rho, r3 = r2 * rho, r4 = r3 * rho;
    const double E = std::exp(-Gamma * r2);
    const double dB = -2 * A[14] * it3 - 3 * A[15] * it4 - 4 * A[16] * it5;
    const double dC = -2 * A[17] * it3 - 3 * A[18] * it4 - 4 * A[19] * it5;
    const double s = IdealGasIntegral(2, T) - RGas * kiv::Ln(rho) -
                     rho * (A[1] - A[3] * it2 - 2 * A[4] * it3 - 3 * A[5] * it4) -
                     r2 / 2 * (A[6] - A[8] * it2) - r3 / 3 * A[9] - r4 / 4 * A[11] -
                     dB * (1 - E) / (2 * Gamma) - dC * (1 - E) / (2 * Gamma * Gamma) +
                     dC * r2 * E / (2 * Gamma) + FSRef + FS0;
    return Finite(s);
}

// ln(P/Pc) = (Tc/T - 1) * sum F(k+1) x^k, x = T/Tp - 1
double TReynoldsEquationPTV3::PDewT(double T) const {
    return reynolds::PS2Pressure(FS, Tp, FTCK, FPCK, T);
}

double TReynoldsEquationPTV3::DPDewDT(double T) const {
    if (Div(T, FTCK) > reynolds::NearCritical) return 0.0;
    return Finite(PDewT(T) * reynolds::PS2LogSlope(FS, Tp, FTCK, T));
}

// rho' = sum D(k+1) X^k, X = (1 - T/Tc)^(1/3)
double TReynoldsEquationPTV3::VBubT(double T) const {
    return reynolds::D2Volume(DL, FTCK, T);
}

// cv0 = G1 + G2 T + ... + G8 T^7
double TReynoldsEquationPTV3::IdealGasIntegral(Byte Mode, double T) const {
    const double Tr = FTRef;
    if (Mode == 1) {
        double sum = 0.0, Ti = 1.0, Tri = 1.0;
        for (int i = 1; i <= 8; ++i) {
            Ti *= T;
            Tri *= Tr;
            sum += G[i] / i * (Ti - Tri);
        }
        return Finite(sum);
    }
    double sum = G[1] * kiv::Ln(Div(T, Tr)), Ti = 1.0, Tri = 1.0;
    for (int i = 2; i <= 8; ++i) {
        Ti *= T;
        Tri *= Tr;
        sum += G[i] / (i - 1) * (Ti - Tri);
    }
    return Finite(sum);
}
