"""The three cycles: one cycle as the tool's ``cycle`` command computes it, sweeps over many
settings on every core, and the true optimum of the high pressure."""
import json
from collections import namedtuple

import numpy as np

from . import _core
from ._executor import map_chunks

OptionInfo = namedtuple("OptionInfo", "name alias title unit min max start variants")
OptionInfo.__doc__ = "An option of the cycles as the tool takes it: range and start in its unit."

Point = namedtuple("Point", "slot scheme T P V H S")
Point.__doc__ = ("A state point in SI units (K, Pa, m3/kg, J/kg, J/(kg K)); scheme is None where "
                 "the slot repeats another point.")


def options():
    """The cycles' options, as ``frostline-cli cycle --help`` lists them."""
    return [OptionInfo(*row) for row in _core.cycle_options()]


def variants():
    """The variants' names: one-stage, gas-bypass, ejector."""
    return list(_core.variants())


class CycleResult:
    """One cycle. A valid cycle has ``points``, ``results`` (the keys of the tool's ``--json``
    results, SI units), ``parameters`` (the settings as computed, SI) and ``warnings``; a cycle
    the settings do not give has ``reason`` and nothing else. ``status`` is "valid", "refused"
    (no valid cycle at these settings) or "failed" (a fault of the program)."""

    def __init__(self, variant, status, reason, json_text):
        self.variant = variant
        self.status = status
        self.reason = reason or None
        self._json = json_text
        data = json.loads(json_text) if json_text else {"points": [], "results": {},
                                                        "parameters": {}}
        self.points = [Point(**p) for p in data["points"]]
        self.results = dict(data["results"])
        self.warnings = self.results.pop("warnings", [])
        self.parameters = data["parameters"]

    @property
    def valid(self):
        return self.reason is None

    def to_json(self):
        """The tool's ``cycle ... --json`` output, byte for byte. A cycle without a valid result
        has none: ValueError with its reason."""
        if not self.valid:
            raise ValueError(self.reason)
        return self._json

    def __repr__(self):
        if not self.valid:
            return f"<CycleResult {self.variant} {self.status}: {self.reason}>"
        return f"<CycleResult {self.variant} COPc={self.results['COPc']:.4g}>"


def cycle(variant, controlled=False, **options):
    """One cycle as ``frostline-cli cycle VARIANT --NAME VALUE ...`` computes it: options by the
    tool's names in its units (te=-10 in degC, pg=95 in bar, ihx=30 in %; ejector_eff for
    ejector-eff), the others at their start values; controlled=True takes the high pressure
    from the optimal-pressure correlation, as --controlled. An option the variant lacks or a
    value outside its range raises ValueError; settings that give no valid cycle give a result
    with ``reason``."""
    values = {k: np.asarray([float(v)]) for k, v in options.items()}
    status, reason, text = _core.cycle(variant, values, bool(controlled))
    return CycleResult(variant, status, reason, text)


def option_columns(settings, grid):
    """The settings (option name -> number or array) as the shape of the study, the numbers
    (one value for every row, as 1-element arrays) and the arrays as 1-D columns of one value
    per row: the arrays broadcast against each other, or with grid=True each array is an axis
    of a full grid in the order given."""
    arrays = {k: np.asarray(v, dtype=float) for k, v in settings.items()}
    fixed = {k: a.reshape(1) for k, a in arrays.items() if not a.ndim}
    varied = {k: a for k, a in arrays.items() if a.ndim}
    if not varied:
        return (), fixed, {}
    if grid:
        axes = [a.reshape(-1) for a in varied.values()]
        grids = np.meshgrid(*axes, indexing="ij")
    else:
        grids = np.broadcast_arrays(*varied.values())
    columns = {k: np.ascontiguousarray(g).reshape(-1) for k, g in zip(varied, grids)}
    return grids[0].shape, fixed, columns


class StudyResult(dict):
    """Columns of a study by name, one value per cycle (a row of a table): the options given,
    then the results; ``reason`` holds "" where a row has a result. The rows run through the
    study's ``shape`` in numpy's order (the last axis fastest); ``grid(name)`` gives a column
    in that shape."""

    def __init__(self, columns, shape):
        super().__init__(columns)
        self.shape = shape

    def grid(self, name):
        """The column in the shape of the study: study.grid("COPc")[i, j, k]."""
        return self[name].reshape(self.shape)

    def to_pandas(self):
        """One row per cycle, one column per array (needs pandas)."""
        import pandas
        return pandas.DataFrame(dict(self))


def _threads(threads):
    # 0 asks for one per core; the module checks the range.
    if threads is None:
        return 0
    if threads != int(threads) or int(threads) < 1:
        raise ValueError(f"threads takes a whole number from 1, got {threads!r}")
    return int(threads)


def _sweep_chunk(variant, controlled, threads, fixed, columns, count):
    return _core.sweep(variant, {**fixed, **columns}, count, controlled, threads)


def _optimum_chunk(variant, threads, pressures, fixed, columns, count):
    return _core.optimal_pressure(variant, {**fixed, **columns}, count, threads, *pressures)


def _study(chunk, args, settings, grid, executor, chunk_size):
    shape, fixed, varied = option_columns(settings, grid)
    count = int(np.prod(shape))
    # Numbers go to every chunk whole; arrays are split.
    args = args + (fixed,)
    if executor is None:
        found = chunk(*args, varied, count)
    else:
        found = map_chunks(chunk, args, varied, count, executor, chunk_size)
    given = {k: np.broadcast_to(v, (count,)) for k, v in {**fixed, **varied}.items()
             if k not in found}
    return StudyResult({**given, **found}, shape)


def sweep(variant, grid=False, threads=None, executor=None, chunk_size=None, controlled=False,
          **settings):
    """Many cycles at once: options as in ``cycle``, each a number or an array. Arrays
    broadcast against each other (numpy's rules), or with grid=True span a full grid, one axis
    per array in the order given. Computed in C++ on ``threads`` threads (every core if None)
    with the interpreter lock released.

    Returns a StudyResult, one row per cycle: the options given, one column per result of the
    tool's ``--json``
    (SI units; NaN, or False for flags, where a row has no valid cycle), ``warnings`` and
    ``reason`` as strings ("" for none), and ``pg`` as computed with controlled=True.

    executor: any concurrent.futures-style executor (a process pool, a Dask
    ``Client.get_executor()``) computes chunks of ``chunk_size`` rows each; the rows come back
    in the same order and with the same numbers as in process."""
    args = (variant, bool(controlled), _threads(threads))
    return _study(_sweep_chunk, args, settings, grid, executor, chunk_size)


def optimal_pressure(variant, grid=False, threads=None, executor=None, chunk_size=None,
                     pg_from=None, pg_to=None, pg_step=1.0, **settings):
    """The high pressure of the highest cooling COP at each setting of the other options
    (numbers or arrays, as in ``sweep``): every pg from pg_from to pg_to by pg_step (bar; the
    option's whole range unless given) and the best refined to 0.01 bar between its
    neighbours, as ``frostline-cli sweep --vary pg=FROM:TO:STEP --best``.

    Returns a StudyResult with ``pg`` (bar) and ``COPc`` of the best, ``at_end`` where that is
    an end of the pressures tried (the optimum may lie beyond), ``reason`` where there is none;
    and beside it ``pg_correlation`` (bar), the optimal-pressure correlation's value at the gas
    cooler outlet temperature, with its ``COPc_correlation`` and ``reason_correlation``."""
    pg = next(o for o in options() if o.name == "pg")
    pressures = (float(pg.min if pg_from is None else pg_from),
                 float(pg.max if pg_to is None else pg_to), float(pg_step))
    args = (variant, _threads(threads), pressures)
    return _study(_optimum_chunk, args, settings, grid, executor, chunk_size)
