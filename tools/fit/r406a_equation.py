#!/usr/bin/python3
"""The equation of state of R406A (R22/R142b/R600a 55/41/4 by mass), for which no reference
table exists (the reference library has no interaction parameters for the pairs with
isobutane) and no published Martin-Hou set is known to us.

Usage: /usr/bin/python3 tools/fit/r406a_equation.py

  - Pressure: R22's equation of state (Downing 1974, the set the R22 class uses) carried over
    by the two-parameter principle of corresponding states, Z(T/Tc, p/Pc) equal for both, to
    R406A's critical point (TCK, PCK) and molar mass: P(T, V) = (Pc/Pc22) P22(T Tc22/Tc, V s)
    with s = (R22 Tc22/Pc22)/(R Tc/Pc). R406A's acentric factor (0.22, from its own dew-pressure
    equation) equals R22's (0.221), which is what two-parameter corresponding states needs. The
    carried-over equation has the Martin-Hou form again; its coefficients are found by least
    squares on pressures of it (the fit reproduces it to rounding).
  - Ideal-gas heat capacity: the mass-weighted sum of the components' published ideal-gas heat
    capacities (R22: Kamei, Beyerlein and Jacobsen, Int. J. Thermophys. 16 (1995) 1155;
    R142b: Lemmon and Span, J. Chem. Eng. Data 51 (2006) 785; isobutane: Buecker and Wagner,
    J. Phys. Chem. Ref. Data 35 (2006) 929), fitted in the family's cp0 form over 180..1273 K.
  - HRef, SRef: the class's own values belong to the heat capacity of the original set (with
    ours they put the latent heat at 0 degC at 264 kJ/kg). They are set so that at 0 degC the
    dew vapour lies R22's latent heat, carried over by corresponding states (r/(R Tc) equal at
    equal T/Tc), above the bubble liquid of the same pressure as the class's given HBubT has it,
    and its entropy that heat over the log-mean of the dew and bubble temperatures above the
    given SBubT.
"""
import numpy as np

import downing1974
import lsq
import martin_hou as mh
from reference import Fluid

R_U = 8314.3
# the classes' constants
TC22, PC22, M22 = 369.15, 4977400.0, 86.48
TC, PC, M = 387.64, 4581000.0, 89.86
R22_SET = downing1974.SETS['R22']


def r22():
    s = R22_SET
    return mh.UKSet(A=s['A'], B=s['B'], C=s['C'], R=s['R'], b=s['b'], K=s['K'], alpha=0.0,
                    cdot=0.0, cpg=s['cpg'], RF=459.69, TCKR=s['TCKR'], DL=s['DL'], SP=s['SP'],
                    HRef=-300.7027573886, SRef=-0.0871418666, TCK=TC22)


def scale():
    return (R_U / M22 * TC22 / PC22) / (R_U / M * TC / PC)


def r406a_pressure(T, V):
    return PC / PC22 * r22().pressure(T * TC22 / TC, V * scale())


def planck_einstein(theta, T):
    x = theta / T
    return x * x * np.exp(x) / np.expm1(x) ** 2


def cp0(T):
    """J/(kg K), mass-weighted over the components."""
    T = np.asarray(T, float)
    t22 = np.array([11.78545471777306, 5.240144329059424, 5.111575732138263, 4.589509308276581,
                    4.34795618678834, 3.147982615524174, 2.322026780757931, 1.640223615266927,
                    1.437630674663887]) * 369.295
    r22_cp = 4.00526140446 + 0.000120662553 * T + sum(planck_einstein(t, T) for t in t22)
    r142b = 4 + sum(n * planck_einstein(t * 410.26, T) for n, t in zip(
        [5.0385, 6.8356, 4.0591, 2.8136],
        [1.152927411885146, 3.061473212109394, 6.086384244137864, 16.67235411690148]))
    r600a = 4.05956619 + sum(n * planck_einstein(t * 407.81, T) for n, t in zip(
        [4.94641014, 4.09475197, 15.6632824, 9.73918122],
        [0.951277902, 2.387895885, 4.346904269, 10.36885864]))
    return (0.55 * r22_cp * 8.31451 / 0.086468 + 0.41 * r142b * 8.314472 / 0.10049503
            + 0.04 * r600a * 8.314472 / 0.0581222)


def fit_equation():
    """Martin-Hou SI coefficients of the carried-over pressure."""
    s = R22_SET
    b = s['b'] * 0.062427961 / scale()
    K = s['K'] * 1.8 * TC22 / s['TCKR']
    T = np.repeat(np.linspace(180, 900, 40), 40)
    V = np.tile(np.geomspace(4 * b + 0.0005, 5.0, 40), 40)
    P = r406a_pressure(T, V)
    u = V - b
    E = np.exp(-K * T / TC)
    R = R_U / M
    cols = []
    for kind in ('A', 'B', 'C'):
        for i in range(2, 6):
            f = {'A': 1.0, 'B': T, 'C': E}[kind]
            cols.append(f / u**i)
    x, _ = lsq.solve([lsq.Block(np.column_stack(cols), P - R * T / u, 1 / np.abs(P), 'p')])
    x = lsq.rounded(x)
    fit_P = R * T / u + np.column_stack(cols) @ x
    print(f'pressure reproduced within {np.max(np.abs(fit_P / P - 1)):.2e} (relative)')
    return x[0:4], x[4:8], x[8:12], R, b, K


def fit_cp0():
    T = np.linspace(180, 1273.15, 200)
    cols = [np.ones_like(T), T, T**2, T**3, 1 / T]  # c1, c2, c3, c4, c6
    c, _ = lsq.solve([lsq.Block(np.column_stack(cols), cp0(T), 1 / cp0(T), 'cp0')])
    c = lsq.rounded(c)
    dev = (np.column_stack(cols) @ c) / cp0(T) - 1
    print(f'cp0 within {np.max(np.abs(dev)):.2e} (relative) over 180..1273 K')
    return [c[0], c[1], c[2], c[3], 0, c[4], 0, 0, 0]


def main():
    A, B, C, R, b, K = fit_equation()
    cpg = fit_cp0()

    def psat(T):
        return 100000 * np.exp(9.931376 - 2261.115 / (np.asarray(T) - 22.0412))

    def vliq(T):
        X = np.cbrt(1 - np.asarray(T) / TC)
        return 1 / ((1 / 0.002195) * (1 - 0.2879257 * X + 6.979558 * X**2 - 4.247804 * X**3
                                      - 2.08e-6 * X**4 + 0.1151038 * X**5))

    m = mh.SISet(A=list(A) + [0], B=list(B) + [0], C=list(C) + [0], R=R, b=b, K=K, alpha=0,
                 cdot=0, cpg=cpg, HRef=292593, SRef=822.7560333, TCK=TC, psat=psat, vliq=vliq)
    # latent heat at 0 degC: the class's RT (dew vapour minus bubble liquid at the dew pressure)
    T = 273.15
    Pd = psat(T)
    Vd = mh.vapour_volume(m, np.array([T]), np.array([Pd]), R)[0]
    Tb = 2096.669 / (9.559264 - np.log(Pd / 100000)) + 21.3515
    hb = 1000 * np.exp(10.38185 - 4008.492 / (Tb + 515.0599))
    r_class = m.enthalpy(np.array([T]), np.array([Vd]))[0] - hb
    f22 = Fluid('R22')
    s = f22.saturation
    Tr22 = T / TC * f22.t_crit
    r22 = np.interp(Tr22, s['T'], s['h_vap'] - s['h_liq']) * (R / (R_U / M22)) * TC / f22.t_crit
    print(f'latent heat at 0 degC with the class HRef: {r_class / 1000:.2f} kJ/kg; '
          f'R22 carried over: {r22 / 1000:.2f} kJ/kg')
    HRef = 292593 + (r22 - r_class)
    sb = 1000 * np.exp(1.818092 - 702.0696 / (Tb + 113.0783))
    s_dew = m.entropy(np.array([T]), np.array([Vd]))[0]
    t_mean = (T - Tb) / np.log(T / Tb)
    SRef = 822.7560333 + (sb + r22 / t_mean - s_dew)
    print(f'    FHRef = {lsq.cpp_number(HRef, 13)};')
    print(f'    FSRef = {lsq.cpp_number(SRef, 13)};')
    print('// C++ constants (stored in bar and kJ, the constructor converts)')
    print(f'    AP = {lsq.cpp_list([0, 0] + list(A / 1e5) + [0])};')
    print(f'    BP = {lsq.cpp_list([0, 0] + list(B / 1e5) + [0])};')
    print(f'    CP = {lsq.cpp_list([0, 0] + list(C / 1e5) + [0])};')
    print(f'    R = {lsq.cpp_number(R / 1e5)};')
    print(f'    b = {lsq.cpp_number(b)};')
    print(f'    K = {lsq.cpp_number(K)};')
    print(f'    CPg = {lsq.cpp_list([0] + [c / 1000 for c in cpg[:5]] + cpg[5:])};')


if __name__ == '__main__':
    main()
