"""Reads the reference property tables (saturation.csv, single_phase.csv) of one fluid.

The tables come from an independent high-accuracy property library; see the README beside
them. The folder is taken from the environment variable FROSTLINE_REFERENCE, else it is the
first shared/reference found beside the repository or one of its parent folders.
"""
import csv
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def reference_dir():
    env = os.environ.get('FROSTLINE_REFERENCE')
    if env:
        return env
    folder = ROOT
    while True:
        parent = os.path.dirname(folder)
        candidate = os.path.join(parent, 'shared', 'reference')
        if os.path.isdir(candidate) or parent == folder:
            return candidate
        folder = parent


def _read(path):
    with open(path) as f:
        rows = list(csv.DictReader(f))
    out = {}
    for key in rows[0]:
        values = [r[key] for r in rows]
        try:
            out[key] = np.array([float(v) if v != '' else np.nan for v in values])
        except ValueError:
            out[key] = np.array(values)
    return out


def saturation(folder):
    """Columns of saturation.csv; blends get p_sat = p_dew and keep p_bubble."""
    t = _read(os.path.join(reference_dir(), folder, 'saturation.csv'))
    if 'p_sat' not in t:
        t['p_sat'] = t['p_dew']
    return t


def single_phase(folder):
    return _read(os.path.join(reference_dir(), folder, 'single_phase.csv'))


def info(folder):
    out = {}
    with open(os.path.join(reference_dir(), folder, 'fluid_info.txt')) as f:
        for line in f:
            if ':' in line:
                k, v = line.split(':', 1)
                out[k.strip()] = v.strip()
    return out
