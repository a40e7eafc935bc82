"""Frostline from Python: the engine's 49 fluids and the transcritical CO2 cycles.

    >>> import frostline
    >>> frostline.Fluid("R744").PDewT(273.15)   # Pa
    >>> frostline.cycle("ejector", te=-10, pg=95).results["COPc"]
    >>> frostline.sweep("one-stage", pg=numpy.arange(70, 130, 0.5), tgo=35)["COPc"]
"""
from ._core import PropertyError
from ._cycles import (CycleResult, OptionInfo, Point, StudyResult, cycle, optimal_pressure,
                      options, sweep, variants)
from ._fluids import Fluid, FluidInfo, fluids

__all__ = ["CycleResult", "Fluid", "FluidInfo", "OptionInfo", "Point", "PropertyError",
           "StudyResult", "cycle", "fluids", "optimal_pressure", "options", "sweep", "variants"]
