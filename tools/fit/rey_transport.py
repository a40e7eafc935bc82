"""Fits the open transport coefficients of the Reynolds fluids and of ammonia and water to the
viscosity and conductivity columns of the reference tables, in the fixed forms.

    /usr/bin/python3 tools/fit/rey_transport.py [FLUID ...]      prints constants and errors

Every form is linear in its coefficients once the fixed parts are moved to the other side
(1e-6 sqrt(T)/mu0 = a/T + b + c/T^2 + d/T^3, ln(1000 mu) = A/T + B + C/T^2, the cubics), so each
fit is a linear least-squares problem in relative deviations; where a form is split at a
switching temperature, the pieces are fitted together and made to meet there.

Dilute-gas values are the table's gas states interpolated in ln p to 100000 Pa on each isotherm.
Where a form must reach beyond the table's temperatures (dilute gas up to 1000 K), the viscosity
follows kinetic theory (Chapman-Enskog with the Neufeld collision integral and the fluid's
Lennard-Jones parameters) scaled to the table at its upper end, and the conductivity keeps the
table's last Eucken factor lambda / (mu cv0) with the model's ideal-gas cv0.
"""
import sys

import numpy as np

import rey_ideal as ideal
import rey_reference as ref

DILUTE_P = 100000.0


def lsq(A, y, w, eq=None):
    """Weighted least squares with optional equality constraints (rows C x = d)."""
    Aw = A * w[:, None]
    yw = y * w
    norms = np.linalg.norm(Aw, axis=0)
    norms[norms == 0] = 1
    As = Aw / norms
    if eq is None:
        x, *_ = np.linalg.lstsq(As, yw, rcond=None)
        return x / norms
    C, d = eq
    Cs = C / norms
    n, m = As.shape[1], Cs.shape[0]
    K = np.block([[2 * As.T @ As, Cs.T], [Cs, np.zeros((m, m))]])
    rhs = np.concatenate([2 * As.T @ yw, d])
    sol = np.linalg.solve(K, rhs)
    return sol[:n] / norms


def cubic_basis(x):
    x = np.asarray(x, float)
    return np.vstack([x ** 0, x, x ** 2, x ** 3]).T


def quad_basis(x):
    x = np.asarray(x, float)
    return np.vstack([x ** 0, x, x ** 2]).T


def report(name, model, T, y):
    err = model / y - 1
    print(f'    {name}: worst {100 * np.nanmax(np.abs(err)):.2f} %, rms '
          f'{100 * np.sqrt(np.nanmean(err ** 2)):.2f} % over {T.min():.1f}..{T.max():.1f} K')


def fmt(c):
    return ', '.join(repr(float(v)) for v in c)


# --- data ---------------------------------------------------------------------------------------

def saturation(folder, column, Tmin, Tmax):
    s = ref.saturation(folder)
    m = (s['T'] >= Tmin) & (s['T'] <= Tmax) & ~np.isnan(s[column])
    return s['T'][m], s[column][m]


def dilute(folder, column):
    """Values at 100000 Pa on each isotherm of the gas states (interpolated in ln p)."""
    g = ref.single_phase(folder)
    out_T, out_y = [], []
    for t in np.unique(g['T']):
        m = (g['T'] == t) & (g['phase'] != 'liquid') & ~np.isnan(g[column])
        p, y = g['p'][m], g[column][m]
        if p.size < 2:
            continue
        o = np.argsort(p)
        p, y = p[o], y[o]
        if p[0] > DILUTE_P * 1.3 or p[-1] < DILUTE_P:
            continue
        out_T.append(t)
        out_y.append(np.interp(np.log(DILUTE_P), np.log(p), y) if p[0] <= DILUTE_P else
                     y[0] + (y[1] - y[0]) * np.log(DILUTE_P / p[0]) / np.log(p[1] / p[0]))
    return np.array(out_T), np.array(out_y)


# Lennard-Jones parameters (sigma in nm, epsilon/k in K) of Poling, Prausnitz and O'Connell,
# The Properties of Gases and Liquids, 5th ed., Appendix B.
LENNARD_JONES = {'R50': (0.3758, 148.6, 16.043), 'R729': (0.3711, 78.6, 28.96)}


def kinetic_viscosity(fluid, T):
    """Chapman-Enskog dilute-gas viscosity with Neufeld's collision integral, Pa s."""
    sigma, eps, M = LENNARD_JONES[fluid]
    Ts = T / eps
    omega = 1.16145 * Ts ** -0.14874 + 0.52487 * np.exp(-0.7732 * Ts) + \
        2.16178 * np.exp(-2.43787 * Ts)
    return 26.69e-7 * np.sqrt(M * T) / (sigma * 10) ** 2 / omega  # sigma in Angstrom


def extend_viscosity(fluid, T, mu, Tmax):
    """The table's dilute viscosity continued to Tmax along kinetic theory, scaled to meet the
    table at its highest temperature."""
    scale = mu[-1] / kinetic_viscosity(fluid, T[-1])
    Tx = np.linspace(T[-1], Tmax, 60)[1:]
    return np.concatenate([T, Tx]), np.concatenate([mu, scale * kinetic_viscosity(fluid, Tx)])


# --- forms --------------------------------------------------------------------------------------

def fit_dilute_viscosity(T, mu, terms=('a', 'b', 'c', 'd')):
    """1e-6 sqrt(T)/mu = a/T + b + c/T^2 [+ d/T^3]"""
    cols = {'a': 1 / T, 'b': T ** 0, 'c': T ** -2, 'd': T ** -3, 'e': T ** -3}
    A = np.vstack([cols[t] for t in terms]).T
    y = 1e-6 * np.sqrt(T) / mu
    c = lsq(A, y, 1 / y)
    return c, 1e-6 * np.sqrt(T) / (A @ c)


def fit_dilute_conductivity(T, lam, powers):
    """sqrt(T)/lambda = sum c_k T^-k for the given powers k."""
    A = np.vstack([T ** -k for k in powers]).T
    y = np.sqrt(T) / lam
    c = lsq(A, y, 1 / y)
    return c, np.sqrt(T) / (A @ c)


def fit_pieces(T, y, splits, basis, log=False, join=True):
    """Pieces of a linear form between the switching temperatures, meeting at each switch."""
    edges = [-np.inf] + list(splits) + [np.inf]
    n = basis(np.array([1.0])).shape[1]
    k = len(edges) - 1
    rows, rhs, w = [], [], []
    for i in range(k):
        m = (T >= edges[i]) & (T < edges[i + 1])
        B = np.zeros((m.sum(), n * k))
        B[:, i * n:(i + 1) * n] = basis(T[m])
        rows.append(B)
        rhs.append(np.log(y[m]) if log else y[m])
        w.append(np.ones(m.sum()) if log else 1 / y[m])
    A, target, weight = np.vstack(rows), np.concatenate(rhs), np.concatenate(w)
    eq = None
    if join and splits:
        C = np.zeros((len(splits), n * k))
        for j, s in enumerate(splits):
            b = basis(np.array([s]))[0]
            C[j, j * n:(j + 1) * n] = b
            C[j, (j + 1) * n:(j + 2) * n] = -b
        eq = (C, np.zeros(len(splits)))
    c = lsq(A, target, weight, eq)
    sets = [c[i * n:(i + 1) * n] for i in range(k)]
    fitted = np.empty_like(T)
    for i in range(k):
        m = (T >= edges[i]) & (T < edges[i + 1])
        fitted[m] = basis(T[m]) @ sets[i]
    return sets, (np.exp(fitted) if log else fitted)


def exp_basis(T):
    """ln(1000 mu) = A/T + B + C/T^2, columns (A, B, C)."""
    return np.vstack([1 / T, T ** 0, T ** -2]).T


def exp_viscosity(folder, Tmin, Tmax, splits=()):
    T, mu = saturation(folder, 'viscosity_liq', Tmin, Tmax)
    sets, fitted = fit_pieces(T, 1000 * mu, list(splits), exp_basis, log=True)
    report('MuBubT exp(A/T + B + C/T^2)/1000', fitted / 1000, T, mu)
    for s in sets:
        print(f'      A, B, C = {fmt(s)}')
    return sets


# --- the fluids ---------------------------------------------------------------------------------

def exp_then_cubic(T, mu, Tsw):
    """exp(A/T + B + C/T^2)/1000 below Tsw, a cubic in T divided by 1000 from Tsw on, meeting
    at Tsw: the form of the saturated-liquid viscosity up to the critical point."""
    m = T < Tsw
    (low,), f = fit_pieces(T[m], 1000 * mu[m], [], exp_basis, log=True)
    report(f'MuBubT exp(A/T + B + C/T^2)/1000 below {Tsw:.2f} K', f / 1000, T[m], mu[m])
    at = np.exp(exp_basis(np.array([Tsw])) @ low)
    B = cubic_basis(T[~m])
    high = lsq(B, 1000 * mu[~m], 1 / mu[~m], (cubic_basis([Tsw]), at))
    report('MuBubT cubic/1000 above (meets the exp form)', B @ high / 1000, T[~m], mu[~m])
    print(f'      A, B, C = {fmt(low)}')
    print(f'      cubic   = {fmt(high)}')


def liquid_viscosity_only(fluid, folder, Tmin, Tc):
    print(f'{fluid}: saturated-liquid viscosity, switch at 0.9 TCK')
    T, mu = saturation(folder, 'viscosity_liq', Tmin, Tc)
    exp_then_cubic(T, mu, round(0.9 * Tc, 2))


def ethylene():
    """No transport data for ethylene: its liquid viscosity by corresponding states from
    ethane's table, mu * xi equal at equal reduced temperature, xi = Tc^(1/6) M^(-1/2) Pc^(-2/3)
    (Tc, Pc, M of the reference equations)."""
    Tc_a, Pc_a, M_a = 305.322, 4872200.0, 30.06904   # ethane
    Tc_b, Pc_b, M_b = 282.35, 5041800.0, 28.05376    # ethylene
    xi = lambda Tc, Pc, M: Tc ** (1 / 6) * M ** -0.5 * Pc ** (-2 / 3)
    Te, mue = saturation('R170', 'viscosity_liq', 90, 305)
    T = Te * Tc_b / Tc_a
    mu = mue * xi(Tc_a, Pc_a, M_a) / xi(Tc_b, Pc_b, M_b)
    m = (T >= 104.15) & (T <= 282.65)
    print('R1150: saturated-liquid viscosity by corresponding states from ethane')
    exp_then_cubic(T[m], mu[m], round(0.9 * 282.65, 2))


def propane():
    print('R290')
    Tc = 369.82
    T, mus = saturation('R290', 'viscosity_vap', 143.15, Tc)
    (c,), f = fit_pieces(T, 1000 * mus, [], cubic_basis)
    report('mus 0.001 cubic', f / 1000, T, mus)
    print(f'      {fmt(c)}')
    T, mu0 = dilute('R290', 'viscosity')
    c, f = fit_dilute_viscosity(T, mu0)
    report('mu0 a, b, c, d', f, T, mu0)
    print(f'      {fmt(c)}')
    T, lam = saturation('R290', 'conductivity_liq', 350, Tc)
    line = 0.23979 - 4.7857e-4 * 350
    B = cubic_basis(T)
    (c,) = [lsq(B, lam, 1 / lam, (cubic_basis([350.0]), np.array([line])))]
    report('CondBubT cubic from 350 K (meets the line)', B @ c, T, lam)
    print(f'      {fmt(c)}')
    T, lam = saturation('R290', 'conductivity_liq', 143.15, 350)
    report('CondBubT line below 350 K (given)', 0.23979 - 4.7857e-4 * T, T, lam)
    T, lams = saturation('R290', 'conductivity_vap', 143.15, Tc)
    sets, f = fit_pieces(T, lams, [350.0], cubic_basis)
    report('lambda_s cubics at 350 K', f, T, lams)
    for s in sets:
        print(f'      {fmt(s)}')
    T, lam0 = dilute('R290', 'conductivity')
    c, f = fit_dilute_conductivity(T, lam0, [1, 0, 2, 3])
    report('lambda0 a/T + b + c/T^2 + d/T^3', f, T, lam0)
    print(f'      a, b, c, d = {fmt(c)}')


def butane(fluid, Tc, TMIN, mu_split, lam_split):
    print(fluid)
    if fluid == 'R600':
        exp_viscosity('R600', TMIN, Tc, [mu_split])
    else:
        T, mu = saturation(fluid, 'viscosity_liq', TMIN, Tc)
        m = T < mu_split
        (low,), f = fit_pieces(T[m], 1000 * mu[m], [], exp_basis, log=True)
        report('MuBubT exp below', f / 1000, T[m], mu[m])
        print(f'      A, B, C = {fmt(low)}')
        at = np.exp(exp_basis(np.array([mu_split])) @ low)
        B = cubic_basis(T[~m])
        c = lsq(B, 1000 * mu[~m], 1 / mu[~m], (cubic_basis([mu_split]), at))
        report('MuBubT cubic/1000 above (meets the exp form)', B @ c / 1000, T[~m], mu[~m])
        print(f'      {fmt(c)}')
    T, mus = saturation(fluid, 'viscosity_vap', TMIN, Tc)
    (c,), f = fit_pieces(T, 1000 * mus, [], cubic_basis)
    report('mus 0.001 cubic', f / 1000, T, mus)
    print(f'      {fmt(c)}')
    T, mu0 = dilute(fluid, 'viscosity')
    c, f = fit_dilute_viscosity(T, mu0, ('a', 'b', 'c'))
    report('mu0 a, b, c', f, T, mu0)
    print(f'      {fmt(c)}')
    if fluid == 'R600a':
        T, lam = saturation(fluid, 'conductivity_liq', TMIN, Tc)
        sets, f = fit_pieces(T, lam, [350.0], cubic_basis)
        report('CondBubT cubics at 350 K', f, T, lam)
        for s in sets:
            print(f'      {fmt(s)}')
    else:
        T, lam = saturation(fluid, 'conductivity_liq', TMIN, Tc)
        report('CondBubT 0.234 - 3.9167e-4 T (given)', 0.234 - 3.9167e-4 * T, T, lam)
    T, lams = saturation(fluid, 'conductivity_vap', TMIN, Tc)
    if fluid == 'R600a':
        tF = 1.8 * T - 457.67
        y = lams / 1.72958
        m = tF < 215
        (low,), f = fit_pieces(tF[m], y[m], [], cubic_basis)
        B = quad_basis(tF[~m])
        high = lsq(B, y[~m], 1 / y[~m], (quad_basis([215.0]), cubic_basis([215.0]) @ low))
        report('lambda_s 1.72958 cubic in F below 215 F', 1.72958 * f, T[m], lams[m])
        report('lambda_s 1.72958 quadratic in F from 215 F (meets the cubic)',
               1.72958 * (B @ high), T[~m], lams[~m])
        print(f'      {fmt(low)}')
        print(f'      {fmt(high)}')
    else:
        sets, f = fit_pieces(T, lams, [lam_split], cubic_basis)
        report(f'lambda_s cubics at {lam_split} K', f, T, lams)
        for s in sets:
            print(f'      {fmt(s)}')
    T, lam0 = dilute(fluid, 'conductivity')
    c, f = fit_dilute_conductivity(T, lam0, [0, 1, 2, 3])
    report('lambda0 b + a/T + c/T^2 + d/T^3', f, T, lam0)
    print(f'      b, a, c, d = {fmt(c)}')


def eucken_extension(T, lam, mu_of_T, cv0_of_T, Tmax):
    """Conductivity beyond the table with the table's last Eucken factor lambda/(mu cv0)."""
    f = lam[-1] / (mu_of_T(T[-1:]) * cv0_of_T(T[-1:]))[0]
    Tx = np.linspace(T[-1], Tmax, 60)[1:]
    return np.concatenate([T, Tx]), np.concatenate([lam, f * mu_of_T(Tx) * cv0_of_T(Tx)])


def dilute_conductivity_sets(T, lam, splits, powers, form):
    """One set of sqrt(T)/lambda0 = sum c_k T^-k per range between the switching temperatures
    (up to 1000 K), each fitted 20 K beyond its ends."""
    edges = [0] + list(splits) + [1001]
    for lo, hi in zip(edges, edges[1:]):
        m = (T >= lo - 20) & (T < hi + 20)
        c, f = fit_dilute_conductivity(T[m], lam[m], powers)
        report(f'lambda0 {form} {lo}..{hi} K', f, T[m], lam[m])
        print(f'      {fmt(c)}')


def methane():
    print('R50')
    Tc = 190.555
    # Above 140 K the stored liquid viscosity ((7180.86 - 540777/T)/T - 26.6236) 0.001 is negative;
    # refitted in the exp form, meeting the given correlation below at 140 K.
    T, mu = saturation('R50', 'viscosity_liq', 140.0, Tc)
    below = np.log(np.exp(266.385 / 140 - 4.54005))
    B = exp_basis(T)
    c = lsq(B, np.log(1000 * mu), np.ones_like(T), (exp_basis(np.array([140.0])), np.array([below])))
    report('MuBubT exp(A/T + B + C/T^2)/1000 from 140 K (meets the given one)',
           np.exp(B @ c) / 1000, T, mu)
    stored = np.exp((7180.86 - 540777 / T) / T - 26.6236) / 1000
    report('MuBubT stored fit read as exp((7180.86 - 540777/T)/T - 26.6236)/1000', stored, T, mu)
    print(f'      A, B, C = {fmt(c)}')
    T, mus = saturation('R50', 'viscosity_vap', 90.95, Tc)
    sets, f = fit_pieces(T, 1000 * mus, [150.0], cubic_basis)
    report('mus 0.001 cubics at 150 K', f / 1000, T, mus)
    for s in sets:
        print(f'      {fmt(s)}')
    T, mu0 = dilute('R50', 'viscosity')
    Tx, mux = extend_viscosity('R50', T, mu0, 1000.0)
    for lo, hi in [(0, 250), (250, 600), (600, 1001)]:
        m = (Tx >= lo - 20) & (Tx < hi + 20)
        c, f = fit_dilute_viscosity(Tx[m], mux[m], ('a', 'b', 'c'))
        report(f'mu0 a, b, c {lo}..{hi} K', f, Tx[m], mux[m])
        print(f'      {fmt(c)}')
    T, lam = saturation('R50', 'conductivity_liq', 90.95, 185.0)
    sets, f = fit_pieces(T, lam, [160.0], cubic_basis)
    report('CondBubT cubics at 160 K (the upper one replaces the stored fit)', f, T, lam)
    for s in sets:
        print(f'      {fmt(s)}')
    T, lams = saturation('R50', 'conductivity_vap', 90.95, Tc)
    upper = lambda x: -0.0655016 + 0.00236995 * x - 2.09524e-5 * x ** 2 + 5.92593e-8 * x ** 3
    m = T < 160
    B = cubic_basis(T[m])
    c = lsq(B, lams[m], 1 / lams[m], (cubic_basis([160.0]), np.array([upper(160.0)])))
    report('lambda_s cubic below 160 K (meets the given one)', B @ c, T[m], lams[m])
    report('lambda_s given cubic from 160 K', upper(T[~m]), T[~m], lams[~m])
    print(f'      {fmt(c)}')
    T, lam0 = dilute('R50', 'conductivity')
    mu_fit = lambda x: np.interp(x, Tx, mux)
    cv0 = lambda x: ideal.methane(ideal.METHANE_G, ideal.METHANE_BETA, 90.68, x)[0]
    Tl, laml = eucken_extension(T, lam0, mu_fit, cv0, 1000.0)
    dilute_conductivity_sets(Tl, laml, [400, 700], [1, 0, 2, 3], 'a/T + b + c/T^2 + d/T^3')


def air():
    print('R729')
    Tc = 132.5
    T, mu = saturation('R729', 'viscosity_liq', 66.35, Tc)
    print('  MuBubT replaces the stored quadratic')
    exp_then_cubic(T, mu, round(0.9 * Tc, 2))
    below = lambda x: 0.28425 - 0.001736 * x - 1.998e-6 * x * x
    T, lam = saturation('R729', 'conductivity_liq', 66.35, Tc)
    m = T < 120
    report('CondBubT given quadratic below 120 K', below(T[m]), T[m], lam[m])
    B = cubic_basis(T[~m])
    c = lsq(B, lam[~m], 1 / lam[~m], (cubic_basis([120.0]), np.array([below(120.0)])))
    report('CondBubT cubic from 120 K (meets the quadratic), replaces the stored fit', B @ c,
           T[~m], lam[~m])
    print(f'      {fmt(c)}')
    T, lams = saturation('R729', 'conductivity_vap', 60.0, Tc)
    sets, f = fit_pieces(T, lams, [120.0], cubic_basis)
    report('lambda_s cubics at 120 K', f, T, lams)
    for s in sets:
        print(f'      {fmt(s)}')
    T, lam0 = dilute('R729', 'conductivity')
    mu0 = lambda x: 1e-6 * np.sqrt(x) / ((1 / x) * ((106417 / x - 2111.475) / x + 85.22974) +
                                         0.671692)
    cv0 = lambda x: ideal.air(100.0, x)[0]
    Tl, laml = eucken_extension(T, lam0, mu0, cv0, 1000.0)
    dilute_conductivity_sets(Tl, laml, [300, 600], [3, 2, 1, 0], 'b/T^3 + c/T^2 + d/T + e')


def water():
    print('R718')
    Tc = 647.286
    T, mus = saturation('R718', 'viscosity_vap', 373.0, Tc)
    sets, f = fit_pieces(T, 1e6 * mus, [500.0, 600.0], cubic_basis)
    report('mus 1e-6 cubics at 500 and 600 K', f / 1e6, T, mus)
    for s in sets:
        print(f'      {fmt(s)}')
    T, lams = saturation('R718', 'conductivity_vap', 273.0, Tc)
    sets, f = fit_pieces(T, lams, [500.0, 600.0], cubic_basis)
    report('lambda_s cubics at 500 and 600 K', f, T, lams)
    for s in sets:
        print(f'      {fmt(s)}')
    T, lam = saturation('R718', 'conductivity_liq', 273.0, Tc)
    sets, f = fit_pieces(T, lam, [500.0, 600.0], cubic_basis)
    report('CondBubT cubics at 500 and 600 K', f, T, lam)
    for s in sets:
        print(f'      {fmt(s)}')


def ammonia_check():
    T, lams = saturation('R717', 'conductivity_vap', 380.0, 405.5)
    tF = 1.8 * T - 457.67
    m = tF > 240
    mend = 1.72958 * (2.3434 - 0.01918 * tF + 4e-5 * tF ** 2)
    print('R717')
    report('lambda_s above 240 F with the tF^2 coefficient 4e-5', mend[m], T[m], lams[m])


FLUIDS = {
    'R290': propane,
    'R600': lambda: butane('R600', 423.95, 134.86, 280.0, 400.0),
    'R600a': lambda: butane('R600a', 409.07, 113.55, 320.0, None),
    'R50': methane,
    'R729': air,
    'R718': water,
    'R717': ammonia_check,
    'R1150': ethylene,
    'R170': lambda: liquid_viscosity_only('R170', 'R170', 90.15, 305.88),
    # the table's liquid viscosity falls towards the triple point below 180 K (its correlation's
    # range ends there), so the fit starts at 180 K
    'R601': lambda: liquid_viscosity_only('R601', 'R601', 180.0, 469.7),
    'R728': lambda: liquid_viscosity_only('R728', 'R728', 63.15, 126.2),
    'R732': lambda: liquid_viscosity_only('R732', 'R732', 54.35, 154.581),
    'R740': lambda: liquid_viscosity_only('R740', 'R740', 83.85, 150.7),
    'R1270': lambda: liquid_viscosity_only('R1270', 'R1270', 88.15, 364.9),
}

if __name__ == '__main__':
    for name in sys.argv[1:] or FLUIDS:
        FLUIDS[name]()
