"""The Martin-Hou equation of state in its three forms, as the C++ families evaluate it, for
fitting coefficient sets and checking them against the reference tables.

    P = R T/u + sum_{i=2..5} (A_i + B_i T + C_i E)/u^i
        + (A_6 + B_6 T + C_6 E)/(e^{alpha v} (1 + c' e^{alpha v})),   u = v - b, E = exp(-K T/Tc)

Every function takes SI arguments (K, m3/kg) and returns SI results (Pa, J/kg, J/(kg K)).
Coefficient arrays A, B, C are indexed 2..6 (entries 0 and 1 unused).
"""
import numpy as np

LN10 = np.log(10.0)
# The conversions of the English-unit form, as the C++ family uses them.
FT3_PER_M3 = 1 / 0.062427961   # ft3/lbm per m3/kg
PA_PER_PSIA = 6894.76
BTU_PER_PSIA_FT3 = 0.185053
J_PER_BTU_LBM = 2326.0
J_PER_BTU_LBM_R = 4186.8
KGM3_PER_LBFT3 = 16.01891


def terms(A, B, C, R, b, K, alpha, cdot, Tc, T, v, last=6):
    """Pressure and the integrals of the pressure terms (script A, B, C of the families) at T, v
    in the units of the coefficients. Returns P, IA, IB, IC, E."""
    T = np.asarray(T, dtype=float)
    v = np.asarray(v, dtype=float)
    u = v - b
    E = np.exp(-K * T / Tc)
    P = R * T / u
    IA = IB = IC = 0.0
    for i in range(2, min(last, 5) + 1):
        P = P + (A[i] + B[i] * T + C[i] * E) / u ** i
        F = 1.0 / ((i - 1) * u ** (i - 1))
        IA, IB, IC = IA + A[i] * F, IB + B[i] * F, IC + C[i] * F
    if last >= 6 and alpha > 0:
        use = alpha * v < 40
        ex = np.exp(np.where(use, alpha * v, 0.0))
        w = 1.0 / ex
        P6 = (A[6] + B[6] * T + C[6] * E) / (ex * (1 + cdot * ex))
        F6 = (w - cdot * np.log1p(w / cdot)) / alpha if cdot > 0 else w / alpha
        P = P + np.where(use, P6, 0.0)
        IA = IA + np.where(use, A[6] * F6, 0.0)
        IB = IB + np.where(use, B[6] * F6, 0.0)
        IC = IC + np.where(use, C[6] * F6, 0.0)
    return P, IA, IB, IC, E


class UKSet:
    """TMartinHouUK: coefficients in psia, ft3/lbm, degR, Btu/lbm; cv0 = c1 + c2 T + c3 T^2 +
    c4 T^3 + c5/T^2; log10 vapour pressure; liquid density in lbm/ft3."""

    def __init__(self, A, B, C, R, b, K, alpha, cdot, cpg, RF, TCKR, DL, SP, HRef, SRef,
                 TCK, **extra):
        self.A, self.B, self.C = (np.concatenate([[0, 0], np.asarray(x, float)]) for x in (A, B, C))
        self.R, self.b, self.K, self.alpha, self.cdot = R, b, K, alpha, cdot
        self.cpg = np.asarray(cpg, float)
        self.RF, self.TCKR, self.DL, self.SP = RF, TCKR, np.asarray(DL, float), np.asarray(SP, float)
        self.HRef, self.SRef, self.TCK = HRef, SRef, TCK
        self.extra = extra

    def TR(self, T):
        return (np.asarray(T, float) - 273.15) * 1.8 + 32 + self.RF

    def _terms(self, T, V):
        return terms(self.A, self.B, self.C, self.R, self.b, self.K, self.alpha, self.cdot,
                     self.TCKR, self.TR(T), np.asarray(V, float) * FT3_PER_M3)

    def pressure(self, T, V):
        return PA_PER_PSIA * self._terms(T, V)[0]

    def enthalpy(self, T, V):
        t = self.TR(T)
        v = np.asarray(V, float) * FT3_PER_M3
        P, IA, IB, IC, E = self._terms(T, V)
        c = self.cpg
        ideal = c[0] * t + c[1] * t**2 / 2 + c[2] * t**3 / 3 + c[3] * t**4 / 4 - c[4] / t
        res = BTU_PER_PSIA_FT3 * (IA + IC * E * (1 + self.K * t / self.TCKR) + P * v)
        return (self.HRef + res + ideal) * J_PER_BTU_LBM + 1e6

    def entropy(self, T, V):
        t = self.TR(T)
        v = np.asarray(V, float) * FT3_PER_M3
        P, IA, IB, IC, E = self._terms(T, V)
        c = self.cpg
        ideal = c[0] * np.log(t) + c[1] * t + c[2] * t**2 / 2 + c[3] * t**3 / 3 - c[4] / (2 * t**2)
        res = BTU_PER_PSIA_FT3 * (self.R * np.log(v - self.b) - IB + IC * E * self.K / self.TCKR)
        return (self.SRef + res + ideal) * J_PER_BTU_LBM_R + 1000

    def psat(self, T):
        t = self.TR(T)
        SP = self.SP
        x = SP[0] + SP[1] / t + SP[2] * np.log10(t) + SP[3] * t
        if self.extra.get('cubic_vapour_pressure'):  # R23's form
            x = x + SP[4] * t**2 + SP[5] * t**3
        elif SP[5] > 0:
            x = x + SP[4] * ((SP[5] - t) / t) * np.log10(SP[5] - t)
        return PA_PER_PSIA * np.exp(2.302585093 * x)

    def vliq(self, T):
        t = self.TR(T)
        tau = 1 - t / self.TCKR
        DL = self.DL
        if self.extra.get('linear_liquid'):
            rho = DL[0] + DL[1] * t + DL[2] * t * t
        else:
            rho = (DL[0] + DL[1] * np.cbrt(tau) + DL[2] * np.cbrt(tau)**2 + DL[3] * tau
                   + DL[4] * np.cbrt(tau)**4 + DL[5] * np.sqrt(tau) + DL[6] * tau**2)
        return 1 / (KGM3_PER_LBFT3 * rho)


def solve_volume(model, T, P, V0, tol=1e-11, maxiter=200):
    """Volume on the branch of V0 where model.pressure(T, V) = P, by damped Newton in ln V."""
    T = np.asarray(T, float)
    P = np.asarray(P, float)
    lnV = np.log(np.asarray(V0, float) * np.ones_like(T))
    for _ in range(maxiter):
        V = np.exp(lnV)
        f = model.pressure(T, V) - P
        d = (model.pressure(T, V * (1 + 1e-7)) - model.pressure(T, V)) / 1e-7
        step = np.where(d != 0, -f / np.where(d != 0, d, 1), 0.0)
        step = np.clip(step, -0.5, 0.5)
        lnV = lnV + step
        if np.all(np.abs(step) < tol):
            break
    return np.exp(lnV)


def vapour_volume(model, T, P, R_si):
    """Vapour-branch volume, started from the ideal gas."""
    return solve_volume(model, T, P, R_si * np.asarray(T) / np.asarray(P))


def dpsat(model, T, dT=1e-3):
    return (model.psat(T + dT) - model.psat(T - dT)) / (2 * dT)


def latent_heat(model, T, R_si):
    """Clapeyron r = T (v'' - v') dp/dT."""
    P = model.psat(T)
    vv = vapour_volume(model, T, P, R_si)
    return T * (vv - model.vliq(T)) * dpsat(model, T)


def liquid_enthalpy(model, T, R_si):
    """h' = h'' - r, as the engine derives it."""
    P = model.psat(T)
    vv = vapour_volume(model, T, P, R_si)
    return model.enthalpy(T, vv) - latent_heat(model, T, R_si)


def liquid_entropy(model, T, R_si):
    P = model.psat(T)
    vv = vapour_volume(model, T, P, R_si)
    return model.entropy(T, vv) - latent_heat(model, T, R_si) / T


class SISet:
    """TMartinHou: coefficients in SI units; cp0 = c1 + c2 T + c3 T^2 + c4 T^3 + c5 T^4 + c6/T
    + c7/T^2 + c8/T^3 + c9/T^4. Vapour pressure and liquid volume come from the fluid (functions
    psat(T) and vliq(T) given to the constructor)."""

    def __init__(self, A, B, C, R, b, K, alpha, cdot, cpg, HRef, SRef, TCK, psat, vliq,
                 **extra):
        self.A, self.B, self.C = (np.concatenate([[0, 0], np.asarray(x, float)]) for x in (A, B, C))
        self.R, self.b, self.K, self.alpha, self.cdot = R, b, K, alpha, cdot
        self.cpg = np.asarray(cpg, float)
        self.HRef, self.SRef, self.TCK = HRef, SRef, TCK
        self.psat, self.vliq = psat, vliq
        self.extra = extra

    def _terms(self, T, V):
        return terms(self.A, self.B, self.C, self.R, self.b, self.K, self.alpha, self.cdot,
                     self.TCK, T, V)

    def pressure(self, T, V):
        return self._terms(T, V)[0]

    def enthalpy(self, T, V):
        T = np.asarray(T, float)
        V = np.asarray(V, float)
        P, IA, IB, IC, E = self._terms(T, V)
        c = self.cpg
        ideal = (c[0] * T + c[1] * T**2 / 2 + c[2] * T**3 / 3 + c[3] * T**4 / 4 + c[4] * T**5 / 5
                 + c[5] * np.log(T) - c[6] / T - c[7] / (2 * T**2) - c[8] / (3 * T**3))
        return self.HRef + (P * V - self.R * T) + ideal + IA + IC * E * (1 + self.K * T / self.TCK)

    def entropy(self, T, V):
        T = np.asarray(T, float)
        V = np.asarray(V, float)
        P, IA, IB, IC, E = self._terms(T, V)
        c = self.cpg
        ideal = (c[0] * np.log(T) + c[1] * T + c[2] * T**2 / 2 + c[3] * T**3 / 3 + c[4] * T**4 / 4
                 - c[5] / T - c[6] / (2 * T**2) - c[7] / (3 * T**3) - c[8] / (4 * T**4))
        return (self.SRef + self.R * np.log((V - self.b) / T) + ideal - IB
                + IC * E * self.K / self.TCK)


def ideal_cv_uk(cpg, T_R):
    """cv0 of the English-unit form, Btu/(lbm R)."""
    c = cpg
    return c[0] + c[1] * T_R + c[2] * T_R**2 + c[3] * T_R**3 + c[4] / T_R**2


def ideal_cp_si(cpg, T):
    c = cpg
    return (c[0] + c[1] * T + c[2] * T**2 + c[3] * T**3 + c[4] * T**4 + c[5] / T + c[6] / T**2
            + c[7] / T**3 + c[8] / T**4)
