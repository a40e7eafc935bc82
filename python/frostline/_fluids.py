"""The engine's fluids: the catalogue, and one object per fluid whose methods are the engine's
operations by name, on numbers or element-wise on numpy arrays."""
import inspect
from collections import namedtuple

import numpy as np

from . import _core
from ._core import PropertyError

FluidInfo = namedtuple("FluidInfo", "number rnumber formula name categories has_model")
FluidInfo.__doc__ = "One entry of the catalogue; has_model says whether the engine can compute it."

ERRORS = ("raise", "nan")


def fluids():
    """The native catalogue, entry 1 first."""
    return [FluidInfo(*row) for row in _core.fluids()]


def _checked_errors(errors, scalar):
    if errors is None:
        return "raise" if scalar else "nan"
    if errors not in ERRORS:
        raise ValueError(f"errors must be one of {ERRORS}, got {errors!r}")
    return errors


class Fluid:
    """A fluid of the catalogue, chosen as the tool accepts it: R-number in any case, entry
    number or full name. ``units`` and ``ref`` as the tool's --units and --ref take them:
    ``units="T=C,P=bar,H=kJ/kg"`` (arguments and results in those units, SI otherwise),
    ``ref="IIR"`` or ``"ASHRAE"``, ``"NBP"``, ``"SATLIQ:T:H:S"``, ``"TP:T:P:H:S"`` (values in
    the units given); a bad text, or a reference the fluid cannot take, raises ValueError.

    Every operation of the engine is a method of the same name taking its arguments in the
    engine's order (``fluid.HTP(T, P, xLiqGas)``); trailing guesses may be left off. Properties
    without arguments (``TCK``, ``PCK``, ``TMin``, ``RNumber`` ...) are attributes.

    Numbers give numbers; a value that cannot be computed raises ``PropertyError`` with the
    engine's reason. Arrays (broadcast against each other) give arrays of their shape, NaN where
    an element has no value; ``errors="raise"`` raises at the first such element instead, and
    ``errors="nan"`` on numbers gives NaN instead of raising. Operations with several results
    return a tuple.
    """

    def __init__(self, name, units="", ref=""):
        self._name, self._units, self._ref = str(name), str(units), str(ref)
        self._fluid = _core.Fluid(self._name, self._units, self._ref)

    def __reduce__(self):
        return (Fluid, (self._name, self._units, self._ref))

    def __repr__(self):
        extra = "".join(f", {k}={v!r}" for k, v in (("units", self._units), ("ref", self._ref))
                        if v)
        return f"Fluid({self._name!r}{extra})"

    def _evaluate(self, operation, values, kind, errors):
        arrays = [np.asarray(v, dtype=float) for v in values]
        scalar = all(a.ndim == 0 for a in arrays)
        mode = _checked_errors(errors, scalar)
        if scalar:
            try:
                results = self._fluid.call(operation, [float(a) for a in arrays])
            except PropertyError:
                if mode == "raise":
                    raise
                n = len(_OPERATIONS[operation][2])
                results = [float("nan")] * n
            if kind == "integer":
                results = [int(r) for r in results]
        else:
            columns = np.broadcast_arrays(*arrays)
            shape = columns[0].shape
            flat = [np.ascontiguousarray(c, dtype=float).reshape(-1) for c in columns]
            results = [r.reshape(shape) for r in self._fluid.map(operation, flat, mode == "raise")]
        return results[0] if len(results) == 1 else tuple(results)


_OPERATIONS = {row[0]: row for row in _core.operations()}


def _operation_method(name, args, results, kind, required):
    def method(self, *values, errors=None):
        return self._evaluate(name, values, kind, errors)

    parameters = [
        inspect.Parameter(a, inspect.Parameter.POSITIONAL_ONLY,
                          default=inspect.Parameter.empty if i < required else -1.0)
        for i, a in enumerate(args)
    ]
    parameters.append(inspect.Parameter("errors", inspect.Parameter.KEYWORD_ONLY, default=None))
    method.__signature__ = inspect.Signature(parameters)
    method.__name__ = method.__qualname__ = name
    method.__doc__ = f"{name}({', '.join(args)}) -> {', '.join(results)}"
    return method


def _property(name, results, kind):
    def read(self):
        if kind == "text":
            return self._fluid.text(name)
        return self._evaluate(name, (), kind, None)

    read.__name__ = name
    return property(read, doc=f"{name} -> {', '.join(results)}")


for _name, _args, _results, _kind, _required in _OPERATIONS.values():
    if _args:
        setattr(Fluid, _name, _operation_method(_name, _args, _results, _kind, _required))
    else:
        setattr(Fluid, _name, _property(_name, _results, _kind))
