#!/usr/bin/python3
"""Writes the thinned copy of the reference tables that the tests read (tests/fluids/reference).

Usage: /usr/bin/python3 tools/fit/thin_reference.py [R-number ...]   (default: every fluid)

Kept: every saturation row with the pressure, density, enthalpy and transport columns; every
state of the single-phase grid with phase, density and enthalpy; the critical point in
critical.csv. Thinned are the columns and the digits (seven significant ones, far below the
tolerances the tests check), not the rows: the accuracy measured over every row reaches both
ends of each fluid's range.
"""
import csv
import os
import sys

from reference import THINNED_ROOT, Fluid, reference_root

SATURATION = ['T', 'p_sat', 'p_bubble', 'p_dew', 'rho_liq', 'rho_vap', 'h_liq', 'h_vap',
              'viscosity_liq', 'viscosity_vap', 'conductivity_liq', 'conductivity_vap']
SINGLE_PHASE = ['T', 'p', 'phase', 'rho', 'h']


def text(value):
    if isinstance(value, str):
        return value
    return '' if value != value else f'{value:.7g}'


def write(path, header, columns):
    with open(path, 'w', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(header)
        for row in zip(*columns):
            w.writerow([text(v) for v in row])


def thin(rnumber):
    fluid = Fluid(rnumber)
    out = os.path.join(THINNED_ROOT, rnumber)
    os.makedirs(out, exist_ok=True)
    sat = fluid.saturation
    names = [n for n in SATURATION if n in sat]
    write(os.path.join(out, 'saturation.csv'), names, [sat[n] for n in names])

    sp = fluid.single_phase
    write(os.path.join(out, 'single_phase.csv'), SINGLE_PHASE, [sp[n] for n in SINGLE_PHASE])

    write(os.path.join(out, 'critical.csv'), ['T_crit', 'p_crit', 'rho_crit'],
          [[fluid.t_crit], [fluid.p_crit], [fluid.rho_crit]])


def main(names):
    root = reference_root()
    names = names or sorted(d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)))
    for name in names:
        thin(name)
        print(name)


if __name__ == '__main__':
    main(sys.argv[1:])
