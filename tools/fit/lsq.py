"""Fitting helpers shared by the coefficient fits.

A fit has two levels: the coefficients that enter a form linearly are found by weighted linear
least squares for fixed nonlinear parameters (b, K, alpha of an equation of state, a switching
temperature, ...), and an outer search varies those few parameters to minimise what the inner
fit leaves. The coefficients are then rounded to the digits printed for the C++ source, and
every check uses the rounded values, so that the C++ constants are exactly what was checked.
"""
import numpy as np
from scipy import optimize


class Block:
    """Rows of one kind of data: A x ~ y with weight w per row (scale of the residual)."""

    def __init__(self, A, y, w=1.0, name=''):
        self.A = np.atleast_2d(np.asarray(A, dtype=float))
        self.y = np.asarray(y, dtype=float).ravel()
        self.w = np.broadcast_to(np.asarray(w, dtype=float), self.y.shape).copy()
        self.name = name
        if self.A.shape[0] != self.y.size:
            raise ValueError(f'{name}: {self.A.shape[0]} rows against {self.y.size} values')


def solve(blocks, fixed=None):
    """Weighted linear least squares over all blocks.

    fixed: {column index: value} for coefficients held at a value (their columns move to the
    right-hand side). Returns the full coefficient vector and the weighted residuals per block.
    """
    fixed = fixed or {}
    A = np.vstack([b.A * b.w[:, None] for b in blocks])
    y = np.concatenate([b.y * b.w for b in blocks])
    n = A.shape[1]
    free = [j for j in range(n) if j not in fixed]
    for j, v in fixed.items():
        y = y - A[:, j] * v
    scale = np.linalg.norm(A[:, free], axis=0)
    scale[scale == 0] = 1.0
    sol, *_ = np.linalg.lstsq(A[:, free] / scale, y, rcond=None)
    x = np.zeros(n)
    x[free] = sol / scale
    for j, v in fixed.items():
        x[j] = v
    return x, residuals(blocks, x)


def residuals(blocks, x):
    """Weighted residuals A x - y of each block, by block name."""
    return {b.name: (b.A @ x - b.y) * b.w for b in blocks}


def cost(res):
    """Sum of squares of all weighted residuals."""
    return float(sum(np.sum(r * r) for r in res.values()))


def outer_search(inner, start, bounds, maxiter=400):
    """Minimises inner(params) -> cost over the nonlinear parameters by Nelder-Mead within
    bounds, from start; returns the best parameters found."""
    result = optimize.minimize(inner, np.asarray(start, dtype=float), method='Nelder-Mead',
                               bounds=bounds, options={'maxiter': maxiter, 'xatol': 1e-6,
                                                       'fatol': 1e-12})
    return result.x


def rounded(values, digits=10):
    """Values rounded to the significant digits printed for the C++ source."""
    return np.array([float(f'{v:.{digits}g}') for v in values])


def cpp_number(v, digits=10):
    return f'{v:.{digits}g}'


def cpp_list(values, digits=10):
    """Brace initialiser of a coefficient list, e.g. {1.5, -2e-05, 0}."""
    return '{' + ', '.join(cpp_number(v, digits) for v in values) + '}'


def minimax(block, fixed=None, rounds=80):
    """Lawson's iteration: least squares with weights u that grow with each row's residual
    (u <- u |r|), until the largest weighted residual is as small as the form allows. Returns
    the coefficients and the weighted residuals."""
    base = block.w.copy()
    u = np.full_like(base, 1.0 / base.size)
    best = None
    for _ in range(rounds):
        x, _ = solve([Block(block.A, block.y, base * np.sqrt(u), block.name)], fixed)
        r = (block.A @ x - block.y) * base
        worst = np.max(np.abs(r))
        if best is None or worst < best[0]:
            best = (worst, x, r)
        u = u * np.abs(r)
        u = np.maximum(u / np.sum(u), 1e-15)
    return best[1], best[2]
