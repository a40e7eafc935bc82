"""Reading the reference property tables.

The full tables live outside the repository (REFERENCE_ROOT, default ../shared/reference beside
the project, or $FROSTLINE_REFERENCE); a thinned copy of the columns the tests need is kept in
tests/fluids/reference (see thin_reference.py). Both have the same layout, one folder per
R-number:

    saturation.csv     T, p_sat (blends: p_bubble, p_dew), rho_liq, rho_vap, h_liq, h_vap, ...
    single_phase.csv   T, p, phase, rho, h, ...
    fluid_info.txt     key: value lines (full tables only)
    critical.csv       T_crit, p_crit, rho_crit (thinned copy only)

Units are SI: K, Pa, kg/m3, J/kg, J/(kg K), Pa s, W/(m K). An empty cell is NaN.
"""
import csv
import math
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))
THINNED_ROOT = os.path.join(PROJECT, 'tests', 'fluids', 'reference')


def reference_root():
    """Folder of the full reference tables."""
    env = os.environ.get('FROSTLINE_REFERENCE')
    if env:
        return env
    candidate = os.path.join(PROJECT, '..', 'shared', 'reference')
    if os.path.isdir(candidate):
        return os.path.normpath(candidate)
    raise FileNotFoundError('reference tables not found: set FROSTLINE_REFERENCE')


def _number(text):
    text = text.strip()
    return float(text) if text else math.nan


class Table:
    """Columns of one CSV file as numpy arrays (text columns stay lists of str)."""

    def __init__(self, path):
        with open(path, newline='') as f:
            rows = list(csv.reader(f))
        self.header = rows[0]
        self.columns = {}
        for i, name in enumerate(self.header):
            cells = [r[i] for r in rows[1:]]
            if name == 'phase':
                self.columns[name] = cells
            else:
                self.columns[name] = np.array([_number(c) for c in cells])

    def __getitem__(self, name):
        return self.columns[name]

    def __contains__(self, name):
        return name in self.columns

    def __len__(self):
        return len(next(iter(self.columns.values())))

    def rows(self, mask):
        """A copy holding only the rows where mask is true."""
        copy = Table.__new__(Table)
        copy.header = self.header
        copy.columns = {}
        for name, col in self.columns.items():
            if isinstance(col, list):
                copy.columns[name] = [c for c, keep in zip(col, mask) if keep]
            else:
                copy.columns[name] = col[np.asarray(mask)]
        return copy


class Fluid:
    """The reference tables of one fluid."""

    def __init__(self, rnumber, root=None):
        self.rnumber = rnumber
        self.folder = os.path.join(root or reference_root(), rnumber)
        self.saturation = Table(os.path.join(self.folder, 'saturation.csv'))
        self.single_phase = Table(os.path.join(self.folder, 'single_phase.csv'))
        self.info = self._info()

    def _info(self):
        path = os.path.join(self.folder, 'fluid_info.txt')
        info = {}
        if os.path.exists(path):
            with open(path) as f:
                for line in f:
                    key, sep, value = line.partition(':')
                    if sep:
                        info[key.strip()] = value.strip()
            return info
        with open(os.path.join(self.folder, 'critical.csv')) as f:
            names, values = list(csv.reader(f))[:2]
        return {'T_crit_K': values[0], 'p_crit_Pa': values[1], 'rho_crit_kg_per_m3': values[2]}

    @property
    def is_blend(self):
        return 'p_dew' in self.saturation

    @property
    def p_dew(self):
        """Dew pressure (pure fluids: the saturation pressure) at the saturation temperatures."""
        s = self.saturation
        return s['p_dew'] if self.is_blend else s['p_sat']

    @property
    def p_bubble(self):
        s = self.saturation
        return s['p_bubble'] if self.is_blend else s['p_sat']

    @property
    def t_crit(self):
        return float(self.info['T_crit_K'])

    @property
    def p_crit(self):
        return float(self.info['p_crit_Pa'])

    @property
    def rho_crit(self):
        return float(self.info['rho_crit_kg_per_m3'])


def in_critical_region(T, p, t_crit, p_crit):
    """The region the accuracy targets leave out: 0.95..1.05 Tc together with 0.8..1.5 pc."""
    tr, pr = np.asarray(T) / t_crit, np.asarray(p) / p_crit
    return (tr >= 0.95) & (tr <= 1.05) & (pr >= 0.8) & (pr <= 1.5)
