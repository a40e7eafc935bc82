#!/usr/bin/python3
"""Fits the open transport coefficients of the Martin-Hou fluids in the forms and switching
temperatures the fluid classes use, and prints them for the C++ source.

Usage: /usr/bin/python3 tools/fit/fit_transport.py R-NUMBER

Data: the reference tables' viscosity and conductivity columns - the saturated liquid, the
saturated vapour, and the gas at 1 bar (interpolated in ln p along each isotherm of the
single-phase grid). Where the tables hold no transport data for a fluid (R21, R113, R114 and the
blends R406A, R500, R502, R508B), the data come from a chemically similar reference fluid by
the two-parameter principle of corresponding states (Reid, Prausnitz and Poling, The
Properties of Gases and Liquids, 4th ed., McGraw-Hill 1987, chapters 9 and 10): at equal
reduced temperature and pressure, mu xi and lambda gamma are the same for both fluids, with
xi = Tc^(1/6) M^(-1/2) Pc^(-2/3) and gamma = Tc^(1/6) M^(1/2) Pc^(-2/3). check_csp() measures
what that costs on fluids that have data of their own.

Each fit is linear least squares on the relative deviation; a second branch above a switching
temperature meets the first one there (a heavily weighted row).
"""
import sys

import numpy as np

import lsq
from reference import Fluid

BAR = 100000.0
# K below the critical temperature where the fits end: closer, the transport properties run
# steeply to their critical values, which none of the forms follows
NEAR_CRITICAL = 5.0


class TransportData:
    """Transport of one fluid at the temperatures it is fitted over (SI)."""

    def __init__(self, T_sat, mu_l, mu_v, k_l, k_v, T_gas, mu_gas, k_gas):
        self.T_sat, self.mu_l, self.mu_v, self.k_l, self.k_v = T_sat, mu_l, mu_v, k_l, k_v
        self.T_gas, self.mu_gas, self.k_gas = T_gas, mu_gas, k_gas


def at_one_bar(f, column):
    """(T, value) of the gas at 1 bar along each isotherm of the grid, interpolated in ln p."""
    g = f.single_phase
    phase = np.array(g['phase'])
    out_T, out_y = [], []
    for T in np.unique(g['T']):
        m = (g['T'] == T) & (phase != 'liquid') & np.isfinite(g[column])
        p, y = g['p'][m], g[column][m]
        if p.size < 2 or not (p.min() <= BAR <= p.max()):
            continue
        out_T.append(T)
        out_y.append(np.interp(np.log(BAR), np.log(p), y))
    return np.array(out_T), np.array(out_y)


def own_data(ref, TMIN, TCK):
    f = Fluid(ref)
    s = f.saturation
    keep = (s['T'] >= TMIN) & (s['T'] <= min(TCK, f.t_crit) - NEAR_CRITICAL)
    T_gas, mu_gas = at_one_bar(f, 'viscosity')
    T_gk, k_gas = at_one_bar(f, 'conductivity')
    assert np.array_equal(T_gas, T_gk) or k_gas.size == 0 or mu_gas.size == 0
    return TransportData(s['T'][keep], s['viscosity_liq'][keep], s['viscosity_vap'][keep],
                         s['conductivity_liq'][keep], s['conductivity_vap'][keep], T_gas, mu_gas,
                         k_gas)


def scaled_data(ref, TCK, PCK, M, TMIN):
    """Corresponding-states data of a fluid (TCK, PCK, M) from the reference fluid ref."""
    f = Fluid(ref)
    Mr = float(f.info['molar_mass_kg_per_mol']) * 1000
    xi = lambda Tc, Pc, M_: Tc ** (1 / 6) * M_ ** -0.5 * Pc ** (-2 / 3)
    gamma = lambda Tc, Pc, M_: Tc ** (1 / 6) * M_ ** 0.5 * Pc ** (-2 / 3)
    f_mu = xi(f.t_crit, f.p_crit, Mr) / xi(TCK, PCK, M)
    f_k = gamma(f.t_crit, f.p_crit, Mr) / gamma(TCK, PCK, M)
    t = TCK / f.t_crit
    s = f.saturation
    T = s['T'] * t
    keep = (T >= TMIN) & (T <= TCK - NEAR_CRITICAL)
    # the gas at 1 bar of this fluid is the reference's gas at the same reduced pressure
    g = f.single_phase
    phase = np.array(g['phase'])
    p_ref = BAR * f.p_crit / PCK
    T_gas, mu_gas, k_gas = [], [], []
    for Tr in np.unique(g['T']):
        m = (g['T'] == Tr) & (phase != 'liquid')
        p = g['p'][m]
        if p.size < 2 or not (p.min() <= p_ref <= p.max()):
            continue
        T_gas.append(Tr * t)
        mu_gas.append(np.interp(np.log(p_ref), np.log(p), g['viscosity'][m]) * f_mu)
        k_gas.append(np.interp(np.log(p_ref), np.log(p), g['conductivity'][m]) * f_k)
    return TransportData(T[keep], s['viscosity_liq'][keep] * f_mu, s['viscosity_vap'][keep] * f_mu,
                         s['conductivity_liq'][keep] * f_k, s['conductivity_vap'][keep] * f_k,
                         np.array(T_gas), np.array(mu_gas), np.array(k_gas))


# --- forms ------------------------------------------------------------------------------------

def finite(*arrays):
    m = np.ones_like(arrays[0], dtype=bool)
    for a in arrays:
        m &= np.isfinite(a)
    return [a[m] for a in arrays]


def fit(cols, y, rel=True, join=None):
    """Least squares of y ~ cols; rel weights by 1/|y|; join = (row, value) held exactly."""
    A = np.column_stack(cols)
    w = 1 / np.abs(y) if rel else np.ones_like(y)
    blocks = [lsq.Block(A, y, w, 'data')]
    if join is not None:
        row, value = join
        blocks.append(lsq.Block(np.atleast_2d(row), [value], 1e6 / abs(value), 'join'))
    x, _ = lsq.solve(blocks)
    return lsq.rounded(x, 8)


def report(name, T, model, data):
    dev = 100 * (model / data - 1)
    i = int(np.nanargmax(np.abs(dev)))
    print(f'  {name:28s} {T.min():6.1f}..{T.max():6.1f} K  worst {dev[i]:+6.2f} % at {T[i]:.1f} K')


def exp_form(T, mu, with_c):
    """ln(1000 mu) = A/T + B [+ C/T^2]."""
    T, mu = finite(T, mu)
    cols = [1 / T, np.ones_like(T)] + ([1 / T**2] if with_c else [])
    x = fit(cols, np.log(1000 * mu), rel=False)
    return x, lambda t: np.exp(x[0] / t + x[1] + (x[2] / t**2 if with_c else 0)) / 1000


def exp_poly(T, mu, degree, join_T=None, join_value=None):
    """ln(1000 mu) = sum_k c_k T^k."""
    T, mu = finite(T, mu)
    cols = [T**k for k in range(degree + 1)]
    join = None
    if join_T is not None:
        join = (np.array([join_T**k for k in range(degree + 1)]), np.log(1000 * join_value))
    x = fit(cols, np.log(1000 * mu), rel=False, join=join)
    return x, lambda t: np.exp(sum(c * t**k for k, c in enumerate(x))) / 1000


def exp_form_upper(T, mu, join_T, join_value):
    """ln(1000 mu) = A'/T + B' + C'/T^2, meeting the lower branch at join_T."""
    T, mu = finite(T, mu)
    cols = [1 / T, np.ones_like(T), 1 / T**2]
    row = np.array([1 / join_T, 1.0, 1 / join_T**2])
    x = fit(cols, np.log(1000 * mu), rel=False, join=(row, np.log(1000 * join_value)))
    return x, lambda t: np.exp(x[0] / t + x[1] + x[2] / t**2) / 1000


def polynomial(X, y, degree, scale=1.0, join_X=None, join_value=None):
    """y = scale * sum_k c_k X^k."""
    X, y = finite(X, y)
    cols = [scale * X**k for k in range(degree + 1)]
    join = None
    if join_X is not None:
        join = (np.array([scale * join_X**k for k in range(degree + 1)]), join_value)
    x = fit(cols, y, join=join)
    return x, lambda t: scale * sum(c * t**k for k, c in enumerate(x))


def dilute(T, y, scale, n_terms, variable=None):
    """y = scale sqrt(X)/(a/X + b + c/X^2 [+ d/X^3]), X = variable(T) (default T)."""
    T, y = finite(T, y)
    X = variable(T) if variable else T
    cols = [1 / X, np.ones_like(X), 1 / X**2, 1 / X**3][:n_terms]
    x = fit(cols, scale * np.sqrt(X) / y)
    return x, lambda t: scale * np.sqrt(variable(t) if variable else t) / sum(
        c * (1 / (variable(t) if variable else t)) ** p
        for c, p in zip(x, [1, 0, 2, 3][:n_terms]))


def tF(T):
    return 1.8 * T - 457.67


def num(x):
    return lsq.cpp_number(x, 8)


# --- fluids -----------------------------------------------------------------------------------

def liquid_viscosity_exp(d, Tsw, upper, with_c=True):
    """The exp form below Tsw and the upper branch above it."""
    lo = d.T_sat < Tsw
    (x, f) = exp_form(d.T_sat[lo], d.mu_l[lo], with_c)
    report('MuBubT below Tsw', d.T_sat[lo], f(d.T_sat[lo]), d.mu_l[lo])
    print(f'    lower: {", ".join(num(v) for v in x)}')
    hi = ~lo
    if hi.sum() < 3:
        print('    (no data above Tsw: the lower branch is continued)')
        return
    if upper == 'exp':
        xu, fu = exp_form_upper(d.T_sat[hi], d.mu_l[hi], Tsw, f(Tsw))
    else:
        xu, fu = exp_poly(d.T_sat[hi], d.mu_l[hi], upper, Tsw, f(Tsw))
    report('MuBubT above Tsw', d.T_sat[hi], fu(d.T_sat[hi]), d.mu_l[hi])
    print(f'    upper: {", ".join(num(v) for v in xu)}')


def gas_viscosity(d, rule, with_d=False):
    (x0, f0) = dilute(d.T_gas, d.mu_gas, 1e-6, 4 if with_d else 3)
    report('MuGasTP dilute gas (1 bar)', d.T_gas, f0(d.T_gas), d.mu_gas)
    print(f'    a, b, c{", d" if with_d else ""}: {", ".join(num(v) for v in x0)}')
    (xs, fs) = polynomial(d.T_sat, d.mu_v, 3, 0.001)
    T, mu = finite(d.T_sat, d.mu_v)
    report('MuGasTP saturated vapour', T, fs(T), mu)
    print(f'    c0..c3: {", ".join(num(v) for v in xs)}  ({rule})')


def liquid_conductivity_linear(d):
    T, k = finite(d.T_sat, d.k_l)
    (x, f) = polynomial(T - 273.15, k, 1)
    report('CondBubT a - b t', T, f(T - 273.15), k)
    print(f'    a, b: {num(x[0])}, {num(-x[1])}')


def saturated_vapour_poly(d, X, degree, scale, label, mask=None):
    T, k = finite(d.T_sat, d.k_v)
    if mask is not None:
        keep = mask(T)
        T, k = T[keep], k[keep]
    (x, f) = polynomial(X(T), k, degree, scale)
    report(label, T, f(X(T)), k)
    print(f'    coefficients: {", ".join(num(v) for v in x)}')
    return x


def fluid_R11(d):
    liquid_viscosity_exp(d, 440, 'exp')
    gas_viscosity(d, 'lin')
    liquid_conductivity_linear(d)
    saturated_vapour_poly(d, tF, 3, 1.0, 'CondGasTP sat. vapour >= 425 K',
                          mask=lambda T: T >= 425)
    T, k = finite(d.T_sat, d.k_v)
    low = T < 425
    report('CondGasTP sat. vapour < 425 K (given)', T[low], 4.771e-5 * T[low] - 0.00649, k[low])
    report('CondGasTP 1 bar (given)', d.T_gas, 0.00597101 + 2.28456e-5 * tF(d.T_gas), d.k_gas)


def fluid_R13(d):
    liquid_viscosity_exp(d, 270, 2)
    gas_viscosity(d, 'log')
    liquid_conductivity_linear(d)
    (x0, f0) = dilute(d.T_gas, d.k_gas, 1.0, 3, variable=lambda T: 1.8 * T)
    report('CondGasTP 1 bar', d.T_gas, f0(d.T_gas), d.k_gas)
    print(f'    a, b, c: {", ".join(num(v) for v in x0)}')
    saturated_vapour_poly(d, tF, 1, 1.0, 'CondGasTP sat. vapour (tF)')


def fluid_R14(d):
    (x, f) = exp_form(d.T_sat, d.mu_l, True)
    report('MuBubT exp form (whole range)', d.T_sat, f(d.T_sat), d.mu_l)
    print(f'    A, B, C: {", ".join(num(v) for v in x)}')
    (x0, f0) = dilute(d.T_gas, d.mu_gas, 1e-6, 3)
    report('MuGasTP dilute gas only', d.T_gas, f0(d.T_gas), d.mu_gas)
    print(f'    a, b, c: {", ".join(num(v) for v in x0)}')
    liquid_conductivity_linear(d)
    (x, f) = polynomial(tF(d.T_gas), d.k_gas, 1)
    report('CondGasTP 1 bar (tF)', d.T_gas, f(tF(d.T_gas)), d.k_gas)
    print(f'    coefficients: {", ".join(num(v) for v in x)}')
    saturated_vapour_poly(d, tF, 2, 1.0, 'CondGasTP sat. vapour (tF)')


def own_liquid_viscosity(d):
    """The exp form with C over the whole range: the MuBubT of fluids whose other transport
    operations have no value."""
    (x, f) = exp_form(d.T_sat, d.mu_l, True)
    report('MuBubT exp form (whole range)', d.T_sat, f(d.T_sat), d.mu_l)
    print(f'    A, B, C: {", ".join(num(v) for v in x)}')


def fluid_R21(d):
    liquid_viscosity_exp(d, 390, 3)
    gas_viscosity(d, 'log')
    liquid_conductivity_linear(d)
    report('CondGasTP 1 bar (given)', d.T_gas, 4.65e-5 * d.T_gas - 0.005125, d.k_gas)


def fluid_R113(d):
    liquid_viscosity_exp(d, 390, 3)
    gas_viscosity(d, 'log')
    liquid_conductivity_linear(d)
    (x0, f0) = dilute(d.T_gas, d.k_gas, 1.0, 4)
    report('CondGasTP (1 bar, no pressure)', d.T_gas, f0(d.T_gas), d.k_gas)
    print(f'    a, b, c, d: {", ".join(num(v) for v in x0)}')


def fluid_R114(d):
    liquid_viscosity_exp(d, 360, 3)
    gas_viscosity(d, 'log')
    liquid_conductivity_linear(d)
    for lo, hi in ((0, 408), (408, 473), (473, 2000)):
        m = (d.T_gas >= lo) & (d.T_gas < hi)
        if m.sum() < 4:
            print(f'    CondGasTP set {lo}..{hi} K: too few states')
            continue
        (x0, f0) = dilute(d.T_gas[m], d.k_gas[m], 1.0, 4)
        report(f'CondGasTP set {lo}..{hi} K', d.T_gas[m], f0(d.T_gas[m]), d.k_gas[m])
        print(f'    a, b, c, d: {", ".join(num(v) for v in x0)}')


def fluid_R500(d):
    for lo, hi in ((0, 250), (250, 325), (325, 1000)):
        m = (d.T_sat >= lo) & (d.T_sat < hi)
        (x, f) = polynomial(d.T_sat[m], d.mu_l[m], 3, 0.001)
        report(f'MuBubT cubic {lo}..{hi} K', d.T_sat[m], f(d.T_sat[m]), d.mu_l[m])
        print(f'    c0..c3: {", ".join(num(v) for v in x)}')
    mu0 = 1e-6 * (-2.22841 + 0.052918 * d.T_gas - 1.57563e-5 * d.T_gas**2)
    report('MuGasTP dilute gas (given)', d.T_gas, mu0, d.mu_gas)
    (xs, fs) = polynomial(d.T_sat, d.mu_v, 3, 0.001)
    T, mu = finite(d.T_sat, d.mu_v)
    report('MuGasTP saturated vapour', T, fs(T), mu)
    print(f'    c0..c3: {", ".join(num(v) for v in xs)}  (log)')
    liquid_conductivity_linear(d)


def fluid_R502(d):
    liquid_viscosity_exp(d, 270, 'exp')
    gas_viscosity(d, 'lin')
    liquid_conductivity_linear(d)
    (x, f) = polynomial(d.T_gas, d.k_gas, 3)
    report('CondGasTP 1 bar cubic in T', d.T_gas, f(d.T_gas), d.k_gas)
    print(f'    coefficients: {", ".join(num(v) for v in x)}')
    tf = lambda T: 1.8 * T - 459.67
    saturated_vapour_poly(d, tf, 3, 1.73073, 'CondGasTP sat. vapour >= 120 F',
                          mask=lambda T: tf(T) >= 120)
    saturated_vapour_poly(d, tf, 1, 1.73073, 'CondGasTP sat. vapour < 120 F',
                          mask=lambda T: tf(T) < 120)


def fluid_RC318(d):
    liquid_viscosity_exp(d, 310, 'exp')
    gas_viscosity(d, 'log')
    liquid_conductivity_linear(d)
    stored = lambda T: -0.01135114 + 1.158167 * T - 1.780429e-7 * T**2 + 1.883028e-10 * T**3
    mended = lambda T: -0.01135114 + 1.158167e-4 * T - 1.780429e-7 * T**2 + 1.883028e-10 * T**3
    report('CondGasTP as stored (1 bar)', d.T_gas, stored(d.T_gas), d.k_gas)
    report('CondGasTP T coefficient e-4', d.T_gas, mended(d.T_gas), d.k_gas)
    T, k = finite(d.T_sat, d.k_v)
    report('  ... against sat. vapour', T, mended(T), k)


# name: (data source, fit); data source: 'own' or ('csp', reference fluid)
FLUIDS = {
    'R11': ('own', fluid_R11),
    'R13': ('own', fluid_R13),
    'R14': ('own', fluid_R14),
    'R21': (('csp', 'R22'), fluid_R21),
    'R23': ('own', lambda d: own_liquid_viscosity(d)),
    'R113': (('csp', 'R123'), fluid_R113),
    'R114': (('csp', 'R123'), fluid_R114),
    'R123': ('own', lambda d: own_liquid_viscosity(d)),
    'R406A': (('csp', 'R22'), lambda d: own_liquid_viscosity(d)),
    'R500': (('csp', 'R12'), fluid_R500),
    'R502': (('csp', 'R22'), fluid_R502),
    'R508B': (('csp', 'R23'), lambda d: own_liquid_viscosity(d)),
    'RC318': ('own', fluid_RC318),
}

# the classes' TCK, PCK, molar mass and TMIN
CONSTANTS = {
    'R11': (471.16, 4402600, 137.381222, 203.15), 'R13': (301.95, 3865000, 104.47, 92.15),
    'R14': (227.45, 3741000, 88.01, 88.25), 'R21': (451.65, 5168000, 102.93, 138.15),
    'R23': (299.05, 4830000, 70.01, 173.15), 'R113': (487.25, 3437000, 187.39, 238.15),
    'R114': (418.85, 3259000, 170.94, 179.15), 'R123': (456.83, 3668000, 152.93, 213.15),
    'R406A': (387.64, 4581000, 89.86, 183.15), 'R500': (378.65, 4423000, 99.31, 114.15),
    'R502': (355.35, 4081800, 111.6, 203.15), 'R508B': (287.15, 3926000, 95.39, 163.15),
    'RC318': (388.45, 2781000, 200.04, 231.75),
}


def check_csp(target, ref):
    """What corresponding states cost: target's own data against data scaled from ref."""
    TCK, PCK, M, TMIN = CONSTANTS[target]
    own = own_data(target, TMIN, TCK)
    est = scaled_data(ref, TCK, PCK, M, TMIN)
    print(f'corresponding states {ref} -> {target}, against {target}\'s own data:')
    for name, a, b in (('liquid viscosity', 'mu_l', 'mu_l'), ('vapour viscosity', 'mu_v', 'mu_v'),
                       ('liquid conductivity', 'k_l', 'k_l'),
                       ('vapour conductivity', 'k_v', 'k_v')):
        T, y = finite(own.T_sat, getattr(own, a))
        e = np.interp(T, est.T_sat, getattr(est, b))
        report(name, T, e, y)


def main():
    name = sys.argv[1]
    if name == '--check-csp':
        check_csp(sys.argv[2], sys.argv[3])
        return
    source, fluid = FLUIDS[name]
    TCK, PCK, M, TMIN = CONSTANTS[name]
    if source == 'own':
        d = own_data(name, TMIN, TCK)
        print(f'{name}: its own reference data')
    else:
        d = scaled_data(source[1], TCK, PCK, M, TMIN)
        print(f'{name}: corresponding states from {source[1]}')
    fluid(d)


if __name__ == '__main__':
    np.seterr(all='ignore')
    main()
