"""The three cycles: one cycle as the tool's ``cycle`` command computes it, sweeps over many
settings on every core, and the true optimum of the high pressure."""
from collections import namedtuple

import numpy as np

from . import _core

OptionInfo = namedtuple("OptionInfo", "name alias title unit min max start variants")
OptionInfo.__doc__ = "An option of the cycles as the tool takes it: range and start in its unit."


def options():
    """The cycles' options, as ``frostline-cli cycle --help`` lists them."""
    return [OptionInfo(*row) for row in _core.cycle_options()]


def variants():
    """The variants' names: one-stage, gas-bypass, ejector."""
    return list(_core.variants())


def _option_name(key):
    # Python keywords cannot hold a dash: ejector_eff stands for ejector-eff.
    return key.replace("_", "-")


def option_columns(settings, grid):
    """The settings (option name -> number or array) as equal-length 1-D columns and the shape
    of the study: the arrays broadcast against each other, or with grid=True each array an axis
    of a full grid in the order given."""
    names = [_option_name(k) for k in settings]
    arrays = [np.asarray(v, dtype=float) for v in settings.values()]
    if grid:
        axes = [a.reshape(-1) if a.ndim else a for a in arrays]
        shape = tuple(a.size for a in axes if a.ndim)
        varied = iter(np.meshgrid(*[a for a in axes if a.ndim], indexing="ij"))
        columns = [next(varied) if a.ndim else np.broadcast_to(a, shape) for a in axes]
    else:
        columns = np.broadcast_arrays(*arrays) if arrays else []
        shape = columns[0].shape if arrays else ()
    flat = {n: np.ascontiguousarray(c, dtype=float).reshape(-1) for n, c in zip(names, columns)}
    return shape, flat
