"""The fluid part of the module: catalogue, selection, operations on numbers and arrays, and
the refusal of values that cannot be computed."""
import pickle

import numpy as np
import pytest

import frostline

# CO2 at 0 degC: vapour pressure 3.4851 MPa (Span and Wagner 1996, saturation table).
CO2_P_AT_0C = 3.4851e6


def test_catalogue_lists_every_entry_in_order():
    entries = frostline.fluids()
    assert [e.number for e in entries] == list(range(1, 50))
    co2 = next(e for e in entries if e.rnumber == "R744")
    assert co2.formula == "CO2" and co2.has_model
    assert "Natural" in co2.categories


@pytest.mark.parametrize("name", ["R744", "r744", "11", "Carbon dioxide"])
def test_a_fluid_is_chosen_as_the_tool_accepts_it(name):
    entry = next(e for e in frostline.fluids() if e.rnumber == "R744")
    if name == "Carbon dioxide":
        name = frostline.Fluid("R744").FullName
    fluid = frostline.Fluid(name)
    assert fluid.InternalNumber == entry.number == 11
    assert fluid.RNumber == "R744"


def test_an_unknown_fluid_is_refused_with_the_valid_names():
    with pytest.raises(ValueError, match=r"unknown fluid 'R9999'; valid: .*R744"):
        frostline.Fluid("R9999")


def test_values_match_published_data_and_round_trip():
    co2 = frostline.Fluid("R744")
    p = co2.PDewT(273.15)
    assert p == pytest.approx(CO2_P_AT_0C, rel=1e-3)
    assert co2.TDewP(p) == pytest.approx(273.15, abs=1e-4)  # the solver stops within 0.1 mK
    assert co2.TCK == pytest.approx(304.13, abs=0.1)
    assert co2.PCK == pytest.approx(7.3773e6, rel=2e-3)


def test_several_results_come_as_a_tuple_that_round_trips():
    co2 = frostline.Fluid("R744")
    s, p = 1800.0, 9e6
    t, v = co2.TVSP(s, p, 1)
    assert co2.PTV(t, v, 1) == pytest.approx(p, rel=1e-6)
    assert co2.STV(t, v, 1) == pytest.approx(s, abs=1e-3)


def test_guesses_may_be_left_off_and_arguments_are_counted():
    co2 = frostline.Fluid("R744")
    assert co2.HTP(300.0, 9e6, 1) == co2.HTP(300.0, 9e6, 1, -1.0)
    with pytest.raises(TypeError, match="HTP takes 3 to 4 arguments, got 2"):
        co2.HTP(300.0, 9e6)


def test_properties_keep_their_kinds():
    r22 = frostline.Fluid("R22")
    assert isinstance(r22.InternalNumber, int)
    assert isinstance(r22.SupportLiq, int)
    assert r22.Formula == "CHClF2"
    assert r22.TMin < r22.TCK < r22.TMax


def test_a_value_that_cannot_be_computed_raises_with_the_reason():
    co2 = frostline.Fluid("R744")
    with pytest.raises(frostline.PropertyError) as raised:
        co2.TDewP(8e6)  # above the critical pressure
    assert str(raised.value).startswith("TDewP of R744 has no value at P = 8e+06")
    assert isinstance(raised.value, ValueError)
    assert np.isnan(co2.TDewP(8e6, errors="nan"))


def test_arrays_are_evaluated_element_wise_with_broadcasting():
    r22 = frostline.Fluid("R22")
    t = np.array([[250.0, 270.0, 290.0], [300.0, 320.0, 340.0]])
    p = np.array([2e5, 5e5, 1e6])
    h = r22.HTP(t, p, 1)
    assert h.shape == (2, 3)
    for (i, j), value in np.ndenumerate(h):
        assert value == r22.HTP(t[i, j], p[j], 1)


def test_elements_without_a_value_are_nan_or_raise():
    r22 = frostline.Fluid("R22")
    t = np.array([250.0, 273.15, 1e9])
    p = r22.PDewT(t)
    assert np.isfinite(p).tolist() == [True, True, False]
    assert p[1] == r22.PDewT(273.15)
    with pytest.raises(frostline.PropertyError, match="PDewT of R22 has no value at T = 1e"):
        r22.PDewT(t, errors="raise")
    t2, x = r22.TXPH(np.array([5e5, -5.0]), np.array([300e3, 300e3]))
    assert np.isfinite(t2[0]) and np.isnan(t2[1]) and np.isnan(x[1])


def test_errors_takes_only_its_two_choices():
    with pytest.raises(ValueError, match="errors must be one of"):
        frostline.Fluid("R744").PDewT(273.15, errors="ignore")


def test_a_fluid_travels_to_other_processes():
    r22 = pickle.loads(pickle.dumps(frostline.Fluid("R22")))
    assert r22.RNumber == "R22"


# (fluid, units, ref, operation, arguments): the tool's prop with --units and --ref.
UNIT_CASES = [
    ("R744", "T=C,P=bar,H=kJ/kg", "IIR", "HTP", (0, 30, 1)),
    ("R22", "T=C", "SATLIQ:0:200000:1000", "HTP", (0, 5e5, 1)),
    ("R134a", "t=F,p=psia,s=Btu/lbR", "ASHRAE", "STP", (40, 50, 1)),
    ("R744", "V=L/kg,MU=cP", "", "VTP", (300, 9e6, 1)),
]


@pytest.mark.parametrize("fluid, units, ref, operation, args", UNIT_CASES)
def test_units_and_reference_are_the_tools(tool, fluid, units, ref, operation, args):
    words = [f"--units={units}"] if units else []
    words += [f"--ref={ref}"] if ref else []
    text = tool("prop", *words, fluid, operation, *map(str, args))
    value = getattr(frostline.Fluid(fluid, units=units, ref=ref), operation)(*args)
    assert value == pytest.approx(float(text), rel=1e-15)


def test_a_fluid_in_other_units_travels_with_them():
    sent = frostline.Fluid("R22", units="T=C,P=bar", ref="ASHRAE")
    r22 = pickle.loads(pickle.dumps(sent))
    assert r22.PDewT(0) == pytest.approx(4.976, rel=2e-3)  # bar at 0 degC (ASHRAE tables)
    assert r22.HTP(20, 3, 1) == sent.HTP(20, 3, 1)


@pytest.mark.parametrize("units, ref, message", [
    ("X=C", "", r"unknown quantity 'X' in units; valid quantities: T, P"),
    ("T=C,T=K", "", r"quantity T given twice in units"),
    ("T=Kelvin", "", r"unknown unit 'Kelvin' for T in units; valid units: K, C, F, R"),
    ("", "NBP", r"ref NBP: cannot be applied to R744: it has no normal boiling point"),
    ("", "SATLIQ:0:1", r"ref SATLIQ takes 3 values, got 2"),
])
def test_bad_units_or_reference_are_refused(units, ref, message):
    with pytest.raises(ValueError, match=message):
        frostline.Fluid("R744", units=units, ref=ref)
