"""Ideal-gas heat capacities of the Reynolds fluids: cv0(T) and its integrals from Tr.

Every function returns (cv0, u, s) at the array T: cv0 in J/(kg K), u = int_Tr^T cv0 dT in J/kg
and s = int_Tr^T cv0/T dT in J/(kg K), the forms the engine evaluates.
"""
import numpy as np


def inverse_t_polynomial(G, Tr, T):
    """cv0 = G1/T + G2 + G3 T + G4 T^2 + G5 T^3 + G6 T^4 (P-2 fluids, water, CO2)."""
    T = np.asarray(T, float)
    cv = G[0] / T + sum(G[i] * T ** (i - 1) for i in range(1, 6))
    u = G[0] * np.log(T / Tr) + sum(G[i - 1] / (i - 1) * (T ** (i - 1) - Tr ** (i - 1))
                                    for i in range(2, 7))
    s = G[0] * (1 / Tr - 1 / T) + G[1] * np.log(T / Tr) + sum(
        G[i - 1] / (i - 2) * (T ** (i - 2) - Tr ** (i - 2)) for i in range(3, 7))
    return cv, u, s


def polynomial(G, Tr, T):
    """cv0 = G1 + G2 T + ... + G8 T^7 (P-3 family form)."""
    T = np.asarray(T, float)
    cv = sum(G[i] * T ** i for i in range(len(G)))
    u = sum(G[i - 1] / i * (T ** i - Tr ** i) for i in range(1, len(G) + 1))
    s = G[0] * np.log(T / Tr) + sum(G[i - 1] / (i - 1) * (T ** (i - 1) - Tr ** (i - 1))
                                    for i in range(2, len(G) + 1))
    return cv, u, s


def planck_polynomial(G, beta, Tr, T):
    """cv0 = G1/T^3 + G2/T^2 + G3/T + G4 + G5 T + G6 T^2 + G7 T^3 + G8 Planck-Einstein(beta/T)
    (P-4 family form)."""
    T = np.asarray(T, float)

    def parts(x):
        q = beta / x
        cv = (G[0] / x ** 3 + G[1] / x ** 2 + G[2] / x + G[3] + G[4] * x + G[5] * x ** 2 +
              G[6] * x ** 3 + G[7] * q * q * np.exp(q) / np.expm1(q) ** 2)
        U = (-G[0] / (2 * x * x) - G[1] / x + G[2] * np.log(x) + G[3] * x + G[4] * x * x / 2 +
             G[5] * x ** 3 / 3 + G[6] * x ** 4 / 4 + G[7] * beta / np.expm1(q))
        S = (-G[0] / (3 * x ** 3) - G[1] / (2 * x * x) - G[2] / x + G[3] * np.log(x) + G[4] * x +
             G[5] * x * x / 2 + G[6] * x ** 3 / 3 +
             G[7] * (q / np.expm1(q) - np.log(-np.expm1(-q))))
        return cv, U, S

    cv, U, S = parts(T)
    _, U0, S0 = parts(np.asarray(Tr, float))
    return cv, U - U0, S - S0


def methane(G, beta, Tr, T):
    """cv0 = G1 + G2 T^(1/3) + G3 T^(2/3) + G4 T + G5 Planck-Einstein(beta/T)."""
    T = np.asarray(T, float)

    def parts(x):
        q = beta / x
        cv = (G[0] + G[1] * x ** (1 / 3) + G[2] * x ** (2 / 3) + G[3] * x +
              G[4] * q * q * np.exp(q) / np.expm1(q) ** 2)
        U = (G[0] * x + 0.75 * G[1] * x ** (4 / 3) + 0.6 * G[2] * x ** (5 / 3) + 0.5 * G[3] * x * x +
             G[4] * beta / np.expm1(q))
        S = (G[0] * np.log(x) + 3 * G[1] * x ** (1 / 3) + 1.5 * G[2] * x ** (2 / 3) + G[3] * x +
             G[4] * (q / np.expm1(q) - np.log(-np.expm1(-q))))
        return cv, U, S

    cv, U, S = parts(T)
    _, U0, S0 = parts(np.asarray(Tr, float))
    return cv, U - U0, S - S0


def constant(cv0, Tr, T):
    T = np.asarray(T, float)
    return cv0 + 0 * T, cv0 * (T - Tr), cv0 * np.log(T / Tr)


NITROGEN_G = [-218203.473713518, 10157.3580096247, -165.50472165724, 743.17599919043,
              -0.00514605623546025, 5.18347156760489e-06, -1.05922170493616e-09,
              298.389393363817]
NITROGEN_BETA = 3353.4061
OXYGEN_G = [-1294427.11174062, 59823.1747005341, -897.850772730944, 655.2361769004,
            -0.011313125213157, 3.49810702442228e-06, 4.21065222886885e-09, 267.997030050139]
OXYGEN_BETA = 2239.18105
ARGON_CV = 312.192
METHANE_G = [1347.4061, 135.51206, -29.3910458, 2.127746, 2446.566]
METHANE_BETA = 2009.152


def air(Tr, T):
    """0.7809 nitrogen + 0.2095 oxygen + 0.0096 argon, by mass as the class weighs them."""
    n = planck_polynomial(NITROGEN_G, NITROGEN_BETA, Tr, T)
    o = planck_polynomial(OXYGEN_G, OXYGEN_BETA, Tr, T)
    a = constant(ARGON_CV, Tr, T)
    return tuple(0.7809 * x + 0.2095 * y + 0.0096 * z for x, y, z in zip(n, o, a))
