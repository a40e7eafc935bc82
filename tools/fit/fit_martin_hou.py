#!/usr/bin/python3
"""Fits the open Martin-Hou coefficient sets to the reference tables and prints the constants
of the C++ class.

Usage: /usr/bin/python3 tools/fit/fit_martin_hou.py R-NUMBER [--search]

Without --search the nonlinear parameters stored in martin_hou_fluids.py are used (the result
of an earlier search); with it they are searched again from there.

What is fitted (martin_hou_fluids.py says which parts apply to a fluid):
  - the vapour pressure (English-unit family): SP1..SP4 (and SP5 for a given SP6) by linear
    least squares on log10 p over the saturation rows;
  - the saturated-liquid density: DL by linear least squares on the relative density;
  - the equation of state with the ideal-gas heat capacity and HRef, SRef: all coefficients
    that enter linearly (A_i, B_i, C_i, the heat-capacity coefficients, HRef, SRef) at once, by
    weighted least squares over the pressure, enthalpy and entropy of the saturated vapour and
    of the gas-like single-phase states (gas, and supercritical states below the critical
    density) outside the critical region; the pressure rows are weighted by the inverse of
    rho (dp/drho)_T, so that their residuals are relative density errors. The nonlinear b, K
    (and alpha of the sixth term) are searched by Nelder-Mead;
  - finally HRef and SRef are shifted so that the saturated liquid follows the family's
    convention (h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0 degC; at the normal boiling point
    h' = s' = 0 for a fluid whose critical point lies below 0 degC).
"""
import argparse
import sys

import numpy as np

import lsq
import martin_hou as mh
import martin_hou_fluids as fluids
from reference import Fluid, in_critical_region

TOL_RHO = 0.005  # relative density scale of the pressure rows
TOL_H = 500.0    # J/kg
TOL_S = 1.0      # J/(kg K)
DENSE_LIMIT = 2.5  # times the critical density: the densest states that shape the isotherms
SHAPE_WEIGHT = 0.3
SAT, GRID, SHAPE = 0, 1, 2  # kinds of vapour states
SP_MIN_PRESSURE = 1000.0  # Pa, lowest saturation pressure a vapour-pressure fit uses


# --- data -------------------------------------------------------------------------------------

class Data:
    """The reference states a fit uses, SI units."""

    def __init__(self, cfg):
        f = Fluid(cfg['ref'])
        self.fluid = f
        s = f.saturation
        t_top = min(cfg['TCK'], f.t_crit)
        sat = (s['T'] >= cfg['TMIN']) & (s['T'] <= t_top - 0.5)
        self.T_sat = s['T'][sat]
        self.p_dew = f.p_dew[sat]
        self.rho_liq = s['rho_liq'][sat]
        self.rho_vap = s['rho_vap'][sat]
        self.h_liq, self.h_vap = s['h_liq'][sat], s['h_vap'][sat]
        self.s_liq, self.s_vap = s['s_liq'][sat], s['s_vap'][sat]

        g = f.single_phase
        phase = np.array(g['phase'])
        gas_like = (phase == 'gas') | ((phase == 'supercritical') & (g['rho'] <= f.rho_crit))
        keep = (gas_like & (g['T'] >= cfg['TMIN']) & (g['p'] <= cfg['PMax'])
                & ~in_critical_region(g['T'], g['p'], f.t_crit, f.p_crit)
                & ~in_critical_region(g['T'], g['p'], cfg['TCK'], cfg['PCK']))
        # denser states that shape the isotherms beyond the compared ones: the critical
        # region and supercritical states up to DENSE_LIMIT times the critical density
        shape = (~keep & (phase != 'liquid') & (g['T'] >= cfg['TMIN']) & (g['p'] <= cfg['PMax'])
                 & (g['rho'] <= DENSE_LIMIT * f.rho_crit))
        vap = self.T_sat <= t_top - 1.0
        # vapour states: saturated vapour first, then the grid, then the shaping states
        parts = [vap, keep, shape]
        self.T = np.concatenate([self.T_sat[vap], g['T'][keep], g['T'][shape]])
        self.p = np.concatenate([self.p_dew[vap], g['p'][keep], g['p'][shape]])
        self.rho = np.concatenate([self.rho_vap[vap], g['rho'][keep], g['rho'][shape]])
        self.h = np.concatenate([self.h_vap[vap], g['h'][keep], g['h'][shape]])
        self.s = np.concatenate([self.s_vap[vap], g['s'][keep], g['s'][shape]])
        self.kind = np.concatenate([np.full(int(p.sum()), k) for k, p in enumerate(parts)])
        self.n_sat_vap = int(vap.sum())


# --- saturation correlations ------------------------------------------------------------------

def fit_vapour_pressure(cfg, data):
    """SP of the English-unit family: log10 p_psia = SP1 + SP2/t + SP3 log10 t + SP4 t
    [+ SP5 ((SP6 - t)/t) log10(SP6 - t)]; the largest relative deviation is made as small as
    the form allows (SP1..SP5 by Lawson's iteration, SP6 searched above the critical point when
    the published set has the term)."""
    # Below about 1 kPa (the lowest tenth or so of the range above the triple point) none of
    # the five-term forms follows the data together with the rest within 1 %: those rows are
    # left out, and the deviation there is reported, not hidden.
    use = data.p_dew >= SP_MIN_PRESSURE
    t = (data.T_sat[use] - 273.15) * 1.8 + 32 + cfg['RF']
    y = np.log10(data.p_dew[use] / mh.PA_PER_PSIA)

    def solve(sp6):
        cols = [np.ones_like(t), 1 / t, np.log10(t), t]
        if sp6 > 0:
            cols.append(((sp6 - t) / t) * np.log10(sp6 - t))
        x, r = lsq.minimax(lsq.Block(np.column_stack(cols), y, name='p'))
        return x, np.max(np.abs(r))

    sp6 = cfg.get('SP6', 0.0)
    if sp6 > 0:
        # at least 2 % above the critical point, so that the logarithm stays defined there
        candidates = np.linspace(1.02, 3.0, 199) * cfg['TCKR']
        sp6 = float(lsq.rounded([min(candidates, key=lambda c: solve(c)[1])], 6)[0])
    x = lsq.rounded(solve(sp6)[0])
    return list(x) + ([sp6] if sp6 > 0 else [0.0, 0.0])


def liquid_basis(cfg, T):
    t = (T - 273.15) * 1.8 + 32 + cfg['RF']
    if cfg.get('linear_liquid'):
        return np.column_stack([np.ones_like(t), t, t * t])
    tau = 1 - t / cfg['TCKR']
    x = np.cbrt(tau)
    return np.column_stack([np.ones_like(t), x, x * x, tau, x**4, np.sqrt(tau), tau * tau])


def fit_liquid_density(cfg, data):
    """DL in lbm/ft3, relative residuals."""
    rho = data.rho_liq / mh.KGM3_PER_LBFT3
    A = liquid_basis(cfg, data.T_sat)
    # the terms the published set leaves out stay out
    fixed = {j: 0.0 for j, v in enumerate(cfg['published']['DL']) if v == 0}
    x, _ = lsq.minimax(lsq.Block(A, rho, 1 / rho, 'rho_liq'), fixed)
    return list(lsq.rounded(x))


# --- equation of state ------------------------------------------------------------------------

class Layout:
    """Positions of the linear coefficients in the parameter vector."""

    def __init__(self, n_cp):
        self.A, self.B, self.C = range(0, 5), range(5, 10), range(10, 15)
        self.cp = range(15, 15 + n_cp)
        self.HRef, self.SRef = 15 + n_cp, 16 + n_cp
        self.size = 17 + n_cp

    def fixed(self, cfg):
        """Coefficients held at a value: the sixth term when unused, zeros the fluid asks for,
        and given values."""
        fixed = {}
        if not cfg.get('sixth'):
            fixed.update({self.A[4]: 0.0, self.B[4]: 0.0, self.C[4]: 0.0})
        for name in cfg.get('zero', []):
            fixed[self.index(name)] = 0.0
        for name, value in cfg.get('given', {}).items():
            fixed[self.index(name)] = value
        return fixed

    def index(self, name):
        kind, i = name[0], int(name[1:])
        if kind == 'c':
            return self.cp[i - 1]
        return {'A': self.A, 'B': self.B, 'C': self.C}[kind][i - 2]


def build(cfg, theta, nonlinear):
    """The model for a parameter vector and the nonlinear parameters (b, K[, alpha])."""
    lay = Layout(cfg['n_cp'])
    b, K = nonlinear[0], nonlinear[1]
    alpha = nonlinear[2] if cfg.get('sixth') else 0.0
    common = dict(A=theta[lay.A.start:lay.A.stop], B=theta[lay.B.start:lay.B.stop],
                  C=theta[lay.C.start:lay.C.stop], R=cfg['R'], b=b, K=K, alpha=alpha,
                  cdot=cfg['cdot'],
                  cpg=theta[lay.cp.start:lay.cp.stop], HRef=theta[lay.HRef],
                  SRef=theta[lay.SRef], TCK=cfg['TCK'])
    if cfg['family'] == 'UK':
        return mh.UKSet(RF=cfg['RF'], TCKR=cfg['TCKR'], DL=cfg['DL'], SP=cfg['SP'],
                        linear_liquid=cfg.get('linear_liquid', False),
                        cubic_vapour_pressure=cfg.get('cubic_vapour_pressure', False), **common)
    return mh.SISet(psat=cfg['psat'], vliq=cfg['vliq'], **common)


def design(cfg, nonlinear, T, V):
    """Columns of p, h, s as affine functions of the parameter vector: (J_p, p0), (J_h, h0),
    (J_s, s0)."""
    lay = Layout(cfg['n_cp'])
    zero = np.zeros(lay.size)
    base = build(cfg, zero, nonlinear)
    f0 = [base.pressure(T, V), base.enthalpy(T, V), base.entropy(T, V)]
    J = [np.zeros((T.size, lay.size)) for _ in range(3)]
    for j in range(lay.size):
        e = zero.copy()
        e[j] = 1.0
        m = build(cfg, e, nonlinear)
        for k, fk in enumerate((m.pressure(T, V), m.enthalpy(T, V), m.entropy(T, V))):
            J[k][:, j] = fk - f0[k]
    return list(zip(J, f0))


def density_slope(model, T, V):
    """rho (dp/drho)_T."""
    return -V * (model.pressure(T, V * (1 + 1e-6)) - model.pressure(T, V)) / 1e-6


def fit_equation(cfg, data, nonlinear, rounds=3):
    """The linear coefficients for fixed nonlinear ones; returns (theta, cost)."""
    lay = Layout(cfg['n_cp'])
    T, V = data.T, 1 / data.rho
    (Jp, p0), (Jh, h0), (Js, s0) = design(cfg, nonlinear, T, V)
    fixed = Layout(cfg['n_cp']).fixed(cfg)
    slope = data.p  # ideal gas to start
    w_sat = np.select([data.kind == SAT, data.kind == SHAPE],
                      [cfg.get('sat_weight', 1.0), cfg.get('shape_weight', SHAPE_WEIGHT)], 1.0)
    for _ in range(rounds):
        w_p = w_sat / (TOL_RHO * np.maximum(np.abs(slope), 1e-3 * data.p))
        blocks = [lsq.Block(Jp, data.p - p0, w_p, 'p'),
                  lsq.Block(Jh, data.h - h0, w_sat / TOL_H, 'h'),
                  lsq.Block(Js, data.s - s0, w_sat / TOL_S, 's')]
        theta, res = lsq.solve(blocks, fixed)
        slope = density_slope(build(cfg, theta, nonlinear), T, V)
    return theta, lsq.cost(res)


def search_nonlinear(cfg, data):
    start = cfg['nonlinear']
    bounds = cfg['bounds']

    def inner(x):
        try:
            theta, c = fit_equation(cfg, data, x, rounds=2)
        except (np.linalg.LinAlgError, FloatingPointError, ValueError):
            return 1e30
        # isotherms that rise somewhere make a set unusable, however small its cost
        return c * (1 + 10 * len(rising_isotherms(build(cfg, theta, x), cfg, 20)))

    # Nelder-Mead finds a local minimum: start from the given values and from the corners of
    # a coarse grid, keep the best
    lo = np.array([b[0] for b in bounds])
    hi = np.array([b[1] for b in bounds])
    starts = [np.clip(np.asarray(start, float), lo, hi)]
    for f in ((0.1, 0.3, 0.3), (0.1, 0.7, 0.7), (0.4, 0.3, 0.7), (0.4, 0.7, 0.3)):
        starts.append(lo + np.array(f[:len(lo)]) * (hi - lo))
    found = [lsq.outer_search(inner, x0, bounds, maxiter=250) for x0 in starts]
    return min(found, key=inner)


# --- conventions and checks -------------------------------------------------------------------

def saturated_liquid(model, cfg, T):
    """h', s' as the engine derives them (vapour minus latent heat), or the fluid's own."""
    R_si = 8314.3 / cfg['M']
    P = model.psat(T)
    Vv = mh.vapour_volume(model, T, P, R_si)
    r = latent_heat(model, cfg, T)
    return model.enthalpy(T, Vv) - r, model.entropy(T, Vv) - r / T


def latent_heat(model, cfg, T):
    if 'latent' in cfg:
        return cfg['latent'](T)
    return mh.latent_heat(model, T, 8314.3 / cfg['M'])


def anchor_temperature(model, cfg):
    if cfg.get('anchor') == 'NBP':
        from scipy.optimize import brentq
        return brentq(lambda T: model.psat(T) - 101325.0, cfg['TMIN'], cfg['TCK'] - 1)
    return 273.15


def set_reference(model, cfg, theta):
    """Shifts HRef, SRef so that the saturated liquid at the anchor has the convention's
    values; returns the new theta."""
    lay = Layout(cfg['n_cp'])
    Ta = np.array([anchor_temperature(model, cfg)])
    h_want, s_want = (0.0, 0.0) if cfg.get('anchor') == 'NBP' else (200000.0, 1000.0)
    h, s = saturated_liquid(model, cfg, Ta)
    scale_h, scale_s = (mh.J_PER_BTU_LBM, mh.J_PER_BTU_LBM_R) if cfg['family'] == 'UK' else (1, 1)
    theta = theta.copy()
    if not cfg.get('own_liquid_enthalpy'):
        theta[lay.HRef] += (h_want - h[0]) / scale_h
    theta[lay.SRef] += (s_want - s[0]) / scale_s
    return theta


def max_dev(values, where):
    i = int(np.nanargmax(np.abs(values)))
    return f'{values[i]:+.3f} at {where[i]:.2f}'


def check(model, cfg, data):
    """Deviations in the measures of the accuracy targets, printed."""
    f = data.fluid
    R_si = 8314.3 / cfg['M']
    top = min(cfg['TCK'], f.t_crit) - 3
    sat = data.T_sat <= top
    T = data.T_sat[sat]
    p = model.psat(T)
    print(f'  saturation {T[0]:.2f}..{T[-1]:.2f} K')
    print('   p_dew %    ', max_dev(100 * (p / data.p_dew[sat] - 1), T))
    print('   rho_liq %  ', max_dev(100 * (1 / model.vliq(T) / data.rho_liq[sat] - 1), T))
    Vv = mh.vapour_volume(model, T, p, R_si)
    print('   rho_vap %  ', max_dev(100 * (1 / Vv / data.rho_vap[sat] - 1), T))
    r = latent_heat(model, cfg, T)
    print('   latent %   ', max_dev(100 * (r / (data.h_vap[sat] - data.h_liq[sat]) - 1), T))
    grid = data.kind == GRID
    Tg, pg = data.T[grid], data.p[grid]
    Vg = mh.vapour_volume(model, Tg, pg, R_si)
    print(f'  grid {grid.sum()} states')
    print('   rho %      ', max_dev(100 * (1 / Vg / data.rho[grid] - 1), Tg))
    Ta = np.array([273.15 if cfg.get('anchor') != 'NBP' else anchor_temperature(model, cfg)])
    ia = int(np.argmin(np.abs(f.saturation['T'] - Ta[0])))
    Ta = np.array([f.saturation['T'][ia]])
    h_a, _ = saturated_liquid(model, cfg, Ta)
    if cfg.get('own_liquid_enthalpy'):
        h_a = cfg['hliq'](Ta)
    dh = ((model.enthalpy(Tg, Vg) - h_a[0]) - (data.h[grid] - f.saturation['h_liq'][ia])) / 1000
    print('   dh kJ/kg   ', max_dev(dh, Tg))
    check_shape(model, cfg)


def rising_isotherms(model, cfg, n=60):
    """Temperatures whose vapour isotherm rises somewhere: below TCK from the model's dew
    volume outwards, above it from 0.45 VCK outwards (the volume solver starts at 0.5 VCK for
    dense supercritical states, and must find the one root from there)."""
    R_si = 8314.3 / cfg['M']
    bad = []
    for T in np.linspace(cfg['TMIN'], 1.5 * cfg['TCK'], n):
        if T < cfg['TCK'] - 1:
            V0 = mh.vapour_volume(model, np.array([T]), model.psat(np.array([T])), R_si)[0]
        else:
            V0 = 0.45 * cfg['VCK']
        V = V0 * np.geomspace(1, 1e4, 400)
        P = model.pressure(np.full_like(V, T), V)
        if not np.all(np.diff(P) < 0):
            bad.append(T)
    return bad


def check_shape(model, cfg):
    """The vapour isotherms fall monotonically from the dew point outwards, and the ideal-gas
    heat capacity stays positive and rising up to TMax."""
    R_si = 8314.3 / cfg['M']
    bad = rising_isotherms(model, cfg)
    print('   isotherms  ', 'monotonic' if not bad else f'rise at {len(bad)} temperatures, '
          f'first {bad[0]:.1f} K')
    Ts = np.linspace(0.8 * cfg['TMIN'], 1273.15, 200)
    if cfg['family'] == 'UK':
        c0 = mh.ideal_cv_uk(model.cpg, (Ts - 273.15) * 1.8 + 32 + cfg['RF']) * mh.J_PER_BTU_LBM_R
    else:
        c0 = mh.ideal_cp_si(model.cpg, Ts) - R_si
    ok = np.all(c0 > 0) and np.all(np.diff(c0) > 0)
    print('   cv0        ', f'{c0[0]:.1f}..{c0[-1]:.1f} J/(kg K)',
          'rising' if ok else 'NOT positive and rising')


# --- output -----------------------------------------------------------------------------------

def published_theta(cfg):
    """Downing's equation of state with the fluid class's HRef, SRef."""
    pub = cfg['published']
    lay = Layout(cfg['n_cp'])
    theta = np.zeros(lay.size)
    theta[lay.A.start:lay.A.stop] = pub['A']
    theta[lay.B.start:lay.B.stop] = pub['B']
    theta[lay.C.start:lay.C.stop] = pub['C']
    theta[lay.cp.start:lay.cp.stop] = pub['cpg']
    theta[lay.HRef], theta[lay.SRef] = cfg['HRef'], cfg['SRef']
    return theta


def stored_si(cfg, theta, nonlinear):
    """SI coefficients as the class stores them before its constructor converts them."""
    lay = Layout(cfg['n_cp'])
    A, B, C = (np.array(theta[r.start:r.start + 4]) for r in (lay.A, lay.B, lay.C))
    cp = np.array(theta[lay.cp.start:lay.cp.stop])
    R, b = cfg['R'], nonlinear[0]
    store = cfg.get('store')
    if store == 'kJ':  # R123: kPa and kJ, cv0 coefficients
        cp = cp.copy()
        cp[0] -= 8314.3 / cfg['M']
        return A / 1000, B / 1000, C / 1000, R / 1000, b, np.concatenate([cp[:7] / 1000, cp[7:]])
    if store == 'reduced':  # R508A: reduced by PCK, VCK, TCK
        scale = np.array([cfg['PCK'] * cfg['VCK']**i for i in range(2, 6)])
        return (A / scale, B * cfg['TCK'] / scale, C / scale, 3.4204723, 0.0,
                np.concatenate([cp[:5] / 1000, cp[5:]]))
    return A, B, C, R, b, cp


def print_cpp(cfg, theta, nonlinear):
    lay = Layout(cfg['n_cp'])
    print('// C++ constants')
    if cfg['family'] == 'SI':
        A, B, C, R, b, cp = stored_si(cfg, theta, nonlinear)
        print(f'    AP = {lsq.cpp_list([0, 0] + list(A) + [0])};')
        print(f'    BP = {lsq.cpp_list([0, 0] + list(B) + [0])};')
        print(f'    CP = {lsq.cpp_list([0, 0] + list(C) + [0])};')
        print(f'    R = {lsq.cpp_number(R)};')
        print(f'    b = {lsq.cpp_number(b)};')
        print(f'    K = {lsq.cpp_number(nonlinear[1])};')
        print(f'    CPg = {lsq.cpp_list([0] + list(cp))};')
    else:
        for name, rng in (('AP', lay.A), ('BP', lay.B), ('CP', lay.C)):
            print(f'    {name} = {lsq.cpp_list([0, 0] + list(theta[rng.start:rng.stop]))};')
        print(f'    R = {lsq.cpp_number(cfg["R"])};')
        print(f'    b = {lsq.cpp_number(nonlinear[0])};')
        print(f'    K = {lsq.cpp_number(nonlinear[1])};')
        if cfg.get('sixth'):
            print(f'    Alpha = {lsq.cpp_number(nonlinear[2])};')
        if cfg['cdot']:
            print(f'    CDot = {lsq.cpp_number(cfg["cdot"])};')
        print(f'    CPg = {lsq.cpp_list([0] + list(theta[lay.cp.start:lay.cp.stop]))};')
        print(f'    RF = {cfg["RF"]};')
        print(f'    TCKR = {cfg["TCKR"]};')
        print(f'    DL = {lsq.cpp_list([0] + list(cfg["DL"]))};')
        print(f'    SP = {lsq.cpp_list([0] + list(cfg["SP"]))};')
    print(f'    FHRef = {lsq.cpp_number(theta[lay.HRef], 13)};')
    print(f'    FSRef = {lsq.cpp_number(theta[lay.SRef], 13)};')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('rnumber')
    parser.add_argument('--search', action='store_true')
    args = parser.parse_args()
    cfg = fluids.config(args.rnumber)
    data = Data(cfg)
    if cfg['family'] == 'UK':
        pub = cfg['published']
        nl = [pub['b'], pub['K']] + ([pub['alpha']] if cfg['sixth'] else [])
        published = dict(cfg, SP=pub['SP'], DL=pub['DL'], cdot=pub['cdot'], zero=[])
        print(f'{args.rnumber} as published by Downing (1974), HRef and SRef of the class')
        check(build(published, published_theta(cfg), nl), published, data)
    if cfg.get('fit_sp'):
        cfg['SP'] = fit_vapour_pressure(cfg, data)
    if cfg.get('fit_dl'):
        cfg['DL'] = fit_liquid_density(cfg, data)
    nonlinear = np.asarray(cfg['nonlinear'], float)
    if cfg.get('fit_eos'):
        if args.search:
            nonlinear = lsq.rounded(search_nonlinear(cfg, data), 6)
        theta, _ = fit_equation(cfg, data, nonlinear)
        theta = lsq.rounded(theta)
        theta = lsq.rounded(set_reference(build(cfg, theta, nonlinear), cfg, theta), 13)
    else:
        nonlinear = np.array(nl)
        theta = published_theta(cfg)
        lay = Layout(cfg['n_cp'])
        shifted = set_reference(build(cfg, theta, nonlinear), cfg, theta)
        print('HRef, SRef of the convention:', shifted[lay.HRef], shifted[lay.SRef])
    fitted = [k for k in ('sp', 'dl', 'eos') if cfg.get('fit_' + k)]
    print(f'{args.rnumber} with {", ".join(fitted)} fitted; nonlinear {list(nonlinear)}')
    check(build(cfg, theta, nonlinear), cfg, data)
    print_cpp(cfg, theta, nonlinear)


if __name__ == '__main__':
    np.seterr(all='ignore')
    sys.exit(main())
