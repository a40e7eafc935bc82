#include "CReynoldsEquationPTV3.h"

#include <tuple>

using kiv::Div;
using kiv::Finite;

TReynoldsEquationPTV3::TReynoldsEquationPTV3() {
    FSupportLiq = true;
}

// The equations, with it = 1/T and rho = 1/V:
// P = rho R T + rho^2 (A1 T + A2 + A3 it + A4 it^2 + A5 it^3) + rho^3 (A6 T + A7 + A8 it)
//   + rho^4 (A9 T + A10) + rho^5 (A11 T + A12) + rho^6 A13 + E (rho^3 B + rho^5 C),
//   E = exp(-gamma rho^2), B = A14 it^2 + A15 it^3 + A16 it^4, C = A17 it^2 + A18 it^3 + A19 it^4
// h = P V + u + HRef + H0 with
// u = U0(T) + rho (A2 + 2 A3 it + 3 A4 it^2 + 4 A5 it^3) + rho^2/2 (A7 + 2 A8 it) + rho^3/3 A10
//   + rho^4/4 A12 + rho^5/5 A13 + (3 A14 it^2 + 4 A15 it^3 + 5 A16 it^4) (1 - E) / (2 gamma)
//   + (3 A17 it^2 + 4 A18 it^3 + 5 A19 it^4) [(1 - E) / (2 gamma^2) - rho^2 E / (2 gamma)]
// s = S0(T) - R ln rho - rho (A1 - A3 it^2 - 2 A4 it^3 - 3 A5 it^4) - rho^2/2 (A6 - A8 it^2)
//   - rho^3/3 A9 - rho^4/4 A11 - B' (1 - E) / (2 gamma) - C' (1 - E) / (2 gamma^2)
//   + C' rho^2 E / (2 gamma) + SRef + S0, with B', C' the T-derivatives of B and C.
// The terms of T alone are computed once per isotherm; every sum keeps its order, so a value
// does not depend on which parts were asked for together.
namespace {

// Places of the temperature terms in TIsotherm::Terms.
enum TTerm : std::size_t {
    // pressure, and the P V of the enthalpy
    tP2,
    tP3,
    tP4,
    tP5,
    tB,
    tC,
    // enthalpy
    tU0,
    tU1,
    tU2,
    tUB,
    tUC,
    // entropy
    tS0,
    tS1,
    tS2,
    tdB,
    tdC,
    TermCount
};
static_assert(TermCount <= std::tuple_size_v<decltype(TIsotherm::Terms)>);

} // namespace

void TReynoldsEquationPTV3::FillTerms(TIsotherm& iso, unsigned parts) const {
    if (parts & spH) parts |= spP; // h contains P V
    const unsigned missing = parts & ~iso.Parts;
    if (missing == 0) return;
    const double T = iso.T;
    auto& t = iso.Terms;
    const double it = Div(1.0, T);
    const double it2 = it * it, it3 = it2 * it, it4 = it3 * it;
    if (missing & spP) {
        t[tP2] = A[1] * T + A[2] + A[3] * it + A[4] * it2 + A[5] * it3;
        t[tP3] = A[6] * T + A[7] + A[8] * it;
        t[tP4] = A[9] * T + A[10];
        t[tP5] = A[11] * T + A[12];
        t[tB] = A[14] * it2 + A[15] * it3 + A[16] * it4;
        t[tC] = A[17] * it2 + A[18] * it3 + A[19] * it4;
    }
    if (missing & spH) {
        t[tU0] = IdealGasIntegral(1, T);
        t[tU1] = A[2] + 2 * A[3] * it + 3 * A[4] * it2 + 4 * A[5] * it3;
        t[tU2] = A[7] + 2 * A[8] * it;
        t[tUB] = 3 * A[14] * it2 + 4 * A[15] * it3 + 5 * A[16] * it4;
        t[tUC] = 3 * A[17] * it2 + 4 * A[18] * it3 + 5 * A[19] * it4;
    }
    if (missing & spS) {
        const double it5 = it4 * it;
        t[tS0] = IdealGasIntegral(2, T);
        t[tS1] = A[1] - A[3] * it2 - 2 * A[4] * it3 - 3 * A[5] * it4;
        t[tS2] = A[6] - A[8] * it2;
        t[tdB] = -2 * A[14] * it3 - 3 * A[15] * it4 - 4 * A[16] * it5;
        t[tdC] = -2 * A[17] * it3 - 3 * A[18] * it4 - 4 * A[19] * it5;
    }
    iso.Parts |= missing;
}

// Per state the exponential is taken first, so that few values live across its call.
template <unsigned Parts>
TReynoldsEquationPTV3::TDensityTerms TReynoldsEquationPTV3::DensityTerms(double V) const {
    TDensityTerms d;
    d.V = V;
    d.rho = Div(1.0, V);
    d.r2 = d.rho * d.rho;
    d.E = std::exp(-Gamma * d.r2);
    if constexpr ((Parts & spS) != 0) d.LnRho = kiv::Ln(d.rho);
    return d;
}

template <unsigned Parts>
void TReynoldsEquationPTV3::StateAt(const TIsotherm& iso, const TDensityTerms& d,
                                    TStateTV& state) const {
    const double T = iso.T;
    const auto& t = iso.Terms;
    const double rho = d.rho, r2 = d.r2, E = d.E;
    const double r3 = r2 * rho, r4 = r3 * rho, r5 = r4 * rho;
    if constexpr ((Parts & (spP | spH)) != 0) {
        const double r6 = r5 * rho;
        state.P = Finite(rho * RGas * T + r2 * t[tP2] + r3 * t[tP3] + r4 * t[tP4] + r5 * t[tP5] +
                         r6 * A[13] + E * (r3 * t[tB] + r5 * t[tC]));
    }
    if constexpr ((Parts & spH) != 0) {
        const double u = t[tU0] + rho * t[tU1] + r2 / 2 * t[tU2] + r3 / 3 * A[10] + r4 / 4 * A[12] +
                         r5 / 5 * A[13] + t[tUB] * (1 - E) / (2 * Gamma) +
                         t[tUC] * ((1 - E) / (2 * Gamma * Gamma) - r2 * E / (2 * Gamma));
        state.H = Finite(state.P * d.V + u + FHRef + FH0);
    }
    if constexpr ((Parts & spS) != 0) {
        const double s = t[tS0] - RGas * d.LnRho - rho * t[tS1] - r2 / 2 * t[tS2] - r3 / 3 * A[9] -
                         r4 / 4 * A[11] - t[tdB] * (1 - E) / (2 * Gamma) -
                         t[tdC] * (1 - E) / (2 * Gamma * Gamma) + t[tdC] * r2 * E / (2 * Gamma) +
                         FSRef + FS0;
        state.S = Finite(s);
    }
}

template <unsigned Parts>
void TReynoldsEquationPTV3::StatesAtV(TIsotherm& iso, std::span<const double> V,
                                      std::span<TStateTV> states) const {
    FillTerms(iso, Parts);
    for (std::size_t k = 0; k < V.size(); ++k)
        StateAt<Parts>(iso, DensityTerms<Parts>(V[k]), states[k]);
}

// The state at the hotter temperature has the same density, so the exponential and the
// logarithm of the first state serve it too.
template <unsigned Parts>
void TReynoldsEquationPTV3::ForwardStatesAt(TIsotherm& iso, TIsotherm& hotter, double V,
                                            double VPlus, std::span<TStateTV, 3> at) const {
    FillTerms(iso, Parts);
    FillTerms(hotter, Parts);
    const TDensityTerms d = DensityTerms<Parts>(V);
    StateAt<Parts>(iso, d, at[0]);
    StateAt<Parts>(iso, DensityTerms<Parts>(VPlus), at[1]);
    StateAt<Parts>(hotter, d, at[2]);
}

template <unsigned Parts> TStateTV TReynoldsEquationPTV3::StateTV(double T, double V) const {
    TIsotherm iso(T);
    TStateTV state;
    StatesAtV<Parts>(iso, {&V, 1}, {&state, 1});
    return state;
}

double TReynoldsEquationPTV3::PTV(double T, double V, Byte /*xLiqGas*/) const {
    return StateTV<spP>(T, V).P;
}

// The pressure term is the family's own P-3, evaluated with the same exponential as u.
double TReynoldsEquationPTV3::HTV(double T, double V, Byte /*xLiqGas*/) const {
    return StateTV<spP | spH>(T, V).H;
}

double TReynoldsEquationPTV3::STV(double T, double V, Byte /*xLiqGas*/) const {
    return StateTV<spS>(T, V).S;
}

namespace {

// Enthalpy always comes with its pressure; the other parts are only computed when asked for.
template <class TWork> void WithParts(unsigned parts, TWork&& work) {
    switch (parts & (spP | spH | spS)) {
    case spP:
        return work.template operator()<spP>();
    case spH:
    case spP | spH:
        return work.template operator()<spP | spH>();
    case spS:
        return work.template operator()<spS>();
    case spP | spS:
        return work.template operator()<spP | spS>();
    default:
        return work.template operator()<spP | spH | spS>();
    }
}

} // namespace

void TReynoldsEquationPTV3::StatesTV(TIsotherm& iso, std::span<const double> V, unsigned parts,
                                     std::span<TStateTV> states) const {
    WithParts(parts, [&]<unsigned Parts>() { StatesAtV<Parts>(iso, V, states); });
}

void TReynoldsEquationPTV3::ForwardStatesTV(TIsotherm& iso, TIsotherm& hotter, double V,
                                            double VPlus, unsigned parts,
                                            std::span<TStateTV, 3> at) const {
    WithParts(parts, [&]<unsigned Parts>() { ForwardStatesAt<Parts>(iso, hotter, V, VPlus, at); });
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
