"""Fits the open coefficient sets of the Reynolds fluids to the reference tables.

    /usr/bin/python3 tools/fit/rey_fit.py R170 [R600 ...]     fit, report, print the C++ constants

Equation of state: the coefficients enter the pressure, the residual internal energy and the
residual entropy linearly (rey_eos.py), so for fixed nonlinear parameters (gamma; alfa of P-2)
one weighted linear least-squares problem takes at once

  - the pressure of every single-phase reference state, scaled to a density error
    (dP / (rho dP/drho), dP/drho from the table's speed of sound and cp/cv),
  - differences of internal energy and of entropy along each reference isotherm,
  - the saturated liquid and vapour: pressure at both densities, and the differences of
    internal energy and entropy between them (the phase equilibrium);

an outer Nelder-Mead search on the logarithms of the nonlinear parameters minimises the weighted
residual. Vapour pressure (PS-2: TP searched; P-4: alpha searched) and the D-2 liquid density
are linear fits to the saturation table. The ideal-gas heat capacity is fitted to the published
ideal-gas heat capacity of the reference equation behind the tables, from TMIN to TMax.
HRef and SRef place the saturated liquid at 0 degC at 200 kJ/kg and 1 kJ/(kg K) where the fluid
is one of the families' fluids with that convention.
"""
import sys

import numpy as np
from scipy.optimize import minimize

import rey_eos as E
import rey_ideal as I
import rey_reference as ref

SIGMA_RHO = 0.001   # relative density
SIGMA_U = 250.0     # J/kg
SAT_WEIGHT = 3.0
VERBOSE = False

FLUIDS = {
    'R170': dict(family='p2', ref='R170', TCK=305.88, PCK=5010200, VCK=0.004595799, RMOL=30.07,
                 TMIN=90.15, TMax=1273.15, PMax=20e6, TRef=150, ideal='inverse_t', iir=True),
    'R600': dict(family='p2', ref='R600', TCK=423.95, PCK=3718095.9, VCK=0.004902, RMOL=58.12,
                 TMIN=134.86, TMax=1273.15, PMax=5e6, TRef=200, ideal='inverse_t', iir=True,
                 R=143.0797, TP=300.0),
    # n-pentane, the fluid of R601's number and name (the table's R601 folder); the class once
    # held isopentane's constants and butane's set
    'R601': dict(family='p2', ref='R601', TCK=469.7, PCK=3370000, VCK=1 / 232.0, RMOL=72.149,
                 TMIN=143.47, TMax=1273.15, PMax=70e6, TRef=200, ideal='inverse_t', iir=True),
    'R600a': dict(family='p2', ref='R600a', TCK=409.07, PCK=3684547, VCK=0.0051412, RMOL=58.12,
                  TMIN=113.55, TMax=1273.15, PMax=5e6, TRef=200, ideal='inverse_t', iir=True),
    'R740': dict(family='p3', ref='R740', TCK=150.7, PCK=4864920, VCK=0.001949318, RMOL=39.948,
                 TMIN=83.85, TMax=1273.15, PMax=50e6, TRef=83.8, ideal='argon',
                 HRef=300408.1852958421, SRef=2801.5529295555, anchor=87.3),
    'R1150': dict(family='p3', ref='R1150', TCK=282.65, PCK=5075000, VCK=0.004615314,
                  RMOL=28.054, TMIN=104.15, TMax=1273.15, PMax=20e6, TRef=150,
                  ideal='polynomial', iir=True),
    'R1270': dict(family='p3', ref='R1270', TCK=364.9, PCK=4613000, VCK=0.004405286, RMOL=42.08,
                  TMIN=88.15, TMax=1273.15, PMax=20e6, TRef=200, ideal='polynomial', iir=True),
    'R50': dict(family='p4', ref='R50', TCK=190.555, PCK=4598800, VCK=0.006233248, RMOL=16.043,
                TMIN=90.95, TMax=1273.15, PMax=50e6, TRef=90.68, ideal='methane',
                R=518.253475866, gamma=3.72992471469e-05, own_vp=True, own_liquid=True,
                HRef=585711.9468550958, SRef=5235.1113922821, anchor=111.67),
    'R729': dict(family='p4', ref='R729', TCK=132.5, PCK=3774360, VCK=0.002912904, RMOL=28.96,
                 TMIN=66.35, TMax=1273.15, PMax=30e6, TRef=100, ideal='air', own_vp=True,
                 HRef=299364.9847177902, SRef=3204.9043076329, anchor=None),
    'R732': dict(family='p4', ref='R732', TCK=154.581, PCK=5042900, VCK=0.002292789,
                 RMOL=31.9994, TMIN=54.35, TMax=1273.15, PMax=50e6, TRef=54.34, ideal='oxygen',
                 HRef=308716.2860355599, SRef=2876.5110831401, anchor=90.19),
}


def methane_psat(T):
    Tt, Pt, Tc = 90.68, 11743.5675, 190.555
    F1, F2, F3, F4, alpha = 4.7774858, 1.76065363, -0.56788894, 1.32786231, 1.5
    a = (1 - Tt / T) / (1 - Tt / Tc)
    return Pt * np.exp(a * (F1 + F2 * a + F3 * a * a + F4 * (1 - a) ** alpha))


def methane_rho_liq(T):
    Tt, Tc, rhoc = 90.68, 190.555, 1 / 0.006233248
    D1, D2, D3 = -0.178860165, 0.04838475, -0.01848987
    X = (Tc - T) / (Tc - Tt)
    return rhoc + (451.562 - rhoc) * X ** 0.36 * np.exp(
        D1 * (1 - X ** (2 / 3)) + D2 * (1 - X ** (4 / 3)) + D3 * (1 - X * X))


def air_pdew(T):
    Tc, Pc = 132.5, 3774360
    y = 1 / Tc - 1 / T
    return Pc * np.exp(5.46923993 * np.log(T / Tc) + 85.2176441 * y - 26665.7734 * y * y)


FLUIDS['R50'].update(psat=methane_psat, rho_liq=methane_rho_liq)
FLUIDS['R729'].update(psat=air_pdew)


def gas_constant(cfg):
    return cfg.get('R', 8314.3 / cfg['RMOL'])


# --- reference data -----------------------------------------------------------------------------

def load(cfg):
    sat = ref.saturation(cfg['ref'])
    grid = ref.single_phase(cfg['ref'])
    info = ref.info(cfg['ref'])
    Tc_ref = float(info['T_crit_K'])
    keep = (sat['T'] >= cfg['TMIN'] - 5) & (sat['T'] <= min(cfg['TCK'], Tc_ref) - 1.0)
    sat = {k: v[keep] for k, v in sat.items()}
    keep = (grid['T'] >= cfg['TMIN'] - 5) & (grid['p'] <= 1.2 * cfg['PMax'])
    grid = {k: v[keep] for k, v in grid.items()}
    return sat, grid, Tc_ref, float(info['rho_crit_kg_per_m3'])


def near_critical(T, p, Tc, pc):
    return (np.abs(T / Tc - 1) < 0.05) & (p / pc > 0.8) & (p / pc < 1.5)


# --- the linear least-squares problem of the equation of state ----------------------------------

def eos_rows(cfg, terms, R, gamma, sat, grid, Tc_ref, dpdrho_sat):
    rows, rhs = [], []
    T, p, rho = grid['T'], grid['p'], grid['rho']
    dpdrho = grid['speed_of_sound'] ** 2 * grid['cv'] / grid['cp']
    w = np.where(near_critical(T, p, Tc_ref, cfg['PCK']), 0.3, 1.0)
    P, U, S = E.basis(terms, T, rho, gamma)
    scale = w / (rho * dpdrho * SIGMA_RHO)
    rows.append(P * scale[:, None])
    rhs.append((p - rho * R * T) * scale)
    # differences along each isotherm from its most dilute state
    u_ref = grid['h'] - p / rho
    for t in np.unique(T):
        idx = np.where(T == t)[0]
        i0 = idx[np.argmin(rho[idx])]
        others = idx[idx != i0]
        if others.size == 0:
            continue
        su = w[others] / SIGMA_U
        rows.append((U[others] - U[i0]) * su[:, None])
        rhs.append((u_ref[others] - u_ref[i0]) * su)
        ss = w[others] * t / SIGMA_U
        rows.append((S[others] - S[i0]) * ss[:, None])
        rhs.append((grid['s'][others] - grid['s'][i0] + R * np.log(rho[others] / rho[i0])) * ss)
    # saturation boundary
    Ts, ps, rl, rv = sat['T'], sat['p_sat'], sat['rho_liq'], sat['rho_vap']
    pl = sat.get('p_bubble', ps)
    Pl, Ul, Sl = E.basis(terms, Ts, rl, gamma)
    Pv, Uv, Sv = E.basis(terms, Ts, rv, gamma)
    dl, dv = dpdrho_sat
    sl = SAT_WEIGHT / (rl * dl * SIGMA_RHO)
    rows.append(Pl * sl[:, None])
    rhs.append((pl - rl * R * Ts) * sl)
    sv = SAT_WEIGHT / (rv * dv * SIGMA_RHO)
    rows.append(Pv * sv[:, None])
    rhs.append((ps - rv * R * Ts) * sv)
    su = SAT_WEIGHT / SIGMA_U
    ul = sat['h_liq'] - pl / rl
    uv = sat['h_vap'] - ps / rv
    rows.append((Ul - Uv) * su)
    rhs.append((ul - uv) * su)
    ss = SAT_WEIGHT * Ts / SIGMA_U
    rows.append((Sl - Sv) * ss[:, None])
    rhs.append((sat['s_liq'] - sat['s_vap'] + R * np.log(rl / rv)) * ss)
    return np.vstack(rows), np.concatenate(rhs)


def solve_scaled(A, y, ridge=0.0):
    norms = np.linalg.norm(A, axis=0)
    norms[norms == 0] = 1
    As = A / norms
    if ridge > 0:
        As = np.vstack([As, np.sqrt(ridge) * np.eye(As.shape[1])])
        y = np.concatenate([y, np.zeros(As.shape[1])])
    x, *_ = np.linalg.lstsq(As, y, rcond=None)
    return x / norms, float(np.sum((As @ x - y) ** 2))


def liquid_stiffness(cfg, grid, sat):
    """dP/drho of the saturated liquid, from the table's liquid state nearest each saturation
    temperature (lowest pressure)."""
    liq = grid['phase'] == 'liquid'
    Tl = grid['T'][liq]
    d = (grid['speed_of_sound'] ** 2 * grid['cv'] / grid['cp'])[liq]
    pl = grid['p'][liq]
    out = []
    for t in sat['T']:
        j = np.argmin(np.abs(Tl - t) * 1e6 + pl)
        near = np.abs(Tl - Tl[j]) < 1e-9
        k = np.where(near)[0][np.argmin(pl[near])]
        out.append(d[k])
    return np.array(out)


def family_terms(cfg, R, params):
    if cfg['family'] == 'p2':
        alfa, gamma = params
        return E.p2_terms(R, alfa, gamma), gamma
    if cfg['family'] == 'p3':
        return E.p3_terms(), params[0]
    return E.p4_terms(), params[0]


def eos_for(cfg, params, sat, grid, Tc_ref, stiffness):
    """The weighted linear least-squares solution for fixed nonlinear parameters."""
    R = gas_constant(cfg)
    terms, gamma = family_terms(cfg, R, params)
    A, y = eos_rows(cfg, terms, R, gamma, sat, grid, Tc_ref, stiffness)
    coeffs, cost = solve_scaled(A, y, cfg.get('ridge', 0.0))
    return E.Eos(R, terms, coeffs, gamma), cost


def start_parameters(cfg, rhoc_ref):
    if cfg['family'] == 'p2':
        return [5e-9 * (600 / rhoc_ref) ** 3, 1.0 / rhoc_ref ** 2]
    return [cfg.get('gamma', 1.0 / rhoc_ref ** 2)]


def fit_eos(cfg, model, sat, grid, Tc_ref, rhoc_ref):
    """Nonlinear parameters: first those of least weighted squares, then a search that
    minimises the worst deviations of the whole model (score). The saturated states' pressure
    errors are scaled with the liquid stiffness of the nearest table state and the vapour's
    ideal-gas stiffness."""
    R = gas_constant(cfg)
    stiffness = (liquid_stiffness(cfg, grid, sat), R * sat['T'])
    fixed = 'gamma' in cfg and cfg['family'] != 'p2'
    params = start_parameters(cfg, rhoc_ref)
    if not fixed:
        res = minimize(lambda lp: eos_for(cfg, np.exp(lp), sat, grid, Tc_ref, stiffness)[1],
                       np.log(params), method='Nelder-Mead',
                       options=dict(xatol=1e-4, fatol=1e-6, maxiter=400))
        params = list(np.exp(res.x))

    def score_of(lp):
        model.eos, _ = eos_for(cfg, np.exp(lp), sat, grid, Tc_ref, stiffness)
        return score(model, sat, grid, Tc_ref)

    if not fixed:
        start = np.log(params)
        # the search stays within a factor e^1.5 of the least-squares parameters
        bounded = lambda lp: score_of(lp) if np.all(np.abs(lp - start) < 1.5) else 1e9
        res = minimize(bounded, start, method='Nelder-Mead',
                       options=dict(xatol=1e-4, fatol=1e-5, maxiter=200))
        if res.fun < score_of(start):
            params = list(np.exp(res.x))
        if VERBOSE:
            print(f'  least squares {np.exp(start)} score {score_of(start):.4g}, search {res.fun:.4g}')
    model.eos, _ = eos_for(cfg, params, sat, grid, Tc_ref, stiffness)
    return params, score(model, sat, grid, Tc_ref)


# --- saturation equations -------------------------------------------------------------------------

def fit_ps2(cfg, sat):
    T, p = sat['T'], sat['p_sat']
    Tc, Pc = cfg['TCK'], cfg['PCK']
    use = T < Tc - 0.5

    def solve(TP):
        x = T[use] / TP - 1
        a = (Tc / T[use] - 1)
        A = np.vstack([a * x ** k for k in range(8)]).T
        F, cost = solve_scaled(A, np.log(p[use] / Pc))
        return F, cost

    if 'TP' in cfg:
        TP = cfg['TP']
    else:
        grid = np.linspace(T.min() + 0.3 * (Tc - T.min()), Tc, 15)
        TP = min(grid, key=lambda t: solve(t)[1])
    F, _ = solve(TP)
    return F, TP


def ps2(F, TP, Tc, Pc, T):
    x = T / TP - 1
    return Pc * np.exp((Tc / T - 1) * sum(F[k] * x ** k for k in range(8)))


def fit_p4_vp(cfg, sat):
    T, p = sat['T'], sat['p_sat']
    Tc = cfg['TCK']
    use = T < Tc - 0.5

    def solve(alpha):
        t = T[use]
        A = np.vstack([1 / t, t ** 0, t, (Tc - t) ** alpha, t ** 3, t ** 4, t ** 5, t ** 6,
                       np.log(t)]).T
        return solve_scaled(A, np.log(p[use]))

    alpha = min(np.linspace(1.05, 2.5, 30), key=lambda a: solve(a)[1])
    F, _ = solve(alpha)
    return F, alpha


def p4_vp(F, alpha, Tc, T):
    return np.exp(F[0] / T + F[1] + F[2] * T + F[3] * (Tc - T) ** alpha + F[4] * T ** 3 +
                  F[5] * T ** 4 + F[6] * T ** 5 + F[7] * T ** 6 + F[8] * np.log(T))


def fit_d2(cfg, sat):
    T, rl = sat['T'], sat['rho_liq']
    X = (1 - T / cfg['TCK']) ** (1 / 3)
    A = np.vstack([X ** k for k in range(6)]).T / rl[:, None]
    D, _ = solve_scaled(A, np.ones_like(rl))
    return D


def d2(D, Tc, T):
    X = (1 - T / Tc) ** (1 / 3)
    return sum(D[k] * X ** k for k in range(6))


# --- ideal gas ------------------------------------------------------------------------------------

# Ideal-gas heat capacities of the reference equations behind the tables (the same published
# equations): cv0/R = a + sum n_i (t_i Tr/T)^2 e^(t_i Tr/T)/(e^(t_i Tr/T) - 1)^2, with their
# molar gas constant (J/(mol K)) and molar mass (kg/mol).
PUBLISHED_CV0 = {
    # Buecker and Wagner, J. Phys. Chem. Ref. Data 35 (2006) 205 (ethane) and 929 (butanes)
    'R170': (3.003039265, [1.117433359, 3.467773215, 6.94194464, 5.970850948],
             [1.409105233, 4.009917071, 6.596709834, 13.97981027], 305.322, 8.314472,
             0.03006904),
    'R600': (3.24680487, [5.54913289, 11.4648996, 7.59987584, 9.66033239],
             [0.774840445, 3.340602552, 4.970513096, 9.975553778], 425.125, 8.314472,
             0.0581222),
    'R600a': (3.05956619, [4.94641014, 4.09475197, 15.6632824, 9.73918122],
              [0.951277902, 2.387895885, 4.346904269, 10.36885864], 407.81, 8.314472,
              0.0581222),
    # Thol, Uhde, Lemmon and Span, Fluid Phase Equilib. (2019), n-pentane
    'R601': (3.0, [6.618, 15.97, 15.29],
             [0.3278688524590164, 2.8188205237385566, 5.607834788162657], 469.7, 8.314462618,
             0.07214878),
    # Smukala, Span and Wagner, J. Phys. Chem. Ref. Data 29 (2000) 1053
    'R1150': (3.0, [2.49395851, 3.0027152, 2.5126584, 3.99064217],
              [4.43266896, 5.74840149, 7.8027825, 15.5851154], 282.35, 8.31451, 0.02805376),
    # Lemmon, McLinden, Overhoff and Wagner (2013), propylene
    'R1270': (3.0, [1.544, 4.013, 8.923, 6.02],
              [0.8895942187358427, 2.671528317376466, 5.304617378387802, 11.85301926630442],
              364.211, 8.314472, 0.04207974),
}


def published_cv0(name, T):
    a, n, t, Tr, Rm, M = PUBLISHED_CV0[name]
    cv = a + sum(ni * (ti * Tr / T) ** 2 * np.exp(ti * Tr / T) / np.expm1(ti * Tr / T) ** 2
                 for ni, ti in zip(n, t))
    return cv * Rm / M


def fit_ideal(name, cfg):
    """The family's form fitted, in relative terms, to the published cv0 from TMIN to TMax,
    with ten times the weight in the range of the reference tables (up to 1.5 Tc)."""
    T = np.linspace(cfg['TMIN'], cfg['TMax'], 600)
    cv0 = published_cv0(name, T)
    w = np.where(T <= 1.5 * cfg['TCK'], 10.0, 1.0) / cv0
    if cfg['ideal'] == 'inverse_t':
        A = np.vstack([1 / T, T ** 0, T, T ** 2, T ** 3, T ** 4]).T
    else:
        A = np.vstack([T ** k for k in range(8)]).T
    G, _ = solve_scaled(A * w[:, None], cv0 * w)
    err = (A @ G - cv0) / cv0
    inside = T <= 1.5 * cfg['TCK']
    return list(G), float(np.max(np.abs(err[inside]))), float(np.max(np.abs(err)))


def ideal(cfg, G, T):
    kind, Tr = cfg['ideal'], cfg['TRef']
    if kind == 'inverse_t':
        return I.inverse_t_polynomial(G, Tr, T)
    if kind == 'polynomial':
        return I.polynomial(G, Tr, T)
    if kind == 'argon':
        return I.constant(I.ARGON_CV, Tr, T)
    if kind == 'methane':
        return I.methane(I.METHANE_G, I.METHANE_BETA, Tr, T)
    if kind == 'oxygen':
        return I.planck_polynomial(I.OXYGEN_G, I.OXYGEN_BETA, Tr, T)
    if kind == 'air':
        return I.air(Tr, T)
    raise ValueError(kind)


# --- the model as the engine evaluates it, and its deviations from the table ---------------------

class Model:
    def __init__(self, cfg, eos, G=None, F=None, TP=None, alpha=None, D=None):
        self.cfg, self.eos, self.G, self.F, self.TP, self.alpha, self.D = (
            cfg, eos, G, F, TP, alpha, D)
        self.HRef = cfg.get('HRef', 0.0)
        self.SRef = cfg.get('SRef', 0.0)

    def psat(self, T):
        c = self.cfg
        if c['family'] == 'p4':
            if c.get('own_vp'):
                return c['psat'](T)
            return p4_vp(self.F, self.alpha, c['TCK'], T)
        return ps2(self.F, self.TP, c['TCK'], c['PCK'], T)

    def rho_liq(self, T):
        if self.cfg.get('own_liquid'):
            return self.cfg['rho_liq'](T)
        return d2(self.D, self.cfg['TCK'], T)

    def h_s(self, T, rho):
        p, u, s = self.eos.parts(T, rho)
        _, ui, si = ideal(self.cfg, self.G, T)
        return (self.HRef + ui + u + p / rho,
                self.SRef + si - self.eos.R * np.log(rho) + s)

    def rho_vap(self, T, p):
        return self.eos.density(T, p, liquid=False)

    def rho_at(self, T, p, liquid):
        if liquid:
            start = self.rho_liq(min(T, self.cfg['TCK'] * 0.999))
            if T >= self.cfg['TCK']:
                start = 1 / self.cfg['VCK']
            return self.eos.density(T, p, liquid=True, start=start)
        return self.eos.density(T, p, liquid=False)

    def latent(self, T):
        p = self.psat(T)
        dp = (self.psat(T + 1e-3) - self.psat(T - 1e-3)) / 2e-3
        rv = self.rho_vap(T, p)
        if rv is None:
            return np.nan, np.nan
        return T * dp * (1 / rv - 1 / self.rho_liq(T)), rv

    def h_liq_sat(self, T):
        p = self.psat(T)
        r, rv = self.latent(T)
        h, s = self.h_s(np.array([T]), np.array([rv]))
        return h[0] - r, s[0] - r / T


def newton_density(eos, T, p, rho0):
    """Roots of p(T, rho) = p near rho0, all at once; NaN where none is found nearby."""
    rho = np.array(rho0, float)
    for _ in range(40):
        f = eos.p(T, rho) - p
        d = eos.dpdrho(T, rho)
        step = np.where(d > 0, -f / np.where(d > 0, d, 1), 0.0)
        rho = rho + np.clip(step, -0.2 * rho, 0.2 * rho)
    f = eos.p(T, rho) - p
    ok = (np.abs(f) < 1e-7 * np.abs(p) + 1e-3) & (eos.dpdrho(T, rho) > 0)
    return np.where(ok, rho, np.nan)


def metric_points(model, sat, grid, Tc_ref):
    c = model.cfg
    Tlim = min(c['TCK'], Tc_ref) - 3
    m = (sat['T'] >= c['TMIN']) & (sat['T'] <= Tlim)
    T, p = grid['T'], grid['p']
    keep = (T >= c['TMIN']) & (p <= c['PMax']) & ~near_critical(T, p, c['TCK'], c['PCK']) & \
        ~near_critical(T, p, Tc_ref, c['PCK'])
    return m, keep


def anchor_offset(model, sat):
    """Model minus table of the saturated liquid's enthalpy at the tabulated temperature nearest
    the anchor (0 degC, or the row's own), the liquid taken as the engine takes it: saturated
    vapour of the equation minus the Clapeyron latent heat. None for air, whose liquid is the
    equation's at the bubble pressure: its enthalpies are compared as they lie about their
    median."""
    c = model.cfg
    if c.get('anchor', 273.15) is None:
        return None
    i = np.argmin(np.abs(sat['T'] - c.get('anchor', 273.15)))
    T = sat['T'][i]
    p = model.psat(np.array([T]))
    dp = (model.psat(np.array([T + 1e-3])) - model.psat(np.array([T - 1e-3]))) / 2e-3
    rv = newton_density(model.eos, np.array([T]), p, np.array([sat['rho_vap'][i]]))
    if np.isnan(rv[0]):
        return 0.0
    hv = model.h_s(np.array([T]), rv)[0][0]
    hl = hv - T * dp[0] * (1 / rv[0] - 1 / model.rho_liq(np.array([T]))[0])
    return hl - sat['h_liq'][i]


def score(model, sat, grid, Tc_ref):
    """A smooth stand-in for the worst deviations, each against its target: the 8-norm of the
    single-phase density (2 %) and enthalpy (2 kJ/kg) deviations and of the saturated vapour
    density and latent heat (2 %); a state without a nearby root counts as 3 targets. The
    enthalpy is compared as h - h'(anchor), the difference the accuracy table shows."""
    m, keep = metric_points(model, sat, grid, Tc_ref)
    Ts = sat['T'][m]
    ps = model.psat(Ts)
    dp = (model.psat(Ts + 1e-3) - model.psat(Ts - 1e-3)) / 2e-3
    rv = newton_density(model.eos, Ts, ps, sat['rho_vap'][m])
    r = Ts * dp * (1 / rv - 1 / model.rho_liq(Ts))
    T, p, r0 = grid['T'][keep], grid['p'][keep], grid['rho'][keep]
    rho = newton_density(model.eos, T, p, r0)
    h = model.h_s(T, np.where(np.isnan(rho), r0, rho))[0] - grid['h'][keep]
    offset = anchor_offset(model, sat)
    h = h - (np.median(h) if offset is None else offset)
    parts = np.concatenate([(rho / r0 - 1) / 0.02, h / 2000, (rv / sat['rho_vap'][m] - 1) / 0.02,
                            (r / (sat['h_vap'][m] - sat['h_liq'][m]) - 1) / 0.02])
    parts = np.where(np.isnan(parts), 3.0, parts)
    return float(np.mean(parts ** 8) ** (1 / 8))


def deviations(model, sat, grid, Tc_ref):
    """Worst deviations between the TMIN and 3 K below the critical temperature, and on the
    grid away from the critical region."""
    c = model.cfg
    out = {}
    Tlim = min(c['TCK'], Tc_ref) - 3
    m = (sat['T'] >= c['TMIN']) & (sat['T'] <= Tlim)
    Ts = sat['T'][m]
    pm = np.array([model.psat(t) for t in Ts])
    out['psat %'] = 100 * np.max(np.abs(pm / sat['p_sat'][m] - 1))
    out['rho_liq %'] = 100 * np.max(np.abs(model.rho_liq(Ts) / sat['rho_liq'][m] - 1))
    rv, rr = [], []
    for t in Ts:
        r, v = model.latent(t)
        rv.append(v)
        rr.append(r)
    rv, rr = np.array(rv), np.array(rr)
    out['rho_vap %'] = 100 * np.nanmax(np.abs(rv / sat['rho_vap'][m] - 1))
    out['latent %'] = 100 * np.nanmax(np.abs(rr / (sat['h_vap'][m] - sat['h_liq'][m]) - 1))
    out['vap fails'] = int(np.sum(np.isnan(rv)))
    T, p = grid['T'], grid['p']
    keep = (T >= c['TMIN']) & (p <= c['PMax']) & ~near_critical(T, p, c['TCK'], c['PCK']) & \
        ~near_critical(T, p, Tc_ref, c['PCK'])
    dr, dh = [], []
    for t, pp, ph, r0, h0 in zip(T[keep], p[keep], grid['phase'][keep], grid['rho'][keep],
                                 grid['h'][keep]):
        rho = model.rho_at(t, pp, liquid=(ph == 'liquid' or (ph == 'supercritical')))
        if rho is None:
            dr.append(np.nan)
            dh.append(np.nan)
            continue
        dr.append(rho / r0 - 1)
        dh.append(model.h_s(np.array([t]), np.array([rho]))[0][0] - h0)
    dr, dh = np.array(dr), np.array(dh)
    offset = anchor_offset(model, sat)  # h - h'(anchor) against the table's difference
    dh = dh - (np.nanmedian(dh) if offset is None else offset)
    if VERBOSE:
        pts = list(zip(T[keep], p[keep], grid['phase'][keep], dr, dh))
        for row in sorted(pts, key=lambda r: -abs(r[3]) if not np.isnan(r[3]) else 0)[:8]:
            print('   worst rho', row)
        for row in sorted(pts, key=lambda r: -abs(r[4]) if not np.isnan(r[4]) else 0)[:8]:
            print('   worst h  ', row)
    out['rho %'] = 100 * np.nanmax(np.abs(dr))
    out['rho fails'] = int(np.sum(np.isnan(dr)))
    out['dh kJ/kg'] = np.nanmax(np.abs(dh)) / 1000
    out['rho % p95'] = 100 * np.nanpercentile(np.abs(dr), 95)
    out['dh p95'] = np.nanpercentile(np.abs(dh), 95) / 1000
    return out


def extrapolation_check(model):
    """Above the critical temperature up to TMax, pressure must rise with density up to the
    density where it reaches PMax; returns the number of isotherms where it does not."""
    c, eos = model.cfg, model.eos
    bad = 0
    for T in np.linspace(c['TCK'], c['TMax'], 40):
        rho = np.geomspace(1e-3, 3.0 / c['VCK'], 400)
        p = eos.p(np.full_like(rho, T), rho)
        below = p <= c['PMax']
        top = np.argmax(~below) if not below.all() else len(rho)
        if top == 0 or np.any(np.diff(p[:top + 1]) <= 0) or np.any(p[:top] <= 0):
            bad += 1
    return bad


def cpp_list(name, values, index1=True):
    body = ', '.join(repr(float(v)) for v in values)
    return f'{name} = {{{"0, " if index1 else ""}{body}}};'


def run(name):
    cfg = FLUIDS[name]
    sat, grid, Tc_ref, rhoc_ref = load(cfg)
    F = TP = alpha = D = G = None
    if cfg['family'] in ('p2', 'p3'):
        F, TP = fit_ps2(cfg, sat)
    elif not cfg.get('own_vp'):
        F, alpha = fit_p4_vp(cfg, sat)
    if not cfg.get('own_liquid'):
        D = fit_d2(cfg, sat)
    if cfg['ideal'] in ('inverse_t', 'polynomial'):
        G, err_in, err_all = fit_ideal(name, cfg)
        print(f'  cv0 fit: worst {100 * err_in:.3f} % up to 1.5 Tc, {100 * err_all:.3f} % to TMax')
    model = Model(cfg, None, G, F, TP, alpha, D)
    params, sc = fit_eos(cfg, model, sat, grid, Tc_ref, rhoc_ref)
    eos = model.eos
    print(f'{name}: nonlinear {params}, score {sc:.4g}')
    if cfg.get('iir'):
        h, s = model.h_liq_sat(273.15)
        model.HRef = 200000.0 - h
        model.SRef = 1000.0 - s
    for k, v in deviations(model, sat, grid, Tc_ref).items():
        print(f'  {k:12s} {v:.3f}')
    print(f'  isotherms above TCK where P does not rise with density up to PMax: '
          f'{extrapolation_check(model)} of 40')
    print('  // C++')
    print(f'  RGas = {eos.R!r}; Gamma = {eos.gamma!r};')
    if cfg['family'] == 'p2':
        print(f'  Alfa = {params[0]!r};')
        for n, v in zip(E.P2_NAMES, eos.c):
            print(f'  {n} = {v!r};')
    else:
        print('  ' + cpp_list('A', eos.c))
    if F is not None:
        print('  ' + cpp_list('FS', F) + (f' TP = {TP!r};' if TP else f' Alpha = {alpha!r};'))
    if D is not None:
        print('  ' + cpp_list('DL', D))
    if G is not None:
        print('  ' + cpp_list('G', G))
    print(f'  HRef = {model.HRef!r}; SRef = {model.SRef!r};')
    return model


if __name__ == '__main__':
    VERBOSE = '-v' in sys.argv
    for n in [a for a in sys.argv[1:] if not a.startswith('-')]:
        run(n)
