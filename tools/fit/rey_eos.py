"""The Reynolds equations of state P-2, P-3 and P-4 as sums of linear terms, for fitting.

Each family is a list of basis terms. A basis term is a list of parts (factor, kind, n, e):
kind 'p' is factor * T^e * rho^n, kind 'x' is factor * T^e * rho^(2k+3) * exp(-gamma rho^2)
with n = k. A coefficient times the sum of its term's parts is its contribution to the pressure
beyond rho R T. From the same parts follow the contributions to the residual internal energy
u_r = int_0^rho (P - T dP/dT)/rho'^2 drho' and to the residual entropy
s_r = -int_0^rho (dP/dT - rho' R)/rho'^2 drho', so that

    u = u_ig(T) + u_r,   h = u + P/rho,   s = s_ig(T) - R ln(rho) + s_r

as the engine computes them. Units: SI with rho in kg/m3.
"""
import numpy as np
from scipy.optimize import brentq


def exp_integrals(rho, gamma, kmax=5):
    """I_k = int_0^rho rho'^(2k+1) exp(-gamma rho'^2) drho', k = 0..kmax (arrays)."""
    E = np.exp(-gamma * rho * rho)
    I = [(1 - E) / (2 * gamma)]
    for k in range(1, kmax + 1):
        I.append(k / gamma * I[k - 1] - rho ** (2 * k) * E / (2 * gamma))
    return I, E


def part_values(part, T, rho, gamma, I, E):
    """(pressure, u_r, s_r) of one part at arrays T, rho."""
    factor, kind, n, e = part
    Te = T ** e
    if kind == 'p':
        return (factor * Te * rho ** n,
                factor * (1 - e) * Te * rho ** (n - 1) / (n - 1),
                -factor * e * Te / T * rho ** (n - 1) / (n - 1))
    k = n
    return (factor * Te * rho ** (2 * k + 3) * E,
            factor * (1 - e) * Te * I[k],
            -factor * e * Te / T * I[k])


def basis(terms, T, rho, gamma):
    """Matrices (N x K) of the pressure, u_r and s_r contributions of each linear coefficient."""
    T = np.asarray(T, float)
    rho = np.asarray(rho, float)
    I, E = exp_integrals(rho, gamma)
    P = np.zeros((T.size, len(terms)))
    U = np.zeros_like(P)
    S = np.zeros_like(P)
    for j, parts in enumerate(terms):
        for part in parts:
            p, u, s = part_values(part, T, rho, gamma, I, E)
            P[:, j] += p
            U[:, j] += u
            S[:, j] += s
    return P, U, S


# --- the families ------------------------------------------------------------------------------

def p2_terms(R, alfa, gamma):
    """P-2 with coefficients [B0, A0, C0, D0, E0, b, a, d, c] for fixed alfa and gamma."""
    return [
        [(R, 'p', 2, 1)],                       # B0
        [(-1, 'p', 2, 0)],                      # A0
        [(-1, 'p', 2, -2)],                     # C0
        [(1, 'p', 2, -3)],                      # D0
        [(-1, 'p', 2, -4)],                     # E0
        [(R, 'p', 3, 1)],                       # b
        [(-1, 'p', 3, 0), (alfa, 'p', 6, 0)],   # a
        [(-1, 'p', 3, -1), (alfa, 'p', 6, -1)],  # d
        [(1, 'x', 0, -2), (gamma, 'x', 1, -2)],  # c: rho^3/T^2 (1 + gamma rho^2) E
    ]


P2_NAMES = ['B0', 'A0', 'C0', 'D0', 'E0', 'b', 'a', 'd', 'c']


def p3_terms():
    """P-3, A1 .. A19."""
    return [[(1, 'p', n, e)] for n, e in [
        (2, 1), (2, 0), (2, -1), (2, -2), (2, -3), (3, 1), (3, 0), (3, -1), (4, 1), (4, 0),
        (5, 1), (5, 0), (6, 0)]] + [[(1, 'x', k, e)] for k, e in [
            (0, -2), (0, -3), (0, -4), (1, -2), (1, -3), (1, -4)]]


def p4_terms():
    """P-4, A1 .. A32."""
    return [[(1, 'p', n, e)] for n, e in [
        (2, 1), (2, 0.5), (2, 0), (2, -1), (2, -2), (3, 1), (3, 0), (3, -1), (3, -2), (4, 1),
        (4, 0), (4, -1), (5, 0), (6, -1), (6, -2), (7, -1), (8, -1), (8, -2), (9, -2)]] + [
        [(1, 'x', k, e)] for k, e in [
            (0, -2), (0, -3), (1, -2), (1, -4), (2, -2), (2, -3), (3, -2), (3, -4), (4, -2),
            (4, -3), (5, -2), (5, -3), (5, -4)]]


class Eos:
    """An equation of state: gas constant, terms, coefficients and gamma."""

    def __init__(self, R, terms, coeffs, gamma):
        self.R, self.terms, self.c, self.gamma = R, terms, np.asarray(coeffs, float), gamma

    def parts(self, T, rho):
        P, U, S = basis(self.terms, T, rho, self.gamma)
        T = np.asarray(T, float)
        rho = np.asarray(rho, float)
        return rho * self.R * T + P @ self.c, U @ self.c, S @ self.c

    def p(self, T, rho):
        out = self.parts(np.atleast_1d(T), np.atleast_1d(rho))[0]
        return out if np.ndim(T) or np.ndim(rho) else float(out[0])

    def dpdrho(self, T, rho):
        h = 1e-6 * rho
        return (self.p(T, rho + h) - self.p(T, rho - h)) / (2 * h)

    def dpdT(self, T, rho):
        return (self.p(T + 1e-4, rho) - self.p(T - 1e-4, rho)) / 2e-4

    def cv_r(self, T, rho):
        u = lambda t: self.parts(t, rho)[1]
        return (u(T + 1e-3) - u(T - 1e-3)) / 2e-3

    def density(self, T, p, liquid, start=None):
        """Density at (T, p): the vapour branch is the first root above zero density (before the
        spinodal); the liquid branch is searched from a dense start downwards. None when there
        is no mechanically stable root on that branch."""
        f = lambda r: self.p(T, r) - p
        if not liquid:
            lo, hi = 0.0, 0.5 * p / (self.R * T)
            for _ in range(400):
                if f(hi) > 0:
                    return brentq(f, lo, hi, xtol=1e-14 * hi, rtol=1e-13)
                if self.dpdrho(T, hi) <= 0:
                    return None
                lo, hi = hi, hi * 1.02
            return None
        hi = start if start is not None else 1.0
        for _ in range(400):
            if f(hi) > 0:
                break
            hi *= 1.02
        else:
            return None
        lo = hi
        for _ in range(400):
            lo_new = lo / 1.01
            if self.dpdrho(T, lo_new) <= 0:
                return None
            lo = lo_new
            if f(lo) < 0:
                return brentq(f, lo, hi, xtol=1e-14 * hi, rtol=1e-13)
        return None
