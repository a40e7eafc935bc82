"""The Martin-Hou fluids whose coefficients are open: their constants (the fluid classes' own),
the reference table each is measured against, and for each coefficient set whether the
published one is kept or a fit replaces it.

English-unit fluids: the sets published by Downing (downing1974.py) are kept where they meet
the accuracy targets over TMIN .. TCK - 3 K; where one misses them, that set (vapour pressure
'sp', liquid density 'dl', or the equation of state with its heat capacity 'eos') is fitted.
fit_martin_hou.py prints both measurements, so the choice can be rechecked.

'nonlinear' holds b, K (and alpha) of a fitted equation of state as found by
fit_martin_hou.py --search, in the units of the family.
"""
import numpy as np

import downing1974

UNIVERSAL_GAS = 8314.3


def uk(name, VCK, M, TCK, PCK, TMIN, PMax, rho_crit, HRef, SRef, fit=(), nonlinear=None,
       sixth=None, **more):
    """An English-unit fluid on Downing's sets; fit names the sets replaced by a fit."""
    pub = downing1974.SETS[name]
    sixth = pub['alpha'] > 0 if sixth is None else sixth
    vc = 16.018463 / rho_crit  # ft3/lbm
    cfg = dict(family='UK', ref=more.pop('ref', name), VCK=VCK, M=M, TCK=TCK, PCK=PCK, TMIN=TMIN,
               PMax=PMax, rho_crit=rho_crit, RF=pub['RF'], TCKR=pub['TCKR'], R=pub['R'],
               cdot=pub['cdot'], n_cp=5, HRef=HRef, SRef=SRef, published=pub,
               fit_sp='sp' in fit, fit_dl='dl' in fit, fit_eos='eos' in fit, sixth=sixth,
               SP=list(pub['SP']), DL=list(pub['DL']), SP6=pub['SP'][5],
               zero=['c3', 'c4'],
               nonlinear=nonlinear or [pub['b'], pub['K']] + ([pub['alpha'] or 5 / vc]
                                                              if sixth else []),
               bounds=[(0, 0.4 * vc), (1, 12)] + ([(0.5 / vc, 30 / vc)] if sixth else []))
    if 'eos' in fit:
        cfg['cdot'] = 0.0
    cfg.update(more)
    return cfg


def si(name, ref, M, TCK, PCK, VCK, TMIN, PMax, rho_crit, psat, vliq, nonlinear, **more):
    """An SI fluid: vapour pressure and liquid volume given, equation of state fitted."""
    cfg = dict(family='SI', ref=ref, M=M, TCK=TCK, PCK=PCK, VCK=VCK, TMIN=TMIN, PMax=PMax,
               rho_crit=rho_crit, R=UNIVERSAL_GAS / M, cdot=0.0, n_cp=9, psat=psat, vliq=vliq,
               fit_eos=True, sixth=False, nonlinear=nonlinear,
               bounds=[(0, 0.4 / rho_crit), (1, 12)],
               zero=['c3', 'c4', 'c5', 'c7', 'c8', 'c9'])
    cfg.update(more)
    return cfg


# --- given saturation correlations of the SI fluids (as the C++ classes evaluate them) --------

def cube_root_tau(T, TCK):
    return np.cbrt(1 - np.asarray(T, float) / TCK)


def r123_psat(T):
    T = np.asarray(T, float)
    lnp = (17.92522 * np.log(T) - 5711753.437734449 / T + 3820.755430113089
           - 0.20420199587006535 * T + 461.7861 * (1666.667 - T) * np.log(1666.667 - T) / T)
    return np.exp(lnp)


def r123_vliq(T):
    X = cube_root_tau(T, 456.83)
    return 1 / (464.3358 + 1625.985 * X - 1333.543 * X**2 + 1986.142 * X**3 - 717.243 * X**4)


R507_TCK, R507_PCK, R507_VCK = 343.96, 3717000.0, 0.0020232675771370764


def r507_psat(T):
    T = np.asarray(T, float)
    tau = 1 - T / R507_TCK
    q = -7.342584 * tau + 1.046268 * tau**1.5 + 1.999693 * tau**3.5 - 9.207652 * tau**4
    return R507_PCK * np.exp(q / (T / R507_TCK))


def r507_vliq(T):
    X = cube_root_tau(T, R507_TCK)
    return R507_VCK / (1 + 1.471297 * X + 4.060475 * X**2 - 8.198662 * X**3 + 6.189977 * X**4)


def r508a_psat(T):
    """Inverse of the dew cubic T(ln p)."""
    from scipy.optimize import brentq
    a, b, c, d = 0.275846, 1.595542, 17.28334, 187.245
    T = np.atleast_1d(np.asarray(T, float))
    L = [brentq(lambda L: a * L**3 + b * L**2 + c * L + d - t, -15, 5) for t in T]
    return 100000 * np.exp(np.array(L))


def r508a_vliq(T):
    X = cube_root_tau(T, 296.15)
    return 1 / (198.9094 + 3052.538 * X - 3288.66 * X**2 + 2334.815 * X**3)


def r508a_latent(T):
    X = cube_root_tau(T, 296.15)
    return 1000 * (-249.986 + 1085.776 * X - 946.618 * X**2 + 329.5361 * X**3)


R508B_TCK, R508B_PCK, R508B_VCK = 287.15, 3926000.0, 0.00171


def r508b_psat(T):
    T = np.asarray(T, float)
    Tr = T / R508B_TCK
    t = 1 - Tr - 0.2152446
    return R508B_PCK * np.exp((-1.418424 - 6.591629 * t - 0.61203 * t**2 - 4.21582 * t**3
                               - 11.27539 * t**4 - 21.9375 * t**5) / Tr)


def r508b_vliq(T):
    X = cube_root_tau(T, R508B_TCK)
    return R508B_VCK / (1 - 0.1670326 * X + 7.885847 * X**2 - 9.550139 * X**3 + 4.713835 * X**4)


def r508b_hliq(T):
    z = cube_root_tau(T, R508B_TCK) - 0.5735279
    return 1000 * (141.0669 - 356.2656 * z - 349.375 * z**2 + 404.8125 * z**3 + 2480 * z**4
                   + 2840 * z**5)


FLUIDS = {
    'R11': uk('R11', 0.001824, 137.381222, 471.16, 4402600, 203.15, 7500000, 554.0,
              -308.0083744834, -0.1239488098, fit=('sp', 'eos'),
              nonlinear=[0.000683767, 8.46198, 525.427]),
    'R13': uk('R13', 0.001729, 104.47, 301.95, 3865000, 92.15, 20000000, 576.2,
              -341.8610837378, -0.0970469576),
    'R14': uk('R14', 0.001598, 88.01, 227.45, 3741000, 88.25, 20000000, 627.0,
              -298.5130332165, 0.0126485197, fit=('sp', 'dl', 'eos'), anchor='NBP',
              nonlinear=[0.00156391, 6.11068, 333.975]),
    'R21': uk('R21', 0.001917, 102.93, 451.65, 5168000, 138.15, 2500000, 522.8,
              -284.7742332469, -0.1481183923, linear_liquid=True, RF=459.69),
    'R23': uk('R23', 0.001905, 70.01, 299.05, 4830000, 173.15, 10000000, 526.5,
              -328.1720642289, -0.3110476854, fit=('eos',), sixth=False,
              cubic_vapour_pressure=True, nonlinear=[0.0038679, 6.03671]),
    'R113': uk('R113', 0.001736, 187.39, 487.25, 3437000, 238.15, 20000000, 560.0,
               -333.228918749, -0.4373577957, linear_liquid=True, RF=459.69),
    'R114': uk('R114', 0.001717, 170.94, 418.85, 3259000, 179.15, 20000000, 573.2,
               -334.1335047658, -0.1492017796, fit=('sp', 'eos'),
               nonlinear=[0.00380964, 12.0]),
    'R500': uk('R500', 0.002016, 99.31, 378.65, 4423000, 114.15, 20000000, 495.5,
               -315.0388605269, -0.1284857836, fit=('sp', 'dl', 'eos'),
               nonlinear=[0.00432565, 5.4693]),
    'R502': uk('R502', 0.001783, 111.6, 355.35, 4081800, 203.15, 7500000, 577.3,
               -326.7780679593, -0.1138041505, fit=('sp', 'dl', 'eos'),
               nonlinear=[0.000442348, 6.06804, 450.077]),
    'RC318': uk('RC318', 0.001611, 200.04, 388.45, 2781000, 231.75, 20000000, 620.0,
                -447.7588620031, -1.4601988496, fit=('sp', 'eos'),
                nonlinear=[0.0045364, 4.87627]),
    'R123': si('R123', 'R123', 152.93, 456.83, 3668000, 0.00182, 213.15, 3000000, 550.0,
               r123_psat, r123_vliq, nonlinear=[0.000427862, 5.87091], store='kJ'),
    'R507': si('R507', 'R507A', 98.9, 343.96, 3717000, R507_VCK, 173.15, 7500000, 490.7,
               r507_psat, r507_vliq, nonlinear=[0.000269643, 5.97947]),
    'R508A': si('R508A', 'R508A', 100.0964319, 296.15, 4060000, 0.001769912, 173.15, 2000000,
                572.8, r508a_psat, r508a_vliq, nonlinear=[0.0, 6.18241], latent=r508a_latent,
                R=4060000 * 0.001769912 * 3.4204723 / 296.15, given={'c6': -22.533},
                bounds=[(0, 0), (1, 12)], store='reduced'),
    'R508B': si('R508B', 'R508B', 95.39, 287.15, 3926000, R508B_VCK, 163.15, 7500000, 574.4,
                r508b_psat, r508b_vliq, nonlinear=[0.000253056, 4.66357], own_liquid_enthalpy=True,
                hliq=r508b_hliq),
}


def config(rnumber):
    if rnumber not in FLUIDS:
        raise SystemExit(f'no fit set up for {rnumber}; known: {", ".join(FLUIDS)}')
    return dict(FLUIDS[rnumber])
