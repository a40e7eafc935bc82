#include "CReynoldsEquationPTV4.h"

using kiv::Div;
using kiv::Finite;

namespace {

// Temperature exponents of the equation's terms; a term's function of T is A * T^e.
constexpr std::array<double, 7> Exponents{1.0, 0.5, 0.0, -1.0, -2.0, -3.0, -4.0};
enum TPower { t1, tHalf, t0, tm1, tm2, tm3, tm4 };

struct TTerm {
    int Index;   // i of A[i]
    int Rho;     // power of rho; for the exponential terms 2k + 3
    TPower Temp; // power of T
};

// A1 .. A19: f(T) rho^n
constexpr std::array<TTerm, 19> PolynomialTerms{{{1, 2, t1},
                                                 {2, 2, tHalf},
                                                 {3, 2, t0},
                                                 {4, 2, tm1},
                                                 {5, 2, tm2},
                                                 {6, 3, t1},
                                                 {7, 3, t0},
                                                 {8, 3, tm1},
                                                 {9, 3, tm2},
                                                 {10, 4, t1},
                                                 {11, 4, t0},
                                                 {12, 4, tm1},
                                                 {13, 5, t0},
                                                 {14, 6, tm1},
                                                 {15, 6, tm2},
                                                 {16, 7, tm1},
                                                 {17, 8, tm1},
                                                 {18, 8, tm2},
                                                 {19, 9, tm2}}};

// A20 .. A32: g(T) rho^(2k+3) exp(-gamma rho^2), k = 0..5
constexpr std::array<TTerm, 13> ExponentialTerms{{{20, 3, tm2},
                                                  {21, 3, tm3},
                                                  {22, 5, tm2},
                                                  {23, 5, tm4},
                                                  {24, 7, tm2},
                                                  {25, 7, tm3},
                                                  {26, 9, tm2},
                                                  {27, 9, tm4},
                                                  {28, 11, tm2},
                                                  {29, 11, tm3},
                                                  {30, 13, tm2},
                                                  {31, 13, tm3},
                                                  {32, 13, tm4}}};

constexpr int MaxRhoPower = 13;

std::array<double, 7> TemperaturePowers(double T) {
    const double it = Div(1.0, T);
    return {T, kiv::Sqrt(T), 1.0, it, it * it, it * it * it, it * it * it * it};
}

std::array<double, MaxRhoPower + 1> DensityPowers(double rho) {
    std::array<double, MaxRhoPower + 1> r{};
    r[0] = 1.0;
    for (int n = 1; n <= MaxRhoPower; ++n)
        r[n] = r[n - 1] * rho;
    return r;
}

} // namespace

TReynoldsEquationPTV4::TReynoldsEquationPTV4() {
    FSupportLiq = true;
}

double TReynoldsEquationPTV4::PTV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    const auto t = TemperaturePowers(T);
    const auto r = DensityPowers(rho);
    const double E = std::exp(-Gamma * r[2]);
    double P = rho * RGas * T;
    for (const TTerm& term : PolynomialTerms)
        P += A[term.Index] * t[term.Temp] * r[term.Rho];
    double exponential = 0.0;
    for (const TTerm& term : ExponentialTerms)
        exponential += A[term.Index] * t[term.Temp] * r[term.Rho];
    return Finite(P + E * exponential);
}

// A term f(T) rho^n of P gives (f - T f') rho^(n-1)/(n-1) in u and -f' rho^(n-1)/(n-1) in s;
// a term g(T) rho^(2k+3) E gives (g - T g') I_k and -g' I_k, with I_k the integral of
// rho^(2k+1) E from 0 to rho: I_0 = (1 - E)/(2 gamma), I_k = (k/gamma) I_(k-1) - rho^2k E/(2
// gamma).
double TReynoldsEquationPTV4::Residual(Byte Mode, double T, double rho) const {
    const auto t = TemperaturePowers(T);
    const auto r = DensityPowers(rho);
    const double E = std::exp(-Gamma * r[2]);
    // Contribution per unit of A for a term of T exponent e: (1 - e) T^e, respectively -e T^(e-1).
    const auto factor = [&](TPower p) {
        const double e = Exponents[p];
        return Mode == 1 ? (1.0 - e) * t[p] : -e * t[p] / T;
    };
    double sum = 0.0;
    for (const TTerm& term : PolynomialTerms)
        sum += A[term.Index] * factor(term.Temp) * r[term.Rho - 1] / (term.Rho - 1);
    std::array<double, 6> I{};
    I[0] = (1 - E) / (2 * Gamma);
    for (int k = 1; k <= 5; ++k)
        I[k] = k / Gamma * I[k - 1] - r[2 * k] * E / (2 * Gamma);
    for (const TTerm& term : ExponentialTerms)
        sum += A[term.Index] * factor(term.Temp) * I[(term.Rho - 3) / 2];
    return sum;
}

double TReynoldsEquationPTV4::HTV(double T, double V, Byte /*xLiqGas*/) const {
    const double P = PTV(T, V, 1);
    const double rho = Div(1.0, V);
    return Finite(P * V + IdealGasIntegral(1, T) + Residual(1, T, rho) + FHRef + FH0);
}

double TReynoldsEquationPTV4::STV(double T, double V, Byte /*xLiqGas*/) const {
    const double rho = Div(1.0, V);
    return Finite(IdealGasIntegral(2, T) - RGas * kiv::Ln(rho) + Residual(2, T, rho) + FSRef + FS0);
}

double TReynoldsEquationPTV4::PlanckPolynomialIntegral(const std::array<double, 9>& G, double Beta,
                                                       double Tr, Byte Mode, double T) {
    const auto U = [&](double x) {
        const double it = Div(1.0, x);
        const double q = Beta * it;
        return -G[1] * it * it / 2 - G[2] * it + G[3] * kiv::Ln(x) + G[4] * x + G[5] * x * x / 2 +
               G[6] * x * x * x / 3 + G[7] * x * x * x * x / 4 + G[8] * Div(Beta, std::expm1(q));
    };
    const auto S = [&](double x) {
        const double it = Div(1.0, x);
        const double q = Beta * it;
        return -G[1] * it * it * it / 3 - G[2] * it * it / 2 - G[3] * it + G[4] * kiv::Ln(x) +
               G[5] * x + G[6] * x * x / 2 + G[7] * x * x * x / 3 +
               G[8] * (Div(q, std::expm1(q)) - kiv::Ln(-std::expm1(-q)));
    };
    return Finite(Mode == 1 ? U(T) - U(Tr) : S(T) - S(Tr));
}

double TReynoldsEquationPTV4::IdealGasIntegral(Byte Mode, double T) const {
    return PlanckPolynomialIntegral(G, Beta, FTRef, Mode, T);
}

// ln P = F1/T + F2 + F3 T + F4 (Tc - T)^alpha + F5 T^3 + F6 T^4 + F7 T^5 + F8 T^6 + F9 ln T
double TReynoldsEquationPTV4::PDewT(double T) const {
    const double T3 = T * T * T;
    const double lnP = Div(FS[1], T) + FS[2] + FS[3] * T + FS[4] * Power(FTCK - T, Alpha) +
                       FS[5] * T3 + FS[6] * T3 * T + FS[7] * T3 * T * T + FS[8] * T3 * T3 +
                       FS[9] * kiv::Ln(T);
    return kiv::Exp(lnP);
}

double TReynoldsEquationPTV4::DPDewDT(double T) const {
    const double T2 = T * T;
    const double slope = -Div(FS[1], T2) + FS[3] - Alpha * FS[4] * Power(FTCK - T, Alpha - 1) +
                         3 * FS[5] * T2 + 4 * FS[6] * T2 * T + 5 * FS[7] * T2 * T2 +
                         6 * FS[8] * T2 * T2 * T + Div(FS[9], T);
    return Finite(PDewT(T) * slope);
}
