"""Frostline from Python: the engine's 49 fluids and the transcritical CO2 cycles.

    >>> import frostline
    >>> frostline.Fluid("R744").PDewT(273.15)   # Pa
"""
from ._core import PropertyError
from ._fluids import Fluid, FluidInfo, fluids

__all__ = ["Fluid", "FluidInfo", "PropertyError", "fluids"]
